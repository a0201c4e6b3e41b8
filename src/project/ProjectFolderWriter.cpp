#include "ProjectFolderWriter.h"

#include "BoardProject.h"
#include "DestinationFolder.h"
#include "DisplayPresets.h"
#include "FileIo.h"
#include "SampleMenus.h"
#include "TBoardFileStore.h"
#include "TFolderHandle.h"
#include "TStagedFiles.h"
#include "TTemplateStore.h"
#include "TextEncoding.h"
#include "diagnostics/KeptFileChecks.h"
#include "generator/PropertiesLayout.h"
#include "menu/MenuText.h"
#include "menu/Win1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <functional>

namespace {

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

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A subfolder of the destination as the run found it: open, or why its files are skipped
// (a link, never followed) or cannot be written (not a folder).
struct TSubfolder
{
    TFolderHandle handle;
    QString skipReason;
    QString error;
};

// One run of the writer: the destination, opened once, and everything written so far. Every
// write is staged: the files are put in place together at the end, so that a failure on the
// way leaves the whole folder as it was.
class TWriterRun
{
public:
    explicit TWriterRun(const QString& destination)
    {
        FRoot = TFolderHandle::Open(destination, nullptr);
    }

    bool IsOpen() const { return FRoot.IsOpen(); }
    const TFolderHandle& Root() const { return FRoot; }
    QString RootPath(const QString& name) const { return FRoot.PathOf(name); }
    QString PathOf(const QString& subfolder, const QString& name) const
    {
        return FRoot.PathOf(subfolder) + u'/' + name;
    }

    // Opens a subfolder of the destination, first making it (one level) when create is set
    // and nothing of its name is there. A failure shows up when the first file in it is written.
    void OpenSubfolder(const QString& name, bool create)
    {
        TSubfolder& folder = FFolders[name];
        if (create && FRoot.Entry(name) == TFolderHandle::TEntry::Missing)
            FRoot.MakeFolder(name, nullptr);
        switch (FRoot.Entry(name)) {
        case TFolderHandle::TEntry::Folder:
            folder.handle = FRoot.OpenFolder(name, &folder.error);
            break;
        case TFolderHandle::TEntry::Link:
            folder.skipReason = QStringLiteral("its folder %1 is a symbolic link, which is not "
                                               "followed out of the destination")
                                    .arg(name);
            break;
        case TFolderHandle::TEntry::Missing:
            folder.error = QStringLiteral("the folder %1 does not exist").arg(name);
            break;
        default:
            folder.error = QStringLiteral("%1 is not a folder").arg(name);
            break;
        }
    }

    // The library folder is usable, or a link that the files in it are skipped for.
    bool HasFolder(const QString& name) const
    {
        const TSubfolder& folder = FFolders[name];
        return folder.handle.IsOpen() || !folder.skipReason.isEmpty();
    }

    // What is at subfolder/name now: staged in this run counts as a file.
    TFolderHandle::TEntry EntryAt(const QString& subfolder, const QString& name) const
    {
        if (FStaged.Pending(PathOf(subfolder, name)))
            return TFolderHandle::TEntry::File;
        const TSubfolder& folder = FFolders[subfolder];
        if (!folder.handle.IsOpen())
            return TFolderHandle::TEntry::Missing;
        return folder.handle.Entry(name);
    }

    bool IsStaged(const QString& subfolder, const QString& name) const
    {
        return FStaged.Pending(PathOf(subfolder, name)) != nullptr;
    }

    bool IsMissing(const QString& subfolder, const QString& name) const
    {
        const TSubfolder& folder = FFolders[subfolder];
        if (!folder.skipReason.isEmpty())
            return false;
        return EntryAt(subfolder, name) == TFolderHandle::TEntry::Missing;
    }

