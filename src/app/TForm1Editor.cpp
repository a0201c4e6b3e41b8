// The menu text in the editor as a document: opening and saving menu files, the samples and
// "clear", each replacement one undoable step, the question before unsaved text would be
// lost, the window title, the recent files, shortcuts and files dropped on the editor.
#include "TForm1.h"

#include "VqAppTools.h"
#include "menu/MenuParser.h"
#include "project/DestinationFolder.h"
#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"
#include "settings/TVqFormSR.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

const QString kProjectFilter = QStringLiteral("( VqGen Project *.TXT ) (*.txt)");
const QString kWindowCaption = QStringLiteral("Vi ZADA DUV");
const QString kTitleBarNotice = QStringLiteral("Menu text in, AVR C out");
const QString kUntitled = QStringLiteral("untitled");
const int kRecentFilesKept = 8;
const int kTitleNameWidth = 300;

// The local menu file a drag carries, or empty when it carries none (or several).
QString DroppedMenuFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
        return QString();
    return QDir::toNativeSeparators(url.toLocalFile());
}

// The characters for a message: the first few, each in quotes, then how many more there are.
QString ShortCharList(const QString& chars)
{
    const int kShown = 8;
    QStringList shown;
    int count = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const qsizetype length = chars.at(i).isHighSurrogate() && i + 1 < chars.size() ? 2 : 1;
        if (count++ < kShown)
            shown << QStringLiteral("\"%1\"").arg(chars.mid(i, length));
        i += length - 1;
    }
    QString list = shown.join(QStringLiteral(", "));
    if (count > kShown)
        list += QStringLiteral(" and %1 more").arg(count - kShown);
    return list;
}

} // namespace

void TForm1::BuildEditorCommands()
{
    QTextDocument* document = Memo->document();
    connect(document, &QTextDocument::modificationChanged, this, &TForm1::UpdateWindowTitle);

    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("OpenShortcut"));
    connect(open, &QShortcut::activated, this, &TForm1::AdvGlowButton4Click);
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setObjectName(QStringLiteral("SaveShortcut"));
    connect(save, &QShortcut::activated, this, &TForm1::SaveMenu);
    // Spelled out: not every platform's key table has "save as".
    auto* saveAs = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    saveAs->setObjectName(QStringLiteral("SaveAsShortcut"));
    connect(saveAs, &QShortcut::activated, this, &TForm1::SaveMenuAs);

    // The open button's drop-down part offers the last files.
    FRecentMenu = new QMenu(AdvGlowButton4);
    FRecentMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    AdvGlowButton4->setMenu(FRecentMenu);
    AdvGlowButton4->setPopupMode(QToolButton::MenuButtonPopup);
    // The style's rules for split buttons go by the popup mode: apply them again.
    AdvGlowButton4->style()->unpolish(AdvGlowButton4);
    AdvGlowButton4->style()->polish(AdvGlowButton4);
    connect(FRecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
    FillRecentMenu();

    Memo->viewport()->installEventFilter(this);
    UpdateWindowTitle();
}

