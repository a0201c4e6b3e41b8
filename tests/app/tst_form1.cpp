// The real main window, offscreen: start-up, settings, Visual check, generation, the project
// folder, the dialogs, and the layout rules of the generator page.
#include "../support/SampleListings.h"
#include "AppTestSupport.h"
#include "GoldenFiles.h"
#include "TCodeViewer.h"
#include "TVqLinkLabel.h"
#include "TVqStatusBar.h"
#include "TfrmAboutReg.h"
#include "TfrmProperties.h"
#include "menu/MenuText.h"
#include "menu/Win1250.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleMenus.h"
#include "settings/TVqFormSR.h"

#include "update/TUpdateCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

namespace {

QStringList ItemTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

QStringList EditorLines(QWidget* form)
{
    return SplitEditorLines(Control<QPlainTextEdit>(form, "Memo")->toPlainText());
}

// Test data2, Visual check, the generator page: the state "Create files" works from.
// The window started with folder remembered as the destination.
TZelmoraWindows StartWithDestination(const QString& folder)
{
    {
        TVqFormSR store(nullptr);
        store.SaveRegINI(AppSettings::save_chfiles_dir, folder);
    }
    return StartWindows(true);
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PrepareSecondSample(TForm1* form)
{
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
}

// Picks path in the next file dialog, then records the text of the message box that follows
// (empty when the next modal window is no message box) and closes it.
void ChooseThenRecordMessage(const QString& path, QString* reported)
{
    OnNextModal([path, reported](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        OnNextModal(
            [reported](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                *reported = message ? message->text() : QString();
                static_cast<QDialog*>(box)->accept();
            },
            dialog);
        ChooseInFileDialog(dialog, path);
    });
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunWithEmptyStore();
    void startupMessageArrivingTwice();
    void visualCheckOfFirstSample();
    void visualCheckEnglishOnly();
    void emptyMenuIsReported();
    void createFilesFollowsPageChange();
    void createFilesFillsViewers();
    void problemsListAndSize();
    void autoSaveWritesProjectFolder();
    void autoSaveIdleWithoutDestination();
    void boardFilesFollowTheOption_data();
    void boardFilesFollowTheOption();
    void displayChoiceKeptAndOtherDisplayNamed();
    void writtenFilesMatchGolden_data();
    void writtenFilesMatchGolden();
    void checkBoxesSaveAtClickEditsAtClose();
    void splitRestoredFromStore();
    void splitKeptWhenGeneratorPageUnseen();
    void firstRunUnseenSplitStoresNothing();
    void splitter2Limits_data();
    void splitter2Limits();
    void destinationLabelShortened();
    void displayPresets();
    void linkLabelsHoverAndCopy();
    void projectSaveAndOpen();
    void destinationButtonWritesProject();
    void sampleArchiveExport();
    void lcdSampleArchiveExport();
    void aboutBoxDimsMainWindow();
    void windowsShowTheirCaptions();
    void updatePanelShowsCheck();

private:
    QTemporaryDir* FStore = nullptr;
};

void TestForm1::init()
{
    FStore = new QTemporaryDir;
    QVERIFY(FStore->isValid());
    UseStoreFolder(FStore->path());
}

void TestForm1::cleanup()
{
    UseStoreFolder(QString());
    delete FStore;
    FStore = nullptr;
}

void TestForm1::firstRunWithEmptyStore()
{
    TZelmoraWindows w = StartWindows(false);
    TForm1* form = w.Form1.get();
    // During the splash: the about window is up, the main window waits.
    QTRY_VERIFY(w.frmAboutReg->isVisible());
    QVERIFY(!form->isVisible());
    // The about window's client area as designed, centred on the screen.
    QCOMPARE(w.frmAboutReg->size(), QSize(359, 345));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.frmAboutReg->pos(), QPoint((screen.width() - 359) / 2, (screen.height() - 345) / 2));
    QVERIFY(!w.frmProperties->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(form->SplashDone(), 5000);
    QVERIFY(form->isVisible());
    QVERIFY(!w.frmAboutReg->isVisible());
    QVERIFY(!(form->windowState() & Qt::WindowMinimized));
    // No stored placement: the main window's client area as designed, centred.
    QCOMPARE(form->size(), QSize(750, 600));
    QCOMPARE(form->pos(), QPoint((screen.width() - 750) / 2, (screen.height() - 600) / 2));

    for (const char* box :
        { "cbxAvrProgmem", "cbxDocFiles", "cbxAsteriskDefaults", "cbxShowProperties" })
        QVERIFY2(Control<QCheckBox>(form, box)->isChecked(), box);
    QVERIFY(!Control<QCheckBox>(form, "cbxAutoSave")->isChecked());
    QCOMPARE(Control<QLineEdit>(form, "edMLC")->text(), QStringLiteral("1"));
    QCOMPARE(Control<QLineEdit>(form, "edFLP")->text(), QStringLiteral("1"));
    QCOMPARE(Control<QLineEdit>(form, "edLH")->text(), QStringLiteral("1"));
    QCOMPARE(Control<QLineEdit>(form, "edMMN")->text(), QStringLiteral("MENU"));
    QCOMPARE(form->EclipsePath(), QStringLiteral("c:\\"));
#ifdef Q_OS_WIN
    QCOMPARE(Control<QLabel>(form, "lbCHfiles")->text(), QStringLiteral("c:\\*.*"));
#else
    QCOMPARE(Control<QLabel>(form, "lbCHfiles")->text(), QStringLiteral("(no folder chosen)"));
#endif
    QCOMPARE(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("Custom"));
    QVERIFY(!Control<QPushButton>(form, "btnCgen")->isEnabled());
    QVERIFY(!Control<QAction>(form, "UseonlyENalphabet1")->isChecked());
    QCOMPARE(Control<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
    QCOMPARE(Control<QLabel>(form, "lbVer")->text(),
        QStringLiteral("ver: ") + QStringLiteral(ZELMORA_VERSION));
    TVqStatusBar* status = Control<TVqStatusBar>(form, "StatusBar1");
    QCOMPARE(status->Panel(0)->PanelText(), QStringLiteral("ABOUT"));
    // The tree holds the lone main menu node.
    auto* tree = Control<QTreeWidget>(form, "TreeView1");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("MENU"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
}

void TestForm1::startupMessageArrivingTwice()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->StartupMessagesHandled(), 1);
    QCoreApplication::postEvent(form, new QEvent(QEvent::Type(TForm1::kStartupMessage)));
    QTRY_COMPARE(form->StartupMessagesHandled(), 2);
    // No second splash, and the timer that would end one stays off: nothing is left to
    // bring the splash up or to hide the window later.
    QVERIFY(!w.frmAboutReg->isVisible());
    QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(form->isVisible());
}

void TestForm1::visualCheckOfFirstSample()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton8"));
    QCOMPARE(EditorLines(form), FirstSampleMenuLines());
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));

    auto* tree = Control<QTreeWidget>(form, "TreeView1");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QCOMPARE(ItemTexts(root), QStringList({ "ZEGAREK", "LCD KOLOR", "SIEC", "EXIT" }));
    QTreeWidgetItem* zegarek = root->child(0);
    QCOMPARE(ItemTexts(zegarek), QStringList({ "USTAW CZAS *  (0)", "USTAW DATE *  (1)", "BACK" }));
    QCOMPARE(ItemTexts(root->child(1)),
        QStringList(
            { "BALANS BIELI *  (2)", "KOREKTA RGB *  (3)", "SZYNA DANYCH *  (4)", "BACK" }));
    QCOMPARE(ItemTexts(root->child(2)),
        QStringList({ "NR IP *  (5)", "DHCP *  (6)", "BRAMA DOMYSLNA *  (7)", "BACK" }));
    // Property items bold, the others not; the whole tree expanded.
    QVERIFY(zegarek->child(0)->font(0).bold());
    QVERIFY(!zegarek->child(2)->font(0).bold());
    QVERIFY(!zegarek->font(0).bold());
    QVERIFY(root->isExpanded() && zegarek->isExpanded() && root->child(2)->isExpanded());
    // The selection stands where the last BACK search left it: the last submenu's BACK.
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("BACK"));
    QCOMPARE(tree->currentItem()->parent(), root->child(2));

    QCOMPARE(EditorLines(form), kFirstSampleChecked);
}

