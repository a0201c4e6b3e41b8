/*
 * Parses dotted version texts into one to four numbers of 0 to 65535 and compares them part by
 * part, with the shorter list padded with zeros. IsNewerVersion parses the current version text
 * and compares a published version against it.
 */
#include "UpdateVersion.h"

namespace {
constexpr int kMaxParts = 4;
constexpr quint32 kMaxPartValue = 65535; // a file version holds four 16-bit numbers
}

bool ParseVersionText(const QString& text, QList<quint32>* parts)
{
    // split keeps empty fields, so "3..1", a trailing dot or an empty text each give an empty
    // field, which is refused below.
    const QStringList fields = text.split(QLatin1Char('.'));
    if (fields.size() > kMaxParts)
        return false;
    QList<quint32> numbers;
    for (const QString& field : fields) {
        // Digits only: toUInt() alone would accept blanks and a leading '+'.
        if (field.isEmpty() || field.size() > 5)
            return false;
        for (QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const quint32 value = field.toUInt();
        if (value > kMaxPartValue)
            return false;
        numbers.append(value);
    }
    if (parts)
        *parts = numbers;
    return true;
}

int CompareVersionParts(const QList<quint32>& a, const QList<quint32>& b)
{
    const qsizetype count = qMax(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Example: [3, 0] against [3, 0, 0, 1] reaches i = 3 with x = 0 and y = 1 and returns -1.
        const quint32 x = i < a.size() ? a.at(i) : 0;
        const quint32 y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString ProgramVersionText()
{
    return QStringLiteral(ZELMORA_VERSION);
}

bool IsNewerVersion(const QList<quint32>& published, const QString& currentText)
{
    QList<quint32> current;
    // A current text that does not parse gives false, so no version counts as newer than an
    // unreadable one.
    return ParseVersionText(currentText, &current) && CompareVersionParts(published, current) > 0;
}
