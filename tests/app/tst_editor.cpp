// The menu text as a document in the real window, offscreen, driven by key presses, clicks
// and drops: no replacement loses the user's text for good (Ctrl+Z brings it back), unsaved
// text is never dropped without the question, the title names the file and its state, the
// shortcuts, dropped files and the recent files open and save menus, a save writes the menu
// in the encoding its file came in, and a character Windows-1250 cannot hold is asked about.
#include "AppTestSupport.h"
#include "menu/MenuText.h"
#include "project/SampleMenus.h"
#include "project/TextEncoding.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

const QString kTyped = QStringLiteral("zegar\n-ustaw [1]");

QPlainTextEdit* Editor(QWidget* form)
{
    return Control<QPlainTextEdit>(form, "Memo");
}

// Types text into the editor key by key, as the user does.
void Type(QWidget* form, const QString& text)
{
    QPlainTextEdit* memo = Editor(form);
    memo->setFocus();
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::keyClicks(memo, QString(c));
    }
}

// Picks path in the next file dialog (the next one after the modal window after).
void ChooseFile(const QString& path, const char* dialogName, QWidget* after = nullptr)
{
    OnNextModal(
        [path, dialogName](QWidget* modal) {
            QCOMPARE(modal->objectName(), QString::fromLatin1(dialogName));
            ChooseInFileDialog(modal, path);
        },
        after);
}

// Answers the next question box with the given button and records its text; with a file
// (and its dialog's name), picks that file in the file dialog that follows the answer.
void Answer(QMessageBox::StandardButton button, QString* asked = nullptr,
    const QString& thenFile = QString(), const char* thenDialog = nullptr)
{
    OnNextModal([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        if (asked)
            *asked = box->text();
        if (thenDialog)
            ChooseFile(thenFile, thenDialog, box);
        box->button(button)->click();
    });
}

void DropFile(QWidget* form, const QString& path)
{
    QWidget* viewport = Editor(form)->viewport();
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    const QPointF at = viewport->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
}

// Types text at the end of the editor character by character, as a keyboard (or an input
// method) of any script does: one key event that carries the character.
void TypeAtEnd(QWidget* form, const QString& text)
{
    QPlainTextEdit* memo = Editor(form);
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString one = text.mid(i, length);
        if (one == QLatin1String("\n"))
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, one, Qt::NoModifier);
        i += length - 1;
    }
}

// The bytes of a literal, zero bytes included.
template <std::size_t N> QByteArray Bytes(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

// UTF-16 LE turned into UTF-16 BE, and back.
QByteArray SwapPairs(QByteArray bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// While it lives, every dialog that comes up is noted and closed at once: for steps that must
// ask nothing, so that a question where none belongs fails the test instead of blocking it.
class TNoDialogs : public QObject
{
public:
    TNoDialogs() { qApp->installEventFilter(this); }
    ~TNoDialogs() override { qApp->removeEventFilter(this); }
    QStringList Shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            Shown << (box ? box->text() : dialog->objectName());
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

// Makes form the active window, as after the user comes back from a dialog: the window's
// shortcuts only work then. On a busy machine the dialog's window may still be active for a
// while after it closed, so this waits until the application says so.
void ActivateWindow(QWidget* form)
{
    QTRY_VERIFY(!QApplication::activeModalWidget());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTRY_COMPARE(QApplication::activeWindow(), form);
    QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());
}

// Presses a window shortcut (Ctrl+O, Ctrl+S, Ctrl+Shift+S) in the editor, as the user does
// in the active window.
void PressShortcut(QWidget* form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ActivateWindow(form);
    QTest::keyClick(Editor(form), key, modifiers);
}

} // namespace

class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replacementIsOneUndoStep_data();
    void replacementIsOneUndoStep();
    void unsavedTextIsAskedAbout_data();
    void unsavedTextIsAskedAbout();
    void nothingToLoseAsksNothing_data();
    void nothingToLoseAsksNothing();
    void markedTextIsAskedAboutOnClose_data();
    void markedTextIsAskedAboutOnClose();
    void titleNamesFileAndMark();
    void saveShortcuts();
    void droppedFileOpens();
    void recentFilesOffered();
    void recentFilesKeepEight();
    void savesInTheEncodingItCameIn_data();
    void savesInTheEncodingItCameIn();
    void unwritableCharacterAsks_data();
    void unwritableCharacterAsks();

private:
    QTemporaryDir* FStore = nullptr;
    QTemporaryDir* FFiles = nullptr;
};

