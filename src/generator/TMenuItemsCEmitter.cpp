#include "TMenuItemsCEmitter.h"

#include "FileBanner.h"
#include "NodeTable.h"
#include "TOutputBuffer.h"

#include <array>

namespace {

const char* const kFieldComments[8] = {
    "// node idx",
    "// node string",
    "// function",
    "// property",
    "// branch next",
    "// branch prev",
    "// node next",
    "// node prev",
};

// After a field's value of the given length: "," and blanks up to column 35 (two blanks when
// the value is long), then the comment.
void FieldEnd(TOutputBuffer& out, qsizetype length, const char* comment)
{
    out << ',';
    out.Spaces(length < 25 ? 25 - length : 2).Line(comment);
}

void NumberFieldLine(TOutputBuffer& out, int number, const char* comment)
{
    const TDecimal value(number);
    out.Spaces(8) << value;
    FieldEnd(out, value.Size(), comment);
}

// An item's node name as the files write it (TItemValues::CNodeName); returns its length.
qsizetype WriteNodeName(TOutputBuffer& out, const TItemValues& item)
{
    const QString name = item.CNodeName();
    out << name;
    return name.size();
}

// An item's string name, "str" + index + "_" + cName; returns its length.
qsizetype WriteStringName(TOutputBuffer& out, const TItemValues& item)
{
    const TDecimal index(item.index);
    out << "str" << index << '_' << item.cName;
    return 3 + index.Size() + 1 + item.cName.size();
}

} // namespace

TMenuItemsCEmitter::TMenuItemsCEmitter(
    const QString& progmemText, const QString& mainMenuName, const QString& bannerDate)
    : FProgmemText(progmemText)
    , FMainMenuName(mainMenuName)
    , FBannerDate(bannerDate)
{ }

QByteArray TMenuItemsCEmitter::Emit(const TMenuModel& model) const
{
    const std::vector<TItemValues>& items = model.items;
    TOutputBuffer out;
    // About 500 bytes an item (its node constant and its string); one allocation for all.
    out.Reserve(2048 + qsizetype(items.size()) * 560);

    WriteFileBanner(out, " * vq_items.c", " *         version 3.0      ", FBannerDate);
    out.Line("#include <avr/io.h>").Line("#include <avr/pgmspace.h>").Line("#include <stdio.h>");
    out.EmptyLines(1).Line("#include \"vq_menu_include.h\"").EmptyLines(2);
    // Without PROGMEM both blanks around the missing word stay.
    (out << "const char main_menu_string[] " << FProgmemText << " = {\"")
        .CStringText(FMainMenuName)
        .Line("\"};");
    out.EmptyLines(1)
        .Line("uint8_t nodes_count;")
        .Line("TNODE * nodes_list[ MAX_LEVEL_NODES ];")
        .Line("int8_t nodes_cursor;")
        .Line("int8_t screen_cursor;")
        .EmptyLines(1);

    // Strings section. Every BACK item shows the same text, so they share the first one's
    // string; the node records name the string each item uses.
    const std::vector<int> owners = StringOwners(items);
    int previousIndent = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        // An empty line wherever the depth changes (the indent width tells it).
        if (item.indentWidth != previousIndent)
            out.EmptyLines(1);
        previousIndent = item.indentWidth;

        if (i == 0) {
            out << "const TNODE * const first_node_ptr " << FProgmemText << " = &";
            WriteNodeName(out, item);
            (out << ';')
                .EndLine()
                .EmptyLines(1)
                .Line("//---------------- MENU ---------------")
                .EmptyLines(1);
        }

        if (owners[i] != int(i))
            continue;
        out.Spaces(item.indentWidth) << "const char ";
        WriteStringName(out, item);
        (out << "[] " << FProgmemText << " = \"").CStringText(item.title).Line("\";");
    }
    out.EmptyLines(2);

    // Node table: each constant between two empty lines.
    const std::vector<std::array<int, 4>>& links = model.links;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        out.EmptyLines(1) << "const TNODE ";
        WriteNodeName(out, item);
        (out << ' ' << FProgmemText).Line(" = {");
        NumberFieldLine(out, item.index, kFieldComments[0]);
        FieldEnd(
            out, WriteStringName(out.Spaces(8), items[std::size_t(owners[i])]), kFieldComments[1]);
        NumberFieldLine(out, item.functionIndex, kFieldComments[2]);
        NumberFieldLine(out, item.propertyIndex, kFieldComments[3]);
        for (int f = 0; f < 4; ++f) {
            const int target = links[i][std::size_t(f)];
            out.Spaces(8);
            if (target < 0) {
                out << "NULL";
                FieldEnd(out, 4, kFieldComments[4 + f]);
            } else {
                out << '&';
                FieldEnd(
                    out, 1 + WriteNodeName(out, items[std::size_t(target)]), kFieldComments[4 + f]);
            }
        }
        out.Line("};").EmptyLines(1);
    }
    return out.Take();
}