    // Whether subfolder/name is a place that may be read or replaced: inside a folder that is
    // no link, and itself missing, a regular file or a folder (which fails to be written, as a
    // locked file does). Links, pipes, sockets and devices are reported as skipped: a link
    // would lead the writer out of the destination, a pipe would block the run forever.
    bool IsPlaceHere(const QString& subfolder, const QString& name)
    {
        const TSubfolder& folder = FFolders[subfolder];
        QString reason = folder.skipReason;
        if (reason.isEmpty()) {
            const TFolderHandle::TEntry entry = EntryAt(subfolder, name);
            if (entry == TFolderHandle::TEntry::Link)
                reason = QStringLiteral("it is a symbolic link");
            else if (entry == TFolderHandle::TEntry::Other)
                reason = QStringLiteral("it is not a regular file");
        }
        if (reason.isEmpty())
            return true;
        Skip(PathOf(subfolder, name), reason);
        return false;
    }

    void Skip(const QString& path, const QString& reason)
    {
        FResult.skippedFiles.append(
            QStringLiteral("Skipped \"%1\": %2.").arg(Native(path), reason));
    }

    bool WriteBytes(const QString& subfolder, const QString& name, const QByteArray& bytes)
    {
        if (!IsPlaceHere(subfolder, name))
            return true;
        const QString path = PathOf(subfolder, name);
        const TSubfolder& folder = FFolders[subfolder];
        if (!folder.handle.IsOpen())
            return WriteFailed(path, folder.error);
        return StageIn(folder.handle, name, bytes);
    }

    // Stages a file in an open folder (the root, a subfolder or a board library folder).
    bool StageIn(const TFolderHandle& folder, const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.PathOf(name);
        if (!FStaged.Pending(path)) {
            const TFolderHandle::TEntry entry = folder.Entry(name);
            if (entry == TFolderHandle::TEntry::Folder)
                return WriteFailed(path, QStringLiteral("a folder of that name is in its place"));
            if (entry == TFolderHandle::TEntry::File && !folder.IsWritable(name))
                return WriteFailed(path, QStringLiteral("the file is read-only"));
        }
        QString reason;
        if (!FStaged.Stage(folder, name, bytes, &reason))
            return WriteFailed(path, reason);
        FWritten.append(path);
        return true;
    }

    bool WriteItem(const QString& item, const QString& subfolder, const QString& name)
    {
        QByteArray bytes;
        QString storeError;
        if (!TTemplateStore::Find(item, &bytes, &storeError))
            return WriteFailed(PathOf(subfolder, name), storeError);
        return WriteBytes(subfolder, name, bytes);
    }

    bool WriteItemIfMissing(const QString& item, const QString& subfolder, const QString& name)
    {
        // An existing entry is kept; one that is not a regular file is reported as skipped.
        if (!IsMissing(subfolder, name)) {
            KeepIfHere(subfolder, name);
            return true;
        }
        return WriteItem(item, subfolder, name);
    }

    bool FindBoardItem(const QString& item, const QString& path, QByteArray* bytes)
    {
        QString storeError;
        if (TBoardFileStore::Find(item, bytes, &storeError))
            return true;
        return WriteFailed(path, storeError);
    }

    bool WriteBoardItem(const QString& item, const QString& subfolder, const QString& name)
    {
        QByteArray bytes;
        return FindBoardItem(item, PathOf(subfolder, name), &bytes)
            && WriteBytes(subfolder, name, bytes);
    }

    // An existing entry left as it is: kept when it is a regular file (or a folder), else
    // reported as skipped.
    bool KeepIfHere(const QString& subfolder, const QString& name)
    {
        if (!IsPlaceHere(subfolder, name))
            return false;
        Keep(PathOf(subfolder, name));
        return true;
    }

    void Keep(const QString& path)
    {
        if (!FResult.keptFiles.contains(path))
            FResult.keptFiles.append(path);
    }

    // The bytes of a file as this run leaves it: staged bytes, or the file on disk, read
    // without following a link.
    bool Read(const QString& subfolder, const QString& name, QByteArray* bytes)
    {
        const QString path = PathOf(subfolder, name);
        if (const QByteArray* staged = FStaged.Pending(path)) {
            *bytes = *staged;
            return true;
        }
        QString reason;
        if (FFolders[subfolder].handle.Read(name, bytes, &reason))
            return true;
        FResult.error = QStringLiteral("Cannot read \"%1\": %2").arg(Native(path), reason);
        return Fail();
    }

