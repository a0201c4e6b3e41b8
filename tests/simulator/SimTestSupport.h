#pragma once

#include "simulator/TSimulator.h"

#include <QString>

// The simulator's menu for a menu text, after "Visual check", with the options of a preset
// of the generator page (0 "Custom": the fields' defaults).
TSimMenu SimMenuFor(const QString& menuText, int presetIndex = 0);

// A frame's LCD rows joined with '|', trailing blanks of each row kept.
QString Rows(const TSimFrame& frame);
