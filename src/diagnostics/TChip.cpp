/*
 * Holds the memory sizes of the AVR parts the estimate knows and looks one up by its -mmcu name.
 */
#include "TChip.h"

const QList<TChip>& KnownChips()
{
    // Built once on the first call; atmega328p must stay first, because DefaultChip takes the
    // front entry.
    static const QList<TChip> chips = {
        { QStringLiteral("atmega328p"), 32768, 2048, 1024 },
        { QStringLiteral("atmega2560"), 262144, 8192, 4096 },
        { QStringLiteral("atmega328"), 32768, 2048, 1024 },
        { QStringLiteral("atmega168"), 16384, 1024, 512 },
        { QStringLiteral("atmega88"), 8192, 1024, 512 },
        { QStringLiteral("atmega8"), 8192, 1024, 512 },
        { QStringLiteral("atmega32"), 32768, 2048, 1024 },
        { QStringLiteral("atmega32u4"), 32768, 2560, 1024 },
        { QStringLiteral("atmega644p"), 65536, 4096, 2048 },
        { QStringLiteral("atmega1284p"), 131072, 16384, 4096 },
        { QStringLiteral("atmega1280"), 131072, 8192, 4096 },
    };
    return chips;
}

QStringList KnownChipNames()
{
    QStringList names;
    for (const TChip& chip : KnownChips())
        names << chip.name;
    return names;
}

bool FindChip(const QString& name, TChip* chip)
{
    for (const TChip& known : KnownChips()) {
        // Case is ignored, so "ATmega328P" finds atmega328p.
        if (known.name.compare(name, Qt::CaseInsensitive) == 0) {
            *chip = known;
            return true;
        }
    }
    return false;
}

const TChip& DefaultChip()
{
    return KnownChips().front();
}
