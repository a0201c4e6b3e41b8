// What "Create files" and the destination folder do to the user's work, in the real window
// offscreen: nothing made or typed is lost without a word, and the status bar says what
// each run wrote.
#include "AppTestSupport.h"
#include "TCodeViewer.h"
#include "TVqStatusBar.h"
#include "menu/MenuText.h"
#include "project/ProjectFolderWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Picks folder in the destination dialog; then, when given, the next modal window after the
// dialog goes to thenModal.
void PickDestination(
    TForm1* form, const QString& folder, const std::function<void(QWidget*)>& thenModal = nullptr)
{
    OnNextModal([folder, thenModal](QWidget* modal) {
        if (thenModal)
            OnNextModal(thenModal, modal);
        ChooseInFileDialog(modal, folder);
    });
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton5"));
}

void CheckAndGenerate(TForm1* form)
{
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(0);
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
}

// Answers the next message box with button; with text, records what it said.
void AnswerBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    OnNextModal([button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

QString ProblemsPanelText(TForm1* form)
{
    return Control<TVqStatusBar>(form, "StatusBar1")->Panel(2)->PanelText();
}

} // namespace

// Takes the files the window asks the desktop to open, instead of starting an editor.
class TOpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls << url; }
};

class TestFeedback : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderPickBeforeGenerationKeepsFiles();
    void folderPickWritesLastRun();
    void createFilesChecksChangedText();
    void createFilesSaysWhatWasWritten();
    void skippedLinkIsWarnedAbout();
    void problemsBelongToTheText_data();
    void problemsBelongToTheText();
    void fileFindingOpensTheFile();
    void createFilesAnsweredNoKeepsViewers();
    void keptFilesShownInNotice();
    void firstStartShowsOneDisplay();
    void savePictureSaysWhereItWent();
    void unreadableSettingsAreReported();

private:
    QTemporaryDir* FStore = nullptr;
    QTemporaryDir* FProject = nullptr;
};

void TestFeedback::init()
{
    FStore = new QTemporaryDir;
    FProject = new QTemporaryDir;
    QVERIFY(FStore->isValid() && FProject->isValid());
    UseStoreFolder(FStore->path());
}

void TestFeedback::cleanup()
{
    UseStoreFolder(QString());
    delete FStore;
    delete FProject;
    FStore = nullptr;
    FProject = nullptr;
}

void TestFeedback::folderPickBeforeGenerationKeepsFiles()
{
    // A project that was generated in an earlier run, with the user's files.
    const QString lib = FProject->filePath(QStringLiteral("VQ_MENU_LIB"));
    QVERIFY(QDir().mkpath(lib));
    const QByteArray big = QByteArray("const TNODE node_0 = { 0 };\r\n").repeated(2000);
    WriteFile(lib + QStringLiteral("/menu_items.c"), big);
    WriteFile(lib + QStringLiteral("/menu_items.h"), "#define MENU_ITEMS 1\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    PickDestination(form, FProject->path());

    QCOMPARE(ReadFile(lib + QStringLiteral("/menu_items.c")), big);
    QCOMPARE(
        ReadFile(lib + QStringLiteral("/menu_items.h")), QByteArray("#define MENU_ITEMS 1\r\n"));
    // No empty vq_properties.c that the writer would keep as the user's from then on.
    QVERIFY(
        !QFile::exists(FProject->filePath(QStringLiteral("VQ_MENU_USER_FILES/vq_properties.c"))));
    QVERIFY(QFile::exists(lib + QStringLiteral("/vq_menu.c")));
    QVERIFY2(form->StatusText().startsWith(
                 QStringLiteral("Nothing generated yet: press Create files to write menu_items.c")),
        qPrintable(form->StatusText()));

    // Once generated, the next write brings menu_items.c up to date.
    ClickMiddle(Control<QCheckBox>(form, "cbxAutoSave"));
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY(ReadFile(lib + QStringLiteral("/menu_items.c")).contains("USTAW"));
}

void TestFeedback::folderPickWritesLastRun()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    CheckAndGenerate(form);
    const QString generated = Control<TCodeViewer>(form, "memoC")->toPlainText();
    QVERIFY(generated.contains(QStringLiteral("USTAW")));
    // "Visual check" empties the viewers; a folder pick still writes the last run's files
    // and says which run they are from.
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(0);
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QVERIFY(Control<TCodeViewer>(form, "memoC")->toPlainText().isEmpty());
    PickDestination(form, FProject->path());
    const QByteArray written
        = ReadFile(FProject->filePath(QStringLiteral("VQ_MENU_LIB/menu_items.c")));
    QCOMPARE(written, WindowTextFileBytes(generated + u'\n'));
    QVERIFY2(form->StatusText().contains(QStringLiteral("menu_items.c from Create files at ")),
        qPrintable(form->StatusText()));
}

