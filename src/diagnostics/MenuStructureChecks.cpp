// Limits of the engine's node fields, and what the engine makes of each menu level: it shows a
// level from its first node along node_next, stops at the first level end (BACK, or any node
// whose C name holds "back_"), and treats a click on the last node shown as "leave the level".
#include "MenuChecks.h"

namespace {

QString Quoted(const QString& title)
{
    return u'"' + title + u'"';
}

// Item index i is reported on line i + 1 of the listing.
TFinding Make(TSeverity severity, const char* code, int itemIndex, const QString& message)
{
    return { severity, QString::fromLatin1(code), itemIndex + 1, message };
}

// One menu level while the items of the listing go by.
struct TLevel
{
    int parent = -1; // item that opens the level; -1 for the main menu
    int lastAdded = -1; // the level's latest item, the parent of a deeper line that follows
    // shown counts the level's nodes up to and including its level end; lastShown is the last of
    // them, the node whose click leaves the level.
    int shown = 0;
    int lastShown = -1;
    int firstOver = -1; // the first node beyond what the cursor can index
    int levelEnd = -1; // the node that ends what the engine shows
    // Items of this level that come after levelEnd, which the engine never shows.
    int firstHidden = -1;
    int hiddenCount = 0;
    QList<int> exits; // EXIT items
};

class TLevelChecker
{
public:
    TLevelChecker(const TMenuFacts& items, TFindings& findings)
        : FItems(items)
        , FFindings(findings)
    { }

    // Items arrive in listing order; the levels still open after the last item are finished
    // deepest first, so each level is finished exactly once.
    void Run()
    {
        FLevels.clear();
        for (int i = 0; i < FItems.Count(); ++i)
            Add(i);
        while (!FLevels.empty()) {
            Finish(FLevels.back());
            FLevels.pop_back();
        }
    }

private:
    QString LevelName(const TLevel& level) const
    {
        if (level.parent < 0)
            return QStringLiteral("the main menu");
        return QStringLiteral("the submenu ") + Quoted(Title(level.parent));
    }
    QString Title(int i) const { return FItems.Title(i); }

    void Add(int i)
    {
        const TItemFacts& item = FItems[i];
        // A negative depth counts as the main menu. Levels deeper than the item's are finished and
        // dropped first: with three levels open, an item at depth 0 finishes two of them.
        const std::size_t depth = std::size_t(std::max(item.depth, 0));
        while (FLevels.size() > depth + 1) {
            Finish(FLevels.back());
            FLevels.pop_back();
        }
        while (FLevels.size() < depth + 1) {
            TLevel level;
            // A new level's parent is the latest item of the level above, the line it nests under.
            level.parent = FLevels.empty() ? -1 : FLevels.back().lastAdded;
            FLevels.push_back(level);
        }
        TLevel& level = FLevels.back();
        level.lastAdded = i;
        // After the level end an item is only counted as hidden: it takes no place among the shown
        // nodes and its EXIT position is not judged.
        if (level.levelEnd >= 0) {
            if (level.firstHidden < 0)
                level.firstHidden = i;
            ++level.hiddenCount;
            return;
        }
        ++level.shown;
        level.lastShown = i;
        // Cursor indexes 0 to 127 reach 128 nodes, so the 129th shown node is the first one beyond
        // the cursor.
        if (level.shown == kMaxLevelNodes + 1)
            level.firstOver = i;
        if (item.isLevelEnd)
            level.levelEnd = i;
        if (item.isExit)
            level.exits << i;
    }

    void Finish(const TLevel& level)
    {
        // Each level gives at most one size finding and one hidden-item finding, each placed on
        // the first item concerned, however many items are involved.
        if (level.firstOver >= 0) {
            FFindings << Make(TSeverity::Error, "level-size", level.firstOver,
                QStringLiteral("%1 shows %2 items, but the engine's int8_t cursor reaches only "
                               "%3: from %4 on, a click reads outside nodes_list. Move items "
                               "into submenus.")
                    .arg(LevelName(level), QString::number(level.shown),
                        QString::number(kMaxLevelNodes), Quoted(Title(level.firstOver))));
        }
        if (level.firstHidden >= 0) {
            FFindings << Make(TSeverity::Warning, "hidden-item", level.firstHidden,
                QStringLiteral("%1%2 never shown: %3 ends the level before %4 (line %5). Move "
                               "the items above it.")
                    .arg(Quoted(Title(level.firstHidden)),
                        level.hiddenCount > 1 ? QStringLiteral(" and %1 more items after it are")
                                                    .arg(level.hiddenCount - 1)
                                              : QStringLiteral(" is"),
                        Quoted(Title(level.levelEnd)),
                        level.hiddenCount > 1 ? QStringLiteral("them") : QStringLiteral("it"),
                        QString::number(level.levelEnd + 1)));
        }
        if (level.lastShown >= 0)
            CheckLastNode(level);
        // The last shown node does leave the level, so only an EXIT placed elsewhere is reported.
        for (int exit : level.exits) {
            if (exit != level.lastShown) {
                FFindings << Make(TSeverity::Warning, "exit-position", exit,
                    QStringLiteral("\"EXIT\" is not the last item of %1, so a click on it does "
                                   "nothing: only the last item of a level leaves it.")
                        .arg(LevelName(level)));
            }
        }
    }

