/*
 * Reads and writes the typed settings text, one line at a time. ParseTypedSettings splits the
 * bytes at line feeds and decodes each line as UTF-8 on its own. It keeps a current group, and
 * each value line is filed under that group as "group/name". After a group line that cannot be
 * read, values are skipped until the next good group line. WriteTypedSettings sorts the values
 * into groups and quotes names and texts with Quoted, which ReadQuoted reads back unchanged.
 * Numbers are written as unsigned decimals, and ReadDword turns them back into the same 32-bit
 * pattern.
 */
#include "settings/TypedSettingsFormat.h"

#include <QList>
#include <QMap>
#include <QStringDecoder>

namespace {

// Written as the first line of every file; it starts with ';', so parsing skips it as a comment.
const char kFileHeader[] = "; Zelmora settings: dword = 32-bit number, sz = text\n";

// Only space and tab count as blanks; a CR at the end of a line is already removed before a line
// is examined.
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

void SkipBlanks(const QString& line, qsizetype* pos)
{
    while (*pos < line.size() && IsBlank(line.at(*pos)))
        ++*pos;
}

bool OnlyBlanksFrom(const QString& line, qsizetype pos)
{
    SkipBlanks(line, &pos);
    // Also true when pos is already at the end, so nothing after a value is accepted.
    return pos == line.size();
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // -1 marks a non-hex character; both letter cases are accepted, so lowercase output from
    // Quoted and uppercase hand edits both read.
    return -1;
}

// Reads a quoted text starting at *pos (which must be at the opening quote) and leaves *pos
// after the closing quote.
bool ReadQuoted(const QString& line, qsizetype* pos, QString* text)
{
    qsizetype i = *pos;
    if (i >= line.size() || line.at(i) != u'"')
        return false;
    ++i;
    text->clear();
    while (i < line.size()) {
        const QChar c = line.at(i++);
        if (c == u'"') {
            *pos = i;
            return true;
        }
        if (c != u'\\') {
            text->append(c);
            continue;
        }
        // A backslash as the last character of the line has no escape letter and fails the whole
        // text.
        if (i >= line.size())
            return false;
        const QChar e = line.at(i++);
        switch (e.unicode()) {
        case u'\\':
        case u'"':
            text->append(e);
            break;
        case u'n':
            text->append(u'\n');
            break;
        case u'r':
            text->append(u'\r');
            break;
        case u't':
            text->append(u'\t');
            break;
        case u'u': {
            if (i + 4 > line.size())
                return false;
            char16_t code = 0;
            for (int k = 0; k < 4; ++k) {
                const int digit = HexDigit(line.at(i++));
                if (digit < 0)
                    return false;
                code = char16_t(code * 16 + digit);
            }
            text->append(QChar(code));
            break;
        }
        default:
            // Any other escape letter fails, so a hand-written "\x" is rejected rather than kept
            // as written.
            return false;
        }
    }
    // Reaching the end of the line without a closing quote fails.
    return false;
}

QString Quoted(const QString& text)
{
    QString out;
    // Two extra characters for the quotes; escapes may still make the text grow.
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out.append(u"\\\\");
            break;
        case u'"':
            out.append(u"\\\"");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\t':
            out.append(u"\\t");
            break;
        default:
            // Control characters and surrogates (paired or not) are escaped so that any
            // QString, even an ill-formed one, comes back unchanged.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSurrogate())
                out.append(QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QChar(u'0')));
            else
                out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

// Decimal digits only, 0..4294967295; the bits are kept as a signed 32-bit number, the way a
// registry DWORD reads into a QVariant.
bool ReadDword(const QString& text, int* value)
{
    // At most ten digits, so the quint64 cannot overflow; "4294967296" passes this check but fails
    // the range check below, and "-1" fails because '-' is not a digit.
    if (text.isEmpty() || text.size() > 10)
        return false;
    quint64 number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        // Example: "4294967295" gives 0xffffffff, which is stored as the int -1.
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number > 0xffffffffULL)
        return false;
    *value = int(quint32(number));
    return true;
}

