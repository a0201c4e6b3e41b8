// The project folder writer against what happens around it: links swapped in while it runs,
// a disk that fills up or runs out of inodes half way, an interrupted earlier run, and the
// user's files that it must keep byte for byte.
#include "ProjectTestSupport.h"

#include "../support/FileSizeLimit.h"
#include "project/BoardProject.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleMenus.h"
#include "project/TBoardFileStore.h"
#include "project/TStagedFiles.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <thread>
#endif

namespace {

const QString kLib = QStringLiteral("VQ_MENU_LIB/");
const QString kUser = QStringLiteral("VQ_MENU_USER_FILES/");
const QString kDoc = QStringLiteral("VQ_MENU_DOC/");

TProjectFolderInputs SmallInputs(const QString& editorText = QStringLiteral("A\r\n-B [2]"))
{
    TProjectFolderInputs inputs;
    inputs.menuItemsC
        = WindowTextFileBytes(QStringLiteral("/* menu_items.c */\r\nconst char s[] = \"A\";"));
    inputs.menuItemsH = WindowTextFileBytes(QStringLiteral("/* menu_items.h */\r\n\tid_b_1_F=0,"));
    inputs.properties = WindowTextFileBytes(QStringLiteral("/* vq_properties.c */"));
    inputs.secondSample = IsSecondSampleMenu(editorText);
    inputs.switchLines = { QStringLiteral("switch( fun_id ) {"),
        QStringLiteral("\tcase /* func 00 */ id_b_1_F:  break;"), QStringLiteral("};") };
    return inputs;
}

// Every file below root with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    for (const QString& file : FilesBelow(root))
        files.insert(file, ReadFileBytes(root + u'/' + file));
    return files;
}

QByteArray BoardItemBytes(const QString& item)
{
    QByteArray bytes;
    QString error;
    TBoardFileStore::Find(item, &bytes, &error);
    return bytes;
}

// Names the board library folder must hold when it is complete.
QStringList BoardFolderNames(const QString& folder)
{
    QStringList names;
    for (const QString& item : TBoardFileStore::ItemsIn(folder))
        names << item.section(u'/', 1);
    return names;
}

#ifdef Q_OS_LINUX
// Exchanges two names as fast as it can until stopped: what a hostile process sharing the
// folder does to turn a checked name into a link between the check and the write.
class TNameSwapper
{
public:
    TNameSwapper(const QString& first, const QString& second)
        : FFirst(QFile::encodeName(first))
        , FSecond(QFile::encodeName(second))
        , FThread([this] {
            while (!FStop.load())
                ::renameat2(
                    AT_FDCWD, FFirst.constData(), AT_FDCWD, FSecond.constData(), RENAME_EXCHANGE);
        })
    { }
    ~TNameSwapper()
    {
        FStop.store(true);
        FThread.join();
    }

private:
    QByteArray FFirst;
    QByteArray FSecond;
    std::atomic<bool> FStop { false };
    std::thread FThread;
};

// A tmpfs of its own, so that a run can meet a disk out of inodes; not every system lets a
// test mount one.
class TSmallDisk
{
public:
    explicit TSmallDisk(const QString& path)
        : FPath(QFile::encodeName(path))
    { }
    ~TSmallDisk()
    {
        if (FMounted)
            ::umount(FPath.constData());
    }
    bool Mount(int inodes, QString* error)
    {
        const QByteArray options = "size=8m,nr_inodes=" + QByteArray::number(inodes);
        const unsigned long flags = FMounted ? MS_REMOUNT : 0;
        if (::mount("tmpfs", FPath.constData(), "tmpfs", flags, options.constData()) != 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        FMounted = true;
        return true;
    }

private:
    QByteArray FPath;
    bool FMounted = false;
};
#endif

} // namespace

class TestProjectSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void linkSwappedInNeverFollowed_data();
    void linkSwappedInNeverFollowed();
    void incompleteBoardFolderCompleted_data();
    void incompleteBoardFolderCompleted();
    void userBoardFolderStaysAsItIs();
    void boardFolderWholeOrNotAtAll();
    void engineSourceSurvivesFullDisk();
    void failureLeavesTheOldSet_data();
    void failureLeavesTheOldSet();
    void keptHeaderNeverDamaged_data();
    void keptHeaderNeverDamaged();
    void keptHeaderWithItsLineUntouched();
    void callbackFileWaitsForGeneration();
    void starterCallbackGetsFreshCopy();
    void secondSampleKeepsEditedTableAsBak();
    void writtenAndReplacedCounted();
    void noTemporaryFilesLeft();
    void failedRenameNamesOldFiles();