void TestForm1::visualCheckEnglishOnly()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    auto* enOnly = Control<QAction>(form, "UseonlyENalphabet1");
    memo->setPlainText(QStringLiteral("-\u015aWIAT\u0141O [2]"));
    enOnly->trigger();
    QVERIFY(enOnly->isChecked());
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    auto* tree = Control<QTreeWidget>(form, "TreeView1");
    // The orphan of the first pass is a main menu item after the second.
    QCOMPARE(ItemTexts(tree->topLevelItem(0)), QStringList({ "SWIATLO  (0)", "EXIT" }));
}

void TestForm1::emptyMenuIsReported()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    memo->setPlainText(QStringLiteral(" \t \r\n  "));
    QString text;
    QString caption;
    QColor tintWhileUp;
    QColor paintedWhileUp;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        caption = box->windowTitle();
        tintWhileUp = memo->palette().color(QPalette::Base);
        // What is painted, not only the palette: a style sheet could override it.
        const QImage shot = memo->viewport()->grab().toImage();
        paintedWhileUp = shot.pixelColor(shot.width() - 2, shot.height() - 2);
        box->accept();
    });
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QCOMPARE(text, QStringLiteral("Enter data with MENU items!"));
    QCOMPARE(caption, QStringLiteral(" B\u0141\u0104D !"));
    QCOMPARE(tintWhileUp, QColor(255, 223, 223));
    QCOMPARE(paintedWhileUp, QColor(255, 223, 223));
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 255, 244));
    const QImage after = memo->viewport()->grab().toImage();
    QCOMPARE(after.pixelColor(after.width() - 2, after.height() - 2), QColor(255, 255, 244));
    // The editor and the tree are untouched.
    QCOMPARE(memo->toPlainText(), QStringLiteral(" \t \n  "));
    QCOMPARE(Control<QTreeWidget>(form, "TreeView1")->topLevelItem(0)->childCount(), 0);
}

void TestForm1::createFilesFollowsPageChange()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* pages = Control<QTabWidget>(form, "PageControl1");
    auto* create = Control<QPushButton>(form, "btnCgen");

    QVERIFY(!create->isEnabled());
    QCOMPARE(create->toolTip(), QStringLiteral("Run Visual check first"));
    pages->setCurrentIndex(1);
    QVERIFY(!create->isEnabled());
    // Greyed out, the button tells why; a tooltip event reaches it all the same.
    QCOMPARE(create->toolTip(), QStringLiteral("Run Visual check first"));
    QHelpEvent tip(
        QEvent::ToolTip, create->rect().center(), create->mapToGlobal(create->rect().center()));
    QCoreApplication::sendEvent(create, &tip);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Run Visual check first"));
    QToolTip::hideText();
    pages->setCurrentIndex(0);
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton8"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QVERIFY(!create->isEnabled()); // only a page change decides
    pages->setCurrentIndex(1);
    QVERIFY(create->isEnabled());
    QVERIFY(create->toolTip() != QStringLiteral("Run Visual check first"));
    pages->setCurrentIndex(0);
    ClickMiddle(Control<QPushButton>(form, "btnClear"));
    QVERIFY(Control<QPlainTextEdit>(form, "Memo")->toPlainText().isEmpty());
    QCOMPARE(Control<QTreeWidget>(form, "TreeView1")->topLevelItem(0)->childCount(), 0);
    pages->setCurrentIndex(1);
    QVERIFY(!create->isEnabled());
    QCOMPARE(create->toolTip(), QStringLiteral("Run Visual check first"));
}