void TestEditor::init()
{
    FStore = new QTemporaryDir;
    FFiles = new QTemporaryDir;
    QVERIFY(FStore->isValid() && FFiles->isValid());
    UseStoreFolder(FStore->path());
}

void TestEditor::cleanup()
{
    UseStoreFolder(QString());
    delete FStore;
    delete FFiles;
    FStore = nullptr;
    FFiles = nullptr;
}

void TestEditor::replacementIsOneUndoStep_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::newRow("Visual check") << "AdvGlowButton2";
    QTest::newRow("Test data1") << "AdvGlowButton8";
    QTest::newRow("Test data2") << "AdvGlowButton1";
    QTest::newRow("clear") << "btnClear";
    QTest::newRow("open") << "open";
    QTest::newRow("drop") << "drop";
}

void TestEditor::replacementIsOneUndoStep()
{
    QFETCH(QString, replacement);
    const QString menuFile = FFiles->filePath(QStringLiteral("other.txt"));
    WriteFile(menuFile, "OTHER\r\n-ITEM [2]\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ActivateWindow(form);
    Type(form, kTyped);
    QCOMPARE(Editor(form)->toPlainText(), kTyped);

    // The samples and opening ask first: the text is the user's; they go on without saving.
    if (replacement == QLatin1String("open")) {
        Answer(QMessageBox::Discard, nullptr, menuFile, "OpenDialog1");
        PressShortcut(form, Qt::Key_O, Qt::ControlModifier);
    } else if (replacement == QLatin1String("drop")) {
        Answer(QMessageBox::Discard);
        DropFile(form, menuFile);
        QTRY_COMPARE(Editor(form)->toPlainText(), QStringLiteral("OTHER\n-ITEM [2]\n"));
    } else {
        if (replacement.startsWith(QLatin1String("AdvGlowButton"))
            && replacement != QLatin1String("AdvGlowButton2"))
            Answer(QMessageBox::Discard);
        QWidget* button = Control<QWidget>(form, qPrintable(replacement));
        ClickMiddle(button);
    }
    QTRY_VERIFY(Editor(form)->toPlainText() != kTyped);

    // Ctrl+Z brings back what the user typed, and the history before it is still there.
    QTest::keyClick(Editor(form), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Editor(form)->toPlainText(), kTyped);
    QVERIFY(Editor(form)->document()->isUndoAvailable());
    QTest::keyClick(Editor(form), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Editor(form)->toPlainText() != kTyped);
    QVERIFY(kTyped.startsWith(Editor(form)->toPlainText().left(3)));
    // And Ctrl+Y (redo) goes forward again.
    QTest::keyClick(Editor(form), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Editor(form)->toPlainText(), kTyped);
}

void TestEditor::unsavedTextIsAskedAbout_data()
{
    QTest::addColumn<QString>("action"); // close, open, sample
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("hasFile"); // the typed text belongs to an opened file
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    const int save = QMessageBox::Save;
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("close, cancel") << "close" << cancel << false << false << false;
    QTest::newRow("close, discard") << "close" << discard << false << true << false;
    QTest::newRow("close, save as") << "close" << save << false << true << true;
    QTest::newRow("close, save to file") << "close" << save << true << true << true;
    QTest::newRow("open, cancel") << "open" << cancel << true << false << false;
    QTest::newRow("open, save to file") << "open" << save << true << true << true;
    QTest::newRow("sample, cancel") << "sample" << cancel << false << false << false;
    QTest::newRow("sample, discard") << "sample" << discard << true << true << false;
    QTest::newRow("sample, save as") << "sample" << save << false << true << true;
}

void TestEditor::unsavedTextIsAskedAbout()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    QFETCH(bool, hasFile);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    const QString ownFile = FFiles->filePath(QStringLiteral("mine.txt"));
    const QString newFile = FFiles->filePath(QStringLiteral("new.txt"));
    const QString otherFile = FFiles->filePath(QStringLiteral("other.txt"));
    WriteFile(ownFile, "ZEGAR\r\n");
    WriteFile(otherFile, "OTHER\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ActivateWindow(form);
    if (hasFile) {
        QVERIFY(form->OpenMenuFile(ownFile));
        Editor(form)->moveCursor(QTextCursor::End);
    }
    Type(form, QStringLiteral("\n-NEW [2]"));
    const QString typed = Editor(form)->toPlainText();
    QVERIFY(form->IsMenuModified());

    QString asked;
    if (answer == QMessageBox::Save && !hasFile)
        Answer(QMessageBox::Save, &asked, newFile, "SaveDialog1");
    else
        Answer(QMessageBox::StandardButton(answer), &asked);
    if (action == QLatin1String("close"))
        QCOMPARE(form->close(), goesOn);
    else if (action == QLatin1String("open"))
        QVERIFY(form->OpenMenuFile(otherFile) == goesOn);
    else
        ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
    QCOMPARE(asked, QStringLiteral("Save changes to the menu?"));

    if (action == QLatin1String("close"))
        QCOMPARE(form->isVisible(), !goesOn);
    else if (goesOn)
        QVERIFY(Editor(form)->toPlainText() != typed);
    if (!goesOn)
        QCOMPARE(Editor(form)->toPlainText(), typed);
    const QString savedTo = hasFile ? ownFile : newFile;
    const QByteArray expected = typed.toLatin1().replace("\n", "\r\n") + "\r\n";
    if (saved)
        QCOMPARE(ReadFile(savedTo), expected);
    else
        QVERIFY(ReadFile(savedTo) != expected);
}

void TestEditor::nothingToLoseAsksNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("fresh start") << "";
    QTest::newRow("untouched sample") << "sample";
    QTest::newRow("sample, Visual check") << "sample+check";
    QTest::newRow("opened file, Visual check") << "file+check";
    QTest::newRow("saved after typing") << "typed+saved";
}

