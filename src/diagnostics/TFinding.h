#pragma once

#include <QList>
#include <QString>

// How bad a finding is. Error: the firmware cannot work as the menu says. Warning: it works,
// but not as the user may think. Note: worth knowing.
enum class TSeverity : int {
    Note = 0,
    Warning = 1,
    Error = 2,
};

// One problem found in a menu, before the compiler or the chip finds it.
struct TFinding
{
    TFinding() = default;
    TFinding(TSeverity severity, const QString& code, int line, const QString& message,
        const QString& file = QString())
        : severity(severity)
        , code(code)
        , line(line)
        , message(message)
        , file(file)
    { }

    TSeverity severity = TSeverity::Warning;
    QString code; // short stable name of the check, such as "function-id"
    int line = 0; // 1-based line of the item in the checked menu listing; 0: the whole menu
    QString message;
    QString file; // empty: the menu; else a file of the project, line being a line of it

    bool operator==(const TFinding&) const = default;
};

using TFindings = QList<TFinding>;

// "error", "warning" or "note", as compilers print them.
QString SeverityName(TSeverity severity);

int CountFindings(const TFindings& findings, TSeverity severity);
bool HasErrors(const TFindings& findings);

// Findings in line order (whole-menu findings first); findings of one line keep their order.
void SortFindings(TFindings& findings);
