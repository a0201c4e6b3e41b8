#include "NodeTable.h"

#include "TNodeLinker.h"
#include "TOutputBuffer.h"

namespace {

void AppendNumber(QString& out, int number)
{
    const TDecimal digits(number);
    out += QLatin1StringView(digits.Text(), digits.Size());
}

void AppendNodeName(QString& out, const TItemValues& item)
{
    out += item.cName;
    out += u'_';
    AppendNumber(out, item.index);
}

// The node record of item i: node name, node_id, string name, function, property and the four
// links, comma-separated, built in one allocation.
QString NodeRecord(const std::vector<TItemValues>& items, std::size_t i, const TItemValues& owner,
    const std::array<int, 4>& links)
{
    const TItemValues& item = items[i];
    qsizetype size = item.cName.size() + owner.cName.size() + 8 * 12 + 8;
    for (int target : links)
        size += target < 0 ? 5 : 14 + items[std::size_t(target)].cName.size();
    QString record;
    record.reserve(size);
    AppendNodeName(record, item);
    record += u',';
    AppendNumber(record, item.index);
    record += u",str";
    AppendNumber(record, owner.index);
    record += u'_';
    record += owner.cName;
    record += u',';
    AppendNumber(record, item.functionIndex);
    record += u',';
    AppendNumber(record, item.propertyIndex);
    for (int target : links) {
        if (target < 0) {
            record += u",NULL";
        } else {
            record += u",&";
            AppendNodeName(record, items[std::size_t(target)]);
        }
    }
    return record;
}

} // namespace

std::vector<std::array<int, 4>> NodeLinks(const std::vector<TItemValues>& items)
{
    std::vector<TLinkRecord> records;
    records.reserve(items.size());
    for (const TItemValues& item : items)
        records.push_back({ item.depth, item.opensBranch, item.isLevelEnd });
    const TNodeLinker linker(std::move(records));
    std::vector<std::array<int, 4>> links(items.size());
    for (int j = 0; j < int(items.size()); ++j) {
        links[std::size_t(j)] = { linker.FindFirstChild(j), linker.FindParent(j),
            linker.FindNextSameDepth(j), linker.FindPrevSibling(j) };
    }
    return links;
}

std::vector<int> StringOwners(const std::vector<TItemValues>& items)
{
    std::vector<int> owners(items.size());
    int firstBack = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        owners[i] = int(i);
        if (!items[i].isBack)
            continue;
        if (firstBack < 0)
            firstBack = int(i);
        owners[i] = firstBack;
    }
    return owners;
}

void BuildNodeLists(
    const std::vector<TItemValues>& items, QStringList* nodes, QStringList* nodeRecords)
{
    nodes->clear();
    nodeRecords->clear();
    nodes->reserve(qsizetype(items.size()));
    nodeRecords->reserve(qsizetype(items.size()));
    const std::vector<std::array<int, 4>> links = NodeLinks(items);
    const std::vector<int> owners = StringOwners(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        nodes->append(item.DepthCode() + u',' + item.CNodeName());
        nodeRecords->append(NodeRecord(items, i, items[std::size_t(owners[i])], links[i]));
    }
}