void TestForm1::createFilesFillsViewers()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    PrepareSecondSample(form);
    QGuiApplication::clipboard()->clear();
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));

    const QString c = Control<TCodeViewer>(form, "memoC")->toPlainText();
    const QString h = Control<TCodeViewer>(form, "memoH")->toPlainText();
    QVERIFY(c.startsWith(QStringLiteral("/*\n * vq_items.c\n")));
    QVERIFY(h.startsWith(QStringLiteral("/*\n * vq_items.h\n")));
    QVERIFY(c.contains(QStringLiteral("PROGMEM")));
    QVERIFY(h.contains(QStringLiteral("id_pin_nr_0_FP")));
    // The properties source: in the viewer, shown, and on the clipboard with CR LF ends.
    const QString properties = w.frmProperties->Text();
    QVERIFY(properties.startsWith(QStringLiteral("#include <avr/io.h>\n")));
    QVERIFY(properties.contains(QStringLiteral("{ .type = _byte }")));
    QVERIFY(w.frmProperties->isVisible());
    QCOMPARE(w.frmProperties->windowTitle(), QStringLiteral("vq_properties.c"));
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QString(properties).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The switch skeleton and the editor's plain listing after the run.
    QCOMPARE(form->SwitchList().value(0), QStringLiteral("switch( fun_id ) {"));
    QCOMPARE(form->SwitchList().value(1),
        QStringLiteral("\tcase /* func 00 */ id_pin_nr_0_FP:  break;"));
    QCOMPARE(EditorLines(form), SecondSampleMenuLines());
    QCOMPARE(qsizetype(form->Document().Model().items.size()), SecondSampleMenuLines().size());

    // A second run with "Show Properties" off leaves the clipboard alone; one viewer stays.
    Control<QCheckBox>(form, "cbxShowProperties")->click();
    Control<QCheckBox>(form, "cbxAvrProgmem")->click();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Without PROGMEM the menu has an error: the window asks first, and the user goes on.
    QString question;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("CreateWithErrors"));
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY2(question.contains(QStringLiteral("\"AVR PROGMEM\" is off")), qPrintable(question));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    QVERIFY(
        !Control<TCodeViewer>(form, "memoC")->toPlainText().contains(QStringLiteral("PROGMEM")));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                 [](QWidget* tl) { return tl->objectName() == QLatin1String("frmProperties"); }),
        1);

    // Visual check empties both code viewers.
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QVERIFY(Control<TCodeViewer>(form, "memoC")->toPlainText().isEmpty());
    QVERIFY(Control<TCodeViewer>(form, "memoH")->toPlainText().isEmpty());
    QCOMPARE(form->SwitchList().value(0), QStringLiteral("switch( fun_id ) {"));
}

