/*
 * Checks the menu text as it is typed, away from the window's thread. RunLiveCheck runs a fresh
 * TMenuDocument through VisualCheck, Diagnose and LoadSimulator, asking stale between the steps.
 * TLiveChecker keeps one worker thread that sleeps on FWake until Submit leaves an input in
 * FPending under FMutex. FLatest numbers the submissions; a running check gives up as soon as
 * FLatest moves past its version. A finished result is queued back to the checker's thread, where
 * Deliver emits Checked only if no newer Submit or Cancel came meanwhile.
 */
#include "TLiveCheck.h"

#include <QMetaObject>
#include <QMutexLocker>

int TLiveCheckResult::NodeOfLine(int line) const
{
    // nodeLines holds -1 for the main menu node and the added BACK and EXIT items, so without this
    // NodeOfLine(-1) would return the root's index 0.
    if (line < 0)
        return -1;
    for (std::size_t node = 0; node < nodeLines.size(); ++node) {
        if (nodeLines[node] == line)
            return int(node);
    }
    return -1;
}

std::unique_ptr<TLiveCheckResult> RunLiveCheck(
    const TLiveCheckInput& input, quint64 version, const std::function<bool()>& stale)
{
    // stale may be an empty std::function, and calling an empty one throws std::bad_function_call,
    // so it is tested before it is called.
    const auto overtaken = [&stale] { return stale && stale(); };
    auto result = std::make_unique<TLiveCheckResult>();
    result->version = version;
    result->text = input.text;

    // The check rebuilds the result's own document, so the editor's document is never touched from
    // this thread.
    const TCheckResult check = result->document.VisualCheck(input.text, input.enOnly);
    result->emptyMenu = check.emptyMenu;
    if (overtaken())
        return nullptr;

    // Diagnose runs even for an empty menu, so the findings on the typed lines still come back.
    result->diagnosis = result->document.Diagnose(input.diagnostics, TFindingLines::Typed);
    if (check.emptyMenu)
        return result;
    if (overtaken())
        return nullptr;

    // nodeLines and the simulator are filled only for a non-empty menu that was not overtaken.
    result->nodeLines = check.nodeLines;
    result->simulator = result->document.LoadSimulator(input.diagnostics.generator);
    return result;
}

TLiveChecker::TLiveChecker(QObject* parent)
    : QObject(parent)
{
    FThread = QThread::create([this] { Work(); });
    FThread->setObjectName(QStringLiteral("live check"));
    FThread->start(QThread::LowPriority);
}

TLiveChecker::~TLiveChecker()
{
    {
        QMutexLocker lock(&FMutex);
        FStopping = true;
        // Any running check's stale test compares FLatest with its own version, so this bump makes
        // it answer true.
        FLatest.fetch_add(1); // a check under way stops at its next step
        FWake.wakeAll();
    }
    // The mutex is released before waiting, so Work can take it and see FStopping.
    FThread->wait();
    delete FThread;
}

quint64 TLiveChecker::Submit(TLiveCheckInput input)
{
    QMutexLocker lock(&FMutex);
    // FLatest starts at 0, so the first Submit returns 1; the bump also makes a check already
    // under way stale.
    const quint64 version = FLatest.fetch_add(1) + 1;
    // A text still waiting is replaced: it was never started and nobody wants it now.
    FPending = std::move(input);
    FPendingVersion = version;
    FWake.wakeAll();
    return version;
}

void TLiveChecker::Cancel()
{
    QMutexLocker lock(&FMutex);
    FPending.reset();
    // IsBusy compares FReported with FLatest: with FLatest at 3 both become 4, so IsBusy turns
    // false and every running check turns stale.
    FReported.store(FLatest.fetch_add(1) + 1);
}

void TLiveChecker::Work()
{
    for (;;) {
        TLiveCheckInput input;
        quint64 version = 0;
        {
            QMutexLocker lock(&FMutex);
            // The loop guards against spurious wakeups; FStopping is tested first, so stopping
            // wins over waiting input.
            while (!FStopping && !FPending)
                FWake.wait(&FMutex);
            if (FStopping)
                return;
            // The input is moved out under the lock and the check runs unlocked, so Submit never
            // waits for a check.
            input = std::move(*FPending);
            FPending.reset();
            version = FPendingVersion;
        }
        std::shared_ptr<const TLiveCheckResult> result
            = RunLiveCheck(input, version, [this, version] { return FLatest.load() != version; });
        // A null result was overtaken; nothing is posted and the worker goes back to waiting.
        if (!result)
            continue;
        // Queued to the checker's own thread; a checker deleted meanwhile takes the call along.
        QMetaObject::invokeMethod(
            this, [this, result] { Deliver(result); }, Qt::QueuedConnection);
    }
}

void TLiveChecker::Deliver(std::shared_ptr<const TLiveCheckResult> result)
{
    // Overtaken between the worker's last look and now.
    if (result->version != FLatest.load())
        return;
    // FReported is set before the emit, so a slot that asks IsBusy already sees this version as
    // reported.
    FReported.store(result->version);
    emit Checked(std::move(result));
}
