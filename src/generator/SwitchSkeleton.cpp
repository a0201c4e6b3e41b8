#include "SwitchSkeleton.h"

#include "menu/VqTools.h"

QString SwitchCaseLine(const QString& enumEntry)
{
    const QString enumName = TrimLowChars(TextBefore(enumEntry, QStringLiteral("=")));
    QString number = TextBefore(TextAfter(enumEntry, QStringLiteral("=")), QStringLiteral(","));
    if (number.size() == 1)
        number.prepend(u'0');
    return QStringLiteral("\tcase /* func ") + number + QStringLiteral(" */ ") + enumName
        + QStringLiteral(":  break;");
}

QStringList BuildSwitchSkeleton(const QStringList& enumEntries)
{
    QStringList lines { QStringLiteral("switch( fun_id ) {") };
    for (const QString& entry : enumEntries)
        lines << SwitchCaseLine(entry);
    lines << QStringLiteral("};");
    return lines;
}
