/*
 * Writes menu_items.h in a fixed order: banner, include guard, the three display defines,
 * get_y_pos, externs of the globals, the property count and level size, then the enum and a
 * commented switch, and finally one extern per node. The enum and switch appear only when some
 * item has a function index. Everything goes through one TOutputBuffer, whose bytes Emit returns.
 * An empty model leaves only the parts common to every menu, which is how FixedSourceParts uses
 * it.
 */
#include "TMenuItemsHEmitter.h"

#include "FileBanner.h"
#include "SwitchSkeleton.h"
#include "TOutputBuffer.h"

#include <algorithm>

namespace {

// The define's name padded to 30 characters, then the field's text.
void Define(TOutputBuffer& out, const char* name, const QString& value)
{
    // "#define LINE_HEIGHT" has 19 characters, so 11 blanks follow and the value starts in column
    // 31; the names passed here are all shorter than 30 characters.
    out << name;
    (out.Spaces(std::max<qsizetype>(0, 30 - qsizetype(qstrlen(name)))) << value).EndLine();
}

} // namespace

TMenuItemsHEmitter::TMenuItemsHEmitter(const QString& menuLinesCount, const QString& firstLinePos,
    const QString& lineHeight, const QString& bannerDate)
    : FMenuLinesCount(menuLinesCount)
    , FFirstLinePos(firstLinePos)
    , FLineHeight(lineHeight)
    , FBannerDate(bannerDate)
{ }

QByteArray TMenuItemsHEmitter::Emit(const TMenuModel& model) const
{
    const std::vector<TItemValues>& items = model.items;
    TOutputBuffer out;
    out.Reserve(2048 + qsizetype(items.size()) * 128);

    // The name and version lines differ from those of menu_items.c, which uses the same banner
    // writer.
    WriteFileBanner(out, " * vq_items.h", " *         version 3.0 #    ", FBannerDate);
    out.Line("#include <inttypes.h>")
        .EmptyLines(2)
        .Line("#ifndef VQ_MENU_LIB_MENU_ITEMS_H_")
        .Line("#define VQ_MENU_LIB_MENU_ITEMS_H_")
        .EmptyLines(2);
    (out << u"//------------------ ustawienia parametrów wyświetlania ---------").EndLine();
    Define(out, "#define MENU_LINES_COUNT", FMenuLinesCount);
    Define(out, "#define FIRST_LINE_POS", FFirstLinePos);
    Define(out, "#define LINE_HEIGHT", FLineHeight);
    out.Line("//-----------------------------------------------")
        .EmptyLines(1)
        .Line("inline uint8_t get_y_pos(uint8_t y) {")
        .Line("    return (FIRST_LINE_POS*LINE_HEIGHT)+(y*LINE_HEIGHT);")
        .Line("}")
        .EmptyLines(1)
        .Line("extern const char main_menu_string[];")
        .EmptyLines(1);

    // The sizes and the engine's globals come before the per-item externs.
    out.Line("extern const TNODE * const first_node_ptr;").EmptyLines(1);
    (out << "#define MENU_PROPERTY_COUNT    " << model.propertyCount).EndLine().EmptyLines(2);
    // LevelExtent is the larger of the top-level count plus one and the largest child count: 4
    // top-level items and a node with 6 children give 6.
    out.Line("// maximum nodes in one menu level");
    (out << "#define MAX_LEVEL_NODES    " << model.LevelExtent()).EndLine().EmptyLines(1);
    out.Line("extern int8_t screen_cursor;")
        .Line("extern int8_t nodes_cursor;")
        .Line("extern TNODE * nodes_list[];")
        .Line("extern uint8_t nodes_count;")
        .EmptyLines(1);

    // Checked first, so a menu without callbacks gets no empty enum and no empty switch.
    const bool hasCallbacks = std::any_of(items.begin(), items.end(),
        [](const TItemValues& item) { return item.functionIndex >= 0; });
    if (hasCallbacks) {
        out.Line("enum { ");
        for (const TItemValues& item : items) {
            if (item.functionIndex >= 0) {
                WriteEnumEntry(out, item);
                out.EndLine();
            }
        }
        out.Line("};")
            .EmptyLines(1)
            .Line("/* copy and uncomment it into your execute_node_fun_callback function */ ")
            .Line("//switch( fun_id ) {");
        // Each case is prefixed with "//", so nothing compiles until the user copies it;
        // WriteSwitchCase builds the labels the same way WriteEnumEntry builds the enum names.
        for (const TItemValues& item : items) {
            if (item.functionIndex >= 0) {
                WriteSwitchCase(out << "//", item);
                out.EndLine();
            }
        }
        out.Line("//};").EmptyLines(3);
    }

    // One extern per item, indented by the item's indent width, named cName, "_" and the index.
    for (const TItemValues& item : items) {
        out.Spaces(item.indentWidth)
            << "extern const TNODE " << item.cName << '_' << TDecimal(item.index);
        (out << ';').EndLine();
    }
    out.EmptyLines(1).Line("#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */");
    return out.Take();
}