void TestEditor::nothingToLoseAsksNothing()
{
    QFETCH(QString, before);
    const QString file = FFiles->filePath(QStringLiteral("m.txt"));
    WriteFile(file, "zegar\r\n-ustaw [1]\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ActivateWindow(form);
    if (before.startsWith(QLatin1String("sample")))
        ClickMiddle(Control<QPushButton>(form, "AdvGlowButton8"));
    if (before.startsWith(QLatin1String("file")))
        QVERIFY(form->OpenMenuFile(file));
    if (before.endsWith(QLatin1String("check")))
        ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    if (before.startsWith(QLatin1String("typed"))) {
        Type(form, kTyped);
        ChooseFile(file, "SaveDialog1");
        PressShortcut(form, Qt::Key_S, Qt::ControlModifier);
    }
    QVERIFY2(!form->IsMenuModified(), qPrintable(Editor(form)->toPlainText()));
    QVERIFY2(!form->windowTitle().contains(u'*'), qPrintable(form->windowTitle()));
    // No question comes up: the window closes at once. A question that does come up is
    // recorded and cancelled, so the test fails instead of blocking in close().
    QString asked;
    QTimer guard;
    guard.setInterval(10);
    connect(&guard, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->reject();
        }
    });
    guard.start();
    QVERIFY2(form->close(), qPrintable(asked));
    QVERIFY2(asked.isEmpty(), qPrintable(asked));
    QVERIFY(!form->isVisible());
}

void TestEditor::markedTextIsAskedAboutOnClose_data()
{
    QTest::addColumn<QString>("before");
    // Typed text cleared: Ctrl+Z would bring it back, closing would lose it.
    QTest::newRow("typed, then cleared") << "typed+clear";
    // An opened file with Polish letters, checked with "Use only EN alphabet": the letters
    // were replaced, so the text is no longer the file's.
    QTest::newRow("opened file, EN-only check") << "file+en";
}

