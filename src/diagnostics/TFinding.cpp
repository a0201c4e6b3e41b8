#include "TFinding.h"

#include <algorithm>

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
    std::stable_sort(findings.begin(), findings.end(),
        [](const TFinding& a, const TFinding& b) { return a.line < b.line; });
}
