#pragma once

#include "document/TMenuDocument.h"
#include "project/DestinationFolder.h"
#include "project/TextEncoding.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCodeViewer;
class TUpdateCheck;
class TVqBsNoneResize;
class TVqFormSR;
class TVqImage;
class TVqLinkLabel;
class TVqStatusBar;
class TSimulatorView;
class TWindowDrag;
class TfrmAboutReg;
class TfrmProperties;

// The main window: the menu builder and the generator pages, a self-drawn title bar and
// frame, and the status bar. Every operation its controls start is one call on the menu
// document (TMenuDocument); the window gathers the inputs, calls, and shows the result.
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
    TVqFormSR* Store() const { return VqFormSR1; }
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
    // The open menu file ("" for none) and whether the editor holds unsaved changes.
    QString MenuFileName() const { return FMenuFileName; }
    // The encoding the menu file came in, which a save writes again (Windows-1250 for a new menu).
    TTextEncoding MenuFileEncoding() const { return FMenuEncoding; }
    bool IsMenuModified() const;
    // The last menu files opened or saved, newest first.
    QStringList RecentFiles() const;

    // Shows the destination folder followed by "*.*" in lbCHfiles, shortened to the width of
    // memoC.
    void ShowDestinationFolder();
    // Writes the project folder into the destination; errors go to a message box. Returns
    // whether every file was written.
    bool WriteProjectFolder();

    // Findings and size estimate of the last diagnostics run (after Visual check, Create
    // files or a changed option).
    const TFindings& Findings() const { return FFindings; }
    const TSizeEstimate& SizeEstimate() const { return FSizeEstimate; }

    // Handlers, public so that they read as the operations they are.
    void AdvGlowButton2Click(); // Visual check
    // False for an empty menu (reported). With clearOutputs the code viewers are emptied, as
    // the button does; "Create files" keeps them until its own run replaces them.
    bool RunVisualCheck(bool clearOutputs = true);
    void btnCgenClick(); // Create files
    void AdvGlowButton5Click(); // destination folder
    void AdvGlowButton4Click(); // open menu project
    void AdvGlowButton3Click(); // save menu project
    void AdvGlowButton8Click(); // Test data1
    void AdvGlowButton1Click(); // Test data2
    void btnClearClick();
    void AdvGlowButton6Click(); // OLED sample archive
    void AdvGlowButton7Click(); // LCD sample archive
    void ComboBox1Change();
    void Label1Click();
    void Label2Click();
    void Label6Click();
    void Image5Click(); // maximise / restore
    // The menu file: Ctrl+S saves to the open file (or asks for a name), Ctrl+Shift+S and
    // the save button always ask; each returns whether the menu was written.
    bool SaveMenu();
    bool SaveMenuAs();
    // Opens a menu file into the editor, first asking about unsaved changes.
    bool OpenMenuFile(const QString& path);
    void StatusBar1PanelClick(int index);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFrame();
    void BuildTitleBar();
    void BuildTreeSide();
    void BuildWorkSide();
    void BuildBuilderPage();
    void BuildGeneratorPage();
    void BuildSimulatorPage();
    // Loads the checked menu with the generator page's settings into the simulator.
    void LoadSimulator();
    // The simulator follows the display preset whose values the three fields hold.
    void FollowDisplayFields();
    // DisplayPresetFor the display fields and the preset last chosen in ComboBox1.
    int BoardDisplayPreset() const;
    void BuildStatusBar();
    void BuildWriteNotice();
    // Shows text in the bar above the status bar, as a warning or, with error, as an error.
    void ShowWriteNotice(const QString& text, bool error);
    void FormCreate();
    void StartupMessage();
    void Timer1Timer();
    void PageControl1Change();
    void EnableCreateFiles(bool enabled);
    void SaveCheckBox(QCheckBox* box);
    void MemoChange();
    void SetMemoColor(const QColor& color);
    void MirrorTree();
    void SetFrameMargins(int margin);
    void SetLayoutLimits();
    void SyncFrameToState();
    void UpdatePanel7Limits();
    void ApplyPanel8Height();
    QString SelectFolder(const QString& startFolder);
    void UpdateMaximizeButton();
    void UpdateStatusPanel1();
    QString EditorText() const;
    // Replaces the editor's text as one undoable step; the menu stays unmodified when it was.
    void SetEditorText(const QString& text);
    // The page's options as the diagnostics read them.
    TDiagnosticsOptions DiagnosticsOptions() const;
    // Diagnostics of the current tree with the page's options, shown in the problems list,
    // the size label and the status bar.
    void RunDiagnostics();
    void ShowFindings();
    // Whether the editor still shows the text the findings are about.
    bool FindingsMatchEditor() const;
    void lvProblemsItemClicked(QTreeWidgetItem* item);
    // With errors found, asks whether to create the files anyway; true to go on.
    bool ConfirmCreateWithErrors();
    // The same; with markSaved the text counts as saved (opened from a file, a sample).
    void ReplaceEditorText(const QString& text, bool markSaved);
    void BuildEditorCommands();
    bool EditorEvent(QEvent* event);
    // Asks "Save changes to the menu?" when the editor holds unsaved work; false when the
    // user cancels (or the save fails), so that the caller stops.
    bool MaybeSaveChanges();
    bool LoadMenuFile(const QString& path);
    bool WriteMenuFile(const QString& path);
    void LoadSample(QPlainTextEdit* holder, const QString& sample);
    void SetMenuFileName(const QString& path);
    void UpdateWindowTitle();
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void FillRecentMenu();

    TMenuDocument FDocument;
    // The last diagnostics run: the document's findings, with those of a project write after it.
    TFindings FFindings;
    TSizeEstimate FSizeEstimate;
    // Whether the problems list shows FFindings (the editor holds their text) or nothing.
    bool FFindingsShown = true;
    QString FMenuFileName;
    TTextEncoding FMenuEncoding = TTextEncoding::Win1250;
    QMenu* FRecentMenu = nullptr;
    int FPanel8Height = 200;
    int FChosenPreset = 0; // the preset last chosen in ComboBox1, kept across runs
    bool FPanel8Pending = true;
    // The generator page has been laid out at its real size in this run.
    bool FPanel8LaidOut = false;
    int FStartupMessages = 0;
    bool FSplashDone = false;
    bool FFrameMaximised = false;

    QPointer<TfrmAboutReg> frmAboutReg;
    QPointer<TfrmProperties> frmProperties;
    TVqFormSR* VqFormSR1 = nullptr;
    TUpdateCheck* FUpdateCheck = nullptr;
    QTimer* Timer1 = nullptr;
    TWindowDrag* FDrag = nullptr;

    // Frame and title bar.
    TVqBsNoneResize* VqBsNoneResize1 = nullptr;
    QWidget* Panel1 = nullptr;
    TVqImage* Image1 = nullptr;
    TVqImage* Image2 = nullptr;
    TVqImage* Image3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lbVer = nullptr;
    TVqImage* Image4 = nullptr;
    TVqImage* Image5 = nullptr;
    TVqImage* Image6 = nullptr;
    TVqImage* Image7 = nullptr;
    TVqImage* Image8 = nullptr;
    TVqImage* Image9 = nullptr;
    QWidget* Panel2 = nullptr;
    TVqStatusBar* StatusBar1 = nullptr;
    QFrame* FWriteNotice = nullptr; // what a project write says that must be seen
    QLabel* FWriteNoticeText = nullptr;

    // Tree side and work side.
    QSplitter* Splitter1 = nullptr;
    QFrame* Panel3 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QFrame* Panel4 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr; // the device simulator
    TSimulatorView* FSimulatorView = nullptr;
    QPushButton* AdvGlowButton6 = nullptr;
    QPushButton* AdvGlowButton7 = nullptr;
    QPushButton* AdvGlowButton9 = nullptr;

    // "MENU builder".
    QToolButton* AdvGlowButton2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* UseonlyENalphabet1 = nullptr;
    QToolButton* AdvGlowButton4 = nullptr;
    QToolButton* AdvGlowButton3 = nullptr;
    QPushButton* AdvGlowButton8 = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;
    QPushButton* btnClear = nullptr;
    QFrame* Panel5 = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo1b = nullptr;
    QTreeWidget* lvProblems = nullptr; // findings under the editor

    // "AVR C Generator".
    QSplitter* Splitter2 = nullptr;
    QWidget* Panel8 = nullptr;
    QWidget* Panel7 = nullptr;
    QPushButton* btnCgen = nullptr;
    QCheckBox* cbxAvrProgmem = nullptr;
    QCheckBox* cbxDocFiles = nullptr;
    QCheckBox* cbxBoardFiles = nullptr;
    QCheckBox* cbxAutoSave = nullptr;
    QCheckBox* cbxAsteriskDefaults = nullptr;
    QToolButton* AdvGlowButton5 = nullptr;
    QLabel* Panel9 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* edMLC = nullptr;
    QLineEdit* edFLP = nullptr;
    QLineEdit* edLH = nullptr;
    QLineEdit* edMMN = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TVqLinkLabel* Label1 = nullptr;
    TCodeViewer* memoC = nullptr;
    QLabel* lbCHfiles = nullptr;
    TVqLinkLabel* Label6 = nullptr;
    QCheckBox* cbxShowProperties = nullptr;
    TVqLinkLabel* Label2 = nullptr;
    TCodeViewer* memoH = nullptr;
    QLabel* lbSize = nullptr; // size estimate and count of problems
    QComboBox* cbMcu = nullptr; // the chip of the size estimate
};
