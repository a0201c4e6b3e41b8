#include "MenuCommandInput.h"

#include "menu/MenuParser.h"

int TMenuCommandInput::ReportFindings(const TFindings& findings) const
{
    return ::ReportFindings(path, findings, werror, allowErrors);
}

int CheckMenuFile(const QString& path, bool enOnly, TMenuCommandNeeds needs,
    TMenuDocument& document, TCheckResult* check)
{
    QString text;
    QString error;
    if (!ReadMenuInput(path, &text, &error)) {
        PrintError(error);
        return CliError;
    }
    *check = document.VisualCheck(text, enOnly);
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

int ReadMenuCommandInput(const QCommandLineParser& parser,
    const TGeneratorCliOptions& generatorOptions, const TDiagnosticsCliOptions* diagnosticsOptions,
    TMenuCommandNeeds needs, TMenuCommandInput* input)
{
    QString error;
    if (!generatorOptions.Read(parser, &input->options.generator, &error)
        || (diagnosticsOptions && !diagnosticsOptions->Read(parser, &input->options, &error))) {
        PrintError(error);
        return CliError;
    }
    const TGeneratorOptions& generator = input->options.generator;
    input->displayPreset = DisplayPresetFor(
        { generator.menuLinesCount, generator.firstLinePos, generator.lineHeight },
        generatorOptions.ChosenPreset(parser));
    input->options.displayColumns = DisplayPresets().at(input->displayPreset).columns;
    if (diagnosticsOptions) {
        input->werror = diagnosticsOptions->Werror(parser);
        input->allowErrors = diagnosticsOptions->AllowErrors(parser);
    }
    input->path = parser.positionalArguments().at(0);
    if (const int exitCode = CheckMenuFile(
            input->path, generatorOptions.EnOnly(parser), needs, input->document, &input->check);
        exitCode >= 0)
        return exitCode;
    if (diagnosticsOptions)
        input->diagnosis = input->document.Diagnose(input->options, TFindingLines::Typed);
    return -1;
}

int CreateMenuFiles(const QCommandLineParser& parser, const TGeneratorCliOptions& generatorOptions,
    const TDiagnosticsCliOptions& diagnosticsOptions, TMenuCommandInput* input,
    TCreateResult* created)
{
    if (const int exitCode = ReadMenuCommandInput(
            parser, generatorOptions, &diagnosticsOptions, { true, CliEmptyMenu }, input);
        exitCode >= 0)
        return exitCode;
    if (const int exitCode = input->ReportFindings(input->diagnosis.findings); exitCode != CliOk)
        return exitCode;
    *created = input->document.CreateFiles(input->options.generator);
    if (!created->ok) {
        PrintError(created->error);
        return CliError;
    }
    return -1;
}
