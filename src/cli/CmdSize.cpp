// "size": the flash, RAM and EEPROM that the firmware of a menu's project needs on a chip.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include "diagnostics/SizePerItem.h"

namespace {

// Reads the menu with diagnostics, prints the chip name, the estimate lines and the per-item
// shares. Its exit code comes only from the size findings, not from the other findings of the
// diagnosis.
int RunSize(const TCliArgs& args)
{
    TMenuCommandInput input;
    // Default needs: whether an empty menu stops here depends on the defaults of
    // TMenuCommandNeeds.
    if (const int exitCode = ReadMenuCommandInput(args, {}, &input); exitCode >= 0)
        return exitCode;
    const TSizeEstimate& estimate = input.diagnosis.size;
    const TSizeShares shares = SizeShares(input.document.Model().items, estimate, input.options);
    // Every group of lines ends with a newline, so the output goes out in one PrintOut call.
    PrintOut(input.options.chip.name + u'\n' + SizeEstimateLines(estimate).join(u'\n') + u'\n'
        + SizeShareLines(shares).join(u'\n') + u'\n');
    TFindings findings;
    // A fresh list, so ReportFindings prints and counts only what CheckSize adds.
    CheckSize(estimate, findings);
    return input.ReportFindings(findings);
}

} // namespace

TCliCommand SizeCommand()
{
    return {
        QStringLiteral("size"),
        QStringLiteral("Estimate flash, RAM and EEPROM of the menu's firmware on a chip"),
        QStringLiteral(
            "Estimates what the written project of the menu needs on the chip (engine, node "
            "table,\n"
            "titles, property tables, starter files and libraries): flash, RAM and EEPROM, each "
            "as\n"
            "used / available, then the bytes of one item, of one property of each type and\n"
            "of the rest of the firmware. Exit code 3 when one does not fit, unless "
            "--allow-errors."),
        { MenuFileArgument() },
        MenuCheckCliOptions(),
        CliSharesGenerator | CliSharesDiagnostics,
        RunSize,
    };
}
