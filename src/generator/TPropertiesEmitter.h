#pragma once

#include "TItemValues.h"

#include <QStringList>

// Writes the properties source vq_properties.c: the property tables in RAM, EEPROM and
// flash, with one flash entry per property marker, and the functions that move them.
class TPropertiesEmitter
{
public:
    void WriteHead();
    void AddItem(const TItemValues& item);
    QStringList Finish() const;

private:
    QStringList FText;
};