void TestFeedback::createFilesChecksChangedText()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    memo->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    // Typed after the check: a new item after the first one.
    QTextCursor cursor(memo->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(cursor);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("-ALARM [2]"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    // The typed item is in the editor and in what was generated.
    QVERIFY2(memo->toPlainText().contains(QStringLiteral("-ALARM [2]")),
        qPrintable(memo->toPlainText()));
    QVERIFY(Control<TCodeViewer>(form, "memoC")->toPlainText().contains(QStringLiteral("ALARM")));
    // One undo step takes the whole run back to what was typed.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(memo->toPlainText().contains(QStringLiteral("[1]\n-ALARM [2]\n-BACK")),
        qPrintable(memo->toPlainText()));
}

void TestFeedback::createFilesSaysWhatWasWritten()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    CheckAndGenerate(form);
    QCOMPARE(form->StatusText(),
        QStringLiteral("Files created, nothing written to disk: tick Auto save or choose the "
                       "destination folder to write the project"));
    ClickMiddle(Control<QCheckBox>(form, "cbxAutoSave"));
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QCOMPARE(form->StatusText(),
        QStringLiteral("Files created, nothing written to disk: choose the destination folder "
                       "to write the project"));
    PickDestination(form, FProject->path());
    const QString where = QDir::toNativeSeparators(FProject->path() + u'/');
    QVERIFY2(form->StatusText().startsWith(QStringLiteral("Project written to %1: ").arg(where)),
        qPrintable(form->StatusText()));
    // A new folder: every file is written, none replaced.
    QVERIFY2(form->StatusText().contains(QStringLiteral(" files written, 0 kept;")),
        qPrintable(form->StatusText()));
    // The user edits a starter file; the next run keeps it and says so.
    WriteFile(
        FProject->filePath(QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c")), "/* mine */\r\n");
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY2(form->StatusText().contains(QStringLiteral("kept (kept: ")),
        qPrintable(form->StatusText()));
    QVERIFY(form->StatusText().contains(QStringLiteral("vq_menu_exe.c")));
    QCOMPARE(ReadFile(FProject->filePath(QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"))),
        QByteArray("/* mine */\r\n"));
    // The status panel shows it (shortened to fit), the whole text is its tooltip.
    QVERIFY(!Control<QWidget>(form, "StatusBar1Panel3")->toolTip().isEmpty());
}

void TestFeedback::skippedLinkIsWarnedAbout()
{
#ifdef Q_OS_UNIX
    // The user's display source is a link to a file elsewhere: the writer leaves it alone
    // (writing through it would change a file outside the project) and the window says so.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("display.c"));
    WriteFile(target, "/* shared */\r\n");
    const QString user = FProject->filePath(QStringLiteral("VQ_MENU_USER_FILES"));
    QVERIFY(QDir().mkpath(user));
    QVERIFY(QFile::link(target, user + QStringLiteral("/vq_menu_display.c")));
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    CheckAndGenerate(form);
    QString warned;
    PickDestination(form, FProject->path(), [&warned](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        warned = box->text();
        box->accept();
    });
    QTRY_VERIFY(!warned.isEmpty());
    QVERIFY2(warned.contains(QStringLiteral("symbolic link")), qPrintable(warned));
    QVERIFY2(form->StatusText().contains(QStringLiteral(". Warning: Skipped \"")),
        qPrintable(form->StatusText()));
    QVERIFY(
        form->StatusText().contains(QStringLiteral("vq_menu_display.c\": it is a symbolic link.")));
    QCOMPARE(ReadFile(target), QByteArray("/* shared */\r\n"));
    QVERIFY(QFile::exists(FProject->filePath(QStringLiteral("VQ_MENU_LIB/menu_items.c"))));
#else
    QSKIP("Links are made here with the POSIX call behind QFile::link");
#endif
}

void TestFeedback::problemsBelongToTheText_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("undo") << "undo";
    QTest::newRow("clear") << "clear";
    QTest::newRow("open") << "open";
    QTest::newRow("sample") << "sample";
}

void TestFeedback::problemsBelongToTheText()
{
    QFETCH(QString, action);
    const QString other = FProject->filePath(QStringLiteral("other.txt"));
    WriteFile(other, "OTHER\r\n-ITEM [2]\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    auto* problems = Control<QTreeWidget>(form, "lvProblems");
    // "--D" is two levels below "C": Visual check puts it under "-B", onto listing line 3
    // (A, -B, --D, ...), and the warning points there.
    const QString typed = QStringLiteral("A\n-B\nC\n--D");
    memo->setPlainText(typed);
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QVERIFY(!problems->isHidden());
    QCOMPARE(problems->topLevelItemCount(), 1);
    QCOMPARE(problems->topLevelItem(0)->text(1), QStringLiteral("3"));
    problems->itemClicked(problems->topLevelItem(0), 2);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("--D"));
    QVERIFY(ProblemsPanelText(form).startsWith(QStringLiteral("0 errors, 1 warning")));

    if (action == QLatin1String("undo")) {
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo->toPlainText(), typed);
    } else if (action == QLatin1String("clear")) {
        ClickMiddle(Control<QPushButton>(form, "btnClear"));
    } else if (action == QLatin1String("open")) {
        // The text was set, not typed: nothing unsaved, no question.
        QVERIFY(form->OpenMenuFile(other));
    } else {
        ClickMiddle(Control<QPushButton>(form, "AdvGlowButton8"));
    }
    // The list, its count and the size belong to the checked text, not to this one.
    QVERIFY(problems->isHidden());
    QCOMPARE(problems->topLevelItemCount(), 0);
    QCOMPARE(ProblemsPanelText(form), QString());
    QCOMPARE(Control<QLabel>(form, "lbSize")->text(), QString());

    if (action == QLatin1String("undo")) {
        // Redo brings back the checked text, and its problems with it.
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!problems->isHidden());
        QCOMPARE(problems->topLevelItemCount(), 1);
        QCOMPARE(problems->topLevelItem(0)->text(1), QStringLiteral("3"));
    }
}