void TestEditor::markedTextIsAskedAboutOnClose()
{
    QFETCH(QString, before);
    const QString file = FFiles->filePath(QStringLiteral("m.txt"));
    WriteFile(file, "zegar \xbf\xf3\xb3ty\r\n-ustaw [1]\r\n"); // "żółty" in Windows-1250
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ActivateWindow(form);
    if (before == QLatin1String("typed+clear")) {
        Type(form, kTyped);
        ClickMiddle(Control<QPushButton>(form, "btnClear"));
        QVERIFY(Editor(form)->toPlainText().isEmpty());
    } else {
        QVERIFY(form->OpenMenuFile(file));
        QVERIFY(!form->IsMenuModified());
        Control<QAction>(form, "UseonlyENalphabet1")->setChecked(true);
        ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
        QVERIFY2(Editor(form)->toPlainText().startsWith(QStringLiteral("ZEGAR ZOLTY")),
            qPrintable(Editor(form)->toPlainText()));
    }
    QVERIFY2(form->windowTitle().contains(u'*'), qPrintable(form->windowTitle()));
    QString asked;
    Answer(QMessageBox::Cancel, &asked);
    QVERIFY(!form->close());
    QCOMPARE(asked, QStringLiteral("Save changes to the menu?"));
    QVERIFY(form->isVisible());
    QCOMPARE(ReadFile(file), QByteArray("zegar \xbf\xf3\xb3ty\r\n-ustaw [1]\r\n"));
}

void TestEditor::titleNamesFileAndMark()
{
    const QString file = FFiles->filePath(QStringLiteral("clock menu.txt"));
    WriteFile(file, "ZEGAR\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ActivateWindow(form);
    auto* label3 = Control<QLabel>(form, "Label3");
    QCOMPARE(form->windowTitle(), QStringLiteral("Vi ZADA DUV"));
    Type(form, QStringLiteral("X"));
    QCOMPARE(form->windowTitle(), QStringLiteral("untitled* - Vi ZADA DUV"));
    Answer(QMessageBox::Discard);
    DropFile(form, file);
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("clock menu.txt - Vi ZADA DUV"));
    QCOMPARE(label3->text(), QStringLiteral("clock menu.txt"));
    QCOMPARE(form->MenuFileName(), QDir::toNativeSeparators(file));
    Editor(form)->moveCursor(QTextCursor::End);
    Type(form, QStringLiteral("\n-SET [2]"));
    QCOMPARE(form->windowTitle(), QStringLiteral("clock menu.txt* - Vi ZADA DUV"));
    QCOMPARE(label3->text(), QStringLiteral("clock menu.txt*"));
    // Undo back to the saved text: no mark.
    for (int i = 0; i < 20 && form->IsMenuModified(); ++i)
        QTest::keyClick(Editor(form), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->windowTitle(), QStringLiteral("clock menu.txt - Vi ZADA DUV"));
    // A sample has no file.
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Vi ZADA DUV"));
}