    bool SetAsteriskLine(bool useAsteriskDefaults)
    {
        const QString& folder = kUserFilesFolder;
        if (IsMissing(folder, kPropertiesHeader)
            || EntryAt(folder, kPropertiesHeader) != TFolderHandle::TEntry::File
            || !IsPlaceHere(folder, kPropertiesHeader))
            return true;
        QByteArray bytes;
        if (!Read(folder, kPropertiesHeader, &bytes))
            return false;
        QByteArray rewritten;
        QString undecodable;
        if (!SetAsteriskDefaultsLine(bytes, useAsteriskDefaults, &rewritten, &undecodable)) {
            if (!undecodable.isEmpty()) {
                FResult.findings << TFinding { TSeverity::Warning,
                    QStringLiteral("kept-undecodable"), 0,
                    QStringLiteral("The file was kept unchanged: %1, so its "
                                   "USE_ASTERISK_DEFAULTS line was not set to %2.")
                        .arg(undecodable, useAsteriskDefaults ? u'1' : u'0'),
                    Native(PathOf(folder, kPropertiesHeader)) };
            }
            return true;
        }
        // A kept header that holds the line already is left as it is, untouched.
        if (rewritten == bytes && EntryAt(folder, kPropertiesHeader) == TFolderHandle::TEntry::File
            && !IsStaged(folder, kPropertiesHeader))
            return true;
        return WriteBytes(folder, kPropertiesHeader, rewritten);
    }

    // Compares a kept user file with what the menu needs now. When it no longer matches, it
    // stays as it is and the fresh text goes beside it under freshName.
    bool CheckKeptFile(const QString& subfolder, const QString& name,
        const std::function<TFindings(const QString& keptText)>& check,
        const std::function<bool(const QString& keptText, QString* freshName, QByteArray* fresh)>&
            freshCopy)
    {
        QByteArray bytes;
        if (!Read(subfolder, name, &bytes))
            return false;
        const QString keptText = DecodeWin1250(bytes);
        const TFindings findings = check(keptText);
        if (findings.isEmpty())
            return true;
        FResult.findings << findings;
        QString freshName;
        QByteArray fresh;
        if (!freshCopy(keptText, &freshName, &fresh))
            return false;
        if (!WriteBytes(subfolder, freshName, fresh))
            return false;
        FResult.freshCopies << PathOf(subfolder, freshName);
        FResult.findings << TFinding { TSeverity::Note, QStringLiteral("fresh-copy"), 0,
            QStringLiteral("The file was kept unchanged; what this menu needs was written beside "
                           "it as %1.")
                .arg(freshName),
            Native(PathOf(subfolder, name)) };
        return true;
    }

    // Keeps the user's file as name + ".bak" before the run replaces it with other content.
    bool BackUpBeforeReplacing(
        const QString& subfolder, const QString& name, const QByteArray& replacement)
    {
        if (FStaged.Pending(PathOf(subfolder, name))
            || EntryAt(subfolder, name) != TFolderHandle::TEntry::File)
            return true;
        QByteArray bytes;
        if (!Read(subfolder, name, &bytes))
            return false;
        if (bytes == replacement)
            return true;
        const QString backupName = name + QStringLiteral(".bak");
        if (!IsPlaceHere(subfolder, backupName))
            return true;
        if (!WriteBytes(subfolder, backupName, bytes))
            return false;
        FResult.backupFiles << PathOf(subfolder, backupName);
        FResult.findings << TFinding { TSeverity::Note, QStringLiteral("backup-copy"), 0,
            QStringLiteral("The file was replaced; its earlier content was kept as %1.")
                .arg(backupName),
            Native(PathOf(subfolder, name)) };
        return true;
    }

