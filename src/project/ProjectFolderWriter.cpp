#include "ProjectFolderWriter.h"

#include "DestinationFolder.h"
#include "FileIo.h"
#include "SampleMenus.h"
#include "TTemplateStore.h"
#include "TextEncoding.h"
#include "menu/MenuText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    { }

    QString Folder(const QString& subfolder) const { return FDestination + subfolder; }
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

    bool WriteBytes(const QString& path, const QByteArray& bytes)
    {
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
        return QFileInfo::exists(path) || WriteItem(item, path);
    }

    bool SetAsteriskLine(bool useAsteriskDefaults)
    {
        const QString path = PathOf(kUserFilesFolder, kPropertiesHeader);
        if (!QFileInfo::exists(path))
            return true;
        QByteArray bytes;
        if (!ReadWholeFile(path, &bytes, &FResult.error))
            return Fail();
        QByteArray rewritten;
        if (!SetAsteriskDefaultsLine(bytes, useAsteriskDefaults, &rewritten))
            return true;
        return WriteBytes(path, rewritten);
    }

    TProjectWriteResult& Result() { return FResult; }

private:
    bool Fail()
    {
        FResult.ok = false;
        return false;
    }

    QString FDestination;
    TProjectWriteResult FResult;
};

bool WriteAll(TWriterRun& run, const TProjectFolderInputs& inputs)
{
    if (!run.WriteBytes(run.PathOf(kLibraryFolder, QStringLiteral("menu_items.c")),
            WindowTextFileBytes(inputs.menuItemsC))
        || !run.WriteBytes(run.PathOf(kLibraryFolder, QStringLiteral("menu_items.h")),
            WindowTextFileBytes(inputs.menuItemsH)))
        return false;

    if (inputs.generateDocFiles) {
        for (const QString& item : kDocItems) {
            if (!run.WriteItem(item, run.PathOf(kDocFolder, item)))
                return false;
        }
    }

    for (const QString& file : kUserFiles) {
        if (!run.WriteItemIfMissing(StoredItemFor(file), run.PathOf(kUserFilesFolder, file)))
            return false;
    }

    const QString propertiesPath = run.PathOf(kUserFilesFolder, kPropertiesSource);
    if (!QFileInfo::exists(propertiesPath)
        && !run.WriteBytes(propertiesPath, WindowTextFileBytes(inputs.properties)))
        return false;

    // The stored callback template and properties table belong to the second sample menu:
    // for it they come with the two editors they use, and its table replaces the generated one.
    if (IsSecondSampleMenu(inputs.editorText)) {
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
    if (QFileInfo::exists(engineSource) && !QFile::remove(engineSource)) {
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

    WriteAll(run, inputs);
    return run.Result();
}
