/*
 * Collects the findings of every option and item check into one list, then sorts it into line
 * order; DiagnoseMenuItems first wraps the items as TMenuFacts.
 */
#include "MenuDiagnostics.h"

#include "MenuChecks.h"
#include "TSizeEstimate.h"

TFindings DiagnoseMenuFacts(
    const TMenuFacts& items, const TDiagnosticsOptions& options, TSizeEstimate* size)
{
    TFindings findings;
    CheckOptions(options, findings);
    // The estimate is made even when size is null, because CheckSize judges it.
    const TSizeEstimate estimate = EstimateSize(items, options);
    CheckSize(estimate, findings);
    if (size)
        *size = estimate;
    CheckMenuStructure(items, findings);
    CheckCNames(items, findings);
    CheckDisplayWidths(items, options, findings);
    SortFindings(findings);
    return findings;
}

TFindings DiagnoseMenuItems(
    const std::vector<TItemValues>& items, const TDiagnosticsOptions& options, TSizeEstimate* size)
{
    return DiagnoseMenuFacts(TMenuFacts(items), options, size);
}
