#pragma once

#include "model/TMenuModel.h"

#include <QByteArray>

// Writes the properties source vq_properties.c: the property tables in RAM, EEPROM and
// flash, with one flash entry per property marker, and the functions that move them.
class TPropertiesEmitter
{
public:
    QByteArray Emit(const TMenuModel& model) const;
};
