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

// Blanks after "value," so that the comment starts in column 35; two when the value is long.
QString ColumnPad(const QString& value)
{
    return QString(value.size() < 25 ? 25 - value.size() : 2, u' ');
}

} // namespace

TMenuItemsCEmitter::TMenuItemsCEmitter(const QString& progmemText, const QDateTime& createdOn)
    : FProgmemText(progmemText)
    , FCreatedOn(createdOn)
{
}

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

QStringList TMenuItemsCEmitter::RecordLines(const TNodeRecord& record) const
{
    QStringList lines;
    lines << QStringLiteral("const TNODE ") + record.nodeName + u' ' + FProgmemText
            + QStringLiteral(" = {");
    for (int f = 0; f < 8; ++f) {
        lines << QString(8, u' ') + record.values[f] + u',' + ColumnPad(record.values[f])
                + QLatin1String(kFieldComments[f]);
    }
    lines << QStringLiteral("};");
    return lines;
}

QStringList TMenuItemsCEmitter::Finish()
{
    std::vector<TLinkRecord> linkRecords;
    linkRecords.reserve(FRecords.size());
    for (const TNodeRecord& r : FRecords)
        linkRecords.push_back({ r.depth, r.opensBranch, r.isLevelEnd });
    const TNodeLinker linker(std::move(linkRecords));

    const auto link = [this](int target) {
        return target < 0 ? QStringLiteral("NULL")
                          : u'&' + FRecords[std::size_t(target)].nodeName;
    };
    for (int j = 0; j < int(FRecords.size()); ++j) {
        TNodeRecord& r = FRecords[std::size_t(j)];
        r.values[4] = link(linker.FindFirstChild(j));
        r.values[5] = link(linker.FindParent(j));
        r.values[6] = link(linker.FindNextSameDepth(j));
        r.values[7] = link(linker.FindPrevSibling(j));
    }

    QStringList text = FText;
    text << QString() << QString();
    for (const TNodeRecord& r : FRecords)
        text << QString() << RecordLines(r) << QString();
    return text;
}

QStringList TMenuItemsCEmitter::NodeRecords() const
{
    QStringList records;
    records.reserve(qsizetype(FRecords.size()));
    for (const TNodeRecord& r : FRecords)
        records << RecordLines(r).join(QStringLiteral("\r\n"));
    return records;
}
