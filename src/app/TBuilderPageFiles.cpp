// The menu text in the editor as a document: opening and saving menu files and the samples,
// each replacement one undoable step, the question before unsaved text would be lost, and
// the recent files.
#include "TBuilderPage.h"

#include "VqAppTools.h"
#include "menu/MenuParser.h"
#include "project/DestinationFolder.h"
#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"
#include "settings/TVqFormSR.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

const QString kProjectFilter = QStringLiteral("( VqGen Project *.TXT ) (*.txt)");
const int kRecentFilesKept = 8;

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

bool TBuilderPage::MaybeSaveChanges()
{
    // Nothing to lose: unchanged since opened, saved or loaded. Whenever the title shows the
    // mark of unsaved changes the question comes, also for a text that was cleared (Ctrl+Z
    // would still bring it back).
    if (!IsMenuModified())
        return true;
    const QMessageBox::StandardButton answer
        = ShowMessageBox(window(), QStringLiteral("Save changes to the menu?"), kProgramCaption,
            QMessageBox::Question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return SaveMenu();
    return answer == QMessageBox::Discard;
}

bool TBuilderPage::SaveMenu()
{
    if (FMenuFileName.isEmpty())
        return SaveMenuAs();
    return WriteMenuFile(FMenuFileName);
}

bool TBuilderPage::SaveMenuAs()
{
    const QString path = RunFileDialog(window(), "SaveDialog1", QFileDialog::AcceptSave,
        kProjectFilter, QStringLiteral("txt"), FStore->ReadRegINI(AppSettings::save_proj_dir),
        FMenuFileName.isEmpty() ? QString() : QFileInfo(FMenuFileName).fileName());
    if (path.isEmpty())
        return false;
    FStore->SaveRegINI(
        AppSettings::save_proj_dir, QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    return WriteMenuFile(path);
}

bool TBuilderPage::WriteMenuFile(const QString& path)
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
        if (ShowMessageBox(window(), question, kProgramCaption, QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::Cancel)
            != QMessageBox::Yes)
            return false;
        encoding = TTextEncoding::Utf8Bom;
    }
    QString error;
    if (!WriteMenuProjectFile(path, text, &error, encoding)) {
        ShowMessageBox(window(), error, kErrorCaption, QMessageBox::Critical);
        return false;
    }
    FMenuEncoding = encoding;
    SetMenuFileName(path);
    FEditor->document()->setModified(false);
    AddRecentFile(path);
    return true;
}

bool TBuilderPage::OpenMenuFile(const QString& path)
{
    return MaybeSaveChanges() && LoadMenuFile(path);
}

bool TBuilderPage::LoadMenuFile(const QString& path)
{
    FStore->SaveRegINI(
        AppSettings::open_proj_dir, QDir::toNativeSeparators(FolderPartWithSeparator(path)));
    QString text;
    QString error;
    TTextEncoding encoding = TTextEncoding::Win1250;
    if (!ReadMenuProjectFile(path, &text, &error, &encoding)) {
        ShowMessageBox(window(), error, kErrorCaption, QMessageBox::Critical);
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

void TBuilderPage::OpenMenu()
{
    if (!MaybeSaveChanges())
        return;
    const QString path
        = RunFileDialog(window(), "OpenDialog1", QFileDialog::AcceptOpen, kProjectFilter,
            QStringLiteral("txt"), FStore->ReadRegINI(AppSettings::open_proj_dir), QString());
    if (path.isEmpty())
        return;
    LoadMenuFile(path);
}

void TBuilderPage::LoadSample(bool second, const QString& sample)
{
    if (!MaybeSaveChanges())
        return;
    emit SampleLoad(second);
    // An untouched sample is no work of the user's: nothing to ask about when it goes.
    ReplaceEditorText(HeldSample(second, sample), true);
    FMenuEncoding = TTextEncoding::Win1250;
    SetMenuFileName(QString());
}

void TBuilderPage::SetMenuFileName(const QString& path)
{
    FMenuFileName = path;
    emit MenuFileChange();
}

QStringList TBuilderPage::RecentFiles() const
{
    return FStore->ReadRegINI(AppSettings::recent_proj_files).split(u'\n', Qt::SkipEmptyParts);
}

void TBuilderPage::AddRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    const QString absolute = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFilesKept)
        files.removeLast();
    FStore->SaveRegINI(AppSettings::recent_proj_files, files.join(u'\n'));
}

void TBuilderPage::RemoveRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    FStore->SaveRegINI(AppSettings::recent_proj_files, files.join(u'\n'));
}

void TBuilderPage::FillRecentMenu()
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