// A menu with problems: the list under the editor names them, a click selects the line, the
// generator page and the status bar count them with the size estimate, and "Create files"
// asks first, doing nothing on "No".
void TestForm1::problemsListAndSize()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    auto* problems = Control<QTreeWidget>(form, "lvProblems");
    QVERIFY(problems->isHidden());
    memo->setPlainText(QStringLiteral("EXIT\r\nA VERY LONG TITLE\r\n1 WIRE [2]\r\nOK"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));

    QVERIFY(!problems->isHidden());
    QCOMPARE(problems->topLevelItemCount(), form->Findings().size());
    QStringList rows;
    for (int i = 0; i < problems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = problems->topLevelItem(i);
        rows << item->text(0) + u' ' + item->text(1);
    }
    // EXIT in the middle, the long title on the 16-column LCD, the C name of "1 WIRE".
    QCOMPARE(rows, QStringList({ "warning 1", "warning 2", "error 3" }));
    QVERIFY(problems->topLevelItem(2)->text(2).contains(QStringLiteral("1_wire_2")));

    problems->itemClicked(problems->topLevelItem(2), 2);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("1 WIRE [2]"));

    TVqStatusPanel* problemsPanel = Control<TVqStatusBar>(form, "StatusBar1")->Panel(2);
    QCOMPARE(problemsPanel->PanelText(), QStringLiteral("1 error, 2 warnings"));
    QVERIFY2(problemsPanel->toolTip().startsWith(
                 QStringLiteral("1 error, 2 warnings | atmega328p: flash ")),
        qPrintable(problemsPanel->toolTip()));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    const QString size = Control<QLabel>(form, "lbSize")->text();
    QVERIFY2(size.contains(QStringLiteral("EEPROM 0 / 1024 bytes")), qPrintable(size));

    // Another chip: the estimate follows at once.
    Control<QComboBox>(form, "cbMcu")->setCurrentText(QStringLiteral("atmega2560"));
    QVERIFY2(Control<QLabel>(form, "lbSize")->text().contains(QStringLiteral("/ 4096 bytes")),
        qPrintable(Control<QLabel>(form, "lbSize")->text()));

    OnNextModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->button(QMessageBox::No)->click();
    });
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY(Control<TCodeViewer>(form, "memoC")->toPlainText().isEmpty());

    // Fixed, the menu creates files without a question.
    memo->setPlainText(QStringLiteral("OK\r\nONE WIRE [2]"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(0);
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QVERIFY(problems->isHidden());
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY(!Control<TCodeViewer>(form, "memoC")->toPlainText().isEmpty());
    QVERIFY(Control<TVqStatusBar>(form, "StatusBar1")
                ->Panel(2)
                ->PanelText()
                .startsWith(QStringLiteral("0 errors, 0 warnings")));
}

void TestForm1::autoSaveWritesProjectFolder()
{
    QTemporaryDir destination;
    QVERIFY(destination.isValid());
    const QString folder = destination.path() + u'/';
    TZelmoraWindows w = StartWithDestination(folder);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->EclipsePath(), folder);
    PrepareSecondSample(form);
    Control<QCheckBox>(form, "cbxAutoSave")->click();
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));

    // Every line of a viewer ends with CR LF in the file, the last one too, also when it is
    // empty: the node table of menu_items.c ends with an empty line.
    const auto viewerFile = [&](const char* viewer) {
        QString text = Control<TCodeViewer>(form, viewer)->toPlainText();
        return EncodeWin1250(text.replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    QFile c(folder + QStringLiteral("VQ_MENU_LIB/menu_items.c"));
    QVERIFY(c.open(QIODevice::ReadOnly));
    const QByteArray cBytes = c.readAll();
    QCOMPARE(cBytes, viewerFile("memoC"));
    QVERIFY(cBytes.endsWith("};\r\n\r\n"));
    QFile h(folder + QStringLiteral("VQ_MENU_LIB/menu_items.h"));
    QVERIFY(h.open(QIODevice::ReadOnly));
    QCOMPARE(h.readAll(), viewerFile("memoH"));
    for (const char* file : { "VQ_MENU_LIB/vq_menu.c", "VQ_MENU_USER_FILES/vq_properties.c",
             "VQ_MENU_USER_FILES/change_ip.c", "VQ_MENU_DOC/main.c.template.txt" })
        QVERIFY2(QFile::exists(folder + QLatin1String(file)), file);
}

void TestForm1::writtenFilesMatchGolden_data()
{
    AddGoldenCaseRows();
}

void TestForm1::writtenFilesMatchGolden()
{
    // The files "Auto save" writes are those of the generator's golden cases, whatever the
    // viewers show.
    QFETCH(QString, menuText);
    QFETCH(QStringList, args);
    TGeneratorOptions options;
    bool enOnly = false;
    QString error;
    QVERIFY2(GoldenOptions(args, &options, &enOnly, &error), qPrintable(error));

    QTemporaryDir destination;
    QVERIFY(destination.isValid());
    const QString folder = destination.path() + u'/';
    {
        TVqFormSR store(nullptr);
        QVERIFY(store.SaveRegINI(AppSettings::save_chfiles_dir, folder));
    }
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(menuText);
    form->findChild<QAction*>(QStringLiteral("UseonlyENalphabet1"))->setChecked(enOnly);
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    auto* progmem = Control<QCheckBox>(form, "cbxAvrProgmem");
    if (progmem->isChecked() == options.progmemText.isEmpty())
        progmem->click();
    Control<QLineEdit>(form, "edMLC")->setText(options.menuLinesCount);
    Control<QLineEdit>(form, "edFLP")->setText(options.firstLinePos);
    Control<QLineEdit>(form, "edLH")->setText(options.lineHeight);
    Control<QLineEdit>(form, "edMMN")->setText(options.mainMenuName);
    Control<QCheckBox>(form, "cbxShowProperties")->setChecked(false);
    Control<QCheckBox>(form, "cbxAutoSave")->click();
    // Cases with errors on purpose: the window asks before it writes, and the user goes on.
    // A callback on the main menu's last item (back_in_middle), PROGMEM off (display_options,
    // the *_no_progmem cases) and titles whose C names avr-gcc rejects (equals_in_title,
    // quotes_and_backslashes).
    static const QStringList withErrors
        = { QStringLiteral("back_in_middle"), QStringLiteral("display_options"),
              QStringLiteral("equals_in_title"), QStringLiteral("quotes_and_backslashes"),
              QStringLiteral("sample1_no_progmem"), QStringLiteral("sample2_no_progmem") };
    const bool asks = withErrors.contains(QLatin1String(QTest::currentDataTag()));
    bool asked = false;
    if (asks) {
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box && box->objectName() == QStringLiteral("CreateWithErrors"));
            asked = true;
            box->button(QMessageBox::Yes)->click();
        });
    }
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QCOMPARE(asked, asks);

    QList<QPair<QString, QString>> files = {
        { QStringLiteral("menu_items.c"), QStringLiteral("VQ_MENU_LIB/menu_items.c") },
        { QStringLiteral("menu_items.h"), QStringLiteral("VQ_MENU_LIB/menu_items.h") },
    };
    // The second sample menu brings its own properties table.
    if (!IsSecondSampleMenu(Control<QPlainTextEdit>(form, "Memo")->toPlainText()))
        files.append({ QStringLiteral("vq_properties.c"),
            QStringLiteral("VQ_MENU_USER_FILES/vq_properties.c") });
    for (const auto& [golden, written] : files) {
        QFile file(folder + written);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QString report;
        QVERIFY2(MatchesGolden(QString::fromLatin1(QTest::currentDataTag()), golden, file.readAll(),
                     QString(), &report),
            qPrintable(report));
    }
}

void TestForm1::autoSaveIdleWithoutDestination()
{
    // A remembered destination that no longer exists is dropped at start: nothing is written.
    QTemporaryDir parent;
    const QString gone = parent.path() + QStringLiteral("/gone/");
    {
        TVqFormSR store(nullptr);
        store.SaveRegINI(AppSettings::save_chfiles_dir, gone);
    }
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->EclipsePath(), QStringLiteral("c:\\"));
    PrepareSecondSample(form);
    Control<QCheckBox>(form, "cbxAutoSave")->click();
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(!QFileInfo::exists(QStringLiteral("c:\\VQ_MENU_LIB")));
}

void TestForm1::boardFilesFollowTheOption_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("ticked, the default") << true;
    QTest::newRow("unticked at the last run") << false;
}