private:
    QString Dest() const { return FDir->path() + u'/'; }
    QString At(const QString& relative) const { return Dest() + relative; }

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestProjectSafety::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestProjectSafety::linkSwappedInNeverFollowed_data()
{
    QTest::addColumn<QString>("swapped"); // relative path that is exchanged with a link
    QTest::addColumn<bool>("folder"); // the link leads to a folder outside, else to a file
    QTest::newRow("documentation folder") << kDoc.chopped(1) << true;
    QTest::newRow("user files folder") << kUser.chopped(1) << true;
    QTest::newRow("generated header") << kLib + "menu_items.h" << false;
    QTest::newRow("kept properties header") << kUser + "vq_properties.h" << false;
}

void TestProjectSafety::linkSwappedInNeverFollowed()
{
#ifndef Q_OS_LINUX
    QSKIP("exchanging two names at once (renameat2) is a Linux call");
#else
    QFETCH(QString, swapped);
    QFETCH(bool, folder);
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.filePath(QStringLiteral("outside.h"));
    const QByteArray outsideBytes = "#define USE_ASTERISK_DEFAULTS 0\r\n";
    QVERIFY(WriteFileBytes(outside, outsideBytes));
    QVERIFY(WriteProjectFolder(Dest(), SmallInputs()).ok);
    const QString link = At(swapped + QStringLiteral(".link"));
    QVERIFY(QFile::link(folder ? outsideDir.path() : outside, link));

    {
        const TNameSwapper swapper(At(swapped), link);
        // A run meets the link about every other time while a folder is swapped; the file
        // rows check that a link met in a file's place is not written through either.
        for (int run = 0; run < (folder ? 30 : 10); ++run) {
            TProjectFolderInputs inputs = SmallInputs();
            inputs.generateDocFiles = swapped == kDoc.chopped(1);
            inputs.useAsteriskDefaults = run % 2 == 0; // the header's line changes every run
            WriteProjectFolder(Dest(), inputs);
        }
    }
    // Whatever each run wrote or refused, nothing outside the destination was touched.
    QCOMPARE(FilesBelow(outsideDir.path()), QStringList { QStringLiteral("outside.h") });
    QCOMPARE(ReadFileBytes(outside), outsideBytes);
#endif
}

// A library folder that an interrupted run left with some of its files is completed; the
// files there stay as they are.
void TestProjectSafety::incompleteBoardFolderCompleted_data()
{
    QTest::addColumn<bool>("leftover");
    QTest::newRow("some files missing") << false;
    QTest::newRow("and a temporary file of a killed run") << true;
}

void TestProjectSafety::incompleteBoardFolderCompleted()
{
    QFETCH(bool, leftover);
    const QString folder = QStringLiteral("DU_ZARAZUV2");
    const QStringList names = BoardFolderNames(folder);
    QVERIFY(names.size() >= 2);
    for (const QString& name : names.mid(1))
        QVERIFY(WriteFileBytes(At(folder + u'/' + name), BoardItemBytes(folder + u'/' + name)));
    const QString temporary
        = folder + u'/' + u'.' + names.first() + QStringLiteral(".zelmora-a1B2c3");
    if (leftover)
        QVERIFY(WriteFileBytes(At(temporary), "half"));

    TProjectFolderInputs inputs = SmallInputs();
    inputs.boardFiles = true;
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    for (const QString& name : names)
        QCOMPARE(ReadFileBytes(At(folder + u'/' + name)), BoardItemBytes(folder + u'/' + name));
    QVERIFY(result.newFiles.contains(At(folder + u'/' + names.first())));
    QStringList expected = names;
    if (leftover)
        expected << temporary.section(u'/', 1);
    expected.sort();
    QCOMPARE(FilesBelow(At(folder)), expected);
}

// A folder with anything of the user's in it is the user's: nothing is added.
void TestProjectSafety::userBoardFolderStaysAsItIs()
{
    const QString folder = QStringLiteral("VA_RIZU");
    const QStringList names = BoardFolderNames(folder);
    QVERIFY(WriteFileBytes(At(folder + u'/' + names.first()), "/* my own version */\n"));
    QVERIFY(WriteFileBytes(At(folder + QStringLiteral("/notes.txt")), "mine\n"));
    TProjectFolderInputs inputs = SmallInputs();
    inputs.boardFiles = true;
    QVERIFY(WriteProjectFolder(Dest(), inputs).ok);
    QStringList expected = { names.first(), QStringLiteral("notes.txt") };
    expected.sort();
    QCOMPARE(FilesBelow(At(folder)), expected);
    QCOMPARE(
        ReadFileBytes(At(folder + u'/' + names.first())), QByteArray("/* my own version */\n"));
}

