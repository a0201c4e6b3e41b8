#include "TMenuItemsCEmitter.h"

#include "FileBanner.h"
#include "TNodeLinker.h"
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

// "        value," and blanks up to column 35 (two blanks when the value is long), then the
// comment. The value is prefix + text, so that a link "&name" needs no string of its own.
void FieldLine(TOutputBuffer& out, const char* prefix, qsizetype prefixLength, QStringView text,
    const char* comment)
{
    const qsizetype length = prefixLength + text.size();
    out.Spaces(8) << prefix << text << ',';
    out.Spaces(length < 25 ? 25 - length : 2).Line(comment);
}

void NumberFieldLine(TOutputBuffer& out, int number, const char* comment)
{
    const TDecimal value(number);
    out.Spaces(8) << value << ',';
    out.Spaces(value.Size() < 25 ? 25 - value.Size() : 2).Line(comment);
}

// The four links of every record: branch next, branch prev, node next, node prev; -1 is NULL.
std::vector<std::array<int, 4>> Links(const std::vector<TItemValues>& items)
{
    std::vector<TLinkRecord> records;
    records.reserve(items.size());
    for (const TItemValues& item : items)
        records.push_back({ item.depth, item.depthCode.startsWith(u'b'), item.isLevelEnd });
    const TNodeLinker linker(std::move(records));
    std::vector<std::array<int, 4>> links(items.size());
    for (int j = 0; j < int(items.size()); ++j) {
        links[std::size_t(j)] = { linker.FindFirstChild(j), linker.FindParent(j),
            linker.FindNextSameDepth(j), linker.FindPrevSibling(j) };
    }
    return links;
}

void AppendNumber(QString& out, int number)
{
    const TDecimal digits(number);
    out += QLatin1StringView(digits.Text(), digits.Size());
}

// The node record of item i: node name, node_id, string name, function, property and the four
// links, comma-separated, built in one allocation.
QString NodeRecord(const std::vector<TItemValues>& items, std::size_t i, const QString& stringName,
    const std::array<int, 4>& links)
{
    const TItemValues& item = items[i];
    qsizetype size = item.nodeName.size() + stringName.size() + 3 * 12 + 4;
    for (int target : links)
        size += target < 0 ? 5 : 2 + items[std::size_t(target)].nodeName.size();
    QString record;
    record.reserve(size);
    record += item.nodeName;
    record += u',';
    AppendNumber(record, item.index);
    record += u',';
    record += stringName;
    record += u',';
    AppendNumber(record, item.functionIndex);
    record += u',';
    AppendNumber(record, item.propertyIndex);
    for (int target : links) {
        if (target < 0) {
            record += u",NULL";
        } else {
            record += u",&";
            record += items[std::size_t(target)].nodeName;
        }
    }
    return record;
}

} // namespace

TMenuItemsCEmitter::TMenuItemsCEmitter(
    const QString& progmemText, const QString& mainMenuName, const QString& bannerDate)
    : FProgmemText(progmemText)
    , FMainMenuName(mainMenuName)
    , FBannerDate(bannerDate)
{ }

QByteArray TMenuItemsCEmitter::Emit(const TMenuPass& pass, QStringList* nodeRecords) const
{
    const std::vector<TItemValues>& items = pass.items;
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
    std::vector<const QString*> stringNames(items.size());
    const QString* backStringName = nullptr;
    qsizetype previousIndent = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        // An empty line wherever the depth changes (the indent width tells it).
        if (item.depthIndent.size() != previousIndent)
            out.EmptyLines(1);
        previousIndent = item.depthIndent.size();

        if (i == 0) {
            (out << "const TNODE * const first_node_ptr " << FProgmemText << " = &" << item.nodeName
                 << ';')
                .EndLine()
                .EmptyLines(1)
                .Line("//---------------- MENU ---------------")
                .EmptyLines(1);
        }

        stringNames[i] = &item.stringName;
        if (item.isBack && backStringName) {
            stringNames[i] = backStringName;
            continue;
        }
        if (item.isBack)
            backStringName = &item.stringName;
        (out << item.depthIndent << "const char " << item.stringName << "[] " << FProgmemText
             << " = \"")
            .CStringText(item.title)
            .Line("\";");
    }
    out.EmptyLines(2);

    // Node table: each constant between two empty lines.
    const std::vector<std::array<int, 4>> links = Links(items);
    if (nodeRecords) {
        nodeRecords->clear();
        nodeRecords->reserve(qsizetype(items.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        out.EmptyLines(1);
        (out << "const TNODE " << item.nodeName << ' ' << FProgmemText).Line(" = {");
        NumberFieldLine(out, item.index, kFieldComments[0]);
        FieldLine(out, "", 0, *stringNames[i], kFieldComments[1]);
        NumberFieldLine(out, item.functionIndex, kFieldComments[2]);
        NumberFieldLine(out, item.propertyIndex, kFieldComments[3]);
        for (int f = 0; f < 4; ++f) {
            const int target = links[i][std::size_t(f)];
            if (target < 0)
                FieldLine(out, "", 0, u"NULL", kFieldComments[4 + f]);
            else
                FieldLine(out, "&", 1, items[std::size_t(target)].nodeName, kFieldComments[4 + f]);
        }
        out.Line("};").EmptyLines(1);

        if (nodeRecords)
            nodeRecords->append(NodeRecord(items, i, *stringNames[i], links[i]));
    }
    return out.Take();
}
