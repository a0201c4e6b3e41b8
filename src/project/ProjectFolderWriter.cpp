#include "ProjectFolderWriter.h"

#include "BoardProject.h"
#include "DestinationFolder.h"
#include "FileIo.h"
#include "SampleMenus.h"
#include "TBoardFileStore.h"
#include "TTemplateStore.h"
#include "TextEncoding.h"
#include "diagnostics/KeptFileChecks.h"
#include "menu/MenuText.h"
#include "menu/Win1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QString kAsteriskWord = QStringLiteral("USE_ASTERISK_DEFAULTS");

// Reference copies in VQ_MENU_DOC, written under their stored names.
const QStringList kDocItems = {
    QStringLiteral("vq_menu_display.c.txt"),
    QStringLiteral("vq_menu_display.h.txt"),
    QStringLiteral("vq_menu_exe.c.txt"),
    QStringLiteral("vq_menu_exe.h.txt"),
    QStringLiteral("vq_properties.c.txt"),
    QStringLiteral("vq_properties.h.txt"),
    QStringLiteral("change_ip.c.txt"),
    QStringLiteral("change_ip.h.txt"),
    QStringLiteral("change_prop_template.c.txt"),
    QStringLiteral("change_prop_template.h.txt"),
    QStringLiteral("main.c.template.txt"),
};

// User-file starters written for every menu; the stored item is the file name plus ".txt".
const QStringList kUserFiles = {
    QStringLiteral("vq_menu_display.c"),
    QStringLiteral("vq_menu_display.h"),
    QStringLiteral("vq_menu_exe.c"),
    QStringLiteral("vq_menu_exe.h"),
};

// The two property editors that the stored callback template of the second sample includes.
const QStringList kSampleEditorFiles = {
    QStringLiteral("change_ip.c"),
    QStringLiteral("change_ip.h"),
    QStringLiteral("change_prop_template.c"),
    QStringLiteral("change_prop_template.h"),
};

const QString kDisplaySource = QStringLiteral("vq_menu_display.c");
const QString kCallbackSource = QStringLiteral("vq_menu_exe.c");
const QString kPropertiesSource = QStringLiteral("vq_properties.c");
const QString kPropertiesHeader = QStringLiteral("vq_properties.h");
const QString kEngineSource = QStringLiteral("vq_menu.c");
const QStringList kEngineFiles = {
    kEngineSource,
    QStringLiteral("vq_menu.h"),
    QStringLiteral("vq_menu_include.h"),
};

QString StoredItemFor(const QString& fileName)
{
    return fileName + QStringLiteral(".txt");
}

// One run of the writer: the destination and what has happened so far.
class TWriterRun
{
public:
    explicit TWriterRun(const QString& destination)
        : FDestination(WithTrailingSeparator(destination))
        , FResolvedDestination(QFileInfo(destination).canonicalFilePath())
    { }

    QString Folder(const QString& subfolder) const { return FDestination + subfolder; }
    QString RootPath(const QString& fileName) const { return FDestination + fileName; }
    QString PathOf(const QString& subfolder, const QString& fileName) const
    {
        return Folder(subfolder) + u'/' + fileName;
    }

    bool FolderExists(const QString& subfolder) const
    {
        return QFileInfo(Folder(subfolder)).isDir();
    }

    // One level only; a failure shows up later, when the first file in it cannot be written.
    void MakeFolderIfMissing(const QString& subfolder) const
    {
        if (!FolderExists(subfolder))
            QDir(FDestination).mkdir(subfolder);
    }

