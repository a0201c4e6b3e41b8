// Menu bytes as a file holds them: decode, editor text, Visual check (the first byte picks
// "Use only EN alphabet"), numbered listing and generation. Invariants: the listing has one
// line per item of the tree, and generating twice gives the same C.
#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "project/MenuProjectFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const bool enOnly = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = EditorPlainText(DecodeMenuProjectBytes(bytes));

    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(text, enOnly, tree);
    if (check.emptyMenu)
        return 0;
    const QString numbered = BuildMenuListing(tree, true);
    const qsizetype items = qsizetype(tree.PreOrder().size()) - 1; // the main menu node has no line
    if (SplitEditorLines(numbered).size() != items)
        std::abort();

    TGeneratorOptions options;
    options.createdOn = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const TGeneratorResult first = GenerateMenuSources(numbered, options);
    const TGeneratorResult second = GenerateMenuSources(numbered, options);
    if (first.source != second.source || first.header != second.header
        || first.properties != second.properties || first.switchList != second.switchList)
        std::abort();
    return 0;
}
