#pragma once

#include "model/TMenuModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The layout of the property table as the board keeps it beside the table in EEPROM: one key
// per property (a hash of its type and name) and a signature over the keys in order. A new
// firmware compares its layout with the one in EEPROM and keeps the saved value of every
// property whose key it finds.

struct TPropertyLayoutEntry
{
    QString typeConstant; // "_byte", as the property table names the type
    QString name; // the title up to the "*", as the table's comment gives it
};

// The type word as the C constant of the property table: "_" + the word, letters A to Z
// lower-cased, any other character that cannot stand in a C name "_".
QString PropertyTypeConstant(const QString& typeWord);

// The properties of the run's items, in table order.
QList<TPropertyLayoutEntry> PropertyLayoutOfItems(const std::vector<TItemValues>& items);
inline QList<TPropertyLayoutEntry> PropertyLayoutOf(const TMenuModel& model)
{
    return PropertyLayoutOfItems(model.items);
}

// The properties of a properties source as its table lists them: every line with
// "{ .type = _x" and the entry's comment "(n) NAME". Used for a table written by hand (the
// second sample's), whose names and types are the ones compiled.
QList<TPropertyLayoutEntry> PropertyLayoutOfTable(const QString& propertiesSource);

// CRC-16 (polynomial 0x1021, start 0xFFFF) of the type constant, a space and the name in
// Windows-1250.
quint16 PropertyLayoutKey(const TPropertyLayoutEntry& entry);

// CRC-16 over the count and the keys in order, each as two bytes, low byte first.
quint16 PropertyLayoutSignature(const QList<TPropertyLayoutEntry>& layout);

// vq_properties_layout.h: the signature and the key table (in program memory) that the
// board's EEPROM check compiles in, one commented line per property. Windows-1250, CR LF.
QByteArray EmitPropertiesLayoutHeader(const QList<TPropertyLayoutEntry>& layout);

// The layout a written vq_properties_layout.h describes, read back from its key lines; false
// when the text is no such header.
bool ReadPropertiesLayoutHeader(const QString& text, QList<TPropertyLayoutEntry>* layout);

inline const QString kPropertiesLayoutHeader = QStringLiteral("vq_properties_layout.h");
