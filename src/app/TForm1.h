#pragma once

#include "document/TLiveCheck.h"
#include "document/TMenuDocument.h"
#include "project/DestinationFolder.h"
#include "project/TextEncoding.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class TBuilderPage;
class TGeneratorPage;
class TUpdateCheck;
class TVqBsNoneResize;
class TVqFormSR;
class TVqImage;
class TVqStatusBar;
class TSimulatorView;
class TWindowDrag;
class TfrmAboutReg;
class TfrmProperties;

// The main window: a self-drawn title bar and frame, the tree side and the page switch, the
// sample archive buttons over the tab row, the notice bar and the status bar; and the menu
// document the pages work on. The pages (menu builder, generator, simulator) own their
// controls and turn them into the core's option values; every operation a page asks for is
// one call on the document (TMenuDocument), whose result the window hands to the pages.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // Private message posted to itself at creation: starts the splash once the loop runs.
    static constexpr int kStartupMessage = 1124;
    static constexpr int kSplashMilliseconds = 1000;
    // How long the splash of main windows made from now on stays up. Tests that are not
    // about the splash set 0, so that each window they start is up at once.
    static void SetSplashMilliseconds(int milliseconds);

    TForm1(TfrmAboutReg* about, TfrmProperties* properties, QWidget* parent = nullptr);
    ~TForm1() override;

    // The menu document behind the window: tree, last run's outputs, destination folder.
    const TMenuDocument& Document() const { return FDocument; }
    const TMenuTree& MenuTree() const { return FDocument.Tree(); }
    // The destination as the settings keep it (eclipse_path): "c:\\" while none is chosen.
    QString EclipsePath() const
    {
        return FDocument.HasDestination() ? FDocument.Destination() : kNoDestinationFolder;
    }
    const QStringList& SwitchList() const { return FDocument.SwitchList(); }
    TVqFormSR* Store() const { return FStore; }
    // The once-per-run update check behind status panel 1.
    TUpdateCheck* UpdateCheck() const { return FUpdateCheck; }
    int StartupMessagesHandled() const { return FStartupMessages; }
    bool SplashDone() const { return FSplashDone; }
    // Status panel 3: what the last operation did (the whole text).
    static constexpr int kMessagePanel = 3;
    QString StatusText() const;
    void ShowStatus(const QString& text);
    // The notice bar of the last project write ("" while hidden).
    QString WriteNoticeText() const;
    // The menu file of the builder page: the open file ("" for none), the encoding it came
    // in, whether the editor holds unsaved changes, the last files opened or saved.
    QString MenuFileName() const;
    TTextEncoding MenuFileEncoding() const;
    bool IsMenuModified() const;
    QStringList RecentFiles() const;

    // Shows the destination folder on the generator page.
    void ShowDestinationFolder();
    // Writes the project folder into the destination; errors go to a message box. Returns
    // whether every file was written.
    bool WriteProjectFolder();

    // Findings and size estimate of the last diagnostics run (after Visual check, Create
    // files or a changed option).
    const TFindings& Findings() const { return FFindings; }
    const TSizeEstimate& SizeEstimate() const { return FSizeEstimate; }

    // How long the text must rest before it is checked as typed.
    static constexpr int kLiveCheckPause = 150;
    // The last check of the text as typed (null before the first); its tree, findings and
    // simulator menu are shown while the editor holds its text.
    const TLiveCheckResult* LiveResult() const { return FLive.get(); }
    // Whether a pause or a check of the typed text is still under way.
    bool LiveCheckPending() const;

    // Handlers, public so that they read as the operations they are.
    void VisualCheckClick();
    // False for an empty menu (reported). With clearOutputs the code viewers are emptied, as
    // the button does; "Create files" keeps them until its own run replaces them.
    bool RunVisualCheck(bool clearOutputs = true);
    void CreateFilesClick();
    void DestinationClick();
    void ClearClick();
    void OledArchiveClick();
    void LcdArchiveClick();
    void MaximizeClick(); // maximise / restore
    // The menu file: Ctrl+S saves to the open file (or asks for a name), Ctrl+Shift+S and
    // the save button always ask; each returns whether the menu was written.
    bool SaveMenu();
    bool SaveMenuAs();
    // Opens a menu file into the editor, first asking about unsaved changes.
    bool OpenMenuFile(const QString& path);
    void StatusBarPanelClick(int index);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFrame();
    void BuildTitleBar();
    void BuildWorkSide(QTreeWidget* menuTree);
    void BuildStatusBar();
    void BuildWriteNotice();
    void ConnectPages();
    // Loads the checked menu with the generator page's settings into the simulator.
    void LoadSimulator();
    // The simulator shows presetIndex; the findings and the simulated menu follow the fields.
    void DisplayChange(int presetIndex);
    // Shows text in the bar above the status bar, as a warning or, with error, as an error.
    void ShowWriteNotice(const QString& text, bool error);
    void FormCreate();
    void StartupMessage();
    void SplashTimerTimeout();
    void PagesChange();
    void EditorChange();
    void MirrorTree();
    // The check of the text as it is typed.
    void BuildLiveCheck();
    void SubmitLiveCheck();
    void CancelLiveCheck();
    void LiveChecked(std::shared_ptr<const TLiveCheckResult> result);
    void LoadLiveSimulator();
    void SetFrameMargins(int margin);
    void SetLayoutLimits();
    void SyncFrameToState();
    QString SelectFolder(const QString& startFolder);
    void UpdateMaximizeButton();
    void UpdateStatusPanel1();
    QString EditorText() const;
    // Replaces the editor's text as one undoable step; the menu stays unmodified when it was.
    void SetEditorText(const QString& text);
    // Diagnostics of the current tree with the generator page's options, shown in the
    // problems list, the size label and the status bar.
    void RunDiagnostics();
    void ShowFindings();
    void ShowFindingsOf(const TFindings& shown, const TSizeEstimate& size, bool sized);
    // Whether the editor still shows the text the findings are about.
    bool FindingsMatchEditor() const;
    // With errors found, asks whether to create the files anyway; true to go on.
    bool ConfirmCreateWithErrors();
    // The menu file's shortcuts, and the window title that follows the file.
    void BuildEditorCommands();
    void UpdateWindowTitle();

    TMenuDocument FDocument;
    // The last diagnostics run: the document's findings, with those of a project write after it.
    TFindings FFindings;
    TSizeEstimate FSizeEstimate;
    // Whether the problems list shows FFindings (the editor holds their text) or nothing.
    bool FFindingsShown = true;
    // Whether it shows the findings of the live check instead.
    bool FLiveFindingsShown = false;
    TLiveChecker* FLiveChecker = nullptr;
    QTimer* FLiveTimer = nullptr; // the pause after the last change
    std::shared_ptr<const TLiveCheckResult> FLive;
    int FLiveSelectLine = -1;
    bool FLiveSimulatorDue = false; // the live check's menu waits for the simulator page // the
                                    // line of the item a tree edit made, to select once checked
    int FStartupMessages = 0;
    bool FSplashDone = false;
    bool FFrameMaximised = false;

    QPointer<TfrmAboutReg> FAbout;
    QPointer<TfrmProperties> FPropertiesViewer;
    TVqFormSR* FStore = nullptr;
    TUpdateCheck* FUpdateCheck = nullptr;
    QTimer* FSplashTimer = nullptr;
    TWindowDrag* FDrag = nullptr;

    // Frame and title bar.
    TVqBsNoneResize* FFrame = nullptr;
    QWidget* FTitleBar = nullptr;
    TVqImage* FTitleBarPicture = nullptr;
    TVqImage* FLogo = nullptr;
    TVqImage* FBadge = nullptr;
    QLabel* FTitleNotice = nullptr; // the file name, or the program's motto
    QLabel* FVersionLabel = nullptr;
    TVqImage* FCloseButton = nullptr;
    TVqImage* FMaximizeButton = nullptr;
    TVqImage* FMinimizeButton = nullptr;
    TVqImage* FCloseGlow = nullptr;
    TVqImage* FMaximizeGlow = nullptr;
    TVqImage* FMinimizeGlow = nullptr;
    QWidget* FStatusHolder = nullptr;
    TVqStatusBar* FStatusBar = nullptr;
    QFrame* FWriteNotice = nullptr; // what a project write says that must be seen
    QLabel* FWriteNoticeText = nullptr;

    // Tree side and work side with the pages.
    QSplitter* FSides = nullptr;
    QFrame* FTreeSide = nullptr;
    QFrame* FWorkSide = nullptr;
    QTabWidget* FPages = nullptr;
    TBuilderPage* FBuilderPage = nullptr;
    TGeneratorPage* FGeneratorPage = nullptr;
    QWidget* FSimulatorPage = nullptr;
    TSimulatorView* FSimulatorView = nullptr;
    QPushButton* FOledArchiveButton = nullptr;
    QPushButton* FLcdArchiveButton = nullptr;
    QPushButton* FTerminalButton = nullptr;
};
