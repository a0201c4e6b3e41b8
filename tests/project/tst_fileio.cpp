// The one write helper: a write that does not reach the disk whole is an error with the
// system's reason, and the old file stays byte for byte. A file-size limit in a child process
// stands in for a full disk.
#include "ProjectTestSupport.h"

#include "../support/FileSizeLimit.h"
#include "project/FileIo.h"

#include <QTemporaryDir>
#include <QTest>

class TestFileIo : public QObject
{
    Q_OBJECT

private slots:
    void writeReplaces();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void failedWriteLeavesNoNewFile();
};

void TestFileIo::writeReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QVERIFY(WriteFileBytes(path, "old old old"));
    QString error;
    QVERIFY(WriteFileAtomically(path, "new", &error));
    QCOMPARE(ReadFileBytes(path), QByteArray("new"));
    QVERIFY(error.isEmpty());
    // Nothing is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "a.txt" });
}

void TestFileIo::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("limit");
    // Small files stay in the write buffer until the flush; large ones go to the disk at once.
    QTest::newRow("buffered, nothing fits") << 1000 << 1;
    QTest::newRow("buffered, part fits") << 1000 << 300;
    QTest::newRow("buffer size exactly") << 16384 << 4096;
    QTest::newRow("unbuffered, part fits") << 200000 << 70000;
}

void TestFileIo::failedWriteKeepsOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits are a POSIX feature");
#else
    QFETCH(int, newSize);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("menu_items.c"));
    const QByteArray old = "/* the user's old file */\r\n";
    QVERIFY(WriteFileBytes(path, old));

    const QByteArray bytes(newSize, 'x');
    const TLimitedRun run = RunWithFileSizeLimit(
        limit, [&](QString* error) { return WriteFileAtomically(path, bytes, error); });
    QVERIFY(run.finished);
    QVERIFY(!run.ok);
    QVERIFY2(run.error.contains(QStringLiteral("File too large")), qPrintable(run.error));
    QVERIFY2(run.error.contains(QDir::toNativeSeparators(path)), qPrintable(run.error));
    QCOMPARE(ReadFileBytes(path), old);
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "menu_items.c" });
#endif
}

void TestFileIo::failedWriteLeavesNoNewFile()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits are a POSIX feature");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vq_menu_exe.c"));
    const TLimitedRun run = RunWithFileSizeLimit(
        10, [&](QString* error) { return WriteFileAtomically(path, QByteArray(500, 'y'), error); });
    QVERIFY(run.finished);
    QVERIFY(!run.ok);
    // No empty file is left that a later run would keep as the user's own.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
#endif
}

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