    // A board library folder written whole: under a temporary name, renamed into place at the
    // end of the run.
    bool WriteNewFolder(const QString& name, const QList<QPair<QString, QByteArray>>& files)
    {
        QString reason;
        if (!FStaged.StageFolder(FRoot, name, files, &reason))
            return WriteFailed(RootPath(name), reason);
        for (const auto& file : files)
            FWritten.append(RootPath(name) + u'/' + file.first);
        return true;
    }

    bool FailWith(const QString& error)
    {
        FResult.error = error;
        return Fail();
    }

    bool WriteFailed(const QString& path, const QString& reason)
    {
        return FailWith(QStringLiteral("Cannot write \"%1\": %2").arg(Native(path), reason));
    }

    // Puts the staged files in place, or on failure leaves every old file as it was.
    void Finish()
    {
        if (!FResult.ok) {
            FStaged.Discard();
            FResult.error += QStringLiteral(" Nothing was written: every file in the project "
                                            "folder is as it was before.");
            FResult.freshCopies.clear();
            FResult.backupFiles.clear();
            FResult.findings.removeIf([](const TFinding& f) {
                return f.code == QLatin1String("fresh-copy")
                    || f.code == QLatin1String("backup-copy");
            });
            return;
        }
        QString error;
        const bool committed = FStaged.Commit(&error);
        FResult.newFiles = FStaged.NewPaths();
        FResult.replacedFiles = FStaged.ReplacedPaths();
        if (!committed) {
            FResult.ok = false;
            FResult.error = error;
        }
        FResult.writtenFiles = FWritten;
        // A kept file that a later step replaced after all (the sample's table, the asterisk
        // line) counts as written.
        QSet<QString> written(FWritten.cbegin(), FWritten.cend());
        FResult.keptFiles.removeIf(
            [&written](const QString& path) { return written.contains(path); });
    }

    TProjectWriteResult& Result() { return FResult; }

private:
    bool Fail()
    {
        FResult.ok = false;
        return false;
    }