// "Board files", ticked by default and remembered: the libraries, main.c and the Makefile
// for the display of the line height field, and vq_menu_exe.c around the menu's own switch.
// The preset chosen last decides between displays with the same fields (LCD 4x16 and 4x20)
// and is kept for the next start; a project of another display written over the folder
// leaves its files and says in the notice what was written beside them.
void TestForm1::displayChoiceKeptAndOtherDisplayNamed()
{
    QTemporaryDir destination;
    QVERIFY(destination.isValid());
    const QString folder = destination.path() + u'/';
    const auto writeWith = [](TForm1* form, const QString& preset) {
        Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("A\n-B [2]"));
        ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
        Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
        auto* combo = Control<QComboBox>(form, "ComboBox1");
        if (!preset.isEmpty()) {
            const int index = combo->findText(preset);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
        QCheckBox* autoSave = Control<QCheckBox>(form, "cbxAutoSave");
        if (!autoSave->isChecked())
            autoSave->click();
        ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    };
    {
        TZelmoraWindows w = StartWithDestination(folder);
        writeWith(w.Form1.get(), QStringLiteral("LCD 4x20"));
        QVERIFY(ReadFileBytes(folder + QStringLiteral("VU_ZIZ/vu_ziz_config.h"))
                    .contains("#define VZ_COLS\t\t\t20\n"));
        QCOMPARE(w.Form1->WriteNoticeText(), QString());
        w.Form1->close(); // the fields are stored as the window closes
    }
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::board_display), QStringLiteral("LCD 4x20"));
    {
        // The next start shows "Custom" and the fields 3, 1, 1: still the 4x20.
        QTemporaryDir other;
        QVERIFY(other.isValid());
        TZelmoraWindows w = StartWithDestination(other.path() + u'/');
        QCOMPARE(Control<QComboBox>(w.Form1.get(), "ComboBox1")->currentIndex(), 0);
        writeWith(w.Form1.get(), QString());
        QVERIFY(ReadFileBytes(other.path() + QStringLiteral("/VU_ZIZ/vu_ziz_config.h"))
                    .contains("#define VZ_COLS\t\t\t20\n"));
    }
    {
        TZelmoraWindows w = StartWithDestination(folder);
        const QByteArray main = ReadFileBytes(folder + QStringLiteral("main.c"));
        writeWith(w.Form1.get(), QStringLiteral("OLED 128x64"));
        QCOMPARE(ReadFileBytes(folder + QStringLiteral("main.c")), main);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("main.c.new")));
        const QString notice = w.Form1->WriteNoticeText();
        for (const char* name : { "main.c.new", "Makefile.new", "vq_menu_display.c.new" })
            QVERIFY2(notice.contains(QLatin1String(name)), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("another display")), qPrintable(notice));
    }
}

void TestForm1::boardFilesFollowTheOption()
{
    QFETCH(bool, ticked);
    if (!ticked) {
        TVqFormSR store(nullptr);
        QVERIFY(store.SaveRegINI(AppSettings::board_files, false));
    }
    QTemporaryDir destination;
    QVERIFY(destination.isValid());
    const QString folder = destination.path() + u'/';
    TZelmoraWindows w = StartWithDestination(folder);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->EclipsePath(), folder);
    QCheckBox* board = Control<QCheckBox>(form, "cbxBoardFiles");
    QCOMPARE(board->isChecked(), ticked);
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("A\n-B [2]"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    Control<QLineEdit>(form, "edLH")->setText(QStringLiteral("8"));
    Control<QCheckBox>(form, "cbxAutoSave")->click();
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));

    QCOMPARE(QFile::exists(folder + QStringLiteral("main.c")), ticked);
    QCOMPARE(QFile::exists(folder + QStringLiteral("VA_RIZU/va_rizu_base.h")), ticked);
    QFile exe(folder + QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"));
    QVERIFY(exe.open(QIODevice::ReadOnly));
    QCOMPARE(exe.readAll().contains("case /* func 00 */ id_b_0_F:"), ticked);
    if (ticked) {
        QFile makefile(folder + QStringLiteral("Makefile"));
        QVERIFY(makefile.open(QIODevice::ReadOnly));
        QVERIFY(makefile.readAll().contains("\nPROJECT_DISPLAY := oled\n"));
    }
    // A click is stored at once, for the next start.
    board->click();
    TVqFormSR probe(nullptr);
    QCOMPARE(probe.ReadRegINI(AppSettings::board_files), !ticked);
}

void TestForm1::checkBoxesSaveAtClickEditsAtClose()
{
    {
        TZelmoraWindows w = StartWindows(true);
        TForm1* form = w.Form1.get();
        Control<QCheckBox>(form, "cbxAvrProgmem")->click();
        Control<QCheckBox>(form, "cbxShowProperties")->click();
        Control<QLineEdit>(form, "edMLC")->setText(QStringLiteral("6"));
        Control<QLineEdit>(form, "edMMN")->setText(QStringLiteral("  MAIN  "));
        // Saved at the click already, before any close.
        TVqFormSR probe(nullptr);
        QCOMPARE(probe.ReadRegINI(AppSettings::avr_progmem), false);
        QCOMPARE(probe.ReadRegINI(AppSettings::show_properties), false);
        QCOMPARE(probe.ReadRegINI(AppSettings::generate_doc_files), true);
        QCOMPARE(probe.ReadRegINI(AppSettings::edMLC), QStringLiteral("1"));
        form->close();
        QCOMPARE(probe.ReadRegINI(AppSettings::edMLC), QStringLiteral("6"));
    }
    TZelmoraWindows second = StartWindows(true);
    TForm1* form = second.Form1.get();
    QVERIFY(!Control<QCheckBox>(form, "cbxAvrProgmem")->isChecked());
    QVERIFY(!Control<QCheckBox>(form, "cbxShowProperties")->isChecked());
    QVERIFY(Control<QCheckBox>(form, "cbxDocFiles")->isChecked());
    QCOMPARE(Control<QLineEdit>(form, "edMLC")->text(), QStringLiteral("6"));
    QCOMPARE(Control<QLineEdit>(form, "edMMN")->text(), QStringLiteral("  MAIN  "));
    // Loading the settings wrote nothing back: the stored value is still the clicked one.
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::avr_progmem), false);
}