void TestEditor::saveShortcuts()
{
    const QString file = FFiles->filePath(QStringLiteral("a.txt"));
    const QString copy = FFiles->filePath(QStringLiteral("b.txt"));
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ActivateWindow(form);
    Type(form, kTyped);
    // Ctrl+S without a file asks for a name.
    ChooseFile(file, "SaveDialog1");
    PressShortcut(form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadFile(file), QByteArray("zegar\r\n-ustaw [1]\r\n"));
    QVERIFY(!form->IsMenuModified());
    ActivateWindow(form); // back from the dialog
    // With a file: straight into it, no dialog (a dialog would be rejected by the watchdog
    // only after 10 s and the file would stay as it was).
    Type(form, QStringLiteral("X"));
    PressShortcut(form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(ReadFile(file).endsWith("X\r\n"));
    QVERIFY(!form->IsMenuModified());
    // Ctrl+Shift+S always asks, and the new name becomes the menu's file.
    ChooseFile(copy, "SaveDialog1");
    PressShortcut(form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ReadFile(copy), ReadFile(file));
    QCOMPARE(form->MenuFileName(), QDir::toNativeSeparators(copy));
    ActivateWindow(form);
    // Ctrl+O opens.
    WriteFile(file, "OPENED\r\n");
    ChooseFile(file, "OpenDialog1");
    PressShortcut(form, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Editor(form)->toPlainText(), QStringLiteral("OPENED\n"));
}

void TestEditor::droppedFileOpens()
{
    const QString file = FFiles->filePath(QStringLiteral("dropped.txt"));
    WriteFile(file,
        "\xef\xbb\xbfMENU \xc5\x81\xc3\x93"
        "D\xc5\xb9\r\n");
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    DropFile(form, file);
    QTRY_COMPARE(Editor(form)->toPlainText(), QStringLiteral("MENU \u0141\u00d3D\u0179\n"));
    QCOMPARE(form->MenuFileName(), QDir::toNativeSeparators(file));
    // Plain text dragged over the editor is still the editor's own business.
    QMimeData text;
    text.setText(QStringLiteral("-ITEM"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(Editor(form)->viewport(), &enter);
    QVERIFY(enter.isAccepted()); // accepted by the editor itself, as text
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Editor(form)->viewport(), &drop);
    QVERIFY(Editor(form)->toPlainText().contains(QStringLiteral("-ITEM")));
    QCOMPARE(form->MenuFileName(), QDir::toNativeSeparators(file));
}

void TestEditor::recentFilesOffered()
{
    const QString first = FFiles->filePath(QStringLiteral("first.txt"));
    const QString second = FFiles->filePath(QStringLiteral("second.txt"));
    WriteFile(first, "FIRST\r\n");
    WriteFile(second, "SECOND\r\n");
    {
        TZelmoraWindows w = StartWindows(true);
        QVERIFY(w.Form1->OpenMenuFile(first));
        QVERIFY(w.Form1->OpenMenuFile(second));
        QVERIFY(w.Form1->OpenMenuFile(first));
    }
    // The next run offers them, newest first, each once, on the open button's drop-down.
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->RecentFiles(),
        QStringList({ QDir::toNativeSeparators(first), QDir::toNativeSeparators(second) }));
    QMenu* menu = Control<QToolButton>(form, "AdvGlowButton4")->menu();
    QVERIFY(menu);
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QVERIFY(actions[0]->text().startsWith(QStringLiteral("&1 first.txt")));
    QVERIFY(actions[1]->text().startsWith(QStringLiteral("&2 second.txt")));
    actions[1]->trigger();
    QCOMPARE(Editor(form)->toPlainText(), QStringLiteral("SECOND\n"));

    // A file that has gone is reported and no longer offered.
    QVERIFY(QFile::remove(first));
    QString reported;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        reported = box ? box->text() : QString();
        static_cast<QDialog*>(modal)->accept();
    });
    emit menu->aboutToShow();
    menu->actions().value(1)->trigger();
    QVERIFY2(reported.contains(QStringLiteral("first.txt")), qPrintable(reported));
    QCOMPARE(Editor(form)->toPlainText(), QStringLiteral("SECOND\n"));
    QCOMPARE(form->RecentFiles(), QStringList { QDir::toNativeSeparators(second) });
}

// Nine files opened: the eight newest are offered, newest first, in this run and the next.
void TestEditor::recentFilesKeepEight()
{
    QStringList files;
    for (int i = 1; i <= 9; ++i) {
        files.prepend(QDir::toNativeSeparators(FFiles->filePath(QStringLiteral("m%1.txt").arg(i))));
        WriteFile(QDir::fromNativeSeparators(files.first()), "A\r\n");
    }
    const QStringList newest = files.mid(0, 8);
    {
        TZelmoraWindows w = StartWindows(true);
        for (qsizetype i = files.size() - 1; i >= 0; --i)
            QVERIFY(w.Form1->OpenMenuFile(QDir::fromNativeSeparators(files.at(i))));
        QCOMPARE(w.Form1->RecentFiles(), newest);
    }
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    QCOMPARE(form->RecentFiles(), newest);
    QMenu* menu = Control<QToolButton>(form, "AdvGlowButton4")->menu();
    QVERIFY(menu);
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 8);
    QVERIFY(actions.first()->text().startsWith(QStringLiteral("&1 m9.txt")));
    QVERIFY(actions.last()->text().startsWith(QStringLiteral("&8 m2.txt")));

    // Opening one of them again moves it to the front and drops none.
    QVERIFY(form->OpenMenuFile(QDir::fromNativeSeparators(newest.last())));
    QCOMPARE(form->RecentFiles(), QStringList { newest.last() } + newest.mid(0, 7));
}