// Out of inodes anywhere in the run: the next run with room leaves every library folder whole.
void TestProjectSafety::boardFolderWholeOrNotAtAll()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a tmpfs of its own");
#else
    TProjectFolderInputs inputs = SmallInputs();
    inputs.boardFiles = true;
    inputs.generateDocFiles = false;
    int failures = 0;
    for (int inodes = 12; inodes <= 44; inodes += 2) {
        QTemporaryDir mountPoint;
        TSmallDisk disk(mountPoint.path());
        QString error;
        if (!disk.Mount(inodes, &error))
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (%1)").arg(error)));
        const QString dest = mountPoint.path() + u'/';
        const TProjectWriteResult full = WriteProjectFolder(dest, inputs);
        if (!full.ok) {
            ++failures;
            // Nothing of the run was put in place.
            for (const QString& folder : BoardLibraryFolders())
                QVERIFY2(!QFileInfo::exists(dest + folder), qPrintable(folder));
        }
        QVERIFY(disk.Mount(10000, &error));
        const TProjectWriteResult roomy = WriteProjectFolder(dest, inputs);
        QVERIFY2(roomy.ok, qPrintable(roomy.error));
        for (const QString& folder : BoardLibraryFolders()) {
            const QStringList names = BoardFolderNames(folder);
            QCOMPARE(FilesBelow(dest + folder), names);
            for (const QString& name : names)
                QCOMPARE(ReadFileBytes(dest + folder + u'/' + name),
                    BoardItemBytes(folder + u'/' + name));
        }
    }
    QVERIFY(failures > 0); // the smallest disks did run out
#endif
}

// A full disk while the engine core is written: the old engine stays; none is deleted first.
void TestProjectSafety::engineSourceSurvivesFullDisk()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits are a POSIX feature");
#else
    TProjectFolderInputs inputs = SmallInputs();
    inputs.generateDocFiles = false;
    QVERIFY(WriteProjectFolder(Dest(), inputs).ok);
    QVERIFY(WriteFileBytes(At(kLib + "vq_menu.c"), "/* the engine as it was */\r\n"));
    const QMap<QString, QByteArray> old = Snapshot(Dest());

    // Room for every file but the engine source, the largest one.
    inputs.menuItemsC += "/* another menu */\r\n";
    const qint64 limit = StoredItemBytes(QStringLiteral("vq_menu.c")).size() - 1;
    const TLimitedRun run = RunWithFileSizeLimit(limit, [&](QString* error) {
        const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
        *error = result.error;
        return result.ok;
    });
    QVERIFY(run.finished);
    QVERIFY(!run.ok);
    QVERIFY2(run.error.contains(QStringLiteral("File too large")), qPrintable(run.error));
    QVERIFY2(run.error.contains(QStringLiteral("Nothing was written")), qPrintable(run.error));
    QCOMPARE(Snapshot(Dest()), old);
#endif
}

void TestProjectSafety::failureLeavesTheOldSet_data()
{
    QTest::addColumn<QString>("blocked"); // a folder is put in the place of this file
    QTest::newRow("a documentation copy") << kDoc + "main.c.template.txt";
    QTest::newRow("the engine header") << kLib + "vq_menu.h";
    QTest::newRow("the generated source") << kLib + "menu_items.c";
}

// A run that fails at any file leaves the whole folder as it was: never a new menu_items.c
// beside an old menu_items.h or an old engine, and the error says so.
void TestProjectSafety::failureLeavesTheOldSet()
{
    QFETCH(QString, blocked);
    QVERIFY(WriteProjectFolder(Dest(), SmallInputs()).ok);
    QVERIFY(QFile::remove(At(blocked)));
    QVERIFY(QDir().mkpath(At(blocked + QStringLiteral("/inner"))));
    const QMap<QString, QByteArray> old = Snapshot(Dest());

    TProjectFolderInputs inputs = SmallInputs();
    inputs.menuItemsC = WindowTextFileBytes(QStringLiteral("/* the next menu */"));
    inputs.menuItemsH = WindowTextFileBytes(QStringLiteral("/* its header */"));
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY(!result.ok);
    QVERIFY2(
        result.error.contains(QDir::toNativeSeparators(At(blocked))), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("as it was before")), qPrintable(result.error));
    QCOMPARE(Snapshot(Dest()), old);
    QVERIFY(result.writtenFiles.isEmpty());
    QVERIFY(result.newFiles.isEmpty() && result.replacedFiles.isEmpty());
}