// A value line: "name" = dword:N  or  "name" = sz:"text".
bool ReadValueLine(const QString& line, qsizetype pos, QString* name, QVariant* value)
{
    // Names may not be empty or contain '/', because '/' separates the group from the name in the
    // map key.
    if (!ReadQuoted(line, &pos, name) || name->isEmpty() || name->contains(u'/'))
        return false;
    SkipBlanks(line, &pos);
    if (pos >= line.size() || line.at(pos) != u'=')
        return false;
    ++pos;
    SkipBlanks(line, &pos);
    // The kind is the text up to the first colon; a blank before the colon makes it match neither
    // "dword" nor "sz".
    const qsizetype colon = line.indexOf(u':', pos);
    if (colon < 0)
        return false;
    const QStringView kind = QStringView(line).mid(pos, colon - pos);
    pos = colon + 1;
    if (kind == u"dword") {
        qsizetype end = pos;
        // The number ends at the first blank, and only blanks may follow it.
        while (end < line.size() && !IsBlank(line.at(end)))
            ++end;
        int number = 0;
        if (!ReadDword(line.mid(pos, end - pos), &number) || !OnlyBlanksFrom(line, end))
            return false;
        *value = QVariant(number);
        return true;
    }
    if (kind == u"sz") {
        QString text;
        if (!ReadQuoted(line, &pos, &text) || !OnlyBlanksFrom(line, pos))
            return false;
        *value = QVariant(text);
        return true;
    }
    return false;
}

// A group line: [] or ["group/path"]. False leaves the group unknown.
bool ReadGroupLine(const QString& line, qsizetype pos, QString* group)
{
    // The caller has pos on the '['; "[]" or "[ ]" gives the empty group, which is the top level.
    ++pos; // '['
    SkipBlanks(line, &pos);
    group->clear();
    // An unquoted name such as [Form1] fails, because ']' is then expected right after the blanks.
    if (pos < line.size() && line.at(pos) == u'"' && !ReadQuoted(line, &pos, group))
        return false;
    SkipBlanks(line, &pos);
    if (pos >= line.size() || line.at(pos) != u']')
        return false;
    return OnlyBlanksFrom(line, pos + 1);
}

// The value's line text after the name, or an empty text when the kind cannot be stored.
QString ValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        return QStringLiteral("dword:%1").arg(quint32(value.toInt()));
    case QMetaType::UInt:
        return QStringLiteral("dword:%1").arg(value.toUInt());
    case QMetaType::Bool:
        return QStringLiteral("dword:%1").arg(value.toBool() ? 1 : 0);
    case QMetaType::QString:
        return QStringLiteral("sz:") + Quoted(value.toString());
    default:
        return QString();
    }
}

} // namespace

bool ParseTypedSettings(const QByteArray& bytes, QSettings::SettingsMap* map)
{
    QString group;
    bool groupKnown = true;
    bool whole = true;
    qsizetype start = 0;
    while (start < bytes.size()) {
        // The last line may lack a line feed; a CR before the line feed is dropped, so CR LF files
        // read the same.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView raw(bytes.constData() + start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A fresh decoder for each line, so a bad byte sequence costs only its own line.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder(raw);
        if (decoder.hasError()) {
            whole = false;
            continue;
        }
        qsizetype pos = 0;
        SkipBlanks(line, &pos);
        // Empty lines and lines starting with ';' or '#' (after blanks) are comments.
        if (pos == line.size() || line.at(pos) == u';' || line.at(pos) == u'#')
            continue;
        if (line.at(pos) == u'[') {
            // A failed group line makes the following value lines fail too, until the next group
            // line reads.
            groupKnown = ReadGroupLine(line, pos, &group);
            whole = whole && groupKnown;
            continue;
        }
        QString name;
        QVariant value;
        if (groupKnown && ReadValueLine(line, pos, &name, &value))
            map->insert(group.isEmpty() ? name : group + u'/' + name, value);
        else
            whole = false;
    }
    return whole;
}

QByteArray WriteTypedSettings(const QSettings::SettingsMap& map)
{
    // Group -> lines of that group; QMap keeps both levels sorted and the top level first.
    QMap<QString, QStringList> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString valueText = ValueText(it.value());
        // Kinds ValueText cannot store are left out without marking anything.
        if (valueText.isEmpty())
            continue;
        // The last slash splits the key: "a/b/Width" gives group "a/b" and name "Width"; a key
        // without a slash goes to the top level.
        const qsizetype slash = it.key().lastIndexOf(u'/');
        const QString group = slash < 0 ? QString() : it.key().left(slash);
        const QString name = it.key().mid(slash + 1);
        groups[group].append(Quoted(name) + QStringLiteral(" = ") + valueText);
    }

    QString text = QString::fromLatin1(kFileHeader);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!it.key().isEmpty())
            text += QStringLiteral("\n[") + Quoted(it.key()) + QStringLiteral("]\n");
        for (const QString& line : it.value())
            text += line + u'\n';
    }
    // The whole text is encoded as UTF-8, matching the per-line decoding in ParseTypedSettings.
    return text.toUtf8();
}