void TestEditor::savesInTheEncodingItCameIn_data()
{
    QTest::addColumn<QString>("how"); // open, drop
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown"); // as the editor shows the file
    QTest::addColumn<QByteArray>("added"); // "-NEW [2]" and CR LF, as the file's encoding has it

    const QString polish = QString::fromUtf8("ŻÓŁTY\n-źdźbło [1]\n");
    const QString cyrillic = QString::fromUtf8("МЕНЮ 😀\n-ПУНКТ [1]\n");
    const QByteArray polishUtf8(
        "\xC5\xBB\xC3\x93\xC5\x81TY\r\n-\xC5\xBA\x64\xC5\xBA\x62\xC5\x82o [1]\r\n");
    const QByteArray cyrillicUtf8("\xD0\x9C\xD0\x95\xD0\x9D\xD0\xAE \xF0\x9F\x98\x80\r\n"
                                  "-\xD0\x9F\xD0\xA3\xD0\x9D\xD0\x9A\xD0\xA2 [1]\r\n");
    const QByteArray cyrillicUtf16Le = Bytes("\xFF\xFE\x1C\x04\x15\x04\x1D\x04\x2E\x04 \0"
                                             "\x3D\xD8\x00\xDE\r\0\n\0"
                                             "-\0\x1F\x04\x23\x04\x1D\x04\x1A\x04\x22\x04 \0"
                                             "[\0"
                                             "1\0]\0\r\0\n\0");
    const QByteArray addedUtf16Le = Bytes("-\0N\0E\0W\0 \0[\0"
                                          "2\0]\0\r\0\n\0");

    QTest::newRow("UTF-8 without BOM, dropped")
        << "drop" << polishUtf8 << polish << QByteArray("-NEW [2]\r\n");
    QTest::newRow("UTF-8 without BOM, opened")
        << "open" << polishUtf8 << polish << QByteArray("-NEW [2]\r\n");
    QTest::newRow("UTF-8 with BOM, Cyrillic and an emoji")
        << "open" << QByteArray("\xEF\xBB\xBF") + cyrillicUtf8 << cyrillic
        << QByteArray("-NEW [2]\r\n");
    QTest::newRow("UTF-16 LE") << "open" << cyrillicUtf16Le << cyrillic << addedUtf16Le;
    QTest::newRow("UTF-16 BE") << "drop" << SwapPairs(cyrillicUtf16Le) << cyrillic
                               << SwapPairs(addedUtf16Le);
    QTest::newRow("Windows-1250") << "open"
                                  << QByteArray("\xAF\xD3\xA3TY\r\n-\x9F\x64\x9F\x62\xB3o [1]\r\n")
                                  << polish << QByteArray("-NEW [2]\r\n");
}

void TestEditor::savesInTheEncodingItCameIn()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QByteArray, added);
    const QString file = FFiles->filePath(QStringLiteral("menu.txt"));
    WriteFile(file, bytes);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    if (how == QLatin1String("drop"))
        DropFile(form, file);
    else
        QVERIFY(form->OpenMenuFile(file));
    QTRY_COMPARE(Editor(form)->toPlainText(), shown);

    // Edited and saved with Ctrl+S: no question, the file's own encoding, its mark kept.
    TypeAtEnd(form, QStringLiteral("-NEW [2]\n"));
    QCOMPARE(Editor(form)->toPlainText(), shown + QStringLiteral("-NEW [2]\n"));
    TNoDialogs noDialogs;
    PressShortcut(form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(noDialogs.Shown, QStringList());
    QVERIFY(!form->IsMenuModified());
    QCOMPARE(ReadFile(file), bytes + added);
}