    // A click on the last shown node leaves the level, so that node must carry neither a callback
    // nor a submenu. When it carries neither, it only gets a note if it ends the level through a
    // "back_" C name rather than by being BACK itself.
    void CheckLastNode(const TLevel& level)
    {
        const TItemFacts& last = FItems[level.lastShown];
        const bool callback = last.functionIndex >= 0;
        if (!callback && !last.hasChildren) {
            if (last.isLevelEnd && !last.isBack) {
                FFindings << Make(TSeverity::Note, "level-end", level.lastShown,
                    QStringLiteral("%1 acts as BACK: its C name %2 contains \"back_\".")
                        .arg(Quoted(Title(level.lastShown)), FItems.NodeName(level.lastShown)));
            }
            return;
        }
        // With both a callback and a submenu, the message names the callback.
        const QString why = last.isLevelEnd && !last.isBack
            ? QStringLiteral("ends its level like BACK (its C name %1 contains \"back_\")")
                  .arg(FItems.NodeName(level.lastShown))
            : QStringLiteral("is the last item of %1").arg(LevelName(level));
        FFindings << Make(TSeverity::Error, "last-item", level.lastShown,
            QStringLiteral("%1 %2, so a click on it leaves the level: its %3 never %4.")
                .arg(Quoted(Title(level.lastShown)), why,
                    callback ? QStringLiteral("callback") : QStringLiteral("submenu"),
                    callback ? QStringLiteral("runs") : QStringLiteral("opens")));
    }

    const TMenuFacts& FItems;
    TFindings& FFindings;
    std::vector<TLevel> FLevels;
};

} // namespace

void CheckMenuStructure(const TMenuFacts& items, TFindings& findings)
{
    const int count = items.Count();
    if (count > kMaxNodeIds) {
        findings << Make(TSeverity::Warning, "node-id", kMaxNodeIds,
            QStringLiteral("The menu has %1 items, but TNODE.node_id is uint8_t: from %2 on the "
                           "ids repeat those of the first items (the engine does not read them; "
                           "code that tells nodes apart by node_id does).")
                .arg(QString::number(count), Quoted(items.Title(kMaxNodeIds))));
    }

    int functionCount = 0;
    int propertyCount = 0;
    // Each holds the item that takes the 129th id of its kind, id 128, which an int8_t field
    // cannot hold.
    int firstFunctionOver = -1;
    int firstPropertyOver = -1;
    for (int i = 0; i < count; ++i) {
        const TItemFacts& item = items[i];
        if (item.functionIndex >= 0 && ++functionCount == kMaxCallbackIds + 1)
            firstFunctionOver = i;
        if (item.propertyIndex >= 0 && ++propertyCount == kMaxPropertyIds + 1)
            firstPropertyOver = i;
        // Reported on every such item, independent of the level checks below.
        if (item.functionIndex >= 0 && item.hasChildren) {
            findings << Make(TSeverity::Error, "callback-submenu", i,
                QStringLiteral("%1 has a callback and a submenu: a click opens the submenu, so "
                               "the callback never runs.")
                    .arg(Quoted(items.Title(i))));
        }
    }
    if (firstFunctionOver >= 0) {
        // Example: with 130 callbacks, the item holding the 129th is named, and the count of items
        // after it is 130 - 128 - 1 = 1.
        findings << Make(TSeverity::Error, "function-id", firstFunctionOver,
            QStringLiteral("%1 gets callback id %2, but TNODE.function is int8_t (ids 0 to %3): "
                           "its callback and those of the %4 items after it never run, or run "
                           "with another item's id. The menu has %5 [1] and [2] items.")
                .arg(Quoted(items.Title(firstFunctionOver)), QString::number(kMaxCallbackIds),
                    QString::number(kMaxCallbackIds - 1),
                    QString::number(functionCount - kMaxCallbackIds - 1),
                    QString::number(functionCount)));
    }
    if (firstPropertyOver >= 0) {
        findings << Make(TSeverity::Error, "property-id", firstPropertyOver,
            QStringLiteral("%1 gets property id %2, but TNODE.property is int8_t (ids 0 to %3): "
                           "its value and those of the %4 properties after it are never shown. "
                           "The menu has %5 properties.")
                .arg(Quoted(items.Title(firstPropertyOver)), QString::number(kMaxPropertyIds),
                    QString::number(kMaxPropertyIds - 1),
                    QString::number(propertyCount - kMaxPropertyIds - 1),
                    QString::number(propertyCount)));
    }

    // The level checks append their findings after the ones above, not in line order;
    // DiagnoseMenuFacts sorts the list afterwards.
    TLevelChecker(items, findings).Run();
}
