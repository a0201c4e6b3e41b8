#pragma once

#include <QStringList>

// The enum of callback ids of a generated menu_items.h: the lines from "enum { " to the
// first "};" after it; empty when the header has none.
QStringList CallbackIdEnum(const QStringList& header);
