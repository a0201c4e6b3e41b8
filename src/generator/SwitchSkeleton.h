#pragma once

#include "model/TMenuModel.h"

#include <QByteArray>

class TOutputBuffer;

// The enum entry of a callback item, "\tid_<cName>_<N><suffix>=<N>,", without its line end.
void WriteEnumEntry(TOutputBuffer& out, const TItemValues& item);

// The "case" line of a callback item, "\tcase /* func NN */ <enum name>:  break;", without its
// line end: the enum name and the function number of the item's enum entry, the number with two
// digits at least.
void WriteSwitchCase(TOutputBuffer& out, const TItemValues& item);

// The ready switch( fun_id ) statement for the user's node callback.
QByteArray BuildSwitchSkeleton(const TMenuModel& model);
