#pragma once

#include "MenuDiagnostics.h"
#include "TMenuFacts.h"

// The parts of DiagnoseMenuItems that look at the items, each on its own. Line n is item n-1.
void CheckMenuStructure(const TMenuFacts& items, TFindings& findings);
void CheckCNames(const TMenuFacts& items, TFindings& findings);
void CheckDisplayWidths(
    const TMenuFacts& items, const TDiagnosticsOptions& options, TFindings& findings);

// Every finding about the items and the options, in line order; with size, also the size
// estimate that the size findings judge.
TFindings DiagnoseMenuFacts(
    const TMenuFacts& items, const TDiagnosticsOptions& options, TSizeEstimate* size);
