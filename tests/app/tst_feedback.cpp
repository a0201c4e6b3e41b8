// What "Create files" and the destination folder do to the user's work, in the real window
// offscreen: nothing made or typed is lost without a word, and the status bar says what
// each run wrote.
#include "AppTestSupport.h"
#include "TCodeViewer.h"
#include "menu/MenuText.h"
#include "project/ProjectFolderWriter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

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

} // namespace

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
    QVERIFY(form->StatusText().contains(QStringLiteral(" files replaced, 0 kept;")));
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

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