bool TForm1::EditorEvent(QEvent* event)
{
    // A menu file dragged onto the editor opens (text dragged within it still moves text).
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedMenuFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedMenuFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Opened once the drop has finished: the question may need a modal window.
        QMetaObject::invokeMethod(
            this, [this, path] { OpenMenuFile(path); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}

bool TForm1::IsMenuModified() const
{
    return Memo->document()->isModified();
}

void TForm1::SetEditorText(const QString& text)
{
    ReplaceEditorText(text, false);
}

void TForm1::ReplaceEditorText(const QString& text, bool markSaved)
{
    QTextDocument* document = Memo->document();
    const bool wasModified = document->isModified();
    // One edit block: one step that Ctrl+Z takes back, with the history before it kept.
    if (Memo->toPlainText() != text) {
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        cursor.endEditBlock();
        Memo->moveCursor(QTextCursor::Start);
    }
    // Text derived from saved text (a Visual check of an opened file) loses nothing.
    if (markSaved || !wasModified)
        document->setModified(false);
}

bool TForm1::MaybeSaveChanges()
{
    // Nothing to lose: unchanged since opened, saved or loaded. Whenever the title shows the
    // mark of unsaved changes the question comes, also for a text that was cleared (Ctrl+Z
    // would still bring it back).
    if (!IsMenuModified())
        return true;
    const QMessageBox::StandardButton answer
        = ShowMessageBox(this, QStringLiteral("Save changes to the menu?"), kWindowCaption,
            QMessageBox::Question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return SaveMenu();
    return answer == QMessageBox::Discard;
}

bool TForm1::SaveMenu()
{
    if (FMenuFileName.isEmpty())
        return SaveMenuAs();
    return WriteMenuFile(FMenuFileName);
}

bool TForm1::SaveMenuAs()
{
    const QString path = RunFileDialog(this, "SaveDialog1", QFileDialog::AcceptSave, kProjectFilter,
        QStringLiteral("txt"), VqFormSR1->ReadRegINI(AppSettings::save_proj_dir),
        FMenuFileName.isEmpty() ? QString() : QFileInfo(FMenuFileName).fileName());
    if (path.isEmpty())
        return false;
    ShowDestinationFolder();
    VqFormSR1->SaveRegINI(
        AppSettings::save_proj_dir, QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    return WriteMenuFile(path);
}

bool TForm1::WriteMenuFile(const QString& path)
{
    const QString text = EditorText();
    // The file keeps the encoding it came in. Only Windows-1250 can lack a character: then the
    // user chooses between UTF-8, which holds every character, and not saving; a '?' in place
    // of the user's text is never written without a word.
    TTextEncoding encoding = FMenuEncoding;
    const QString lost = CharsNotEncodable(text, encoding);
    if (!lost.isEmpty()) {
        const QString question
            = QStringLiteral("%1 cannot hold these characters of the menu: %2\n\n"
                             "Save the menu as UTF-8 with BOM instead?")
                  .arg(TextEncodingName(encoding), ShortCharList(lost));
        if (ShowMessageBox(this, question, kWindowCaption, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::Cancel)
            != QMessageBox::Yes)
            return false;
        encoding = TTextEncoding::Utf8Bom;
    }
    QString error;
    if (!WriteMenuProjectFile(path, text, &error, encoding)) {
        ShowMessageBox(this, error, kErrorCaption, QMessageBox::Critical);
        return false;
    }
    FMenuEncoding = encoding;
    SetMenuFileName(path);
    Memo->document()->setModified(false);
    AddRecentFile(path);
    return true;
}

bool TForm1::OpenMenuFile(const QString& path)
{
    return MaybeSaveChanges() && LoadMenuFile(path);
}

bool TForm1::LoadMenuFile(const QString& path)
{
    VqFormSR1->SaveRegINI(
        AppSettings::open_proj_dir, QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    QString text;
    QString error;
    TTextEncoding encoding = TTextEncoding::Win1250;
    if (!ReadMenuProjectFile(path, &text, &error, &encoding)) {
        ShowMessageBox(this, error, kErrorCaption, QMessageBox::Critical);
        // A recent file that is gone is no longer offered.
        if (!QFileInfo::exists(path))
            RemoveRecentFile(path);
        return false;
    }
    ReplaceEditorText(text, true);
    FMenuEncoding = encoding;
    SetMenuFileName(path);
    AddRecentFile(path);
    return true;
}

void TForm1::AdvGlowButton4Click()
{
    if (!MaybeSaveChanges())
        return;
    const QString path = RunFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen, kProjectFilter,
        QStringLiteral("txt"), VqFormSR1->ReadRegINI(AppSettings::open_proj_dir), QString());
    if (path.isEmpty())
        return;
    LoadMenuFile(path);
}

void TForm1::AdvGlowButton3Click()
{
    SaveMenuAs();
}

void TForm1::LoadSample(QPlainTextEdit* holder, const QString& sample)
{
    if (!MaybeSaveChanges())
        return;
    holder->setPlainText(sample);
    FDocument.SampleLoaded(IsSecondSampleMenu(sample));
    // An untouched sample is no work of the user's: nothing to ask about when it goes.
    ReplaceEditorText(holder->toPlainText(), true);
    FMenuEncoding = TTextEncoding::Win1250;
    SetMenuFileName(QString());
}

void TForm1::AdvGlowButton8Click()
{
    LoadSample(Memo2, FirstSampleMenuText());
}

void TForm1::AdvGlowButton1Click()
{
    LoadSample(Memo1, SecondSampleMenuText());
}

void TForm1::btnClearClick()
{
    // An edit like any other: undoable, and it leaves the menu changed.
    const bool wasModified = IsMenuModified();
    ReplaceEditorText(QString(), false);
    if (wasModified || !FMenuFileName.isEmpty())
        Memo->document()->setModified(true);
    FDocument.Clear();
    MirrorTree();
    RunDiagnostics();
}

void TForm1::SetMenuFileName(const QString& path)
{
    FMenuFileName = path;
    UpdateWindowTitle();
}

void TForm1::UpdateWindowTitle()
{
    // "my menu.txt* - Vi ZADA DUV"; the bare caption while there is neither a file nor a change.
    const bool modified = IsMenuModified();
    if (FMenuFileName.isEmpty() && !modified) {
        setWindowTitle(kWindowCaption);
        Label3->setText(kTitleBarNotice);
        return;
    }
    const QString name = (FMenuFileName.isEmpty() ? kUntitled : QFileInfo(FMenuFileName).fileName())
        + (modified ? QStringLiteral("*") : QString());
    setWindowTitle(name + QStringLiteral(" - ") + kWindowCaption);
    // The borderless frame draws no caption: the title bar's notice line shows the name,
    // shortened in the middle so that it stays clear of the logo.
    Label3->setText(
        QFontMetrics(Label3->font()).elidedText(name, Qt::ElideMiddle, kTitleNameWidth));
}

QStringList TForm1::RecentFiles() const
{
    return VqFormSR1->ReadRegINI(AppSettings::recent_proj_files).split(u'\n', Qt::SkipEmptyParts);
}

void TForm1::AddRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFilesKept)
        files.removeLast();
    VqFormSR1->SaveRegINI(AppSettings::recent_proj_files, files.join(u'\n'));
}

void TForm1::RemoveRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    VqFormSR1->SaveRegINI(AppSettings::recent_proj_files, files.join(u'\n'));
}

void TForm1::FillRecentMenu()
{
    FRecentMenu->clear();
    const QStringList files = RecentFiles();
    if (files.isEmpty()) {
        FRecentMenu->addAction(QStringLiteral("(no recent menu files)"))->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString& file : files) {
        // "&1 name.txt   folder": the number is the keyboard shortcut in the menu.
        const QString text = QStringLiteral("&%1 %2\t%3")
                                 .arg(++number)
                                 .arg(QFileInfo(file).fileName(),
                                     QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
        QAction* action = FRecentMenu->addAction(text);
        action->setData(file);
        connect(action, &QAction::triggered, this, [this, file] { OpenMenuFile(file); });
    }
}
