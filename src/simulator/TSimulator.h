#pragma once

#include "SimKeys.h"
#include "TSimFrame.h"
#include "TSimMenu.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <thread>

// What the simulated board is built for.
struct TSimSetup
{
    TSimDisplay display = TSimDisplay::Oled128x64;
    bool asteriskDefaults = true; // "Use Asterisk Defaults": USE_ASTERISK_DEFAULTS 1
};

struct TSimFirmwareApi;

// The simulated board: the stored engine, display callbacks, node callback, editors and
// main program, built for the host, run on a thread of their own against the host display
// and encoder libraries. The firmware runs until it waits for the next encoder event; each
// input is handed over there and the call returns when the firmware waits again, with the
// frame the panel then shows.
//
// The firmware's C code keeps its state in globals, so one simulator runs at a time: a
// simulator that starts stops the one that ran before (which keeps its menu, EEPROM and last
// frame, and starts afresh with Restart). A simulator belongs to the thread that made it.
class TSimulator
{
public:
    TSimulator();
    ~TSimulator();
    TSimulator(const TSimulator&) = delete;
    TSimulator& operator=(const TSimulator&) = delete;

    // Loads a menu onto a new chip: erased EEPROM, power on; runs main() up to its first wait.
    bool Load(const TSimMenu& menu, const TSimSetup& setup, QString* error);
    // Reset of the board: main() runs again from the start; the EEPROM keeps its contents.
    bool Restart(QString* error);
    // A new firmware for another menu on the same chip: the EEPROM keeps what the last one
    // saved, and the board's check at start carries the values over as on the chip.
    bool Reflash(const TSimMenu& menu, QString* error);
    // One input; returns when the firmware waits for the next one.
    bool Send(TSimKey key, QString* error);
    // Stops the firmware (the last frame stays).
    void Stop();
    // Stops the firmware and forgets the menu: Restart has nothing to start until the next Load.
    void Unload();

    bool IsLoaded() const { return FLoaded; }
    bool IsRunning() const;
    const TSimFrame& Frame() const { return FFrame; }
    const TSimMenu& Menu() const { return FMenu; }
    const TSimSetup& Setup() const { return FSetup; }
    // Time the firmware spent in delays since it started, in milliseconds.
    double DelayMs() const;
    // The RAM value of a property: its four value bytes (tab[0] to tab[3]) and its kind.
    bool PropertyValue(int index, uint8_t value[4], uint8_t* kind) const;

private:
    bool Start(bool eraseEeprom, QString* error);
    bool WaitIdle(QString* error);
    void CaptureFrame();
    const TSimFirmwareApi* Api() const;

    TSimMenu FMenu;
    TSimSetup FSetup;
    TSimFrame FFrame;
    QByteArray FEeprom; // kept while another simulator runs
    bool FLoaded = false;
    std::thread FThread;
};
