#include "TItemValues.h"

#include <algorithm>
#include <iterator>

bool IsCNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'_';
}

QString CIdentifier(const QString& identifier)
{
    const bool leadingDigit
        = !identifier.isEmpty() && identifier.front() >= u'0' && identifier.front() <= u'9';
    if (!leadingDigit && std::all_of(identifier.begin(), identifier.end(), IsCNameChar))
        return identifier;
    QString name = leadingDigit ? QStringLiteral("_") + identifier : identifier;
    for (QChar& c : name) {
        if (!IsCNameChar(c))
            c = u'_';
    }
    return name;
}

TPropertyType PropertyTypeOf(QStringView typeWord)
{
    // Only A to Z are lower-cased: the property table writes every other character of the
    // word as "_" in the type constant (PropertyTypeConstant), which then names no type.
    if (!std::all_of(typeWord.begin(), typeWord.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return TPropertyType::Unknown;
    static const QStringView names[] = { u"bool", u"byte", u"int", u"str", u"ip", u"rgb" };
    for (int k = 0; k < int(std::size(names)); ++k) {
        if (typeWord.compare(names[k], Qt::CaseInsensitive) == 0)
            return TPropertyType(k);
    }
    return TPropertyType::Unknown;
}
