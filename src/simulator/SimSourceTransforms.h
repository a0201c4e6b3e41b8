#pragma once

#include <QByteArray>
#include <QStringList>

// The character-display form of a stored user file, as a user makes it for an HD44780
// board: the LCD calls that stand beside the graphic ones in comments become code, the
// graphic calls (lines that start with an rz_ call) go, and the commented include of the
// character display library is taken in. Bytes and line ends stay as they are.
QByteArray CharacterDisplayForm(const QByteArray& source);

// The enum of callback ids of a generated menu_items.h: the lines from "enum { " to the
// first "};" after it; empty when the header has none.
QStringList CallbackIdEnum(const QStringList& header);
