// "simulate": the menu on the simulated board, driven by a key script; each frame as text
// and, on request, as a picture.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include "project/FileIo.h"
#include "simulator/SimKeys.h"
#include "simulator/SimScreens.h"
#include "simulator/TSimPicture.h"
#include "simulator/TSimulator.h"

#include <QCommandLineParser>
#include <QDir>

namespace {

// Frame numbers are padded to three digits: frame 7 goes to "frame-007.png", drawn at zoom 4. On
// failure the native path goes into error.
bool WritePicture(const TSimFrame& frame, const QString& dir, int number, QString* error)
{
    const QString path
        = QDir(dir).filePath(QStringLiteral("frame-%1.png").arg(number, 3, 10, QLatin1Char('0')));
    if (!WriteFileAtomically(path, TSimPicture(frame, 4).Png(), nullptr)) {
        *error = QStringLiteral("Cannot write the picture \"%1\".")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

// Each name is the last (and only) name of its option in SimulateCommand's table, the key
// MenuOptions and the lookups below use.
const QString kDisplay = QStringLiteral("display");
const QString kKeys = QStringLiteral("keys");
const QString kPng = QStringLiteral("png");
const QString kRecord = QStringLiteral("record");
const QString kExpect = QStringLiteral("expect");
const QString kGif = QStringLiteral("gif");
// The options that say what is done with the walk, not how the menu is simulated.
const QStringList kWalkOptions = { kKeys, kPng, kRecord, kExpect, kGif };

// The options given that shape the simulated menu, one argument each in the order of the
// command's table, as a recording keeps them ("--preset=OLED 128x64"). args are parsed by the
// table of known, which holds some or all of them.
QStringList MenuOptions(const TCliArgs& args, const QList<TCliOption>& known)
{
    // Every name of the parser's table is collected, so an option in the simulate table that
    // `known` lacks is skipped rather than queried.
    QStringList knownNames;
    for (const TCliOption& option : known)
        knownNames << option.names;
    QStringList options;
    // Always walks the simulate table, not `known`, so the list keeps that table's order.
    // RunSimulate can therefore compare given and recorded lists element by element.
    for (const TCliOption& option : SimulateCommand().options) {
        const QString& name = option.names.constLast();
        if (kWalkOptions.contains(name) || !knownNames.contains(name) || !args.IsSet(name))
            continue;
        // A flag becomes "--name" and an option with a value becomes one element "--name=value",
        // even when the value holds blanks.
        options << (option.valueName.isEmpty()
                ? QStringLiteral("--") + name
                : QStringLiteral("--%1=%2").arg(name, args.Value(name)));
    }
    return options;
}

// Exit codes of --expect besides CliOk and CliError (a bad recording among them).
constexpr int kFramesDiffer = 1;

// Holds the walk against the recording: the difference of the first differing frame goes
// into the recording's folder beside the frame.
int ExpectRecording(const QString& folder, const TSimWalk& walk)
{
    // The comparison is Equal, BadRecording or Differs; only Differs falls through to write the
    // difference.
    const TSimComparison comparison = CompareWithRecording(folder, walk);
    switch (comparison.result) {
    case TSimComparison::Equal:
        // One frame gives "The frame equals", three give "All 3 frames equal".
        PrintOut(QStringLiteral("%1 the recording \"%2\".\n")
                     .arg(walk.frames.size() == 1
                             ? QStringLiteral("The frame equals")
                             : QStringLiteral("All %1 frames equal").arg(walk.frames.size()),
                         QDir::toNativeSeparators(folder)));
        return CliOk;
    case TSimComparison::BadRecording:
        PrintError(comparison.message);
        return CliError;
    case TSimComparison::Differs:
        break;
    }
    const QString path = QDir(folder).filePath(comparison.differenceName);
    QString error;
    // If the difference file cannot be written, its error takes the place of the path line, but
    // the exit code stays kFramesDiffer.
    const QString written = WriteFileAtomically(path, comparison.difference, &error)
        ? QStringLiteral("The difference is in \"%1\".").arg(QDir::toNativeSeparators(path))
        : error;
    PrintError(comparison.message.trimmed() + u'\n' + written);
    return kFramesDiffer;
}

// The walk itself. menuArgs give the menu file and the options that shape the simulated menu
// (the recording's with --expect), walkArgs the keys and what is done with the frames.
int Simulate(const TCliArgs& menuArgs, const TCliArgs& walkArgs, const TSimRecording* recording)
{
    TSimSetup setup;
    // The asterisk defaults are on unless --no-asterisk is among the menu options (the
    // recording's, with --expect).
    setup.asteriskDefaults = !menuArgs.IsSet(kNoAsteriskOption);
    // An explicit --display is checked here. Without one, the display comes from the preset once
    // the menu input has been read.
    if (menuArgs.IsSet(kDisplay)) {
        if (!DisplayFromName(menuArgs.Value(kDisplay), &setup.display)) {
            PrintError(QStringLiteral("Unknown display \"%1\"; choose oled, lcd2x16, lcd4x16 or "
                                      "lcd4x20.")
                           .arg(menuArgs.Value(kDisplay)));
            return CliError;
        }
    }
    QList<TSimKey> keys;
    QString error;
    // With a recording its keys are played and --keys is never parsed; RunSimulate has already
    // refused --keys with --expect.
    if (recording) {
        keys = recording->keys;
    } else if (!ParseKeyScript(walkArgs.Value(kKeys), &keys, &error)) {
        PrintError(error);
        return CliError;
    }
    const QString pngDir = walkArgs.Value(kPng);
    // The folder is made before the menu is read or any key is played, so a folder that cannot be
    // made fails at once.
    if (walkArgs.IsSet(kPng) && !QDir().mkpath(pngDir)) {
        PrintError(QStringLiteral("Cannot create the folder \"%1\".")
                       .arg(QDir::toNativeSeparators(pngDir)));
        return CliError;
    }

    TMenuCommandInput input;
    // Needs {true, CliError}: a menu with no files to create ends with CliError. -1 means the
    // input was read and checked.
    if (const int exitCode = ReadMenuCommandInput(menuArgs, { true, CliError }, &input);
        exitCode >= 0)
        return exitCode;
    if (!menuArgs.IsSet(kDisplay))
        DisplayForPreset(input.displayPreset, &setup.display);
    // Checked after the display is settled, so a mismatch is caught whether --display or the
    // preset chose it.
    if (recording && recording->display != setup.display) {
        PrintError(QStringLiteral("The recording is of the display %1, its options give %2.")
                       .arg(DisplayName(recording->display), DisplayName(setup.display)));
        return CliError;
    }
    const TSimulatorLoadResult loaded = input.document.LoadSimulator(input.options.generator);
    if (!loaded.ok) {
        PrintError(loaded.error);
        return CliError;
    }

    TSimWalk walk;
    // The menu options kept in the walk come from the simulate table in its order. They are what
    // --record writes to screens.txt.
    walk.options = MenuOptions(menuArgs, SimulateCommand().options);
    // Frames played before a failure are still printed below; the PlayWalk error is reported after
    // them.
    bool ok = PlayWalk(loaded.menu, setup, keys, &walk, &error);
    // With --expect nothing is printed per frame; the comparison's message is the output.
    if (!recording) {
        QString out;
        for (int n = 0; n < walk.frames.size(); ++n) {
            // Frame 0 is the start and frame n follows key n-1: after "p d" the third heading is
            // "# 2 d".
            out += n == 0 ? QStringLiteral("# 0 start\n")
                          : QStringLiteral("# %1 %2\n").arg(n).arg(KeyLetter(keys.at(n - 1)));
            out += FrameText(walk.frames.at(n));
            // A picture that cannot be written stops the loop; the text of frames so far is still
            // printed, then the error.
            if (!pngDir.isEmpty() && !WritePicture(walk.frames.at(n), pngDir, n, &error)) {
                ok = false;
                break;
            }
        }
        PrintOut(out);
    }
    // --record and --gif run only while all before succeeded, so only the first error is printed.
    if (ok && walkArgs.IsSet(kRecord))
        ok = WriteRecording(walkArgs.Value(kRecord), walk, &error);
    if (ok && walkArgs.IsSet(kGif))
        ok = SaveWalkGif(walkArgs.Value(kGif), walk, &error);
    if (!ok) {
        PrintError(error);
        return CliError;
    }
    return recording ? ExpectRecording(walkArgs.Value(kExpect), walk) : CliOk;
}

int RunSimulate(const TCliArgs& args)
{
    // Without --expect the same arguments give both the menu and the walk.
    if (!args.IsSet(kExpect))
        return Simulate(args, args, nullptr);
    const QString folder = args.Value(kExpect);
    // Only --gif and the menu options may go with --expect.
    if (args.IsSet(kKeys) || args.IsSet(kRecord) || args.IsSet(kPng)) {
        PrintError(QStringLiteral("--expect plays the keys of the recording: --keys, --record "
                                  "and --png do not go with it."));
        return CliError;
    }
    TSimRecording recording;
    QString error;
    if (!ReadRecording(folder, &recording, &error)) {
        PrintError(error);
        return CliError;
    }
    // Options on the command line must be none or exactly the recorded list in the same order.
    // Since MenuOptions follows the table order, the order of typing does not matter.
    const QStringList given = MenuOptions(args, SimulateCommand().options);
    if (!given.isEmpty() && given != recording.options) {
        PrintError(QStringLiteral("The recording was made with the options \"%1\": give those "
                                  "or none.")
                       .arg(recording.options.join(u' ')));
        return CliError;
    }
    // The recording's options, parsed by the command's table as if they were given.
    static const TCliCommand command = SimulateCommand();
    QCommandLineParser parser;
    for (const TCliOption& option : command.options)
        parser.addOption(
            QCommandLineOption(option.names, option.help, option.valueName, option.defaultValue));
    // The command name fills the program slot. The "--" keeps the menu path positional even when
    // it starts with "-".
    if (!parser.parse(QStringList { command.name } + recording.options
            + QStringList { QStringLiteral("--"), args.Positional(0) })) {
        PrintError(QStringLiteral("The options of the recording \"%1\" cannot be read: %2")
                       .arg(QDir::toNativeSeparators(folder), parser.errorText()));
        return CliError;
    }
    // Menu arguments come from the recording's options plus the menu path; walk arguments come
    // from the real command line, for --expect and --gif.
    return Simulate(TCliArgs(command, parser, {}), args, &recording);
}

} // namespace

// Plays a key script for the project command and gives the recording's files instead of writing
// them. The display always follows the preset and the asterisk defaults come from the menu
// options; any failure fills error and returns false.
bool RecordProjectScreens(const TCliArgs& args, const TMenuCommandInput& input,
    const QString& script, QList<QPair<QString, QByteArray>>* files, QString* error)
{
    QList<TSimKey> keys;
    if (!ParseKeyScript(script, &keys, error))
        return false;
    TSimSetup setup;
    setup.asteriskDefaults = input.options.useAsteriskDefaults;
    DisplayForPreset(input.displayPreset, &setup.display);
    const TSimulatorLoadResult loaded = input.document.LoadSimulator(input.options.generator);
    if (!loaded.ok) {
        *error = loaded.error;
        return false;
    }
    TSimWalk walk;
    // Only options that both tables hold, in the simulate table's order: the same form RunSimulate
    // checks given options against.
    walk.options = MenuOptions(args, ProjectCommand().options);
    if (!PlayWalk(loaded.menu, setup, keys, &walk, error))
        return false;
    *files = RecordingFiles(walk);
    return true;
}

// Rebuilt on each call; MenuOptions and RunSimulate call it just to read the option table. The
// generator options are appended after the simulate options.
TCliCommand SimulateCommand()
{
    return {
        QStringLiteral("simulate"),
        QStringLiteral("Run the menu on the simulated board with a key script"),
        QStringLiteral(
            "Visual check, then the menu on the simulated board: the engine and the user files\n"
            "as a written project holds them, on the chosen display, started with an erased\n"
            "EEPROM. Plays the key script and prints the frame after the start and after each\n"
            "key: an LCD as a box of its rows, the OLED as half-block characters.\n"
            "Keys, separated by blanks: p press, d next item (turn right), u previous item\n"
            "(turn left), b back (the long press), t timeout (30 s without a key); for example\n"
            "\"p d d p u b\".\n"
            "--record DIR keeps the walk: DIR/screens.txt names the display, the options and the\n"
            "keys, and each frame is a file (frame-NNN.txt for an LCD, frame-NNN.png for the\n"
            "OLED). --expect DIR plays the recorded keys with the recorded options and compares\n"
            "each frame: exit code 0 when all are equal, 1 when one differs (the first is named,\n"
            "with the key that led to it, and its difference is written as DIR/diff-NNN.txt or\n"
            "DIR/diff-NNN.png), 2 for a recording that cannot be read. --gif FILE writes the\n"
            "walk as an animated GIF.\n"
            "Exit code 0, or 2 on a bad key, an empty menu or a menu the board cannot run."),
        { MenuFileArgument() },
        QList<TCliOption> {
            { { kDisplay },
                QStringLiteral("oled (128x64), lcd2x16, lcd4x16 or lcd4x20; default: the display "
                               "that project writes for the same options (--preset, the display "
                               "fields; lcd2x16 for the defaults)."),
                QStringLiteral("DISPLAY") },
            { { kKeys }, QStringLiteral("The key script."), QStringLiteral("SCRIPT") },
            { { kPng }, QStringLiteral("Also write each frame as DIR/frame-NNN.png (zoom 4)."),
                QStringLiteral("DIR") },
            { { kRecord },
                QStringLiteral("Record the walk into DIR: screens.txt and a file per frame."),
                QStringLiteral("DIR") },
            { { kExpect },
                QStringLiteral("Play the keys recorded in DIR and compare every frame with the "
                               "recording (exit code 1 when one differs)."),
                QStringLiteral("DIR") },
            { { kGif }, QStringLiteral("Write the walk as an animated GIF (zoom 2)."),
                QStringLiteral("FILE") },
            NoAsteriskOption(),
        } + GeneratorCliOptions(),
        CliSharesGenerator,
        RunSimulate,
    };
}
