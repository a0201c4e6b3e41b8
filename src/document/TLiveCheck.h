#pragma once

#include "TMenuDocument.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a check of the text as it is being typed needs: the text and the options the window
// shows at that moment.
struct TLiveCheckInput
{
    QString text; // the editor's text, as typed
    bool enOnly = false; // "Use only EN alphabet"
    TDiagnosticsOptions diagnostics; // options, chip and display, as Diagnose takes them
};

// One version of the typed text, checked as "Visual check" would check it but without rewriting
// the text: the tree and the model of its items, the findings on the lines of the typed text,
// the size estimate, and the menu as the simulator runs it.
struct TLiveCheckResult
{
    quint64 version = 0; // the number Submit gave the text
    QString text; // the text checked
    bool emptyMenu = false; // nothing but blanks: there is no tree
    // The checked document: Tree() and Model() are the tree and items of the text.
    TMenuDocument document;
    TDiagnoseResult diagnosis; // findings on the typed text's lines (1-based), size estimate
    TSimulatorLoadResult simulator; // the menu for the simulator, or why the board cannot run it
    // For each node of the tree in pre-order, the line of the typed text it stands on (0-based);
    // -1 for the main menu node and for the BACK and EXIT items that the check adds. Empty for
    // an empty menu.
    std::vector<int> nodeLines;

    // The node standing on a line of the typed text, as a pre-order index; -1 for none.
    int NodeOfLine(int line) const;
};

// Checks one version of the text on the calling thread. stale, when given, is asked between the
// steps; once it answers true the check stops and gives nothing.
std::unique_ptr<TLiveCheckResult> RunLiveCheck(
    const TLiveCheckInput& input, quint64 version, const std::function<bool()>& stale = {});

// Checks the text as it is typed on a thread of its own, so that no keystroke waits for a check.
// Only the newest text counts: a text submitted while an older one is being checked makes the
// older check stop at its next step, and a check that was overtaken reports nothing. Results
// reach the thread that owns the checker through Checked.
class TLiveChecker : public QObject
{
    Q_OBJECT

public:
    explicit TLiveChecker(QObject* parent = nullptr);
    ~TLiveChecker() override;

    // Starts a check of input; returns its version (increasing from 1).
    quint64 Submit(TLiveCheckInput input);
    // Drops every check submitted so far: none of them reports.
    void Cancel();
    // Whether a submitted check has not reported yet.
    bool IsBusy() const { return FReported.load() < FLatest.load(); }

signals:
    // The newest text's check; never one that a later Submit or Cancel overtook.
    void Checked(std::shared_ptr<const TLiveCheckResult> result);

private:
    void Work();
    void Deliver(std::shared_ptr<const TLiveCheckResult> result);

    QThread* FThread = nullptr;
    QMutex FMutex;
    QWaitCondition FWake;
    std::optional<TLiveCheckInput> FPending; // under FMutex
    quint64 FPendingVersion = 0; // under FMutex
    bool FStopping = false; // under FMutex
    std::atomic<quint64> FLatest { 0 }; // the newest version submitted (or cancelled)
    std::atomic<quint64> FReported { 0 }; // the newest version that reported or was dropped
};
