#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The board files the program carries beside the stored items: the display and encoder
// libraries, the Makefile and the character-display variants of main.c and of the display
// callbacks. An item's name is its path below templates/board ("VA_RIZU/va_rizu_base.h").
class TBoardFileStore
{
public:
    static QStringList ItemNames(); // sorted
    // The items below one folder ("VA_RIZU"), with their folder in the name.
    static QStringList ItemsIn(const QString& folder);
    // The bytes of an item; false with an error text when no item has that name.
    static bool Find(const QString& name, QByteArray* bytes, QString* error);
};
