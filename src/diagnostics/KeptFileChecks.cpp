/*
 * Compares files a user keeps in the project folder with what the current menu needs, taking texts
 * in and giving findings that name the file. WithoutComments blanks comments and string literals
 * while keeping the text's length, so regex and brace scans over the blanked copy find only code,
 * and a position found there is the same position in the raw text. TLineCounter turns those
 * positions into line numbers in one forward pass. ReadPropertyTable parses a menu_property_P
 * initialiser for both the kept and the generated vq_properties.c. The callback check pairs
 * CallbackIdNames from the generated header with the case labels of the kept file, and the layout
 * check compares a saved layout header with the new layout.
 */
#include "KeptFileChecks.h"

#include "menu/MenuText.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The text with comments and string literals blanked out, line breaks kept, so that
// positions and line numbers stay those of the file.
QString WithoutComments(const QString& text)
{
    // Works on a copy where each blanked character becomes exactly one space, so every index into
    // the result is also an index into text.
    QString out = text;
    // Code runs until an opener; Line runs until a line break; Block runs until the closing star
    // and slash; String runs until an unescaped quote.
    enum { Code, Line, Block, String } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"')
                state = String;
            else
                continue;
            out[i] = u' ';
            if (state != String)
                out[++i] = u' ';
            break;
        case Line:
            // The line break itself is left and ends the comment; in a CR LF pair the CR ends it
            // and the LF is then read as code.
            if (c == u'\n' || c == u'\r')
                state = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                out[i] = out[i + 1] = u' ';
                ++i;
                state = Code;
            } else if (c != u'\n' && c != u'\r') {
                out[i] = u' ';
            }
            break;
        case String:
            // A backslash and the character after it are blanked together, so an escaped quote
            // does not end the string.
            if (c == u'\\') {
                out[i] = u' ';
                if (i + 1 < out.size())
                    out[++i] = u' ';
            } else {
                if (c == u'"')
                    state = Code;
                out[i] = u' ';
            }
            break;
        }
    }
    return out;
}

// Line numbers of positions in one text, asked for in increasing order (as a scan meets
// them): each question counts only the line breaks since the last one, so a whole file costs
// one pass however many entries it has.
class TLineCounter
{
public:
    // Keeps only a reference to text, which must outlive the counter.
    explicit TLineCounter(const QString& text)
        : FText(text)
    { }

    // Counts line feeds from where the last question stopped up to position. An earlier position
    // restarts from the start, so questions out of order still get the right line but cost a
    // rescan. Example: in "a\nb\nc", LineAt(4) passes the breaks at 1 and 3 and gives 3; counting
    // stops at the end of the text.
    int LineAt(qsizetype position)
    {
        if (position < FPosition) {
            FPosition = 0;
            FLine = 1;
        }
        const QChar* data = FText.constData();
        for (; FPosition < position && FPosition < FText.size(); ++FPosition) {
            if (data[FPosition] == u'\n')
                ++FLine;
        }
        return FLine;
    }

private:
    const QString& FText;
    qsizetype FPosition = 0;
    int FLine = 1;
};

// Returns the text after the first "//" on the rest of position's line, trimmed, or an empty
// string when that rest has none; it must be given the raw text, since the blanked copy holds no
// comments.
QString CommentAfter(const QString& text, qsizetype position)
{
    qsizetype end = text.indexOf(u'\n', position);
    if (end < 0)
        end = text.size();
    const QString rest = text.mid(position, end - position);
    const qsizetype slashes = rest.indexOf(QStringLiteral("//"));
    return slashes < 0 ? QString() : rest.mid(slashes + 2).trimmed();
}

TFinding FileFinding(
    TSeverity severity, const char* code, const QString& file, int line, const QString& message)
{
    TFinding finding { severity, QString::fromLatin1(code), line, message, file };
    return finding;
}

} // namespace

