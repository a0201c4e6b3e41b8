#include "TFinding.h"

#include <algorithm>
#include <utility>
#include <vector>

QString SeverityName(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Error:
        return QStringLiteral("error");
    case TSeverity::Warning:
        return QStringLiteral("warning");
    case TSeverity::Note:
        break;
    }
    return QStringLiteral("note");
}

int CountFindings(const TFindings& findings, TSeverity severity)
{
    return int(std::count_if(findings.begin(), findings.end(),
        [severity](const TFinding& f) { return f.severity == severity; }));
}

bool HasErrors(const TFindings& findings)
{
    return CountFindings(findings, TSeverity::Error) > 0;
}

void SortFindings(TFindings& findings)
{
    // Sorts the lines with their positions, then puts each finding in its place by swaps along
    // the cycles of that order: a long menu can have a finding on most of its lines, and this
    // moves no finding twice and needs no second list.
    std::vector<std::pair<int, int>> order;
    order.reserve(std::size_t(findings.size()));
    for (int i = 0; i < int(findings.size()); ++i)
        order.emplace_back(findings.at(i).line, i);
    if (std::is_sorted(order.begin(), order.end()))
        return;
    std::sort(order.begin(), order.end());
    for (int place = 0; place < int(order.size()); ++place) {
        // order[place].second: where the finding for this place stands; -1 once it is there.
        int from = order[std::size_t(place)].second;
        if (from < 0)
            continue;
        int to = place;
        while (from != place) {
            std::swap(findings[to], findings[from]);
            order[std::size_t(to)].second = -1;
            to = from;
            from = order[std::size_t(to)].second;
        }
        order[std::size_t(to)].second = -1;
    }
}