// One run that shows the generator page, moves Splitter2 down by 60 pixels and closes;
// saved receives the height of Panel8 at close.
static void MoveSplitAndClose(int* saved)
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    auto* splitter = Control<QSplitter>(form, "Splitter2");
    QTRY_VERIFY(splitter->height() > 300);
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({ sizes[0] - 60, sizes[1] + 60 });
    *saved = Control<QWidget>(form, "Panel8")->height();
    form->close();
}

void TestForm1::splitRestoredFromStore()
{
    int saved = 0;
    MoveSplitAndClose(&saved);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::pnl8), saved);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    QTRY_COMPARE(Control<QWidget>(form, "Panel8")->height(), saved);
}

void TestForm1::splitKeptWhenGeneratorPageUnseen()
{
    int saved = 0;
    MoveSplitAndClose(&saved);
    if (QTest::currentTestFailed())
        return;
    // A run that never shows the generator page (its panels are never laid out) keeps the
    // split as it was, and the next run that shows the page brings it back.
    {
        TZelmoraWindows w = StartWindows(true);
        w.Form1->close();
    }
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::pnl8), saved);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    QTRY_COMPARE(Control<QWidget>(form, "Panel8")->height(), saved);
}

void TestForm1::firstRunUnseenSplitStoresNothing()
{
    // A first run that never shows the generator page has no split to remember: the next
    // run keeps the designed one instead of the smallest upper panel.
    {
        TZelmoraWindows w = StartWindows(true);
        w.Form1->close();
    }
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(QString::fromLatin1(AppSettings::pnl8.Name), -1), -1);
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::edMMN), QStringLiteral("MENU"));
}

void TestForm1::splitter2Limits_data()
{
    QTest::addColumn<int>("panel7Wanted");
    QTest::addColumn<bool>("tooHigh");
    QTest::newRow("99 is too low") << 99 << false;
    QTest::newRow("0 is too low") << 0 << false;
    QTest::newRow("above the upper panel's minimum") << 100000 << true;
}

void TestForm1::splitter2Limits()
{
    QFETCH(int, panel7Wanted);
    QFETCH(bool, tooHigh);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    auto* splitter = Control<QSplitter>(form, "Splitter2");
    auto* page = Control<QWidget>(form, "TabSheet2");
    auto* panel7 = Control<QWidget>(form, "Panel7");
    auto* panel8 = Control<QWidget>(form, "Panel8");
    QTRY_VERIFY(splitter->height() > 300);
    const int total = splitter->height() - splitter->handleWidth();
    splitter->setSizes({ total - std::min(panel7Wanted, total), std::min(panel7Wanted, total) });
    QVERIFY(panel7->height() >= 100);
    // The upper panel keeps room for every control and a few lines of menu_items.c (the
    // layout test checks that nothing is cut there); that is more than 150.
    QVERIFY(panel8->minimumHeight() >= 150);
    QVERIFY(panel7->height() <= page->height() - splitter->handleWidth() - panel8->minimumHeight());
    if (tooHigh)
        QCOMPARE(panel8->height(), panel8->minimumHeight());
    else
        QCOMPARE(panel7->height(), 100);
}

void TestForm1::destinationLabelShortened()
{
    QTemporaryDir root;
    const QString deep = root.path()
        + QStringLiteral("/first_level_of_the_project_folders/second_level_of_the_project_folders/"
                         "third_level_of_the_project_folders/");
    QVERIFY(QDir().mkpath(deep));
    {
        TVqFormSR store(nullptr);
        store.SaveRegINI(AppSettings::save_chfiles_dir, deep);
    }
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* label = Control<QLabel>(form, "lbCHfiles");
    auto* memoC = Control<TCodeViewer>(form, "memoC");
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    const QFontMetrics metrics(label->font());
    // Wide enough: the whole path. Narrow: shortened with "..." and within memoC's width.
    form->resize(1600, 600);
    QTRY_COMPARE(label->text(), deep + QStringLiteral("*.*"));
    form->resize(720, 600);
    QTRY_VERIFY(metrics.horizontalAdvance(label->text()) <= memoC->width());
    QVERIFY(label->text().contains(QStringLiteral("...")));
    QVERIFY(label->text().endsWith(QStringLiteral("/*.*")));
}

void TestForm1::displayPresets()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* combo = Control<QComboBox>(form, "ComboBox1");
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(4), QStringLiteral("OLED 128x64"));
    combo->setCurrentIndex(4);
    emit combo->activated(4);
    QCOMPARE(Control<QLineEdit>(form, "edMLC")->text(), QStringLiteral("6"));
    QCOMPARE(Control<QLineEdit>(form, "edFLP")->text(), QStringLiteral("2"));
    QCOMPARE(Control<QLineEdit>(form, "edLH")->text(), QStringLiteral("8"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCOMPARE(Control<QLineEdit>(form, "edMLC")->text(), QStringLiteral("6"));
    QCOMPARE(Control<QLineEdit>(form, "edLH")->text(), QStringLiteral("8"));
}

void TestForm1::linkLabelsHoverAndCopy()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    PrepareSecondSample(form);
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    auto* label1 = Control<TVqLinkLabel>(form, "Label1");
    auto* label6 = Control<TVqLinkLabel>(form, "Label6");
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label1, &enter);
    QCOMPARE(label1->text(), QStringLiteral("copy menu_items.c"));
    QVERIFY(label1->font().underline());
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label1, &leave);
    QCOMPARE(label1->text(), QStringLiteral("menu_items.c"));
    QVERIFY(!label1->font().underline());
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCoreApplication::sendEvent(label6, &enter);
    QCOMPARE(label6->text(), QStringLiteral("copy switch() source"));
    QVERIFY(label6->font().underline());

    // The copies take the viewers as they are at the click.
    ClickMiddle(label1);
    QCOMPARE(
        QGuiApplication::clipboard()->text(), Control<TCodeViewer>(form, "memoC")->toPlainText());
    ClickMiddle(Control<TVqLinkLabel>(form, "Label2"));
    QCOMPARE(
        QGuiApplication::clipboard()->text(), Control<TCodeViewer>(form, "memoH")->toPlainText());
    ClickMiddle(label6);
    const QString skeleton = QGuiApplication::clipboard()->text();
    QVERIFY(skeleton.startsWith(QStringLiteral("switch( fun_id ) {\r\n\tcase /* func 00 */")));
    QVERIFY(skeleton.endsWith(QStringLiteral("};\r\n")));

    // Double-click selects the viewer's whole text.
    auto* memoH = Control<TCodeViewer>(form, "memoH");
    QTest::mouseDClick(memoH->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(memoH->textCursor().selectedText().size(), memoH->toPlainText().size());
}