// Clears entries first, so a text without a table leaves them empty. The search runs on the
// blanked copy, so the name in a comment or string does not count, and the table body starts at
// the first brace after the first '=' after the name.
bool ReadPropertyTable(const QString& sourceText, QList<TPropertyEntry>* entries)
{
    entries->clear();
    const QString code = WithoutComments(sourceText);
    const qsizetype name = code.indexOf(QStringLiteral("menu_property_P"));
    if (name < 0)
        return false;
    const qsizetype equals = code.indexOf(u'=', name);
    const qsizetype open = equals < 0 ? -1 : code.indexOf(u'{', equals);
    if (open < 0)
        return false;

    // A designated ".type = X" wins, else the first word of a positional entry is its type; an
    // entry matching neither keeps an empty type. Example: "{_byte, 5}, // (0) PIN NR" gives type
    // "_byte" and comment "(0) PIN NR".
    static const QRegularExpression typeField(QStringLiteral("\\.type\\s*=\\s*(\\w+)"));
    static const QRegularExpression firstWord(QStringLiteral("^\\s*(\\w+)"));
    TLineCounter lines(sourceText);
    // Depth 1 is the table's outer brace and depth 2 is each entry, so braces nested deeper stay
    // inside the entry's body. The function returns true when the outer brace closes, and false
    // when the text ends first, keeping the entries read until then.
    int depth = 0;
    qsizetype entryStart = -1;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'{') {
            if (++depth == 2)
                entryStart = i;
        } else if (c == u'}') {
            if (depth == 2) {
                const QString body = code.mid(entryStart + 1, i - entryStart - 1);
                TPropertyEntry entry;
                QRegularExpressionMatch match = typeField.match(body);
                if (!match.hasMatch())
                    match = firstWord.match(body);
                if (match.hasMatch())
                    entry.type = match.captured(1);
                // entryStart is a position in the blanked copy and is valid in sourceText because
                // both have the same length; entries come in increasing order, as TLineCounter
                // needs.
                entry.line = lines.LineAt(entryStart);
                entry.comment = CommentAfter(sourceText, i);
                entries->append(entry);
            }
            if (--depth == 0)
                return true;
        }
    }
    return false;
}

// The generated table is read without checking the result, so a generated text without a table
// leaves wanted empty and its count 0.
TFindings CheckKeptPropertiesSource(
    const QString& fileName, const QString& keptText, const QString& generatedText)
{
    TFindings findings;
    QList<TPropertyEntry> wanted;
    ReadPropertyTable(generatedText, &wanted);
    QList<TPropertyEntry> kept;
    if (!ReadPropertyTable(keptText, &kept)) {
        findings << FileFinding(TSeverity::Warning, "kept-properties", fileName, 0,
            QStringLiteral("The kept file has no menu_property_P table to compare with the "
                           "menu's %1 properties.")
                .arg(wanted.size()));
        return findings;
    }
    // The count finding points at the first kept entry's line, or at 0 for an empty table.
    const int tableLine = kept.isEmpty() ? 0 : kept.front().line;
    if (kept.size() != wanted.size()) {
        findings << FileFinding(TSeverity::Error, "kept-properties", fileName, tableLine,
            QStringLiteral("The kept table has %1 entries, but the menu has %2 properties "
                           "(MENU_PROPERTY_COUNT %2): %3")
                .arg(kept.size())
                .arg(wanted.size())
                .arg(kept.size() < wanted.size()
                        ? QStringLiteral("the last ones start as _bool zeros, and every value "
                                         "after a new property belongs to another item.")
                        : QStringLiteral("it does not compile (excess elements).")));
    }
    // Strips the "(N) " that starts a generated comment, leaving the property's name for the
    // message: "(0) PIN NR" becomes "PIN NR".
    static const QRegularExpression numberPrefix(QStringLiteral("^\\(\\d+\\)\\s*"));
    const qsizetype common = std::min(kept.size(), wanted.size());
    // Types are compared only over the entries both tables have, and only the first difference is
    // reported, since after an inserted or removed property every later entry differs too.
    for (qsizetype i = 0; i < common; ++i) {
        if (kept.at(i).type != wanted.at(i).type) {
            findings << FileFinding(TSeverity::Error, "kept-properties", fileName, kept.at(i).line,
                QStringLiteral("Entry %1 of the kept table is %2, but the menu's property %1, "
                               "%3, is %4: the types no longer line up with the menu.")
                    .arg(i)
                    .arg(kept.at(i).type.isEmpty() ? QStringLiteral("untyped") : kept.at(i).type,
                        QString(wanted.at(i).comment).remove(numberPrefix), wanted.at(i).type));
            break;
        }
    }
    return findings;
}

