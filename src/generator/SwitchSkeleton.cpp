#include "SwitchSkeleton.h"

#include "TOutputBuffer.h"

#include "menu/VqTools.h"

void WriteEnumEntry(TOutputBuffer& out, const TItemValues& item)
{
    const TDecimal index(item.functionIndex);
    out << "\tid_" << item.identifier << '_' << index << item.Suffix() << '=' << index << ',';
}

void WriteSwitchCase(TOutputBuffer& out, const TItemValues& item)
{
    const TDecimal index(item.functionIndex);
    if (!item.identifier.contains(u'=')) {
        out << "\tcase /* func " << (index.Size() == 1 ? "0" : "") << index << " */ id_"
            << item.identifier << '_' << index << item.Suffix() << ":  break;";
        return;
    }
    // A title may hold "=", which stays in the identifier: the entry then reads as name what
    // comes before its first "=", and as number what follows it up to the next ",".
    const QString number = QString::number(item.functionIndex);
    const QString entry = QStringLiteral("\tid_") + item.identifier + u'_' + number
        + QLatin1StringView(item.Suffix()) + u'=' + number + u',';
    const QString enumName = TrimLowChars(TextBefore(entry, QStringLiteral("=")));
    QString caseNumber = TextBefore(TextAfter(entry, QStringLiteral("=")), QStringLiteral(","));
    if (caseNumber.size() == 1)
        caseNumber.prepend(u'0');
    out << "\tcase /* func " << caseNumber << " */ " << enumName << ":  break;";
}

QByteArray BuildSwitchSkeleton(const TMenuPass& pass)
{
    TOutputBuffer out;
    out.Reserve(64 + qsizetype(pass.items.size()) * 48);
    out.Line("switch( fun_id ) {");
    for (const TItemValues& item : pass.items) {
        if (item.functionIndex >= 0) {
            WriteSwitchCase(out, item);
            out.EndLine();
        }
    }
    out.Line("};");
    return out.Take();
}
