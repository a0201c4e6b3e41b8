#include "TNodeLinker.h"

#include <algorithm>

TNodeLinker::TNodeLinker(std::vector<TLinkRecord> records)
    : FRecords(std::move(records))
{
    const int n = int(FRecords.size());
    int maxDepth = 0;
    for (const TLinkRecord& r : FRecords)
        maxDepth = std::max(maxDepth, r.depth);

    FNextSameDepth.assign(std::size_t(n), -1);
    FPrevSameDepth.assign(std::size_t(n), -1);
    FParent.assign(std::size_t(n), -1);

    // Last record seen at each depth, walking forwards and then backwards.
    std::vector<int> seen(std::size_t(maxDepth) + 1, -1);
    for (int j = 0; j < n; ++j) {
        const int depth = FRecords[std::size_t(j)].depth;
        FPrevSameDepth[std::size_t(j)] = seen[std::size_t(depth)];
        if (depth > 0)
            FParent[std::size_t(j)] = seen[std::size_t(depth - 1)];
        seen[std::size_t(depth)] = j;
    }
    std::fill(seen.begin(), seen.end(), -1);
    for (int j = n - 1; j >= 0; --j) {
        const int depth = FRecords[std::size_t(j)].depth;
        FNextSameDepth[std::size_t(j)] = seen[std::size_t(depth)];
        seen[std::size_t(depth)] = j;
    }
}

int TNodeLinker::FindNextSameDepth(int j) const
{
    // The search does not stop at records of smaller depth: in a submenu whose BACK is not its
    // last item, the last item links on into the next submenu of the same depth. Generated
    // tables have always been linked so, and existing projects are built on them.
    if (FRecords[std::size_t(j)].isLevelEnd)
        return -1;
    return FNextSameDepth[std::size_t(j)];
}

int TNodeLinker::FindParent(int j) const
{
    return FParent[std::size_t(j)];
}

int TNodeLinker::FindPrevSibling(int j) const
{
    // Walking back from j, the first record whose branch next is j (only j - 1 can be one)
    // makes j a first child; otherwise the walk stops at the first record of j's depth.
    if (j > 0 && FRecords[std::size_t(j - 1)].opensBranch)
        return -1;
    return FPrevSameDepth[std::size_t(j)];
}

int TNodeLinker::FindFirstChild(int j) const
{
    if (!FRecords[std::size_t(j)].opensBranch || j + 1 >= int(FRecords.size()))
        return -1;
    return j + 1;
}
