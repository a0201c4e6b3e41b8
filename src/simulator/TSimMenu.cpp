#include "TSimMenu.h"

#include "generator/PropertiesLayout.h"
#include "project/BoardProject.h"

#include "firmware/SimHost.h"

#include "diagnostics/MenuChecks.h"
#include "menu/VqTools.h"
#include "menu/Win1250.h"

namespace {

// A display field as the C compiler reads the define: a whole number, decimal, octal with
// a leading 0 or hexadecimal with 0x; blank means the generator's default "1".
bool ReadField(const QString& text, const QString& label, int* value, QString* error)
{
    if (IsLowCharsOnly(text)) {
        *value = 1;
        return true;
    }
    bool ok = false;
    const int number = TrimLowChars(text).toInt(&ok, 0);
    if (!ok || number < 0 || number > 255) {
        *error = QStringLiteral("\"%1\" is \"%2\": the simulator needs a whole number from 0 "
                                "to 255.")
                     .arg(label, text);
        return false;
    }
    *value = number;
    return true;
}

// The findings of the menu's structure that the board's engine cannot run at all, as opposed
// to ones it runs other than the user may think: a level longer than the int8_t cursor reaches
// makes a click read outside nodes_list. The diagnostics' own check decides, so that the
// simulator refuses exactly the menus the diagnostics call so.
bool FindUnrunnable(const std::vector<TItemValues>& items, QString* error)
{
    TFindings findings;
    CheckMenuStructure(TMenuFacts(items), findings);
    for (const TFinding& finding : findings) {
        if (finding.severity == TSeverity::Error && finding.code == QLatin1String("level-size")) {
            *error = QStringLiteral("The board cannot run this menu: %1").arg(finding.message);
            return true;
        }
    }
    return false;
}

} // namespace

bool BuildSimMenu(const TMenuModel& model, const TGeneratorOptions& options, bool secondSample,
    TSimMenu* menu, QString* error)
{
    *menu = TSimMenu();
    menu->secondSample = secondSample;
    if (!ReadField(options.menuLinesCount, QStringLiteral("Menu lines count"),
            &menu->menuLinesCount, error)
        || !ReadField(
            options.firstLinePos, QStringLiteral("First line pos"), &menu->firstLinePos, error)
        || !ReadField(options.lineHeight, QStringLiteral("Line height"), &menu->lineHeight, error))
        return false;
    menu->mainMenuName = EncodeWin1250(
        IsLowCharsOnly(options.mainMenuName) ? QStringLiteral("MENU") : options.mainMenuName);

    const std::vector<TItemValues>& items = model.items;
    menu->nodes.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        if (item.hasPropertyMarker) {
            const TPropertyType type = PropertyTypeOf(item.typeWord);
            if (type == TPropertyType::Unknown) {
                *error = QStringLiteral("The item \"%1\" has the property type \"%2\", which the "
                                        "library does not define: the project would not compile.")
                             .arg(item.title, item.typeWord);
                return false;
            }
            menu->propertyKinds.push_back(uint8_t(type));
        }
        TSimNode node;
        node.title = EncodeWin1250(item.title);
        // The table holds the indexes as int8_t constants: C converts larger ones modulo 256.
        node.function = int8_t(item.functionIndex);
        node.property = int8_t(item.propertyIndex);
        std::copy(model.links[i].begin(), model.links[i].end(), node.links);
        menu->nodes.push_back(std::move(node));
    }
    if (menu->nodes.empty()) {
        *error = QStringLiteral("Enter data with MENU items!");
        return false;
    }
    if (menu->propertyKinds.size() > SIM_MAX_PROPERTIES) {
        *error = QStringLiteral("The menu has %1 properties; the engine indexes at most %2.")
                     .arg(menu->propertyKinds.size())
                     .arg(SIM_MAX_PROPERTIES);
        return false;
    }
    if (FindUnrunnable(items, error))
        return false;
    QList<TPropertyLayoutEntry> layout = PropertyLayoutOf(model);
    // The second sample runs its stored table, as its project compiles it.
    if (secondSample && !SecondSampleLayout(QList(layout), &layout, error))
        return false;
    for (const TPropertyLayoutEntry& entry : layout)
        menu->layoutKeys.push_back(PropertyLayoutKey(entry));
    menu->layoutSignature = PropertyLayoutSignature(layout);

    const int count = int(menu->nodes.size());
    // The engine lists a level from its first node along node_next, counting in a byte.
    for (int j = 0; j < count; ++j) {
        if (menu->nodes[std::size_t(j)].links[3] >= 0)
            continue;
        int length = 0;
        for (int n = j; n >= 0; n = menu->nodes[std::size_t(n)].links[2]) {
            if (++length > SIM_MAX_LEVEL_NODES) {
                *error = QStringLiteral("The level of \"%1\" holds more than %2 items; the engine "
                                        "counts a level's items in one byte.")
                             .arg(DecodeWin1250(menu->nodes[std::size_t(j)].title))
                             .arg(SIM_MAX_LEVEL_NODES);
                return false;
            }
        }
    }
    return true;
}