// MultilineOption makes ^ match at each line start; only lines made of a tab, an id_ name, '=',
// digits and ',' count, and names come in header order.
QStringList CallbackIdNames(const QString& headerText)
{
    static const QRegularExpression entry(
        QStringLiteral("^\\t(id_\\w+)=\\d+,"), QRegularExpression::MultilineOption);
    QStringList names;
    QRegularExpressionMatchIterator it = entry.globalMatch(headerText);
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

TFindings CheckKeptCallbackSource(
    const QString& fileName, const QString& keptText, const QStringList& idNames)
{
    TFindings findings;
    // The labels are matched in the blanked copy, so commented-out labels do not count; matches
    // come in increasing position, so one TLineCounter gives every line in a single pass.
    const QString code = WithoutComments(keptText);
    static const QRegularExpression label(QStringLiteral("\\bcase\\s+(id_\\w+)\\s*:"));
    const QSet<QString> ids(idNames.begin(), idNames.end());
    QSet<QString> handled;
    TLineCounter lines(keptText);
    QRegularExpressionMatchIterator it = label.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        // Every label goes into handled, known or not, so a file whose labels all name old ids is
        // not taken for one without a switch.
        handled.insert(name);
        if (!ids.contains(name)) {
            findings << FileFinding(TSeverity::Error, "kept-callbacks", fileName,
                lines.LineAt(match.capturedStart(1)),
                QStringLiteral("case %1: the menu has no such callback id any more, so this "
                               "file does not compile.")
                    .arg(name));
        }
    }
    // missing keeps the order of idNames, and the messages list its first three with ", ..." after
    // them. Example: with 5 ids missing, the second warning reads "5 callback ids of the menu have
    // no case label here (id_a_F, id_b_F, id_c_F, ...)".
    QStringList missing;
    for (const QString& id : idNames) {
        if (!handled.contains(id))
            missing << id;
    }
    if (!missing.isEmpty() && handled.isEmpty()) {
        // A starter that never got the menu's switch: no item with a callback does anything.
        findings << FileFinding(TSeverity::Warning, "kept-callbacks", fileName, 0,
            QStringLiteral("The file has no case label for any of the menu's %1 callback id%2 "
                           "(%3), so no callback is wired and nothing happens when %4 clicked.")
                .arg(missing.size())
                .arg(missing.size() == 1 ? QString() : QStringLiteral("s"))
                .arg(missing.mid(0, 3).join(QStringLiteral(", "))
                    + (missing.size() > 3 ? QStringLiteral(", ...") : QString()))
                .arg(missing.size() == 1 ? QStringLiteral("its item is")
                                         : QStringLiteral("their items are")));
    } else if (!missing.isEmpty()) {
        findings << FileFinding(TSeverity::Warning, "kept-callbacks", fileName, 0,
            QStringLiteral("%1 callback id%2 of the menu %3 no case label here (%4), so %5 "
                           "nothing when clicked.")
                .arg(missing.size())
                .arg(missing.size() == 1 ? QString() : QStringLiteral("s"))
                .arg(missing.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"))
                .arg(missing.mid(0, 3).join(QStringLiteral(", "))
                    + (missing.size() > 3 ? QStringLiteral(", ...") : QString()))
                .arg(missing.size() == 1 ? QStringLiteral("its item does")
                                         : QStringLiteral("their items do")));
    }
    return findings;
}

bool HasCallbackCaseLabels(const QString& keptText)
{
    // Any label of this form counts, whether or not its id still exists in the menu.
    static const QRegularExpression label(QStringLiteral("\\bcase\\s+id_\\w+\\s*:"));
    return label.match(WithoutComments(keptText)).hasMatch();
}

// Gives no findings when the kept text is not read as a layout header. A property is reported only
// when no saved entry has both its name and its type constant but one has its name, so only its
// type changed; a name that was never saved is new and gets nothing.
TFindings CheckKeptPropertiesLayout(
    const QString& fileName, const QString& keptText, const QList<TPropertyLayoutEntry>& layout)
{
    TFindings findings;
    QList<TPropertyLayoutEntry> saved;
    if (!ReadPropertiesLayoutHeader(keptText, &saved))
        return findings;
    const auto savedAs = [&saved](const TPropertyLayoutEntry& entry) {
        for (const TPropertyLayoutEntry& old : saved) {
            if (old.name == entry.name && old.typeConstant == entry.typeConstant)
                return true;
        }
        return false;
    };
    // The kept header's lines, to point at the property's old entry.
    const QStringList lines = keptText.split(u'\n');
    QStringList reported;
    for (const TPropertyLayoutEntry& entry : layout) {
        if (reported.contains(entry.name) || savedAs(entry))
            continue;
        for (qsizetype i = 0; i < saved.size(); ++i) {
            const TPropertyLayoutEntry& old = saved.at(i);
            if (old.name != entry.name)
                continue;
            // The old entry's line is the first line holding its saved index as a "// (i) "
            // comment, counted from 1, or 0 when no line holds it.
            const QString marker = QStringLiteral("// (%1) ").arg(i);
            int line = 0;
            for (qsizetype k = 0; k < lines.size() && line == 0; ++k) {
                if (lines.at(k).contains(marker))
                    line = int(k + 1);
            }
            findings << TFinding { TSeverity::Warning, QStringLiteral("eeprom-type-change"), line,
                QStringLiteral("The property \"%1\" changes its type from %2 to %3: the value a "
                               "board saved for it is lost, the new firmware starts it at its "
                               "factory value.")
                    .arg(entry.name, old.typeConstant, entry.typeConstant),
                fileName };
            // reported limits a name that appears more than once in layout to one warning, and the
            // break stops at the first saved entry with that name.
            reported << entry.name;
            break;
        }
    }
    return findings;
}
