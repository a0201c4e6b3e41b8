/*
 * Prepares a menu command's input: reads the generator and, when the command shares them, the
 * diagnostics options, then loads and visually checks the menu file. If diagnostics are shared, it
 * also diagnoses the document. Each step returns -1 to go on or an exit code to stop with, and
 * callers test the result with ">= 0". CreateMenuFiles chains reading, reporting findings and
 * creating files in that order.
 */
#include "MenuCommandInput.h"

#include "menu/MenuParser.h"

QList<TCliOption> MenuCheckCliOptions()
{
    // Generator options first, then diagnostics options, then the asterisk and board-file flags
    // that ReadDiagnosticsOptions reads.
    return GeneratorCliOptions() + DiagnosticsCliOptions()
        + QList<TCliOption> { NoAsteriskOption(), NoBoardFilesOption() };
}

int TMenuCommandInput::ReportFindings(const TFindings& findings) const
{
    return ::ReportFindings(path, findings, werror, allowErrors);
}

int CheckMenuFile(const QString& path, bool enOnly, TMenuCommandNeeds needs,
    TMenuDocument& document, TCheckResult* check)
{
    QString text;
    QString error;
    // A file that cannot be read ends with CliError before any check runs.
    if (!ReadMenuInput(path, &text, &error)) {
        PrintError(error);
        return CliError;
    }
    *check = document.VisualCheck(text, enOnly);
    // Tested before check->ok: an empty menu, or one with no files to create when needs.items is
    // set, ends with needs.emptyExit rather than CliError.
    if (check->emptyMenu || (needs.items && !document.CanCreateFiles())) {
        PrintError(kEmptyMenuMessage);
        return needs.emptyExit;
    }
    if (!check->ok) {
        PrintError(check->error);
        return CliError;
    }
    return -1;
}

int ReadMenuCommandInput(const TCliArgs& args, TMenuCommandNeeds needs, TMenuCommandInput* input)
{
    // Commands without CliSharesDiagnostics skip the chip and flags and are never diagnosed; their
    // werror and allowErrors keep their initial values.
    const bool diagnostics = args.Shares(CliSharesDiagnostics);
    QString error;
    if (!ReadGeneratorOptions(args, &input->options.generator, &error)
        || (diagnostics && !ReadDiagnosticsOptions(args, &input->options, &error))) {
        PrintError(error);
        return CliError;
    }
    const TGeneratorOptions& generator = input->options.generator;
    // The display fields, with the --preset choice as a hint, pick a preset index. That index
    // gives the display columns and, in simulate, the default display.
    input->displayPreset = DisplayPresetFor(
        { generator.menuLinesCount, generator.firstLinePos, generator.lineHeight },
        ChosenPreset(args));
    input->options.displayColumns = DisplayPresets().at(input->displayPreset).columns;
    if (diagnostics) {
        input->werror = Werror(args);
        input->allowErrors = AllowErrors(args);
    }
    input->path = args.Positional(0);
    if (const int exitCode = CheckMenuFile(
            input->path, args.IsSet(kEnOnlyOption), needs, input->document, &input->check);
        exitCode >= 0)
        return exitCode;
    // Diagnosis needs the options read above and a document that passed the visual check.
    if (diagnostics)
        input->diagnosis = input->document.Diagnose(input->options, TFindingLines::Typed);
    return -1;
}

int CreateMenuFiles(const TCliArgs& args, TMenuCommandInput* input, TCreateResult* created)
{
    if (const int exitCode = ReadMenuCommandInput(args, { true, CliEmptyMenu }, input);
        exitCode >= 0)
        return exitCode;
    // Findings are reported before any file is created; errors not allowed stop the command with
    // their exit code.
    if (const int exitCode = input->ReportFindings(input->diagnosis.findings); exitCode != CliOk)
        return exitCode;
    *created = input->document.CreateFiles(input->options.generator);
    if (!created->ok) {
        PrintError(created->error);
        return CliError;
    }
    return -1;
}
