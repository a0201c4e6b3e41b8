#include "MenuListing.h"

#include "TMenuTree.h"
#include "VqTools.h"
#include "Win1250.h"

#include <QStringList>

namespace {

// The tree's text export: one line a node, indented by tabs, through single-byte Windows-1250.
QStringList ExportRawLines(const TMenuTree& tree)
{
    QString raw;
    for (const TMenuNode* node : tree.PreOrder()) {
        raw += QString(node->Level(), u'\t');
        raw += node->Text();
        raw += QStringLiteral("\r\n");
    }
    raw = RoundTripWin1250(raw);
    raw = ReplaceAllChars(raw, u'\t', QStringLiteral("-"));
    QStringList lines = raw.split(QStringLiteral("\r\n"));
    lines.removeLast(); // the empty piece after the final CR LF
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

    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return TrimLowChars(text);
}