void TestProjectSafety::keptHeaderNeverDamaged_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("said"); // part of the warning
    const QByteArray body = "// ustawienia \xB9\xE6\xEA\r\n#define USE_ASTERISK_DEFAULTS 0\r\n";
    QTest::newRow("UTF-8 mark, Windows-1250 bytes") << QByteArray("\xEF\xBB\xBF")
            + body << QStringLiteral("line 1 holds bytes that are not UTF-8");
    QByteArray utf16("\xFF\xFE", 2);
    for (const char c : QByteArray("#define USE_ASTERISK_DEFAULTS 0\r\n"))
        utf16.append(c).append('\0');
    QTest::newRow("UTF-16 of odd length") << utf16 + 'x' << QStringLiteral("single byte");
    QByteArray unpaired = utf16;
    unpaired.append("\x00\xD8", 2); // a high surrogate with nothing after it
    QTest::newRow("UTF-16 half pair") << unpaired << QStringLiteral("half of a UTF-16");
}

// A kept header that does not decode as its mark says is never rewritten; the user hears
// what could not be decoded.
void TestProjectSafety::keptHeaderNeverDamaged()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, said);
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.h"), header));
    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.h")), header);
    QVERIFY(!result.writtenFiles.contains(At(kUser + "vq_properties.h")));
    const auto finding = std::find_if(result.findings.cbegin(), result.findings.cend(),
        [](const TFinding& f) { return f.code == QLatin1String("kept-undecodable"); });
    QVERIFY(finding != result.findings.cend());
    QCOMPARE(finding->file, QDir::toNativeSeparators(At(kUser + "vq_properties.h")));
    QVERIFY2(finding->message.contains(said), qPrintable(finding->message));
}

// The line already as the option wants it: the user's header is not written at all.
void TestProjectSafety::keptHeaderWithItsLineUntouched()
{
    const QByteArray header = "// mine\r\n#define USE_ASTERISK_DEFAULTS\t\t1\r\n";
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.h"), header));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    QFile file(At(kUser + "vq_properties.h"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    file.close();
    const TProjectWriteResult result = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!result.writtenFiles.contains(At(kUser + "vq_properties.h")));
    QVERIFY(result.keptFiles.contains(At(kUser + "vq_properties.h")));
    QCOMPARE(QFileInfo(At(kUser + "vq_properties.h")).lastModified(), before);
}

// A folder chosen before "Create files": the callback file built around the menu's switch is
// not written from the empty switch, so the first write after generation brings it.
void TestProjectSafety::callbackFileWaitsForGeneration()
{
    TProjectFolderInputs inputs = SmallInputs();
    inputs.boardFiles = true;
    inputs.generated = false;
    inputs.switchLines.clear();
    QVERIFY(WriteProjectFolder(Dest(), inputs).ok);
    QVERIFY(!QFileInfo::exists(At(kUser + "vq_menu_exe.c")));

    inputs = SmallInputs();
    inputs.boardFiles = true;
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(ReadFileBytes(At(kUser + "vq_menu_exe.c")).contains("case /* func 00 */ id_b_1_F:"));
    QVERIFY(result.findings.isEmpty());
}

// A starter callback file with no case label at all (written by an earlier run before any
// switch existed) is kept; the full callback file goes beside it, and the user hears why.
void TestProjectSafety::starterCallbackGetsFreshCopy()
{
    QByteArray starter;
    QVERIFY(MenuCallbackSource(StoredItemBytes(QStringLiteral("vq_menu_exe.c.txt")),
        { QStringLiteral("switch( fun_id ) {"), QStringLiteral("};") }, &starter, nullptr));
    QVERIFY(WriteFileBytes(At(kUser + "vq_menu_exe.c"), starter));
    TProjectFolderInputs inputs = SmallInputs();
    inputs.boardFiles = true;
    const TProjectWriteResult result = WriteProjectFolder(Dest(), inputs);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(ReadFileBytes(At(kUser + "vq_menu_exe.c")), starter);
    QCOMPARE(result.freshCopies, QStringList { At(kUser + "vq_menu_exe.c.new") });
    QVERIFY(ReadFileBytes(At(kUser + "vq_menu_exe.c.new"))
                .contains("case /* func 00 */ id_b_1_F:  break;"));
    QVERIFY(std::any_of(result.findings.cbegin(), result.findings.cend(), [](const TFinding& f) {
        return f.severity == TSeverity::Warning
            && f.message.contains(QStringLiteral("no case label"));
    }));
}