void TestEditor::unwritableCharacterAsks_data()
{
    QTest::addColumn<bool>("newMenu"); // else a Windows-1250 file is open
    QTest::addColumn<int>("answer");
    QTest::newRow("Windows-1250 file, save as UTF-8") << false << int(QMessageBox::Yes);
    QTest::newRow("Windows-1250 file, cancel") << false << int(QMessageBox::Cancel);
    QTest::newRow("new menu, save as UTF-8") << true << int(QMessageBox::Yes);
    QTest::newRow("new menu, cancel") << true << int(QMessageBox::Cancel);
}

void TestEditor::unwritableCharacterAsks()
{
    QFETCH(bool, newMenu);
    QFETCH(int, answer);
    const QString file = FFiles->filePath(QStringLiteral("menu.txt"));
    const QByteArray before("Z\xA3OTY\r\n"); // "ZŁOTY" in Windows-1250
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    if (!newMenu) {
        WriteFile(file, before);
        QVERIFY(form->OpenMenuFile(file));
    }
    TypeAtEnd(form, QString::fromUtf8("-ПУНКТ 😀 ł [1]"));
    const QString typed = Editor(form)->toPlainText();
    QVERIFY(typed.endsWith(QString::fromUtf8("-ПУНКТ 😀 ł [1]")));

    // Ctrl+S: for a new menu the save dialog first, then the question. The answer is kept
    // apart from this function's frame, as a handler left unused may run after it.
    const auto asked = std::make_shared<QString>();
    const auto answerQuestion = [asked, answer](QWidget* after) {
        OnNextModal(
            [asked, answer](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY2(box, modal->metaObject()->className());
                *asked = box->text();
                box->button(QMessageBox::StandardButton(answer))->click();
            },
            after);
    };
    if (newMenu) {
        OnNextModal([file, answerQuestion](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("SaveDialog1"));
            answerQuestion(modal);
            ChooseInFileDialog(modal, file);
        });
    } else {
        answerQuestion(nullptr);
    }
    PressShortcut(form, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!asked->isEmpty());
    // The question names the code page and the characters it lacks, not the ones it has.
    QVERIFY2(asked->contains(QStringLiteral("Windows-1250")), qPrintable(*asked));
    QVERIFY2(asked->contains(QString::fromUtf8("\"П\", \"У\"")), qPrintable(*asked));
    QVERIFY2(asked->contains(QString::fromUtf8("\"😀\"")), qPrintable(*asked));
    QVERIFY2(!asked->contains(QString::fromUtf8("ł")), qPrintable(*asked));
    QVERIFY2(asked->contains(QStringLiteral("UTF-8")), qPrintable(*asked));

    if (answer == QMessageBox::Cancel) {
        // Nothing written, nothing lost: the text is still there, still unsaved.
        QCOMPARE(ReadFile(file), newMenu ? QByteArray("(missing)") : before);
        QCOMPARE(Editor(form)->toPlainText(), typed);
        QVERIFY(form->IsMenuModified());
        QCOMPARE(form->MenuFileEncoding(), TTextEncoding::Win1250);
        return;
    }
    QByteArray expected = "\xEF\xBB\xBF" + typed.toUtf8();
    expected.replace("\n", "\r\n");
    expected += "\r\n";
    QCOMPARE(ReadFile(file), expected);
    QVERIFY(!form->IsMenuModified());
    QCOMPARE(form->MenuFileEncoding(), TTextEncoding::Utf8Bom);

    // The menu is a UTF-8 file now: the next save writes it so without asking again.
    ActivateWindow(form);
    TypeAtEnd(form, QString::fromUtf8("\n-Б [2]"));
    TNoDialogs noDialogs;
    PressShortcut(form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(noDialogs.Shown, QStringList());
    QCOMPARE(ReadFile(file), expected + QString::fromUtf8("-Б [2]\r\n").toUtf8());
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
