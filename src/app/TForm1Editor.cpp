// The menu text in the editor as a document: opening and saving menu files, the samples and
// "clear", each replacement one undoable step, the question before unsaved text would be
// lost, the window title, the recent files, shortcuts and files dropped on the editor.
#include "TForm1.h"

#include "TBuilderPage.h"
#include "VqAppTools.h"
#include "menu/MenuParser.h"
#include "project/DestinationFolder.h"
#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"
#include "settings/TVqFormSR.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTextDocument>

namespace {

const QString kProjectFilter = QStringLiteral("( VqGen Project *.TXT ) (*.txt)");
const QString kWindowCaption = QStringLiteral("Vi ZADA DUV");
const QString kTitleBarNotice = QStringLiteral("Menu text in, AVR C out");
const QString kUntitled = QStringLiteral("untitled");
const int kRecentFilesKept = 8;
const int kTitleNameWidth = 300;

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
    connect(FBuilderPage->TextDocument(), &QTextDocument::modificationChanged, this,
        &TForm1::UpdateWindowTitle);

    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setObjectName(QStringLiteral("OpenShortcut"));
    connect(open, &QShortcut::activated, this, &TForm1::OpenClick);
    auto* save = new QShortcut(QKeySequence::Save, this);
    save->setObjectName(QStringLiteral("SaveShortcut"));
    connect(save, &QShortcut::activated, this, &TForm1::SaveMenu);
    // Spelled out: not every platform's key table has "save as".
    auto* saveAs = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    saveAs->setObjectName(QStringLiteral("SaveAsShortcut"));
    connect(saveAs, &QShortcut::activated, this, &TForm1::SaveMenuAs);

    // The open button's drop-down part offers the last files.
    FRecentMenu = FBuilderPage->NewRecentFilesMenu();
    connect(FRecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
    FillRecentMenu();
    UpdateWindowTitle();
}

QString TForm1::EditorText() const
{
    return FBuilderPage->EditorText();
}

bool TForm1::IsMenuModified() const
{
    return FBuilderPage->TextDocument()->isModified();
}

void TForm1::SetEditorText(const QString& text)
{
    FBuilderPage->ReplaceEditorText(text, false);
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
        QStringLiteral("txt"), FStore->ReadRegINI(AppSettings::save_proj_dir),
        FMenuFileName.isEmpty() ? QString() : QFileInfo(FMenuFileName).fileName());
    if (path.isEmpty())
        return false;
    ShowDestinationFolder();
    FStore->SaveRegINI(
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
    FBuilderPage->TextDocument()->setModified(false);
    AddRecentFile(path);
    return true;
}

bool TForm1::OpenMenuFile(const QString& path)
{
    return MaybeSaveChanges() && LoadMenuFile(path);
}

bool TForm1::LoadMenuFile(const QString& path)
{
    FStore->SaveRegINI(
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
    FBuilderPage->ReplaceEditorText(text, true);
    FMenuEncoding = encoding;
    SetMenuFileName(path);
    AddRecentFile(path);
    return true;
}

void TForm1::OpenClick()
{
    if (!MaybeSaveChanges())
        return;
    const QString path = RunFileDialog(this, "OpenDialog1", QFileDialog::AcceptOpen, kProjectFilter,
        QStringLiteral("txt"), FStore->ReadRegINI(AppSettings::open_proj_dir), QString());
    if (path.isEmpty())
        return;
    LoadMenuFile(path);
}

void TForm1::SaveAsClick()
{
    SaveMenuAs();
}

void TForm1::LoadSample(bool second, const QString& sample)
{
    if (!MaybeSaveChanges())
        return;
    // An untouched sample is no work of the user's: nothing to ask about when it goes.
    FBuilderPage->ReplaceEditorText(FBuilderPage->HeldSample(second, sample), true);
    FMenuEncoding = TTextEncoding::Win1250;
    SetMenuFileName(QString());
}

void TForm1::FirstSampleClick()
{
    LoadSample(false, FirstSampleMenuText());
}

void TForm1::SecondSampleClick()
{
    LoadSample(true, SecondSampleMenuText());
}

void TForm1::ClearClick()
{
    // An edit like any other: undoable, and it leaves the menu changed.
    const bool wasModified = IsMenuModified();
    FBuilderPage->ReplaceEditorText(QString(), false);
    if (wasModified || !FMenuFileName.isEmpty())
        FBuilderPage->TextDocument()->setModified(true);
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
        FTitleNotice->setText(kTitleBarNotice);
        return;
    }
    const QString name = (FMenuFileName.isEmpty() ? kUntitled : QFileInfo(FMenuFileName).fileName())
        + (modified ? QStringLiteral("*") : QString());
    setWindowTitle(name + QStringLiteral(" - ") + kWindowCaption);
    // The borderless frame draws no caption: the title bar's notice line shows the name,
    // shortened in the middle so that it stays clear of the logo.
    FTitleNotice->setText(
        QFontMetrics(FTitleNotice->font()).elidedText(name, Qt::ElideMiddle, kTitleNameWidth));
}

QStringList TForm1::RecentFiles() const
{
    return FStore->ReadRegINI(AppSettings::recent_proj_files).split(u'\n', Qt::SkipEmptyParts);
}

void TForm1::AddRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFilesKept)
        files.removeLast();
    FStore->SaveRegINI(AppSettings::recent_proj_files, files.join(u'\n'));
}

void TForm1::RemoveRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    FStore->SaveRegINI(AppSettings::recent_proj_files, files.join(u'\n'));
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
