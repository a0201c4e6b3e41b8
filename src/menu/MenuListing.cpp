#include "MenuListing.h"

#include "TMenuTree.h"
#include "VqTools.h"
#include "Win1250.h"

#include <QStringList>

namespace {

// The tree's text export: one line a node, indented by tabs, through single-byte Windows-1250,
// every tab then a '-'. Each node's piece is converted on its own: a piece never joins the next
// across the line break between them, so this is the export of the whole text line by line.
QStringList ExportRawLines(const TMenuTree& tree)
{
    const std::vector<TMenuNode*>& nodes = tree.PreOrder();
    QStringList lines;
    lines.reserve(qsizetype(nodes.size()));
    // The ancestors of the node at hand on the pre-order walk: their number is its level.
    std::vector<const TMenuNode*> path;
    QByteArray bytes; // a node's text in the code page
    for (const TMenuNode* node : nodes) {
        while (!path.empty() && path.back() != node->Parent())
            path.pop_back();
        const qsizetype level = qsizetype(path.size());
        path.push_back(node);
        const QString& text = node->Text();
        QString line(level + text.size(), Qt::Uninitialized);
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
        if (line.contains(u'\r') && line.contains(QStringLiteral("\r\n")))
            lines << line.split(QStringLiteral("\r\n"));
        else
            lines << line;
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

} // namespace

QString BuildMenuListing(const TMenuTree& tree, bool numbered)
{
    QStringList lines = ExportRawLines(tree);
    const auto& nodes = tree.PreOrder();

    if (lines.size() == qsizetype(nodes.size())) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const TMenuNode* node = nodes[std::size_t(i)];
            QString& line = lines[i];
            if (line.startsWith(u'-')) {
                line.remove(0, 1);
                if (numbered && node->Kind() == MenuItemKind::Plain) {
                    QString rest = line;
                    const QString field = CutField(rest, QStringLiteral("("));
                    CutField(rest, QStringLiteral(")"));
                    line
                        = field + rest + QStringLiteral(" |") + QString::number(node->ChildCount());
                }
            }
            if (node->Kind() == MenuItemKind::Property)
                line = MarkedLine(line, "[1]", numbered, node->ChildCount());
            else if (node->Kind() == MenuItemKind::Function)
                line = MarkedLine(line, "[2]", numbered, node->ChildCount());
        }
    }

    if (!lines.isEmpty())
        lines.removeFirst();

    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    // Trimmed where it ends (the last line break at least) without a copy of the whole text.
    const QStringView trimmed = LowCharsTrimmed(text);
    if (trimmed.size() == text.size())
        return text;
    if (trimmed.constData() != text.constData())
        return trimmed.toString();
    text.truncate(trimmed.size());
    return text;
}
