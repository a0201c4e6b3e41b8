#include "MenuListing.h"

#include "TMenuTree.h"
#include "VqTools.h"
#include "Win1250.h"

#include <QStringList>

#include <algorithm>

namespace {

// The node's line of the tree's text export into line (its room reused): level tabs, then the
// text through single-byte Windows-1250, every tab then a '-'.
void ExportNodeLine(const TMenuNode& node, qsizetype level, QByteArray& bytes, QString& line)
{
    const QString& text = node.Text();
    line.resize(level + text.size());
    QChar* to = line.data();
    std::fill_n(to, level, u'-');
    to += level;
    if (bytes.size() < text.size())
        bytes.resize(text.size());
    const qsizetype byteCount = EncodeWin1250(bytes.data(), text);
    for (qsizetype i = 0; i < byteCount; ++i) {
        const QChar c = QChar(Win1250Char(uchar(bytes.at(i))));
        *to++ = c == u'\t' ? QChar(u'-') : c;
    }
    line.truncate(to - line.constData());
}

// The tree's text export: one line a node, indented by tabs, through single-byte Windows-1250,
// every tab then a '-'. Each node's piece is converted on its own: a piece never joins the next
// across the line break between them, so this is the export of the whole text line by line.
QStringList ExportRawLines(const TMenuTree& tree)
{
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    const std::vector<int> levels = tree.PreOrderLevels();
    QStringList lines;
    lines.reserve(qsizetype(nodes.size()));
    QByteArray bytes; // a node's text in the code page
    QString line;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ExportNodeLine(*nodes[i], levels[i], bytes, line);
        if (line.contains(u'\r') && line.contains(QStringLiteral("\r\n")))
            lines << line.split(QStringLiteral("\r\n"));
        else
            lines << QString(line);
    }
    return lines;
}

QString MarkedLine(QString line, const char* marker, bool numbered, int childCount)
{
    const QString field = CutField(line, QStringLiteral("("));
    const QString number = CutField(line, QStringLiteral(")"));
    QString out = field + line + QLatin1Char(' ') + QLatin1String(marker);
    if (numbered)
        out += QStringLiteral(" (") + number + QStringLiteral(") |") + QString::number(childCount);
    return out;
}

// A node's exported line as the listing writes it: one level less, and for a numbered listing
// or a marked item its markers and numbers.
void ListLine(QString& line, const TMenuNode& node, bool numbered)
{
    if (line.startsWith(u'-')) {
        line.remove(0, 1);
        if (numbered && node.Kind() == MenuItemKind::Plain) {
            QString rest = line;
            const QString field = CutField(rest, QStringLiteral("("));
            CutField(rest, QStringLiteral(")"));
            line = field + rest + QStringLiteral(" |") + QString::number(node.ChildCount());
        }
    }
    if (node.Kind() == MenuItemKind::Property)
        line = MarkedLine(line, "[1]", numbered, node.ChildCount());
    else if (node.Kind() == MenuItemKind::Function)
        line = MarkedLine(line, "[2]", numbered, node.ChildCount());
}

bool HasLineBreakInText(const std::vector<TMenuNode*>& nodes)
{
    return std::any_of(nodes.begin(), nodes.end(),
        [](const TMenuNode* node) { return node->Text().contains(u"\r\n"); });
}

} // namespace

QString BuildMenuListing(const TMenuTree& tree, bool numbered)
{
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    if (!HasLineBreakInText(nodes)) {
        // One line a node: each is written straight into the text, through one reused line.
        const std::vector<int> levels = tree.PreOrderLevels();
        qsizetype size = 0;
        for (std::size_t i = 1; i < nodes.size(); ++i)
            size += levels[i] + nodes[i]->Text().size() + 24;
        QString text;
        if (size > 0)
            text.reserve(size);
        QByteArray bytes;
        QString line;
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            ExportNodeLine(*nodes[i], levels[i], bytes, line);
            ListLine(line, *nodes[i], numbered);
            text += line;
            text += QStringLiteral("\r\n");
        }
        return TrimLowChars(std::move(text));
    }

    // A line break inside a text gives that node several lines: the lines are then taken as
    // exported, without markers or numbers.
    QStringList lines = ExportRawLines(tree);
    if (!lines.isEmpty())
        lines.removeFirst();
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    if (size > 0)
        text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return TrimLowChars(std::move(text));
}
