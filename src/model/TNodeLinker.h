#pragma once

#include <vector>

// What the link searches need to know of one node record.
struct TLinkRecord
{
    int depth = 0;
    bool opensBranch = false; // depth code begins with "b": the next record is its first child
    bool isLevelEnd = false; // node name contains "back_": the level stops here
};

// The four links of every node record of menu_items.c. Each search gives the index of the
// linked record, or -1 for NULL. The results are those of walking the records one by one
// from j (see the comments in the source), but every search is answered from tables built
// in one pass each, so linking n records costs O(n).
class TNodeLinker
{
public:
    explicit TNodeLinker(std::vector<TLinkRecord> records);

    // node next: the first later record of the same depth, NULL for a level end.
    int FindNextSameDepth(int j) const;
    // branch prev: the nearest earlier record one level up, NULL at depth 0.
    int FindParent(int j) const;
    // node prev: the nearest earlier record of the same depth, NULL for a first child.
    int FindPrevSibling(int j) const;
    // branch next: the following record when j opens a branch.
    int FindFirstChild(int j) const;

private:
    std::vector<TLinkRecord> FRecords;
    std::vector<int> FNextSameDepth;
    std::vector<int> FPrevSameDepth;
    std::vector<int> FParent;
};