void TestProjectSafety::secondSampleKeepsEditedTableAsBak()
{
    const QByteArray edited = "/* my edited table */\r\n";
    QVERIFY(WriteFileBytes(At(kUser + "vq_properties.c"), edited));
    const TProjectWriteResult result
        = WriteProjectFolder(Dest(), SmallInputs(SecondSampleMenuText()));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.c")),
        StoredItemBytes(QStringLiteral("vq_properties.c.txt")));
    QCOMPARE(ReadFileBytes(At(kUser + "vq_properties.c.bak")), edited);
    QCOMPARE(result.backupFiles, QStringList { At(kUser + "vq_properties.c.bak") });
    QVERIFY(std::any_of(result.findings.cbegin(), result.findings.cend(), [](const TFinding& f) {
        return f.message.contains(QStringLiteral("vq_properties.c.bak"));
    }));

    // The stored table itself needs no copy: a second run makes none.
    QVERIFY(QFile::remove(At(kUser + "vq_properties.c.bak")));
    const TProjectWriteResult again
        = WriteProjectFolder(Dest(), SmallInputs(SecondSampleMenuText()));
    QVERIFY(again.backupFiles.isEmpty());
    QVERIFY(!QFileInfo::exists(At(kUser + "vq_properties.c.bak")));
}

void TestProjectSafety::writtenAndReplacedCounted()
{
    const TProjectWriteResult first = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(first.ok, qPrintable(first.error));
    QVERIFY(first.replacedFiles.isEmpty());
    QStringList distinct = first.writtenFiles;
    distinct.removeDuplicates();
    QCOMPARE(first.newFiles.size(), distinct.size());

    const TProjectWriteResult second = WriteProjectFolder(Dest(), SmallInputs());
    QVERIFY2(second.ok, qPrintable(second.error));
    // Only the fresh copy beside the stored callback file, which no longer matches, is new.
    QCOMPARE(second.newFiles, second.freshCopies);
    QVERIFY(second.replacedFiles.contains(At(kLib + "menu_items.c")));
    QVERIFY(second.replacedFiles.contains(At(kLib + "vq_menu.c")));
    QVERIFY(!second.replacedFiles.contains(At(kUser + "vq_menu_exe.c"))); // kept
}

void TestProjectSafety::noTemporaryFilesLeft()
{
    TProjectFolderInputs inputs = SmallInputs();
    inputs.boardFiles = true;
    QVERIFY(WriteProjectFolder(Dest(), inputs).ok);
    QVERIFY(WriteProjectFolder(Dest(), inputs).ok);
    for (const QString& file : FilesBelow(Dest()))
        QVERIFY2(!file.contains(QStringLiteral(".zelmora-")), qPrintable(file));
    for (const QString& name :
        QDir(Dest()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QVERIFY2(!name.startsWith(u'.'), qPrintable(name));
}

// A rename that fails while the set is put in place (a folder appeared at a name): the error
// names the files already written and those still as they were, and no temporary file stays.
void TestProjectSafety::failedRenameNamesOldFiles()
{
    for (const char* name : { "a.c", "b.c", "c.c" })
        QVERIFY(WriteFileBytes(At(QLatin1String(name)), "old"));
    QString error;
    const TFolderHandle folder = TFolderHandle::Open(Dest(), &error);
    QVERIFY2(folder.IsOpen(), qPrintable(error));
    TStagedFiles staged;
    for (const char* name : { "a.c", "b.c", "c.c" })
        QVERIFY2(staged.Stage(folder, QLatin1String(name), "new", &error), qPrintable(error));
    QVERIFY(QFile::remove(At(QStringLiteral("b.c"))));
    QVERIFY(QDir().mkpath(At(QStringLiteral("b.c/inner"))));

    QVERIFY(!staged.Commit(&error));
    QVERIFY2(error.contains(QStringLiteral("Already written: %1.")
                                .arg(QDir::toNativeSeparators(At(QStringLiteral("a.c"))))),
        qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("as they were before: %1, %2.")
                                .arg(QDir::toNativeSeparators(At(QStringLiteral("b.c"))),
                                    QDir::toNativeSeparators(At(QStringLiteral("c.c"))))),
        qPrintable(error));
    QCOMPARE(ReadFileBytes(At(QStringLiteral("a.c"))), QByteArray("new"));
    QCOMPARE(ReadFileBytes(At(QStringLiteral("c.c"))), QByteArray("old"));
    QCOMPARE(FilesBelow(Dest()), QStringList({ "a.c", "c.c" })); // hidden temporaries included
}

QTEST_GUILESS_MAIN(TestProjectSafety)
#include "tst_projectsafety.moc"
