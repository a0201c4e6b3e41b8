// "simulate": the menu on the simulated board, driven by a key script; each frame as text
// and, on request, as a picture.
#include "CliCommand.h"
#include "MenuCommandInput.h"

#include "project/FileIo.h"
#include "simulator/SimKeys.h"
#include "simulator/TSimPicture.h"
#include "simulator/TSimulator.h"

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

const QString kDisplay = QStringLiteral("display");
const QString kKeys = QStringLiteral("keys");
const QString kPng = QStringLiteral("png");

int RunSimulate(const TCliArgs& args)
{
    TSimSetup setup;
    setup.asteriskDefaults = !args.IsSet(kNoAsteriskOption);
    if (args.IsSet(kDisplay)) {
        if (!DisplayFromName(args.Value(kDisplay), &setup.display)) {
            PrintError(QStringLiteral("Unknown display \"%1\"; choose oled, lcd2x16, lcd4x16 or "
                                      "lcd4x20.")
                           .arg(args.Value(kDisplay)));
            return CliError;
        }
    }
    QList<TSimKey> keys;
    QString error;
    if (!ParseKeyScript(args.Value(kKeys), &keys, &error)) {
        PrintError(error);
        return CliError;
    }
    const QString pngDir = args.Value(kPng);
    if (args.IsSet(kPng) && !QDir().mkpath(pngDir)) {
        PrintError(QStringLiteral("Cannot create the folder \"%1\".")
                       .arg(QDir::toNativeSeparators(pngDir)));
        return CliError;
    }

    TMenuCommandInput input;
    if (const int exitCode = ReadMenuCommandInput(args, { true, CliError }, &input); exitCode >= 0)
        return exitCode;
    if (!args.IsSet(kDisplay))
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

} // namespace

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
            NoAsteriskOption(),
        } + GeneratorCliOptions(),
        CliSharesGenerator,
        RunSimulate,
    };
}