void TestForm1::projectSaveAndOpen()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/my menu.txt");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    const QString text = QStringLiteral("Zegar\n-Ustaw [1]\n-\u0141\u00f3d\u017a [2]");
    memo->setPlainText(text);

    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("SaveDialog1"));
        QCOMPARE(dialog->nameFilters().value(0), QStringLiteral("( VqGen Project *.TXT ) (*.txt)"));
        ChooseInFileDialog(dialog, QString(path).chopped(4)); // the default extension completes it
    });
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton3"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Zegar\r\n-Ustaw [1]\r\n-\xa3\xf3\x64\x9f [2]\r\n"));
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::save_proj_dir), folder.path() + u'/');

    memo->clear();
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("OpenDialog1"));
        ChooseInFileDialog(dialog, path);
    });
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton4"));
    QCOMPARE(EditorLines(form), SplitEditorLines(text));
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::open_proj_dir), folder.path() + u'/');

    // A cancelled dialog changes nothing.
    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton4"));
    QCOMPARE(EditorLines(form), SplitEditorLines(text));
}

void TestForm1::destinationButtonWritesProject()
{
    QTemporaryDir destination;
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1")); // the second sample, not checked
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Directory"));
        QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("Select"));
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        ChooseInFileDialog(dialog, destination.path());
    });
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton5"));
    const QString folder = destination.path() + u'/';
    QCOMPARE(form->EclipsePath(), folder);
    QCOMPARE(TVqFormSR(nullptr).ReadRegINI(AppSettings::save_chfiles_dir), folder);
    // Written at once, but nothing has been generated: the stored files and the sample's own
    // files come, menu_items.c and a missing vq_properties.c do not, and the status says so.
    QVERIFY(!QFile::exists(folder + QStringLiteral("VQ_MENU_LIB/menu_items.c")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("VQ_MENU_LIB/menu_items.h")));
    QVERIFY(QFile::exists(folder + QStringLiteral("VQ_MENU_LIB/vq_menu.c")));
    QVERIFY(QFile::exists(folder + QStringLiteral("VQ_MENU_USER_FILES/change_ip.c")));
    QVERIFY(form->StatusText().startsWith(
        QStringLiteral("Nothing generated yet: press Create files to write menu_items.c")));
    QVERIFY(Control<QLabel>(form, "lbCHfiles")->text().endsWith(QStringLiteral("*.*")));

    // A file that cannot be written ends the run with a message naming it.
    QTemporaryDir broken;
    QFile blocker(broken.path() + QStringLiteral("/VQ_MENU_USER_FILES"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    QString reported;
    ChooseThenRecordMessage(broken.path(), &reported);
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton5"));
    QVERIFY2(reported.contains(QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c")),
        qPrintable(reported));
    // A run that fails writes nothing: the folder holds no part of a project.
    QVERIFY(!QFile::exists(broken.path() + QStringLiteral("/VQ_MENU_DOC/main.c.template.txt")));
    QVERIFY(!QFile::exists(broken.path() + QStringLiteral("/VQ_MENU_LIB/vq_menu.c")));
}

void TestForm1::sampleArchiveExport()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/VQ_MENU_USER_FILES.zip");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* oled = Control<QPushButton>(form, "AdvGlowButton6");
    QCOMPARE(oled->toolTip(), QStringLiteral(" OLED Sample CODE "));
    QCOMPARE(Control<QPushButton>(form, "AdvGlowButton7")->toolTip(),
        QStringLiteral(" LCD Sample CODE "));
    QCOMPARE(Control<QPushButton>(form, "AdvGlowButton9")->toolTip(),
        QStringLiteral("not completed yet"));
    for (int run = 0; run < 2; ++run) { // the second save replaces the first without a question
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("ZipSavedialog"));
            ChooseInFileDialog(dialog, path);
        });
        ClickMiddle(oled);
        const QByteArray written = ReadFile(path);
        QVERIFY(written.startsWith("PK\x03\x04"));
        // The OLED archive: the property editor's template is only in the LCD one.
        QVERIFY(!written.contains("VQ_MENU_USER_FILES/change_prop_template.c"));
    }
    QCOMPARE(
        TVqFormSR(nullptr).ReadRegINI(AppSettings::zip_sample_save_path), folder.path() + u'/');
}

