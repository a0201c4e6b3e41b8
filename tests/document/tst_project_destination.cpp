// The destination of a project write and the words a finished write is reported in, which the
// window's status bar and zelmora-cli share; on real folders in a temporary folder.
#include "document/ProjectDestination.h"
#include "document/WriteSummary.h"
#include "project/FileIo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs ReadProjectDestination, MakeProjectDestination and the write summaries on real paths below
// a temporary folder that init makes anew before each row.
class TestProjectDestination : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readDestination_data();
    void readDestination();
    void makeDestination();
    void writeFailure_data();
    void writeFailure();
    void engineFilesKeptNote();

private:
    QString Path(const QString& name) const { return FDir->filePath(name); }

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestProjectDestination::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir and its folder, so a folder such
    // as "new/sub" made by one row is gone in the next.
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    // Every row can use "there" as a folder that exists and "file", holding "x", as a path that
    // exists but is not a folder.
    QVERIFY(QDir().mkpath(Path(QStringLiteral("there"))));
    QVERIFY(WriteFileAtomically(Path(QStringLiteral("file")), "x", nullptr));
}

void TestProjectDestination::readDestination_data()
{
    QTest::addColumn<QString>("name"); // below the temporary folder; "-" for an empty name
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("error"); // a part of it; empty when the name is accepted
    QTest::newRow("a folder that is there") << "there" << true << "";
    QTest::newRow("a path to be made, parents too") << "new/sub" << false << "";
    QTest::newRow("a file") << "file" << true << "is not a folder";
    // Reading accepts a path below a file as one still to be made; makeDestination shows that
    // making it then fails.
    QTest::newRow("a path below a file") << "file/sub" << false << "";
    QTest::newRow("no name") << "-" << false << "No destination folder";
}

void TestProjectDestination::readDestination()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, error);
    // The empty name is spelled "-" in the rows and turned into an empty QString here, before the
    // path is joined.
    const QString given = name == u'-' ? QString() : Path(name);
    const TProjectDestination destination = ReadProjectDestination(given);
    // The first check ties refusal to the row's error; the second only bites on refused rows,
    // since any text contains the empty string.
    QCOMPARE(destination.error.isEmpty(), error.isEmpty());
    QVERIFY2(destination.error.contains(error), qPrintable(destination.error));
    if (error.isEmpty()) {
        // The folder comes back in absolute form, so the comparison uses the absolute path of what
        // was given.
        QCOMPARE(destination.folder, QFileInfo(given).absoluteFilePath());
        QCOMPARE(destination.exists, exists);
    }
}

void TestProjectDestination::makeDestination()
{
    QString error;
    const TProjectDestination made = ReadProjectDestination(Path(QStringLiteral("new/sub")));
    QVERIFY2(MakeProjectDestination(made, &error), qPrintable(error));
    QVERIFY(QFileInfo(made.folder).isDir());
    // Accepted by name, refused once it is to be made: a file stands where a parent would be.
    const TProjectDestination blocked = ReadProjectDestination(Path(QStringLiteral("file/sub")));
    QVERIFY(!MakeProjectDestination(blocked, &error));
    // The error names the blocked folder in native separators, with backslashes on Windows.
    QVERIFY2(error.contains(QDir::toNativeSeparators(blocked.folder)), qPrintable(error));
}

void TestProjectDestination::writeFailure_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary folder
    QTest::addColumn<bool>("libraryFolderMissing");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("failure"); // %1: the folder's full path
    QTest::newRow("written") << "there/" << false << true << "";
    // Only a write that did not finish adds the result's error text, here "disk full", after
    // "stopped: ".
    QTest::newRow("stopped") << "there/" << false << false
                             << "Writing the project to %1 stopped: disk full";
    // A missing library folder turns even a finished write into "Nothing written"; the trailing
    // slash of "there/" keeps the folder path and VQ_MENU_LIB apart in the message.
    QTest::newRow("no library folder in a folder that is there")
        << "there/" << true << true
        << "Nothing written: cannot create the folder \"%1VQ_MENU_LIB\"";
    // When the destination itself is a file, the message names it instead of the library folder.
    QTest::newRow("no folder at all")
        << "file/" << true << true << "Nothing written: %1 is not a folder that can be written";
}

void TestProjectDestination::writeFailure()
{
    QFETCH(QString, folder);
    QFETCH(bool, libraryFolderMissing);
    QFETCH(bool, ok);
    QFETCH(QString, failure);
    TWriteResult result;
    result.ok = ok;
    // Every row sets the same error text, but only the "stopped" row's message shows it.
    result.error = QStringLiteral("disk full");
    result.libraryFolderMissing = libraryFolderMissing;
    const QString full = Path(folder);
    const QString expected
        = failure.isEmpty() ? QString() : failure.arg(QDir::toNativeSeparators(full));
    // An empty expected text means the write needs no failure message: ok and the library folder
    // present.
    QCOMPARE(ProjectWriteFailure(full, result), expected);
    // The window's status line says the same words.
    if (!expected.isEmpty())
        QCOMPARE(ProjectWriteSummary(full, result), expected);
}

void TestProjectDestination::engineFilesKeptNote()
{
    const QString folder = Path(QStringLiteral("there/"));
    TWriteResult result;
    result.ok = true;
    // Without coreFilesSkipped there is no note, even on a finished write.
    QCOMPARE(EngineFilesKeptNote(folder, result), QString());
    result.coreFilesSkipped = true;
    // The note names one engine file, VQ_MENU_LIB/vq_menu.c below the folder, in native
    // separators.
    const QString note = QStringLiteral("%1 could not be replaced; the engine files were left as "
                                        "they are")
                             .arg(QDir::toNativeSeparators(folder + "VQ_MENU_LIB/vq_menu.c"));
    QCOMPARE(EngineFilesKeptNote(folder, result), note);
    // The summary ends with ". Warning: " and the note, after whatever it says about the write
    // itself.
    QVERIFY2(ProjectWriteSummary(folder, result).endsWith(QStringLiteral(". Warning: ") + note),
        qPrintable(ProjectWriteSummary(folder, result)));
}

QTEST_GUILESS_MAIN(TestProjectDestination)
#include "tst_project_destination.moc"
