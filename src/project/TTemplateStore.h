#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The stored items the program carries: engine files, user-file starters and the sample
// archive, each the exact bytes of one file, found by its exact item name.
class TTemplateStore
{
public:
    static QStringList ItemNames();
    static bool Contains(const QString& name);
    // The bytes of an item; false with an error text when no item has that name.
    static bool Find(const QString& name, QByteArray* bytes, QString* error);
    // Writes an item's bytes unchanged to path (atomically).
    static bool WriteItem(const QString& name, const QString& path, QString* error);
};