void TestFeedback::fileFindingOpensTheFile()
{
    TOpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-ALARM [2]"));
    CheckAndGenerate(form);
    PickDestination(form, FProject->path());
    // The user's callback file handles a callback the menu no longer has.
    const QString callbacks
        = FProject->filePath(QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"));
    WriteFile(callbacks, "switch (fun_id) {\r\ncase id_old_3_F: break;\r\n}\r\n");
    ClickMiddle(Control<QCheckBox>(form, "cbxAutoSave"));
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));

    auto* problems = Control<QTreeWidget>(form, "lvProblems");
    QTreeWidgetItem* about = nullptr;
    for (int i = 0; i < problems->topLevelItemCount() && !about; ++i) {
        if (problems->topLevelItem(i)->text(2).contains(QStringLiteral("vq_menu_exe.c")))
            about = problems->topLevelItem(i);
    }
    QVERIFY(about);
    problems->itemClicked(about, 2);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened.urls.size(), 1);
    QCOMPARE(QFileInfo(opened.urls.constFirst().toLocalFile()).canonicalFilePath(),
        QFileInfo(callbacks).canonicalFilePath());
}

void TestFeedback::createFilesAnsweredNoKeepsViewers()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    memo->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    CheckAndGenerate(form);
    const QString source = Control<TCodeViewer>(form, "memoC")->toPlainText();
    const QString header = Control<TCodeViewer>(form, "memoH")->toPlainText();
    QVERIFY(source.contains(QStringLiteral("USTAW")));

    // Typed after the run: an item whose C name starts with a digit, an error. "Create
    // files" checks the text first, then asks; "No" leaves the last run's output in view.
    memo->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]\n1 WIRE [2]"));
    QString asked;
    AnswerBox(QMessageBox::No, &asked);
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    QVERIFY2(asked.contains(QStringLiteral("Create the files anyway?")), qPrintable(asked));
    QCOMPARE(Control<TCodeViewer>(form, "memoC")->toPlainText(), source);
    QCOMPARE(Control<TCodeViewer>(form, "memoH")->toPlainText(), header);
}

