#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Memory sizes of an AVR part, in bytes, as its data sheet gives them.
struct TChip
{
    QString name; // avr-gcc's -mmcu name, such as "atmega328p"
    int flash = 0;
    int ram = 0; // internal SRAM
    int eeprom = 0;
};

// The parts the size estimate knows, atmega328p first.
const QList<TChip>& KnownChips();
QStringList KnownChipNames();

// The part of that -mmcu name (letter case ignored); false when it is unknown.
bool FindChip(const QString& name, TChip* chip);

// atmega328p, the part of the boards the starter files are written for.
const TChip& DefaultChip();