    TFolderHandle FRoot;
    mutable QHash<QString, TSubfolder> FFolders;
    TStagedFiles FStaged;
    QStringList FWritten;
    TProjectWriteResult FResult;
};

// vq_menu_exe.c built from the stored one around this menu's switch.
bool MenuCallbackBytes(
    TWriterRun& run, const TProjectFolderInputs& inputs, const QString& path, QByteArray* source)
{
    QByteArray stored;
    QString error;
    if (!TTemplateStore::Find(StoredItemFor(kCallbackSource), &stored, &error))
        return run.FailWith(error);
    if (!MenuCallbackSource(stored, inputs.switchLines, source, &error))
        return run.WriteFailed(path, error);
    return true;
}

int BoardDisplayIndex(const TProjectFolderInputs& inputs)
{
    if (inputs.displayPreset > 0 && inputs.displayPreset < DisplayPresets().size())
        return inputs.displayPreset;
    return inputs.characterDisplay ? kDefaultDisplayPreset
                                   : DisplayPresetIndex(QStringLiteral("OLED 128x64"));
}

const TDisplayPreset& BoardDisplay(const TProjectFolderInputs& inputs)
{
    return DisplayPresets().at(BoardDisplayIndex(inputs));
}

TDisplayKind KindOf(const TDisplayPreset& display)
{
    return display.character ? TDisplayKind::Character : TDisplayKind::Graphic;
}

// A kept board file written for another display than this run's: it stays, and this
// display's file goes beside it as name + ".new".
bool WriteBesideOtherDisplay(TWriterRun& run, const TFolderHandle& folder, const QString& name,
    const TDisplayPreset& display, const QByteArray& fresh)
{
    if (folder.Entry(name) != TFolderHandle::TEntry::File)
        return true;
    QByteArray kept;
    QString reason;
    if (!folder.Read(name, &kept, &reason))
        return run.FailWith(
            QStringLiteral("Cannot read \"%1\": %2").arg(Native(folder.PathOf(name)), reason));
    bool other = false;
    if (name == QLatin1String("vu_ziz_config.h")) {
        int columns = 0;
        int rows = 0;
        other = LcdConfigSize(kept, &columns, &rows)
            && (columns != display.columns || rows != display.rows);
    } else {
        const TDisplayKind kind = DisplayKindOfBoardFile(name, kept);
        other = kind != TDisplayKind::Unknown && kind != KindOf(display);
    }
    if (!other)
        return true;
    const QString freshName = name + QStringLiteral(".new");
    if (folder.Entry(freshName) == TFolderHandle::TEntry::Link
        || folder.Entry(freshName) == TFolderHandle::TEntry::Other) {
        run.Skip(folder.PathOf(freshName), QStringLiteral("it is no regular file"));
        return true;
    }
    if (!run.StageIn(folder, freshName, fresh))
        return false;
    run.Result().otherDisplayFiles << folder.PathOf(freshName);
    run.Result().freshCopies << folder.PathOf(freshName);
    return true;
}

// A board library folder that holds nothing but files of ours, some of them missing: what an
// interrupted run of an earlier version left. A folder with anything else is the user's.
bool IsIncompleteBoardFolder(const TFolderHandle& folder, const QStringList& names)
{
    const QSet<QString> ours(names.cbegin(), names.cend());
    const QStringList present = folder.EntryNames();
    qsizetype found = 0;
    for (const QString& name : present) {
        if (TFolderHandle::IsTemporaryName(name))
            continue; // left by a run that was killed while it wrote here
        if (!ours.contains(name) || folder.Entry(name) != TFolderHandle::TEntry::File)
            return false;
        ++found;
    }
    return found < names.size();
}

// The board files in the project root, after the rows of the layout: each library folder
// written whole where nothing of its name exists, or completed where an interrupted run left
// only some of its files; main.c and the Makefile only when missing.
bool WriteBoardFiles(TWriterRun& run, const TProjectFolderInputs& inputs)
{
    const TFolderHandle& root = run.Root();
    const TDisplayPreset& display = BoardDisplay(inputs);
    for (const QString& folder : BoardLibraryFolders()) {
        QList<QPair<QString, QByteArray>> files;
        for (const QString& item : TBoardFileStore::ItemsIn(folder)) {
            QByteArray bytes;
            if (!run.FindBoardItem(item, run.RootPath(item), &bytes))
                return false;
            // The character display library is set to this display's size; an OLED project
            // keeps the stored 2x16.
            if (item == kBoardLcdConfig && display.character)
                bytes = LcdConfigForDisplay(bytes, display.columns, display.rows);
            files.append({ item.section(u'/', 1), bytes });
        }
        const TFolderHandle::TEntry entry = root.Entry(folder);
        if (entry == TFolderHandle::TEntry::Missing) {
            if (!run.WriteNewFolder(folder, files))
                return false;
            continue;
        }
        if (entry != TFolderHandle::TEntry::Folder)
            continue; // the user's own, whatever it is
        const TFolderHandle opened = root.OpenFolder(folder, nullptr);
        QStringList names;
        for (const auto& file : files)
            names << file.first;
        if (opened.IsOpen() && display.character && kBoardLcdConfig.startsWith(folder + u'/')) {
            const QString config = kBoardLcdConfig.section(u'/', 1);
            for (const auto& file : files) {
                if (file.first == config
                    && !WriteBesideOtherDisplay(run, opened, config, display, file.second))
                    return false;
            }
        }
        if (!opened.IsOpen() || !IsIncompleteBoardFolder(opened, names))
            continue;
        for (const auto& file : files) {
            if (opened.Entry(file.first) == TFolderHandle::TEntry::Missing
                && !run.StageIn(opened, file.first, file.second))
                return false;
        }
    }

    const QString mainName = QStringLiteral("main.c");
    QByteArray main;
    const QString& mainItem = display.character ? kBoardMainLcd : kBoardMainOled;
    if (!run.FindBoardItem(mainItem, run.RootPath(mainName), &main))
        return false;
    const TFolderHandle::TEntry mainEntry = root.Entry(mainName);
    if (mainEntry != TFolderHandle::TEntry::Missing) {
        if (mainEntry == TFolderHandle::TEntry::Link || mainEntry == TFolderHandle::TEntry::Other)
            run.Skip(run.RootPath(mainName), QStringLiteral("it is no regular file"));
        else
            run.Keep(run.RootPath(mainName));
        if (!WriteBesideOtherDisplay(run, root, mainName, display, main))
            return false;
    } else if (!run.StageIn(root, mainName, main)) {
        return false;
    }

    QByteArray makefile;
    if (!run.FindBoardItem(kBoardMakefile, run.RootPath(kBoardMakefile), &makefile))
        return false;
    makefile = MakefileForDisplay(makefile, BoardDisplayIndex(inputs));
    const TFolderHandle::TEntry makefileEntry = root.Entry(kBoardMakefile);
    if (makefileEntry != TFolderHandle::TEntry::Missing) {
        if (makefileEntry == TFolderHandle::TEntry::Link
            || makefileEntry == TFolderHandle::TEntry::Other)
            run.Skip(run.RootPath(kBoardMakefile), QStringLiteral("it is no regular file"));
        else
            run.Keep(run.RootPath(kBoardMakefile));
        if (!WriteBesideOtherDisplay(run, root, kBoardMakefile, display, makefile))
            return false;
    } else if (!run.StageIn(root, kBoardMakefile, makefile)) {
        return false;
    }

    const QStringList& beside = run.Result().otherDisplayFiles;
    if (!beside.isEmpty()) {
        QStringList names;
        for (const QString& path : beside)
            names << Native(path.mid(root.PathOf(QString()).size()));
        run.Result().findings << TFinding { TSeverity::Warning, QStringLiteral("other-display"), 0,
            QStringLiteral("The project folder holds files written for another display; they "
                           "were kept, and the files for the %1 were written beside them: %2. "
                           "Put them in place of the kept ones to build for the %1.")
                .arg(display.name, names.join(QStringLiteral(", "))),
            Native(root.PathOf(QString())) };
    }
    return true;
}

bool CheckDisplayCallbacks(TWriterRun& run, const TDisplayPreset& display)
{
    const TFolderHandle& root = run.Root();
    if (root.Entry(kUserFilesFolder) != TFolderHandle::TEntry::Folder)
        return true;
    const TFolderHandle user = root.OpenFolder(kUserFilesFolder, nullptr);
    if (!user.IsOpen())
        return true;
    QByteArray fresh;
    QString error;
    if (display.character) {
        if (!run.FindBoardItem(kBoardDisplayLcd, user.PathOf(kDisplaySource), &fresh))
            return false;
    } else if (!TTemplateStore::Find(StoredItemFor(kDisplaySource), &fresh, &error)) {
        return run.WriteFailed(user.PathOf(kDisplaySource), error);
    }
    return WriteBesideOtherDisplay(run, user, kDisplaySource, display, fresh);
}

// The board's EEPROM check in VQ_MENU_LIB, replaced with the generated files: the layout of
// the property table that is compiled (for the second sample its stored table, not the
// generated one) and the code that compares it with the layout saved in EEPROM.
bool WriteEepromLayoutFiles(TWriterRun& run, const TProjectFolderInputs& inputs, bool secondSample)
{
    const QString& lib = kLibraryFolder;
    QByteArray layout = inputs.propertiesLayout;
    if (secondSample) {
        QList<TPropertyLayoutEntry> generated;
        QList<TPropertyLayoutEntry> stored;
        QString storeError;
        ReadPropertiesLayoutHeader(DecodeWin1250(layout), &generated);
        if (!SecondSampleLayout(generated, &stored, &storeError))
            return run.WriteFailed(run.PathOf(lib, kPropertiesLayoutHeader), storeError);
        layout = EmitPropertiesLayoutHeader(stored);
    }
    // The header of the last write tells which properties a board may have saved.
    if (run.EntryAt(lib, kPropertiesLayoutHeader) == TFolderHandle::TEntry::File) {
        QList<TPropertyLayoutEntry> now;
        ReadPropertiesLayoutHeader(DecodeWin1250(layout), &now);
        QByteArray kept;
        if (!run.Read(lib, kPropertiesLayoutHeader, &kept))
            return false;
        run.Result().findings << CheckKeptPropertiesLayout(
            Native(run.PathOf(lib, kPropertiesLayoutHeader)), DecodeWin1250(kept), now);
    }
    if (!run.WriteBytes(lib, kPropertiesLayoutHeader, layout))
        return false;
    for (const QString& item : TBoardFileStore::ItemsIn(lib)) {
        if (!run.WriteBoardItem(item, lib, item.section(u'/', 1)))
            return false;
    }
    return true;
}

bool WriteAll(TWriterRun& run, const TProjectFolderInputs& inputs)
{
    const QString& lib = kLibraryFolder;
    const QString& user = kUserFilesFolder;
    if (inputs.generated
        && (!run.WriteBytes(lib, QStringLiteral("menu_items.c"), inputs.menuItemsC)
            || !run.WriteBytes(lib, QStringLiteral("menu_items.h"), inputs.menuItemsH)))
        return false;

    const bool secondSample = inputs.secondSample;
    if (inputs.boardFiles && inputs.generated && !WriteEepromLayoutFiles(run, inputs, secondSample))
        return false;

    if (inputs.generateDocFiles) {
        for (const QString& item : kDocItems) {
            if (!run.WriteItem(item, kDocFolder, item))
                return false;
        }
    }

    // The callback file built around the menu's own switch; before anything is generated there
    // is no switch yet, and a starter with an empty one would be kept as the user's from then
    // on: it is written at the first write after "Create files".
    const bool ownCallback = inputs.boardFiles && !secondSample;
    const bool callbackKept = run.EntryAt(user, kCallbackSource) == TFolderHandle::TEntry::File;
    const TDisplayPreset& display = BoardDisplay(inputs);
    for (const QString& file : kUserFiles) {
        if (!run.IsMissing(user, file)) {
            // Display callbacks of another display stay; this display's go beside them.
            if (run.KeepIfHere(user, file) && inputs.boardFiles && file == kDisplaySource
                && !CheckDisplayCallbacks(run, display))
                return false;
            continue;
        }
        if (inputs.boardFiles && file == kDisplaySource && display.character) {
            if (!run.WriteBoardItem(kBoardDisplayLcd, user, file))
                return false;
        } else if (ownCallback && file == kCallbackSource) {
            QByteArray source;
            if (inputs.generated
                && (!MenuCallbackBytes(run, inputs, run.PathOf(user, file), &source)
                    || !run.WriteBytes(user, file, source)))
                return false;
        } else if (!run.WriteItem(StoredItemFor(file), user, file)) {
            return false;
        }
    }
    // Nothing generated yet: there is no switch to compare the kept file with.
    if (callbackKept && inputs.generated) {
        const QString callbackPath = run.PathOf(user, kCallbackSource);
        const QStringList ids = CallbackIdNames(DecodeWin1250(inputs.menuItemsH));
        const bool checked = run.CheckKeptFile(
            user, kCallbackSource,
            [&](const QString& kept) {
                return CheckKeptCallbackSource(Native(callbackPath), kept, ids);
            },
            [&](const QString& kept, QString* freshName, QByteArray* fresh) {
                // A file with no case label at all is a starter that never got the menu's
                // switch: the whole callback file goes beside it, ready to take its place.
                if (ownCallback && !HasCallbackCaseLabels(kept)) {
                    *freshName = kFreshCallbackName;
                    return MenuCallbackBytes(run, inputs, callbackPath, fresh);
                }
                *freshName = kFreshSwitchName;
                *fresh = WindowTextFileBytes(JoinCrLf(inputs.switchLines));
                return true;
            });
        if (!checked)
            return false;
    }

    const QByteArray& properties = inputs.properties;
    if (run.IsMissing(user, kPropertiesSource)) {
        if (inputs.generated && !run.WriteBytes(user, kPropertiesSource, properties))
            return false;
    } else if (run.KeepIfHere(user, kPropertiesSource) && !secondSample && inputs.generated
        && run.EntryAt(user, kPropertiesSource) == TFolderHandle::TEntry::File) {
        const QString propertiesPath = run.PathOf(user, kPropertiesSource);
        const bool checked = run.CheckKeptFile(
            user, kPropertiesSource,
            [&](const QString& kept) {
                return CheckKeptPropertiesSource(
                    Native(propertiesPath), kept, DecodeWin1250(properties));
            },
            [&](const QString&, QString* freshName, QByteArray* fresh) {
                *freshName = kFreshPropertiesName;
                *fresh = properties;
                return true;
            });
        if (!checked)
            return false;
    }

    // The stored callback template and properties table belong to the second sample menu:
    // for it they come with the two editors they use, and its table replaces the generated one
    // (a user's different copy is kept as vq_properties.c.bak first).
    if (secondSample) {
        for (const QString& file : kSampleEditorFiles) {
            if (!run.WriteItemIfMissing(StoredItemFor(file), user, file))
                return false;
        }
        QByteArray table;
        QString storeError;
        if (!TTemplateStore::Find(StoredItemFor(kPropertiesSource), &table, &storeError))
            return run.WriteFailed(run.PathOf(user, kPropertiesSource), storeError);
        if (!run.BackUpBeforeReplacing(user, kPropertiesSource, table)
            || !run.WriteBytes(user, kPropertiesSource, table))
            return false;
    }

    if (!run.WriteItemIfMissing(StoredItemFor(kPropertiesHeader), user, kPropertiesHeader))
        return false;

    if (!run.SetAsteriskLine(inputs.useAsteriskDefaults))
        return false;

    // The engine core is replaced by renames over the old files once the new ones are
    // complete. An engine source that is no regular file (a link, a folder in its place) makes
    // the run leave the three core files as they are rather than replace them piecemeal.
    const TFolderHandle::TEntry engine = run.EntryAt(lib, kEngineSource);
    if (!run.IsMissing(lib, kEngineSource)
        && (!run.IsPlaceHere(lib, kEngineSource) || engine != TFolderHandle::TEntry::File)) {
        run.Result().coreFilesSkipped = true;
        return true;
    }
    for (const QString& file : kEngineFiles) {
        if (!run.WriteItem(file, lib, file))
            return false;
    }
    return true;
}

bool WriteScreens(TWriterRun& run, const TProjectFolderInputs& inputs)
{
    for (const auto& [name, bytes] : inputs.screens) {
        if (!run.WriteBytes(kScreensFolder, name, bytes))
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

TProjectWriteResult WriteProjectFolder(
    const QString& destination, const TProjectFolderInputs& inputs)
{
    // Only a full path names a chosen folder: an empty text or the "none chosen" value must
    // never turn into folders below the working directory.
    if (!QDir::isAbsolutePath(destination)) {
        TProjectWriteResult result;
        result.libraryFolderMissing = true;
        return result;
    }
    TWriterRun run(WithTrailingSeparator(destination));
    if (!run.IsOpen()) {
        run.Result().libraryFolderMissing = true;
        return run.Result();
    }
    run.OpenSubfolder(kUserFilesFolder, true);
    run.OpenSubfolder(kLibraryFolder, true);
    if (!run.HasFolder(kLibraryFolder)) {
        run.Result().libraryFolderMissing = true;
        return run.Result();
    }
    if (inputs.generateDocFiles)
        run.OpenSubfolder(kDocFolder, true);

    if (!inputs.screens.isEmpty())
        run.OpenSubfolder(kScreensFolder, true);

    if (WriteAll(run, inputs) && WriteScreens(run, inputs) && inputs.boardFiles)
        WriteBoardFiles(run, inputs);
    run.Finish();
    return run.Result();
}