    // Whether path may be read or written: its folder resolves to a place inside the
    // destination, and the name is free or names a regular file (not a link to one). Links,
    // pipes, sockets and devices are reported as skipped. A link at the name is never followed:
    // replacing it would write wherever it points, and a named pipe would block the run forever.
    bool IsWritableHere(const QString& path)
    {
        const QFileInfo info(path);
        const QString folder = info.dir().canonicalPath();
        const bool inside = !FResolvedDestination.isEmpty() && !folder.isEmpty()
            && (folder == FResolvedDestination
                || folder.startsWith(WithTrailingSeparator(FResolvedDestination)));
        QString reason;
        if (!inside)
            reason = QStringLiteral("its folder leads outside the destination");
        else if (info.isSymLink())
            reason = QStringLiteral("it is a symbolic link");
        else if (info.exists() && !info.isFile() && !info.isDir())
            reason = QStringLiteral("it is not a regular file"); // a pipe, socket or device
        // A folder in the file's place fails to be written, as a locked file does.
        if (reason.isEmpty())
            return true;
        FResult.skippedFiles.append(
            QStringLiteral("Skipped \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }

    // Missing here means no entry of that name at all: a dangling link is not missing.
    static bool IsMissing(const QString& path)
    {
        const QFileInfo info(path);
        return !info.exists() && !info.isSymLink();
    }

    bool WriteBytes(const QString& path, const QByteArray& bytes)
    {
        if (!IsWritableHere(path))
            return true;
        if (!WriteFileAtomically(path, bytes, &FResult.error))
            return Fail();
        FResult.writtenFiles.append(path);
        return true;
    }

    bool WriteItem(const QString& item, const QString& path)
    {
        QByteArray bytes;
        QString storeError;
        if (!TTemplateStore::Find(item, &bytes, &storeError)) {
            FResult.error = QStringLiteral("Cannot write \"%1\": %2")
                                .arg(QDir::toNativeSeparators(path), storeError);
            return Fail();
        }
        return WriteBytes(path, bytes);
    }

    bool WriteItemIfMissing(const QString& item, const QString& path)
    {
        // An existing entry is kept; one that is not a regular file inside is reported as skipped.
        if (!IsMissing(path)) {
            KeepIfHere(path);
            return true;
        }
        return WriteItem(item, path);
    }

    bool FindBoardItem(const QString& item, const QString& path, QByteArray* bytes)
    {
        QString storeError;
        if (TBoardFileStore::Find(item, bytes, &storeError))
            return true;
        FResult.error = QStringLiteral("Cannot write \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), storeError);
        return Fail();
    }

    bool WriteBoardItem(const QString& item, const QString& path)
    {
        QByteArray bytes;
        return FindBoardItem(item, path, &bytes) && WriteBytes(path, bytes);
    }

    bool FailWith(const QString& error)
    {
        FResult.error = error;
        return Fail();
    }

    void Keep(const QString& path) { FResult.keptFiles.append(path); }

    // An existing entry left as it is: kept when it is a regular file inside, else skipped.
    bool KeepIfHere(const QString& path)
    {
        if (!IsWritableHere(path))
            return false;
        Keep(path);
        return true;
    }

    bool SetAsteriskLine(bool useAsteriskDefaults)
    {
        const QString path = PathOf(kUserFilesFolder, kPropertiesHeader);
        if (IsMissing(path) || !IsWritableHere(path))
            return true;
        QByteArray bytes;
        if (!ReadWholeFile(path, &bytes, &FResult.error))
            return Fail();
        QByteArray rewritten;
        if (!SetAsteriskDefaultsLine(bytes, useAsteriskDefaults, &rewritten))
            return true;
        return WriteBytes(path, rewritten);
    }

    // Compares a kept user file with what the menu needs now. When it no longer matches, it
    // stays as it is and the fresh text goes beside it under freshName.
    bool CheckKeptFile(const QString& path, const QString& freshName, const QByteArray& fresh,
        const std::function<TFindings(const QString& keptText)>& check)
    {
        QByteArray bytes;
        if (!ReadWholeFile(path, &bytes, &FResult.error))
            return Fail();
        const TFindings findings = check(DecodeWin1250(bytes));
        if (findings.isEmpty())
            return true;
        FResult.findings << findings;
        const QString freshPath = QFileInfo(path).absolutePath() + u'/' + freshName;
        if (!WriteBytes(freshPath, fresh))
            return false;
        FResult.freshCopies << freshPath;
        FResult.findings << TFinding { TSeverity::Note, QStringLiteral("fresh-copy"), 0,
            QStringLiteral("The file was kept unchanged; what this menu needs was written beside "
                           "it as %1.")
                .arg(freshName),
            QDir::toNativeSeparators(path) };
        return true;
    }

    TProjectWriteResult& Result() { return FResult; }

private:
    bool Fail()
    {
        FResult.ok = false;
        return false;
    }

    QString FDestination;
    QString FResolvedDestination; // links resolved; empty when it does not exist
    TProjectWriteResult FResult;
};

// vq_menu_exe.c built from the stored one around this menu's switch.
bool WriteMenuCallbackSource(
    TWriterRun& run, const TProjectFolderInputs& inputs, const QString& path)
{
    QByteArray stored;
    QString error;
    if (!TTemplateStore::Find(StoredItemFor(kCallbackSource), &stored, &error))
        return run.FailWith(error);
    QByteArray source;
    if (!MenuCallbackSource(stored, inputs.switchLines, &source, &error))
        return run.FailWith(
            QStringLiteral("Cannot write \"%1\": %2").arg(QDir::toNativeSeparators(path), error));
    return run.WriteBytes(path, source);
}

// The board files in the project root, after the rows of the layout: each library folder
// only when nothing of its name exists (a user's own copy stays as it is, with nothing
// added), main.c and the Makefile only when missing.
bool WriteBoardFiles(TWriterRun& run, const TProjectFolderInputs& inputs)
{
    for (const QString& folder : BoardLibraryFolders()) {
        if (QFileInfo::exists(run.Folder(folder)))
            continue;
        run.MakeFolderIfMissing(folder);
        for (const QString& item : TBoardFileStore::ItemsIn(folder)) {
            if (!run.WriteBoardItem(item, run.RootPath(item)))
                return false;
        }
    }

    const QString mainPath = run.RootPath(QStringLiteral("main.c"));
    if (QFileInfo::exists(mainPath)) {
        run.Keep(mainPath);
    } else {
        const bool written = inputs.characterDisplay
            ? run.WriteBoardItem(kBoardMainLcd, mainPath)
            : run.WriteItem(QStringLiteral("main.c.template.txt"), mainPath);
        if (!written)
            return false;
    }

    const QString makefilePath = run.RootPath(kBoardMakefile);
    if (QFileInfo::exists(makefilePath)) {
        run.Keep(makefilePath);
    } else {
        QByteArray makefile;
        if (!run.FindBoardItem(kBoardMakefile, makefilePath, &makefile)
            || !run.WriteBytes(makefilePath, MakefileForDisplay(makefile, inputs.characterDisplay)))
            return false;
    }
    return true;
}

bool WriteAll(TWriterRun& run, const TProjectFolderInputs& inputs)
{
    if (inputs.generated
        && (!run.WriteBytes(run.PathOf(kLibraryFolder, QStringLiteral("menu_items.c")),
                WindowTextFileBytes(inputs.menuItemsC))
            || !run.WriteBytes(run.PathOf(kLibraryFolder, QStringLiteral("menu_items.h")),
                WindowTextFileBytes(inputs.menuItemsH))))
        return false;

    if (inputs.generateDocFiles) {
        for (const QString& item : kDocItems) {
            if (!run.WriteItem(item, run.PathOf(kDocFolder, item)))
                return false;
        }
    }

    const QString callbackPath = run.PathOf(kUserFilesFolder, kCallbackSource);
    const bool callbackKept
        = QFileInfo(callbackPath).isFile() && !QFileInfo(callbackPath).isSymLink();
    for (const QString& file : kUserFiles) {
        const QString path = run.PathOf(kUserFilesFolder, file);
        if (!TWriterRun::IsMissing(path)) {
            run.KeepIfHere(path);
            continue;
        }
        if (inputs.boardFiles && file == kDisplaySource && inputs.characterDisplay) {
            if (!run.WriteBoardItem(kBoardDisplayLcd, path))
                return false;
        } else if (inputs.boardFiles && file == kCallbackSource
            && !IsSecondSampleMenu(inputs.editorText)) {
            if (!WriteMenuCallbackSource(run, inputs, path))
                return false;
        } else if (!run.WriteItem(StoredItemFor(file), path)) {
            return false;
        }
    }
    const bool secondSample = IsSecondSampleMenu(inputs.editorText);
    // Nothing generated yet: there is no switch to compare the kept file with.
    if (callbackKept && inputs.generated
        && !run.CheckKeptFile(callbackPath, kFreshSwitchName,
            WindowTextFileBytes(JoinCrLf(inputs.switchLines)), [&](const QString& kept) {
                return CheckKeptCallbackSource(QDir::toNativeSeparators(callbackPath), kept,
                    CallbackIdNames(inputs.menuItemsH));
            }))
        return false;

    const QString propertiesPath = run.PathOf(kUserFilesFolder, kPropertiesSource);
    if (TWriterRun::IsMissing(propertiesPath)) {
        if (inputs.generated
            && !run.WriteBytes(propertiesPath, WindowTextFileBytes(inputs.properties)))
            return false;
    } else if (run.KeepIfHere(propertiesPath) && !secondSample && inputs.generated
        && !run.CheckKeptFile(propertiesPath, kFreshPropertiesName,
            WindowTextFileBytes(inputs.properties), [&](const QString& kept) {
                return CheckKeptPropertiesSource(
                    QDir::toNativeSeparators(propertiesPath), kept, inputs.properties);
            })) {
        return false;
    }

    // The stored callback template and properties table belong to the second sample menu:
    // for it they come with the two editors they use, and its table replaces the generated one.
    if (secondSample) {
        for (const QString& file : kSampleEditorFiles) {
            if (!run.WriteItemIfMissing(StoredItemFor(file), run.PathOf(kUserFilesFolder, file)))
                return false;
        }
        if (!run.WriteItem(StoredItemFor(kPropertiesSource), propertiesPath))
            return false;
    }

    if (!run.WriteItemIfMissing(
            StoredItemFor(kPropertiesHeader), run.PathOf(kUserFilesFolder, kPropertiesHeader)))
        return false;

    if (!run.SetAsteriskLine(inputs.useAsteriskDefaults))
        return false;

    // An engine source that cannot be deleted is in use (or locked): the three core files are
    // then left as they are rather than replaced piecemeal.
    const QString engineSource = run.PathOf(kLibraryFolder, kEngineSource);
    if (!TWriterRun::IsMissing(engineSource)
        && (!run.IsWritableHere(engineSource) || !QFile::remove(engineSource))) {
        run.Result().coreFilesSkipped = true;
        return true;
    }
    for (const QString& file : kEngineFiles) {
        if (!run.WriteItem(file, run.PathOf(kLibraryFolder, file)))
            return false;
    }
    return true;
}

} // namespace

QByteArray WindowTextFileBytes(const QString& text)
{
    QStringList lines = SplitEditorLines(text);
    if (lines.isEmpty())
        lines.append(QString());
    return EncodeCrLfLinesWin1250(lines);
}

bool SetAsteriskDefaultsLine(
    const QByteArray& fileBytes, bool useAsteriskDefaults, QByteArray* rewritten)
{
    // Without a byte-order mark every byte maps to one character and back (Latin-1), so the
    // bytes of any 8-bit or UTF-8 text survive untouched.
    const TBomEncoding encoding = DetectBom(fileBytes);
    const QString text = encoding == TBomEncoding::None ? QString::fromLatin1(fileBytes)
                                                        : DecodeAfterBom(fileBytes, encoding);
    QStringList lines = SplitEditorLines(text);
    qsizetype index = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(kAsteriskWord)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return false;

    lines[index] = QStringLiteral("#define ") + kAsteriskWord + QStringLiteral("\t\t")
        + (useAsteriskDefaults ? u'1' : u'0');
    QString out;
    for (const QString& line : lines) {
        out += line;
        out += QStringLiteral("\r\n");
    }
    *rewritten = encoding == TBomEncoding::None ? out.toLatin1() : EncodeWithBom(out, encoding);
    return true;
}

TProjectWriteResult WriteProjectFolder(
    const QString& destination, const TProjectFolderInputs& inputs)
{
    TWriterRun run(destination);
    // Only a full path names a chosen folder: an empty text or the "none chosen" value must
    // never turn into folders below the working directory.
    if (!QDir::isAbsolutePath(destination)) {
        run.Result().libraryFolderMissing = true;
        return run.Result();
    }
    run.MakeFolderIfMissing(kUserFilesFolder);
    run.MakeFolderIfMissing(kLibraryFolder);
    if (!run.FolderExists(kLibraryFolder)) {
        run.Result().libraryFolderMissing = true;
        return run.Result();
    }
    if (inputs.generateDocFiles)
        run.MakeFolderIfMissing(kDocFolder);

    if (WriteAll(run, inputs) && inputs.boardFiles)
        WriteBoardFiles(run, inputs);
    // A kept file that a later step replaced after all (the sample's table, the asterisk
    // line) counts as written.
    TProjectWriteResult& result = run.Result();
    result.keptFiles.removeIf(
        [&result](const QString& path) { return result.writtenFiles.contains(path); });
    return result;
}
