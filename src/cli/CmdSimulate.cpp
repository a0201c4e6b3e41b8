// "simulate": the menu on the simulated board, driven by a key script; each frame as text
// and, on request, as a picture.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include "project/FileIo.h"
#include "simulator/SimKeys.h"
#include "simulator/TSimPicture.h"
#include "simulator/TSimulator.h"

#include <QCommandLineParser>
#include <QDir>

namespace {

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

} // namespace

int RunSimulate(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Visual check, then the menu on the simulated board: the engine and the user files\n"
        "as a written project holds them, on the chosen display, started with an erased\n"
        "EEPROM. Plays the key script and prints the frame after the start and after each\n"
        "key: an LCD as a box of its rows, the OLED as half-block characters.\n"
        "Keys, separated by blanks: p press, d next item (turn right), u previous item\n"
        "(turn left), b back (the long press), t timeout (30 s without a key); for example\n"
        "\"p d d p u b\".\n"
        "Exit code 0, or 2 on a bad key, an empty menu or a menu the board cannot run."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("Menu project file (Windows-1250, or UTF-8/UTF-16 with BOM); - for stdin."));
    const QCommandLineOption displayOption(QStringLiteral("display"),
        QStringLiteral("oled (128x64), lcd2x16, lcd4x16 or lcd4x20; default: the display "
                       "that project writes for the same options (--preset, the display "
                       "fields; lcd2x16 for the defaults)."),
        QStringLiteral("DISPLAY"));
    const QCommandLineOption keysOption(
        QStringLiteral("keys"), QStringLiteral("The key script."), QStringLiteral("SCRIPT"));
    const QCommandLineOption pngOption(QStringLiteral("png"),
        QStringLiteral("Also write each frame as DIR/frame-NNN.png (zoom 4)."),
        QStringLiteral("DIR"));
    const QCommandLineOption noAsterisk(QStringLiteral("no-asterisk"),
        QStringLiteral("Use Asterisk Defaults off (USE_ASTERISK_DEFAULTS 0)."));
    parser.addOptions({ displayOption, keysOption, pngOption, noAsterisk });
    const TGeneratorCliOptions generatorOptions;
    generatorOptions.AddTo(parser);

    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("exactly one FILE argument"));
        exitCode >= 0)
        return exitCode;

    TSimSetup setup;
    setup.asteriskDefaults = !parser.isSet(noAsterisk);
    if (parser.isSet(displayOption)) {
        if (!DisplayFromName(parser.value(displayOption), &setup.display)) {
            PrintError(QStringLiteral("Unknown display \"%1\"; choose oled, lcd2x16, lcd4x16 or "
                                      "lcd4x20.")
                           .arg(parser.value(displayOption)));
            return CliError;
        }
    }
    QList<TSimKey> keys;
    QString error;
    if (!ParseKeyScript(parser.value(keysOption), &keys, &error)) {
        PrintError(error);
        return CliError;
    }
    const QString pngDir = parser.value(pngOption);
    if (parser.isSet(pngOption) && !QDir().mkpath(pngDir)) {
        PrintError(QStringLiteral("Cannot create the folder \"%1\".")
                       .arg(QDir::toNativeSeparators(pngDir)));
        return CliError;
    }

    TMenuCommandInput input;
    if (const int exitCode
        = ReadMenuCommandInput(parser, generatorOptions, nullptr, { true, CliError }, &input);
        exitCode >= 0)
        return exitCode;
    if (!parser.isSet(displayOption))
        DisplayForPreset(input.displayPreset, &setup.display);
    const TSimulatorLoadResult loaded = input.document.LoadSimulator(input.options.generator);
    if (!loaded.ok) {
        PrintError(loaded.error);
        return CliError;
    }

    TSimulator simulator;
    bool ok = simulator.Load(loaded.menu, setup, &error);
    QString out;
    for (int n = 0; ok; ++n) {
        out += n == 0 ? QStringLiteral("# 0 start\n")
                      : QStringLiteral("# %1 %2\n").arg(n).arg(KeyLetter(keys.at(n - 1)));
        out += FrameText(simulator.Frame());
        if (!pngDir.isEmpty() && !WritePicture(simulator.Frame(), pngDir, n, &error)) {
            ok = false;
            break;
        }
        if (n == keys.size())
            break;
        ok = simulator.Send(keys.at(n), &error);
    }
    PrintOut(out);
    if (!ok) {
        PrintError(error);
        return CliError;
    }
    return CliOk;
}
