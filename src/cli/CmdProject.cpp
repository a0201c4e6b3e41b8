// "project": Visual check, Create files and the project folder writer, as the window does
// them with "Auto save" ticked.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include "document/ProjectDestination.h"
#include "document/WriteSummary.h"

#include <QDir>

namespace {

// Option names only the project command reads.
const QString kNoDoc = QStringLiteral("no-doc");
const QString kVerbose = QStringLiteral("verbose");
const QString kWithScreens = QStringLiteral("with-screens");

int RunProject(const TCliArgs& args)
{
    // DEST is checked before the menu is read, so a refused destination stops the run before
    // Visual check; nothing is created until MakeProjectDestination.
    const TProjectDestination destination = ReadProjectDestination(args.Positional(1));
    if (!destination.error.isEmpty()) {
        PrintError(destination.error);
        return CliError;
    }
    TMenuCommandInput input;
    TCreateResult created;
    // A result >= 0 is the exit code to return, for example when the menu has errors and
    // --allow-errors is not given.
    if (const int exitCode = CreateMenuFiles(args, &input, &created); exitCode >= 0)
        return exitCode;
    // The walk is played before anything is written, so that a bad key script writes nothing.
    QList<QPair<QString, QByteArray>> screens;
    // The recording runs only with --with-screens; without it screens stays empty. error is scoped
    // to this if.
    if (QString error; args.IsSet(kWithScreens)
        && !RecordProjectScreens(args, input, args.Value(kWithScreens), &screens, &error)) {
        PrintError(error);
        return CliError;
    }
    // The folder is made only after the check, Create files and any recording have succeeded, so
    // an earlier failure leaves no new folder behind.
    if (QString error; !MakeProjectDestination(destination, &error)) {
        PrintError(error);
        return CliError;
    }
    TProjectOptions projectOptions;
    // --no-doc turns DOC copies off; the other fields come from the options already read with the
    // menu.
    projectOptions.generateDocFiles = !args.IsSet(kNoDoc);
    projectOptions.useAsteriskDefaults = input.options.useAsteriskDefaults;
    projectOptions.boardFiles = input.options.boardFiles;
    projectOptions.lineHeight = input.options.generator.lineHeight;
    projectOptions.displayPreset = input.displayPreset;
    projectOptions.screens = screens;
    // WriteProject takes no folder, so the destination is set on the document first; folder is
    // read back for the messages below.
    input.document.ChooseDestination(destination.folder);
    const QString folder = input.document.Destination();
    const TWriteResult result = input.document.WriteProject(projectOptions);
    // With --verbose the files written are listed on stdout in native separators before the
    // failure check, so a partial list still shows.
    if (args.IsSet(kVerbose)) {
        for (const QString& path : result.writtenFiles)
            PrintOut(QDir::toNativeSeparators(path) + u'\n');
    }
    // Skipped files are always reported on stderr, whatever the outcome.
    for (const QString& skipped : result.skippedFiles)
        PrintError(skipped);
    // A failure message ends the run with CliError, and the findings are then not reported.
    if (const QString failure = ProjectWriteFailure(folder, result); !failure.isEmpty()) {
        PrintError(failure + u'.');
        return CliError;
    }
    // The note about kept engine files goes to stderr but leaves the exit code alone.
    if (const QString note = EngineFilesKeptNote(folder, result); !note.isEmpty())
        PrintError(QStringLiteral("Note: ") + note + u'.');
    // When writing succeeded, the exit code is decided by the findings of the write result.
    return input.ReportFindings(result.findings);
}

} // namespace

// project takes FILE and DEST, lists its own options first and then the generator and diagnostics
// options, and shares both sets.
TCliCommand ProjectCommand()
{
    return {
        QStringLiteral("project"),
        QStringLiteral("Create files and write the project folder (as Auto save does)"),
        QStringLiteral(
            "Visual check, Create files, then writes the project folder into DEST: VQ_MENU_LIB\n"
            "(generated sources and engine, always replaced), VQ_MENU_USER_FILES (starter files,\n"
            "written only where missing) and VQ_MENU_DOC (reference copies). The banner date is\n"
            "taken from SOURCE_DATE_EPOCH when it is set.\n"
            "\n"
            "Unless --no-board-files is given, the folder is made ready to build with make: the\n"
            "display and encoder libraries VA_RIZU (SSD1306 OLED on I2C), VU_ZIZ (HD44780 LCD)\n"
            "and DU_ZARAZUV2 (rotary encoder) and the property editors VQ_EDIT are written where\n"
            "no folder of that name exists, main.c and a Makefile where missing, and a missing\n"
            "VQ_MENU_USER_FILES/vq_menu_exe.c holds this menu's switch, each property's case\n"
            "opening its editor. main.c, vq_menu_display.c, the Makefile and\n"
            "VU_ZIZ/vu_ziz_config.h are written for one display: the --preset given while the\n"
            "display fields hold its values, else the preset whose values they hold (\"LCD 2x16\"\n"
            "with the default fields 1, 1, 1), else a line height of 1 is an LCD and any other\n"
            "the OLED 128x64; simulate picks the same display. Over a project of another display\n"
            "the kept files stay and this display's main.c, vq_menu_display.c, Makefile and\n"
            "vu_ziz_config.h are written beside them as .new, with a warning naming them.\n"
            "Then, in DEST: make (atmega328p, 16 MHz), make MCU=atmega2560, make size,\n"
            "make flash PORT=/dev/ttyUSB0 (avrdude; PROGRAMMER=... for another programmer).\n"
            "\n"
            "Findings about the menu go to stderr; with an error nothing is written and the exit\n"
            "code is 3, unless --allow-errors. A kept vq_properties.c or vq_menu_exe.c that no\n"
            "longer matches the menu is never replaced: the fresh text is written beside it as\n"
            "vq_properties.c.new or vq_menu_exe_switch.c.new (vq_menu_exe.c.new when the kept\n"
            "file has no case label at all), and the mismatch is reported. For the second sample\n"
            "menu an edited vq_properties.c is kept as vq_properties.c.bak before the stored "
            "table\n"
            "replaces it.\n"
            "\n"
            "Every file is written complete before any is put in place: when a file cannot be\n"
            "written (a full disk), nothing is, and the folder keeps its old files."),
        { MenuFileArgument(),
            { QStringLiteral("DEST"),
                QStringLiteral(
                    "Project folder; made, with its parents, when it does not exist.") } },
        QList<TCliOption> {
            { { kNoDoc }, QStringLiteral("Generate DOC Files off: no VQ_MENU_DOC copies.") },
            NoAsteriskOption(),
            NoBoardFilesOption(),
            { { kVerbose }, QStringLiteral("List every file written, in the order of writing.") },
            { { kWithScreens },
                QStringLiteral("Also play the key script KEYS on the simulated board and record "
                               "the walk into DEST/screens, for simulate --expect (as simulate "
                               "--record does)."),
                QStringLiteral("KEYS") },
        } + GeneratorCliOptions()
            + DiagnosticsCliOptions(),
        CliSharesGenerator | CliSharesDiagnostics,
        RunProject,
    };
}
