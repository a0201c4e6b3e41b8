#include "MenuDiagnostics.h"

#include "MenuChecks.h"
#include "TSizeEstimate.h"

#include "generator/TItemAnalyser.h"
#include "menu/MenuListing.h"
#include "menu/MenuText.h"

TFindings DiagnoseMenuFacts(const TMenuFacts& items, const TDiagnosticsOptions& options)
{
    TFindings findings;
    CheckOptions(options, findings);
    CheckSize(EstimateSize(items, options), findings);
    CheckMenuStructure(items, findings);
    CheckCNames(items, findings);
    CheckDisplayWidths(items, options, findings);
    SortFindings(findings);
    return findings;
}

TFindings DiagnoseMenuItems(
    const std::vector<TItemValues>& items, const TDiagnosticsOptions& options)
{
    return DiagnoseMenuFacts(TMenuFacts(items), options);
}

TFindings DiagnoseMenuTree(const TMenuTree& tree, const TDiagnosticsOptions& options)
{
    TMenuFacts facts;
    if (facts.ReadTree(tree))
        return DiagnoseMenuFacts(facts, options);
    return DiagnoseMenuItems(AnalyseMenuItems(BuildMenuListing(tree, true)), options);
}

TFindings DiagnoseMenuTree(
    const TMenuTree& tree, const TDiagnosticsOptions& options, TSizeEstimate* size)
{
    TMenuFacts facts;
    std::vector<TItemValues> items;
    if (!facts.ReadTree(tree)) {
        items = AnalyseMenuItems(BuildMenuListing(tree, true));
        facts = TMenuFacts(items);
    }
    *size = EstimateSize(facts, options);
    return DiagnoseMenuFacts(facts, options);
}