// "LCD" saves the stored LCD archive through the same dialog as "OLED", proposing its own
// file name and remembering its own folder, also when the write fails.
void TestForm1::lcdSampleArchiveExport()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.path() + QStringLiteral("/sample.zip");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* lcd = Control<QPushButton>(form, "AdvGlowButton7");
    QCOMPARE(lcd->toolTip(), QStringLiteral(" LCD Sample CODE "));

    QStringList proposed;
    QStringList openedIn;
    auto save = [&](const QString& target) {
        OnNextModal([&, target](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("ZipSavedialog"));
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            proposed << (nameBox ? nameBox->text() : QString());
            openedIn << dialog->directory().absolutePath();
            ChooseInFileDialog(dialog, target);
        });
        ClickMiddle(lcd);
    };
    WriteFile(path, QByteArray("an older file"));
    // Each save replaces the file without a question; the second dialog opens in the folder
    // the first one remembered. The archive's bytes are checked in tst_projecthelpers.
    for (int run = 0; run < 2; ++run) {
        save(path);
        const QByteArray written = ReadFile(path);
        QVERIFY(written.startsWith("PK\x03\x04"));
        // The LCD archive, not the OLED one: only it holds the property editor's template.
        QVERIFY(written.contains("VQ_MENU_USER_FILES/change_prop_template.c"));
    }
    QCOMPARE(proposed.first(), QStringLiteral("VQ_MENU_USER_FILES_LCD.zip"));
    QCOMPARE(openedIn.last(), QDir(folder.path()).absolutePath());
    QCOMPARE(
        TVqFormSR(nullptr).ReadRegINI(AppSettings::zip_lcd_sample_save_path), folder.path() + u'/');
    // The OLED archive's folder is its own.
    QCOMPARE(
        TVqFormSR(nullptr).ReadRegINI(AppSettings::zip_sample_save_path), QStringLiteral("c:\\"));

#ifndef Q_OS_WIN
    // A file that cannot be written is reported with its path; its folder is remembered.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    // A link to a file in a folder that does not exist: the dialog takes the name as it is and
    // the write cannot create its target, even for root.
    const QString blocked = other.path() + QStringLiteral("/sample.zip");
    QVERIFY(QFile::link(other.path() + QStringLiteral("/no-such-folder/sample.zip"), blocked));
    QString reported;
    ChooseThenRecordMessage(blocked, &reported);
    ClickMiddle(lcd);
    QVERIFY2(reported.contains(QDir::toNativeSeparators(blocked)), qPrintable(reported));
    QCOMPARE(
        TVqFormSR(nullptr).ReadRegINI(AppSettings::zip_lcd_sample_save_path), other.path() + u'/');
#endif
}

void TestForm1::aboutBoxDimsMainWindow()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    TVqStatusBar* status = Control<TVqStatusBar>(form, "StatusBar1");
    qreal opacityWhileUp = 1.0;
    bool modal = false;
    OnNextModal([&](QWidget* about) {
        modal = about == w.frmAboutReg.get() && about->isModal();
        opacityWhileUp = form->windowOpacity();
        QCOMPARE(about->size(), QSize(359, 345));
        // A click on the background picture closes it.
        ClickMiddle(Control<QWidget>(about, "Image1"));
    });
    ClickMiddle(status->Panel(0));
    QVERIFY(modal);
    QVERIFY(qAbs(opacityWhileUp - 100.0 / 255.0) < 0.01);
    QCOMPARE(form->windowOpacity(), 1.0);
    QVERIFY(!w.frmAboutReg->isVisible());
    QVERIFY(w.frmAboutReg->RepaintMessagesHandled() >= 1);
}

void TestForm1::windowsShowTheirCaptions()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Vi ZADA DUV"));
    QCOMPARE(form->minimumSize(), QSize(720, 600)); // the designed minimum
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    auto* pages = Control<QTabWidget>(form, "PageControl1");
    QCOMPARE(pages->tabText(0), QStringLiteral("MENU builder"));
    QCOMPARE(pages->tabText(1), QStringLiteral("AVR C Generator"));
    const QList<QPair<const char*, QString>> captions = {
        { "AdvGlowButton8", QStringLiteral("Test data1") },
        { "AdvGlowButton1", QStringLiteral("Test data2") },
        { "btnClear", QStringLiteral("clear") },
        { "btnCgen", QStringLiteral("Create files") },
        { "AdvGlowButton6", QStringLiteral("OLED") },
        { "AdvGlowButton7", QStringLiteral("LCD") },
    };
    for (const auto& [name, caption] : captions)
        QCOMPARE(Control<QAbstractButton>(form, name)->text(), caption);
    QCOMPARE(Control<QToolButton>(form, "AdvGlowButton2")->text(), QStringLiteral("Visual check"));
    QCOMPARE(Control<QAction>(form, "UseonlyENalphabet1")->text(),
        QStringLiteral("Use only EN alphabet"));
    QCOMPARE(Control<QLabel>(form, "Panel9")->text(), QStringLiteral(" Additional Parameters "));
    // The designed layout: the title bar Panel1 48 high inside the 3-pixel frame margin, the
    // status bar Panel2 27 high, the tree side Panel3 273 wide below a 5-pixel top margin.
    QCOMPARE(Control<QWidget>(form, "Panel1")->height(), 48);
    QCOMPARE(Control<QWidget>(form, "Panel2")->height(), 27);
    QCOMPARE(Control<QWidget>(form, "Panel3")->width(), 273);
    QCOMPARE(Control<QWidget>(form, "Panel3")->mapTo(form, QPoint(0, 0)), QPoint(3, 3 + 48 + 5));
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo")->palette().color(QPalette::Base),
        QColor(255, 255, 244));
    for (const char* hidden : { "Image7", "Image8", "Image9", "Memo1", "Memo2", "Memo1b" })
        QVERIFY2(!Control<QWidget>(form, hidden)->isVisible(), hidden);
    QCOMPARE(w.frmProperties->size(), QSize(852, 411)); // the viewer's designed client area
}

void TestForm1::updatePanelShowsCheck()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    TVqStatusPanel* panel = Control<TVqStatusBar>(form, "StatusBar1")->Panel(1);
    // The check runs once after the splash; with nothing to reach, the panel says so.
    QTRY_VERIFY_WITH_TIMEOUT(form->UpdateCheck()->HasRun() && !panel->PanelText().isEmpty(), 8000);
    QCOMPARE(panel->PanelText(), QStringLiteral("It's current ver. of Vo ZIDO Zazidaruv"));
    QVERIFY(!panel->IsButton());
    QVERIFY(!form->UpdateCheck()->NewVersionAvailable());
    ClickMiddle(panel); // does nothing without a newer version
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
