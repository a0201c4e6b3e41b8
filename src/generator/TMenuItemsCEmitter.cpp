#include "TMenuItemsCEmitter.h"

#include "FileBanner.h"
#include "TNodeLinker.h"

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
// comment. Built in one piece: a node table has eight of these lines per item. The value is
// prefix + text, so that a link "&name" needs no string of its own.
QString FieldLine(QStringView prefix, QStringView text, const char* comment)
{
    static const QString blanks(25, u' ');
    const qsizetype length = prefix.size() + text.size();
    const qsizetype pad = length < 25 ? 25 - length : 2;
    const QLatin1String tail(comment);
    QString line;
    line.reserve(8 + length + 1 + pad + tail.size());
    line.append(QStringView(blanks).left(8)).append(prefix).append(text).append(u',');
    line.append(QStringView(blanks).left(pad)).append(tail);
    return line;
}

} // namespace

TMenuItemsCEmitter::TMenuItemsCEmitter(const QString& progmemText, const QDateTime& createdOn)
    : FProgmemText(progmemText)
    , FCreatedOn(createdOn)
{ }

void TMenuItemsCEmitter::WriteHead(const QString& mainMenuName)
{
    FText = FileBanner(QStringLiteral(" * vq_items.c"),
        QStringLiteral(" *         version 3.0      "), FCreatedOn);
    FText << QStringLiteral("#include <avr/io.h>") << QStringLiteral("#include <avr/pgmspace.h>")
          << QStringLiteral("#include <stdio.h>") << QString()
          << QStringLiteral("#include \"vq_menu_include.h\"") << QString() << QString();
    // Without PROGMEM both blanks around the missing word stay.
    FText << QStringLiteral("const char main_menu_string[] ") + FProgmemText
            + QStringLiteral(" = {\"") + mainMenuName + QStringLiteral("\"};")
          << QString() << QStringLiteral("uint8_t nodes_count;")
          << QStringLiteral("TNODE * nodes_list[ MAX_LEVEL_NODES ];")
          << QStringLiteral("int8_t nodes_cursor;") << QStringLiteral("int8_t screen_cursor;")
          << QString();
}

void TMenuItemsCEmitter::Reserve(qsizetype itemCount)
{
    FText.reserve(FText.size() + 2 * itemCount + 8);
    FRecords.reserve(std::size_t(itemCount));
}

void TMenuItemsCEmitter::AddItem(const TItemValues& item)
{
    // An empty line wherever the depth changes (the indent width tells it).
    if (item.depthIndent.size() != FPreviousIndent)
        FText << QString();
    FPreviousIndent = item.depthIndent.size();

    if (item.index == 0) {
        FText << QStringLiteral("const TNODE * const first_node_ptr ") + FProgmemText
                + QStringLiteral(" = &") + item.nodeName + u';'
              << QString() << QStringLiteral("//---------------- MENU ---------------")
              << QString();
    }

    // Every BACK item shows the same text, so they share the first one's string.
    QString stringName = item.stringName;
    const bool writeString = !item.isBack || !FBackSeen;
    if (item.isBack) {
        if (!FBackSeen) {
            FBackSeen = true;
            FBackStringName = item.stringName;
        }
        stringName = FBackStringName;
    }
    if (writeString) {
        FText << item.depthIndent + QStringLiteral("const char ") + item.stringName
                + QStringLiteral("[] ") + FProgmemText + QStringLiteral(" = \"") + item.title
                + QStringLiteral("\";");
    }

    TNodeRecord record;
    record.depth = item.depth;
    record.opensBranch = item.depthCode.startsWith(u'b');
    record.isLevelEnd = item.isLevelEnd;
    record.nodeName = item.nodeName;
    record.values[0] = QString::number(item.index);
    record.values[1] = stringName;
    record.values[2] = QString::number(item.functionIndex);
    record.values[3] = QString::number(item.propertyIndex);
    FRecords.push_back(std::move(record));
}

void TMenuItemsCEmitter::AppendRecord(const TNodeRecord& record, QStringList& text) const
{
    // Lines for "-1" and NULL are the same in most records: one shared copy of each keeps a
    // large table from allocating them again and again.
    static const QString minusOne = QStringLiteral("-1");
    static const QString null = QStringLiteral("NULL");
    static const QString sharedLines[8] = {
        {},
        {},
        FieldLine({}, minusOne, kFieldComments[2]),
        FieldLine({}, minusOne, kFieldComments[3]),
        FieldLine({}, null, kFieldComments[4]),
        FieldLine({}, null, kFieldComments[5]),
        FieldLine({}, null, kFieldComments[6]),
        FieldLine({}, null, kFieldComments[7]),
    };

    text << QString()
         << QStringLiteral("const TNODE ") + record.nodeName + u' ' + FProgmemText
            + QStringLiteral(" = {");
    for (int f = 0; f < 4; ++f) {
        text << (f >= 2 && record.values[f] == minusOne
                ? sharedLines[f]
                : FieldLine({}, record.values[f], kFieldComments[f]));
    }
    for (int f = 0; f < 4; ++f) {
        const int target = record.links[f];
        text << (target < 0
                ? sharedLines[4 + f]
                : FieldLine(u"&", FRecords[std::size_t(target)].nodeName, kFieldComments[4 + f]));
    }
    text << QStringLiteral("};") << QString();
}

QString TMenuItemsCEmitter::RecordText(const TNodeRecord& record) const
{
    QString line = record.nodeName;
    for (const QString& value : record.values)
        line += u',' + value;
    for (int target : record.links)
        line += target < 0 ? QStringLiteral(",NULL")
                           : u",&" + FRecords[std::size_t(target)].nodeName;
    return line;
}

QStringList TMenuItemsCEmitter::Finish()
{
    std::vector<TLinkRecord> linkRecords;
    linkRecords.reserve(FRecords.size());
    for (const TNodeRecord& r : FRecords)
        linkRecords.push_back({ r.depth, r.opensBranch, r.isLevelEnd });
    const TNodeLinker linker(std::move(linkRecords));
    for (int j = 0; j < int(FRecords.size()); ++j) {
        int* links = FRecords[std::size_t(j)].links;
        links[0] = linker.FindFirstChild(j);
        links[1] = linker.FindParent(j);
        links[2] = linker.FindNextSameDepth(j);
        links[3] = linker.FindPrevSibling(j);
    }

    QStringList text = std::move(FText);
    text.reserve(text.size() + 2 + 12 * qsizetype(FRecords.size()));
    text << QString() << QString();
    FNodeRecords.clear();
    FNodeRecords.reserve(qsizetype(FRecords.size()));
    for (const TNodeRecord& r : FRecords) {
        AppendRecord(r, text);
        FNodeRecords << RecordText(r);
    }
    return text;
}
