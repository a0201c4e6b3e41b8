#pragma once

#include <QString>
#include <QStringView>

// The node name of the item at index with this name: name + "_" + index.
inline QString NodeNameOf(const QString& name, int index)
{
    return name + u'_' + QString::number(index);
}

// What the generator, the checks and the simulator know of one item: everything is derived
// from its line of the numbered listing by TItemAnalyser, or read straight from the tree the
// same way (ItemValuesFromTree). Only what cannot be made again from the rest is stored;
// the names the files use (node name, string name, depth code) are made where they are
// written, so that an item costs about a hundred bytes and two short texts.
struct TItemValues
{
    // Numbers, then flags, then texts: a long menu holds many of these side by side.
    int index = 0; // position in the listing; the node's node_id
    int depth = 0; // leading '-' characters of the line
    int childCount = 0; // the number after the first "|" (0 when that text is no number)
    int indentWidth = 0; // four blanks per level for depth 1 to 6, else none
    int functionIndex = -1; // running count over "[1]" and "[2]" items
    int propertyIndex = -1; // running count over "[1]" items

    bool opensBranch = false; // the text after "|" is other than "0": depth code "b<depth>"
    bool isProperty = false; // "[1]" item
    bool isFunction = false; // "[2]" item
    bool hasPropertyMarker = false; // a "*" that yields a property entry
    bool isBack = false; // identifier is exactly "back": shares the BACK string
    bool isLevelEnd = false; // node name contains "back_": no next node

    QString identifier; // lower-case name built from the title, as the title gives it
    QString cName; // the identifier as the C files write it: always a valid C name
    QString title; // text of the item's C string
    QString typeWord; // word after "*", blanks dropped; "bool" when none
    QString propertyComment; // "\t  //  (n) TITLE" of the property entry

    // "n<depth>" for a leaf ("|0"), "b<depth>" otherwise.
    QString DepthCode() const { return (opensBranch ? u'b' : u'n') + QString::number(depth); }
    // The blanks in front of the item's lines.
    QString DepthIndent() const { return QString(indentWidth, u' '); }
    // identifier + "_" + index: the node name as the title gives it, which the checks of the
    // menu judge; the files write cName in its place.
    QString NodeName() const { return NodeNameOf(identifier, index); }
    // "str" + index + "_" + identifier
    QString StringName() const
    {
        return QStringLiteral("str") + QString::number(index) + u'_' + identifier;
    }
    // The node name as the files write it: cName + "_" + index.
    QString CNodeName() const { return NodeNameOf(cName, index); }
    // "_FP" for "[1]", "_F" for "[2]", else "".
    const char* Suffix() const { return isProperty ? "_FP" : isFunction ? "_F" : ""; }
};

// Whether c may stand in a C name: A to Z, a to z, 0 to 9 and "_".
bool IsCNameChar(QChar c);

// The identifier as a C name: every character other than A to Z, a to z, 0 to 9 and "_"
// becomes "_", and a leading digit gets "_" in front, so that the node name (the name followed
// by "_" and the index) never starts with one. A valid name comes back as it is (shared).
QString CIdentifier(const QString& identifier);

// The property types that the library's vq_properties.h declares, in the order of its type
// constants (_bool, _byte, _int, _str, _ip, _rgb).
enum class TPropertyType : signed char { Unknown = -1, Bool, Byte, Int, Str, Ip, Rgb };

// The property type a marker's type word names, the case of A to Z ignored; Unknown for any
// other word (and for the empty one).
TPropertyType PropertyTypeOf(QStringView typeWord);

// Whether the node name of an item with this identifier (identifier + "_" + index) contains
// "back_", told without making the name: the digits after the "_" hold no "_".
inline bool IsLevelEndIdentifier(const QString& identifier)
{
    return identifier.contains(QLatin1StringView("back_"))
        || identifier.endsWith(QLatin1StringView("back"));
}