void TestFeedback::keptFilesShownInNotice()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    CheckAndGenerate(form);
    PickDestination(form, FProject->path());
    // A first write keeps nothing: no notice.
    QCOMPARE(form->WriteNoticeText(), QString());

    WriteFile(FProject->filePath(QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c")),
        "/* mine */\r\n");
    ClickMiddle(Control<QCheckBox>(form, "cbxAutoSave"));
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    // The notice shows the whole summary, kept files by name, not only the status tooltip.
    QCOMPARE(form->WriteNoticeText(), form->StatusText());
    QVERIFY2(form->WriteNoticeText().contains(QStringLiteral("vq_menu_display.c")),
        qPrintable(form->WriteNoticeText()));
    QVERIFY(!Control<QWidget>(form, "WriteNotice")->isHidden());

    // The status panel shortens the same text at a word, never inside one.
    const QString full = form->StatusText();
    const QString shown = Control<QLabel>(form, "StatusBar1Panel3")->text();
    QVERIFY(!shown.isEmpty());
    if (shown != full) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        const QString kept = shown.chopped(1);
        QVERIFY2(full.startsWith(kept), qPrintable(shown));
        QVERIFY2(
            full.at(kept.size()).isSpace() || full.at(kept.size()).isPunct(), qPrintable(shown));
    }

    // Closed by the user, it stays closed until the next write.
    ClickMiddle(Control<QToolButton>(form, "btnWriteNoticeClose"));
    QVERIFY(Control<QWidget>(form, "WriteNotice")->isHidden());
    QCOMPARE(form->WriteNoticeText(), QString());
}

void TestFeedback::firstStartShowsOneDisplay()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    // The first start's fields are those of a 2x16 LCD; the checks speak of a 16-column
    // display, and the simulator shows that display too.
    auto* display = Control<QComboBox>(form, "cbxSimDisplay");
    QCOMPARE(display->currentText(), QStringLiteral("LCD 2x16"));
    Control<QPlainTextEdit>(form, "Memo")
        ->setPlainText(QStringLiteral("ZEGAR\n-A TITLE MUCH TOO LONG FOR IT"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    QVERIFY2(form->Findings().size() == 1
            && form->Findings().constFirst().message.contains(QStringLiteral("16-column")),
        qPrintable(form->Findings().value(0).message));
    QVERIFY2(Control<QLabel>(form, "lbSimStatus")->text().contains(QStringLiteral("LCD 2x16")),
        qPrintable(Control<QLabel>(form, "lbSimStatus")->text()));

    // Fields typed by hand as an OLED's: the simulator follows them.
    const QStringList oled { QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("8") };
    const char* const names[] = { "edMLC", "edFLP", "edLH" };
    for (int i = 0; i < 3; ++i) {
        auto* edit = Control<QLineEdit>(form, names[i]);
        edit->setText(oled.at(i));
        emit edit->editingFinished();
    }
    QCOMPARE(display->currentText(), QStringLiteral("OLED 128x64"));
    QVERIFY2(Control<QLabel>(form, "lbSimStatus")->text().contains(QStringLiteral("OLED")),
        qPrintable(Control<QLabel>(form, "lbSimStatus")->text()));
}

void TestFeedback::savePictureSaysWhereItWent()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QPlainTextEdit>(form, "Memo")->setPlainText(QStringLiteral("ZEGAR\n-USTAW [1]"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
    const QString path = FProject->filePath(QStringLiteral("board.png"));
    OnNextModal([path](QWidget* modal) { ChooseInFileDialog(modal, path); });
    ClickMiddle(Control<QPushButton>(form, "btnSimSavePicture"));
    QTRY_VERIFY(QFile::exists(path));
    QVERIFY(!QImage(path).isNull());
    QCOMPARE(Control<QLabel>(form, "lbSimStatus")->text(),
        QStringLiteral("Picture saved to %1.").arg(QDir::toNativeSeparators(path)));
}

void TestFeedback::unreadableSettingsAreReported()
{
    // A settings file far over the size a settings file may have is not read: the window
    // starts with the defaults and says so where it is seen.
    const QString settings = FStore->filePath(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(".vqs"));
    WriteFile(settings, QByteArray(2 * 1024 * 1024, ' '));
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    QVERIFY2(form->WriteNoticeText().contains(QStringLiteral("the defaults are used")),
        qPrintable(form->WriteNoticeText()));
    QCOMPARE(Control<QLineEdit>(form, "edMMN")->text(), QStringLiteral("MENU"));
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
