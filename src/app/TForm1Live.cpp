// The window following the text as it is typed: after a short pause the text is checked on
// the live checker's thread, and its result updates the tree, the problems, the size line and
// the simulator without touching the editor. Tree edits change the text and are checked at once.
#include "TForm1.h"

#include "TBuilderPage.h"
#include "TGeneratorPage.h"
#include "TMenuTreeEditor.h"
#include "TSimulatorView.h"

#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"

#include <QTabWidget>

void TForm1::BuildLiveCheck()
{
    FLiveChecker = new TLiveChecker(this);
    connect(FLiveChecker, &TLiveChecker::Checked, this, &TForm1::LiveChecked);
    FLiveTimer = new QTimer(this);
    FLiveTimer->setObjectName(QStringLiteral("LiveCheckTimer"));
    FLiveTimer->setSingleShot(true);
    FLiveTimer->setInterval(kLiveCheckPause);
    connect(FLiveTimer, &QTimer::timeout, this, &TForm1::SubmitLiveCheck);
    connect(FBuilderPage, &TBuilderPage::TreeEdited, this, [this](int itemLine) {
        // The tree follows its own edit at once, with the edited item selected: its items are
        // read here (two parses, about a millisecond for thousands of lines), and the findings,
        // the size and the simulator follow from the checker, which keeps that selection.
        TMenuTree tree;
        const TVisualCheckResult check
            = VisualCheck(EditorText(), FBuilderPage->EnglishOnly(), tree);
        if (!check.emptyMenu)
            FBuilderPage->ShowTree(tree, check.nodeLines, itemLine, true);
        else
            FLiveSelectLine = itemLine;
        FLiveTimer->stop();
        SubmitLiveCheck();
    });
    connect(FBuilderPage, &TBuilderPage::TreeEditRefused, this, &TForm1::ShowStatus);
    // Options change the findings and the size: the shown text is checked again.
    connect(
        FGeneratorPage, &TGeneratorPage::OptionsChange, FLiveTimer, qOverload<>(&QTimer::start));
}

bool TForm1::LiveCheckPending() const
{
    return FLiveTimer->isActive() || FLiveChecker->IsBusy();
}

void TForm1::SubmitLiveCheck()
{
    TLiveCheckInput input;
    input.text = EditorText();
    input.enOnly = FBuilderPage->EnglishOnly();
    input.diagnostics = FGeneratorPage->DiagnosticsOptions();
    FLiveChecker->Submit(std::move(input));
}

void TForm1::CancelLiveCheck()
{
    FLiveTimer->stop();
    FLiveChecker->Cancel();
    FLiveSelectLine = -1;
    FLiveSimulatorDue = false;
}

void TForm1::LiveChecked(std::shared_ptr<const TLiveCheckResult> result)
{
    // A result for a text the editor no longer holds is dropped: a newer check is coming.
    if (!result || result->text != EditorText())
        return;
    FLive = std::move(result);
    FBuilderPage->ShowTree(FLive->document.Tree(), FLive->nodeLines, FLiveSelectLine, true);
    FLiveSelectLine = -1;
    ShowFindings();
    FLiveSimulatorDue = !FLive->emptyMenu && FLive->simulator.ok;
    LoadLiveSimulator();
}

void TForm1::LoadLiveSimulator()
{
    // Starting the simulated chip takes a while for a long menu: it runs while the simulator
    // is in view, else once it comes into view, never on every pause of the typing.
    if (!FLiveSimulatorDue || FPages->currentWidget() != FSimulatorPage || !FLive
        || FLive->text != EditorText())
        return;
    FLiveSimulatorDue = false;
    TSimSource source = FGeneratorPage->SimulatorSettings();
    source.loaded = FLive->simulator;
    FSimulatorView->LoadMenu(source);
}
