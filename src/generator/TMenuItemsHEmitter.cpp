#include "TMenuItemsHEmitter.h"

#include "FileBanner.h"
#include "SwitchSkeleton.h"

#include <algorithm>

namespace {

const QString kMainMenuExtern = QStringLiteral("extern const char main_menu_string[];");

QString Define(const char* name, const QString& value)
{
    return QString::fromLatin1(name).leftJustified(30) + value;
}

} // namespace

TMenuItemsHEmitter::TMenuItemsHEmitter(const QDateTime& createdOn)
    : FCreatedOn(createdOn)
{ }

void TMenuItemsHEmitter::WriteHead(
    const QString& menuLinesCount, const QString& firstLinePos, const QString& lineHeight)
{
    FText = FileBanner(QStringLiteral(" * vq_items.h"),
        QStringLiteral(" *         version 3.0 #    "), FCreatedOn);
    FText << QStringLiteral("#include <inttypes.h>") << QString() << QString()
          << QStringLiteral("#ifndef VQ_MENU_LIB_MENU_ITEMS_H_")
          << QStringLiteral("#define VQ_MENU_LIB_MENU_ITEMS_H_") << QString() << QString()
          << QStringLiteral("//------------------ ustawienia parametrów wyświetlania ---------")
          << Define("#define MENU_LINES_COUNT", menuLinesCount)
          << Define("#define FIRST_LINE_POS", firstLinePos)
          << Define("#define LINE_HEIGHT", lineHeight)
          << QStringLiteral("//-----------------------------------------------") << QString()
          << QStringLiteral("inline uint8_t get_y_pos(uint8_t y) {")
          << QStringLiteral("    return (FIRST_LINE_POS*LINE_HEIGHT)+(y*LINE_HEIGHT);")
          << QStringLiteral("}") << QString() << kMainMenuExtern << QString();
}

void TMenuItemsHEmitter::Reserve(qsizetype itemCount)
{
    FText.reserve(FText.size() + itemCount + 4);
}

void TMenuItemsHEmitter::AddItem(const TItemValues& item)
{
    FText << item.depthIndent + QStringLiteral("extern const TNODE ") + item.nodeName + u';';
    if (item.functionIndex >= 0) {
        const QString index = QString::number(item.functionIndex);
        FEnumEntries << QStringLiteral("\tid_") + item.identifier + u'_' + index + item.suffix
                + u'=' + index + u',';
    }
    if (item.depth == 0)
        ++FTopLevelCount;
    FLargestChildCount = std::max(FLargestChildCount, item.childCount.toInt());
}

int TMenuItemsHEmitter::LevelExtent() const
{
    // The main menu level: its items plus one.
    return std::max(FTopLevelCount + 1, FLargestChildCount);
}

QStringList TMenuItemsHEmitter::Finish(int propertyCount)
{
    QStringList block;
    block << QStringLiteral("extern const TNODE * const first_node_ptr;") << QString()
          << QStringLiteral("#define MENU_PROPERTY_COUNT    ") + QString::number(propertyCount)
          << QString() << QString() << QStringLiteral("// maximum nodes in one menu level")
          << QStringLiteral("#define MAX_LEVEL_NODES    ") + QString::number(LevelExtent())
          << QString() << QStringLiteral("extern int8_t screen_cursor;")
          << QStringLiteral("extern int8_t nodes_cursor;")
          << QStringLiteral("extern TNODE * nodes_list[];")
          << QStringLiteral("extern uint8_t nodes_count;") << QString();
    if (!FEnumEntries.isEmpty()) {
        block << QStringLiteral("enum { ") << FEnumEntries << QStringLiteral("};") << QString()
              << QStringLiteral(
                     "/* copy and uncomment it into your execute_node_fun_callback function */ ")
              << QStringLiteral("//switch( fun_id ) {");
        for (const QString& entry : FEnumEntries)
            block << QStringLiteral("//") + SwitchCaseLine(entry);
        block << QStringLiteral("//};") << QString() << QString() << QString();
    }

    // The block goes after the main_menu_string extern and the empty line below it, that is
    // before the first per-item extern.
    QStringList text = FText;
    qsizetype at = 0;
    while (at < text.size() && !text.at(at).contains(QStringLiteral("main_menu_string[];")))
        ++at;
    at = std::min(at + 2, text.size());
    QStringList result = text.mid(0, at);
    result << block << text.mid(at) << QString()
           << QStringLiteral("#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */");
    return result;
}
