// The pieces under the update check that need no network: version texts, the control
// file, which addresses may be fetched, the saved package name, and the update log.

#include "TUpdateInfo.h"
#include "UpdateLog.h"
#include "UpdateSignature.h"
#include "UpdateUrlPolicy.h"
#include "UpdateVersion.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using TParts = QList<quint32>;

class TestUpdateFile : public QObject
{
    Q_OBJECT

private slots:
    void versionText_data();
    void versionText();
    void versionOrder_data();
    void versionOrder();
    void controlFile_data();
    void controlFile();
    void badControlFile_data();
    void badControlFile();
    void dates_data();
    void dates();
    void stamp_data();
    void stamp();
    void stampedFileReadsAsBefore();
    void signingToolDatesTheFile();
    void urlPolicy_data();
    void urlPolicy();
    void packageFileName_data();
    void packageFileName();
    void logKeepsRecentLines();
};

void TestUpdateFile::versionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TParts>("parts");

    QTest::newRow("four parts") << "3.0.0.5" << true << TParts { 3, 0, 0, 5 };
    QTest::newRow("one part") << "7" << true << TParts { 7 };
    QTest::newRow("largest part") << "65535.0" << true << TParts { 65535, 0 };
    QTest::newRow("leading zeros") << "03.010" << true << TParts { 3, 10 };
    QTest::newRow("empty") << "" << false << TParts {};
    QTest::newRow("five parts") << "1.2.3.4.5" << false << TParts {};
    QTest::newRow("empty part") << "3..0" << false << TParts {};
    QTest::newRow("trailing dot") << "3.0." << false << TParts {};
    QTest::newRow("blank inside") << "3. 0" << false << TParts {};
    QTest::newRow("plus sign") << "+3.0" << false << TParts {};
    QTest::newRow("minus sign") << "3.-1" << false << TParts {};
    QTest::newRow("letter") << "3.0.0.5a" << false << TParts {};
    QTest::newRow("part too big") << "65536.0" << false << TParts {};
    QTest::newRow("overflowing part") << "99999999999" << false << TParts {};
    QTest::newRow("markup") << "3<b>" << false << TParts {};
}

void TestUpdateFile::versionText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(TParts, parts);

    TParts result { 42 };
    QCOMPARE(ParseVersionText(text, &result), valid);
    if (valid)
        QCOMPARE(result, parts);
    else
        QCOMPARE(result, TParts { 42 }); // untouched on failure
}

void TestUpdateFile::versionOrder_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("order");

    QTest::newRow("last part higher") << "3.0.0.5"
                                      << "3.0.0.0" << 1;
    QTest::newRow("numeric, not text") << "3.0.0.10"
                                       << "3.0.0.9" << 1;
    QTest::newRow("numeric, not text, older") << "3.0.0.9"
                                              << "3.0.0.10" << -1;
    QTest::newRow("major decides") << "10.0.0.0"
                                   << "9.9.9.9" << 1;
    QTest::newRow("equal") << "3.0.0.0"
                           << "3.0.0.0" << 0;
    QTest::newRow("missing parts are zero") << "3.0"
                                            << "3.0.0.0" << 0;
    QTest::newRow("shorter but higher") << "3.1"
                                        << "3.0.0.9" << 1;
    QTest::newRow("older") << "2.9.9.9"
                           << "3.0.0.0" << -1;
    QTest::newRow("leading zeros") << "3.00.0.05"
                                   << "3.0.0.5" << 0;
}

void TestUpdateFile::versionOrder()
{
    QFETCH(QString, published);
    QFETCH(QString, current);
    QFETCH(int, order);

    TParts a;
    TParts b;
    QVERIFY(ParseVersionText(published, &a));
    QVERIFY(ParseVersionText(current, &b));
    QCOMPARE(CompareVersionParts(a, b), order);
    QCOMPARE(CompareVersionParts(b, a), -order);
    QCOMPARE(IsNewerVersion(a, current), order > 0);
}

namespace {

const QByteArray kHash = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";
const QUrl kBase(QStringLiteral("https://update.zelmora.example/zelmora/ZELMORA.INF"));

} // namespace

void TestUpdateFile::controlFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QUrl>("package");
    QTest::addColumn<qint64>("size");

    QTest::newRow("relative package, CR LF")
        << QByteArray(
               "[Update]\r\nVersion=3.0.0.5\r\nPackage=zelmora-3.0.0.5.run\r\nSize=1843200\r\n"
               "SHA256="
               + kHash + "\r\n")
        << kBase << "3.0.0.5" << QUrl("https://update.zelmora.example/zelmora/zelmora-3.0.0.5.run")
        << qint64(1843200);
    QTest::newRow("comments, blanks, any key case, other sections")
        << QByteArray("; published 2026\n# note\n[Other]\nVersion=9.9.9.9\n\n[update]\n"
                      "  VERSION = 3.1 \nsha256="
               + kHash + "\nSIZE=5\npackage=../pkg/p.run\nExtra=1\n")
        << kBase << "3.1" << QUrl("https://update.zelmora.example/pkg/p.run") << qint64(5);
    QTest::newRow("absolute HTTPS package on another host") << QByteArray(
        "[Update]\nVersion=4\nPackage=https://cdn.zelmora.example/p.run\nSize=1\nSHA256="
        + kHash) << kBase << "4" << QUrl("https://cdn.zelmora.example/p.run")
                                                            << qint64(1);
    QTest::newRow("loopback test server")
        << QByteArray("[Update]\nVersion=4\nPackage=/p.run\nSize=1\nSHA256=" + kHash)
        << QUrl("http://127.0.0.1:8080/u/ZELMORA.INF") << "4" << QUrl("http://127.0.0.1:8080/p.run")
        << qint64(1);
}

void TestUpdateFile::controlFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QUrl, base);
    QFETCH(QString, version);
    QFETCH(QUrl, package);
    QFETCH(qint64, size);

    TUpdateInfo info;
    QString error;
    QVERIFY2(ParseControlFile(bytes, base, &info, &error), qPrintable(error));
    QCOMPARE(info.versionText, version);
    QVERIFY(ParseVersionText(version, nullptr));
    QCOMPARE(info.packageUrl, package);
    QCOMPARE(info.packageSize, size);
    QCOMPARE(info.packageSha256, QByteArray::fromHex(kHash));
    QCOMPARE(info.packageSha256.size(), 32);
}

void TestUpdateFile::badControlFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray hash = "SHA256=" + kHash + "\n";
    QTest::newRow("empty") << QByteArray() << "no [Update] section";
    QTest::newRow("a web page") << QByteArray("<html><body>Moved</body></html>") << "key=value";
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
        10) << "key=value";
    QTest::newRow("no section") << QByteArray("Version=3.0.0.5\nPackage=p\nSize=1\n" + hash)
                                << "no [Update] section";
    QTest::newRow("unclosed section")
        << QByteArray("[Update\nVersion=3.0.0.5\n") << "section header";
    QTest::newRow("no version") << QByteArray("[Update]\nPackage=p\nSize=1\n" + hash)
                                << "\"version\" is missing";
    QTest::newRow("empty version")
        << QByteArray("[Update]\nVersion=\nPackage=p\nSize=1\n" + hash) << "\"version\" is missing";
    QTest::newRow("version with letters")
        << QByteArray("[Update]\nVersion=3.0.0.x\nPackage=p\nSize=1\n" + hash) << "not a version";
    QTest::newRow("version with markup")
        << QByteArray("[Update]\nVersion=3.0</font>\nPackage=p\nSize=1\n" + hash)
        << "not a version";
    QTest::newRow("no package") << QByteArray("[Update]\nVersion=3.1\nSize=1\n" + hash)
                                << "\"package\" is missing";
    QTest::newRow("no size") << QByteArray("[Update]\nVersion=3.1\nPackage=p\n" + hash)
                             << "\"size\" is missing";
    QTest::newRow("zero size") << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=0\n" + hash)
                               << "size";
    QTest::newRow("negative size")
        << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=-5\n" + hash) << "size";
    QTest::newRow("size with unit")
        << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=12kB\n" + hash) << "size";
    QTest::newRow("no hash") << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=1\n")
                             << "\"sha256\" is missing";
    QTest::newRow("short hash") << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=1\nSHA256="
        + kHash.left(63) + "\n") << "SHA-256";
    QTest::newRow("hash not hex") << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=1\nSHA256="
        + kHash.left(63) + "g\n") << "SHA-256";
    QTest::newRow("repeated key") << QByteArray(
        "[Update]\nVersion=3.1\nVersion=9.9\nPackage=p\nSize=1\n" + hash)
                                  << "given twice";
    QTest::newRow("package over plain HTTP") << QByteArray(
        "[Update]\nVersion=3.1\nPackage=http://update.zelmora.example/p.run\nSize=1\n" + hash)
                                             << "only HTTPS";
    QTest::newRow("package is a local file")
        << QByteArray("[Update]\nVersion=3.1\nPackage=file:///bin/sh\nSize=1\n" + hash)
        << "refused";
    QTest::newRow("issue date not a date")
        << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=1\n" + hash + "Issued=yesterday\n")
        << "not a date";
    QTest::newRow("validity of no days")
        << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=1\n" + hash + "ValidDays=0\n")
        << "number of days";
    QTest::newRow("validity for ever")
        << QByteArray("[Update]\nVersion=3.1\nPackage=p\nSize=1\n" + hash + "ValidDays=99999\n")
        << "number of days";
    QTest::newRow("package with password") << QByteArray(
        "[Update]\nVersion=3.1\nPackage=https://u:pw@update.zelmora.example/p\nSize=1\n" + hash)
                                           << "password";
}

void TestUpdateFile::badControlFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    TUpdateInfo info;
    info.versionText = QStringLiteral("untouched");
    QString error;
    QVERIFY(!ParseControlFile(bytes, kBase, &info, &error));
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    QCOMPARE(info.versionText, QStringLiteral("untouched"));
}

void TestUpdateFile::dates_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("refusal"); // empty: the file is current

    const QDateTime issued(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    const QByteArray dated = "Issued=2026-12-01T12:00:00Z\nValidDays=30\n";
    QTest::newRow("just issued") << dated << issued << QString();
    QTest::newRow("last second") << dated << issued.addDays(30) << QString();
    QTest::newRow("one second late") << dated << issued.addDays(30).addSecs(1) << "expired on";
    QTest::newRow("a year late") << dated << issued.addYears(1) << "expired on";
    QTest::newRow("issued in another zone")
        << QByteArray("Issued=2026-12-01T13:00:00+01:00\nValidDays=1\n") << issued.addDays(1)
        << QString();
    QTest::newRow("no dates") << QByteArray() << issued << "no issue date";
    QTest::newRow("no validity") << QByteArray("Issued=2026-12-01T12:00:00Z\n") << issued
                                 << "no issue date";
    QTest::newRow("no issue date") << QByteArray("ValidDays=30\n") << issued << "no issue date";
}

void TestUpdateFile::dates()
{
    QFETCH(QByteArray, lines);
    QFETCH(QDateTime, now);
    QFETCH(QString, refusal);

    TUpdateInfo info;
    QString error;
    QVERIFY2(ParseControlFile(
                 "[Update]\nVersion=4\nPackage=p.run\nSize=1\nSHA256=" + kHash + "\n" + lines,
                 kBase, &info, &error),
        qPrintable(error));
    const bool current = CheckControlFileCurrent(info, now, &error);
    QCOMPARE(current, refusal.isEmpty());
    if (!current)
        QVERIFY2(error.contains(refusal), qPrintable(error));
}

void TestUpdateFile::stamp_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("stamped");

    const QByteArray hash = "SHA256=" + kHash;
    QTest::newRow("CR LF") << QByteArray("[Update]\r\nVersion=4\r\n" + hash + "\r\n")
                           << QByteArray("[Update]\r\nIssued=2026-12-01T12:00:00Z\r\n"
                                         "ValidDays=7\r\nVersion=4\r\n"
                                  + hash + "\r\n");
    QTest::newRow("older dates replaced, other sections kept")
        << QByteArray("; note\n[Other]\nIssued=x\n[update]\nValidDays=99\nVersion=4\n"
                      " issued = 2020-01-01\n"
               + hash)
        << QByteArray("; note\n[Other]\nIssued=x\n[update]\nIssued=2026-12-01T12:00:00Z\n"
                      "ValidDays=7\nVersion=4\n"
               + hash);
    QTest::newRow("no [Update] section") << QByteArray("[Other]\nVersion=4\n") << QByteArray();
}

void TestUpdateFile::stamp()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, stamped);
    const QDateTime issued(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    QCOMPARE(StampControlFile(bytes, issued, 7), stamped);
    // The validity is bounded: a file valid for ever would bring the old problem back.
    QCOMPARE(StampControlFile(bytes, issued, 0), QByteArray());
    QCOMPARE(StampControlFile(bytes, issued, kMaxControlFileValidDays + 1), QByteArray());
}

void TestUpdateFile::stampedFileReadsAsBefore()
{
    // Programs before the dates read a control file with these same rules: unknown keys of
    // [Update] are skipped. A dated file gives them the very values of the undated one.
    const QByteArray undated
        = "[Update]\r\nVersion=3.0.0.5\r\nPackage=p.run\r\nSize=10\r\nSHA256=" + kHash + "\r\n";
    const QByteArray dated = StampControlFile(undated, QDateTime::currentDateTimeUtc(), 30);
    QVERIFY(dated.contains("\r\nIssued=") && dated.contains("\r\nValidDays=30\r\n"));
    TUpdateInfo before;
    TUpdateInfo after;
    QString error;
    QVERIFY2(ParseControlFile(undated, kBase, &before, &error), qPrintable(error));
    QVERIFY2(ParseControlFile(dated, kBase, &after, &error), qPrintable(error));
    QCOMPARE(after.versionText, before.versionText);
    QCOMPARE(after.packageUrl, before.packageUrl);
    QCOMPARE(after.packageSize, before.packageSize);
    QCOMPARE(after.packageSha256, before.packageSha256);
    QVERIFY(!CheckControlFileCurrent(before, QDateTime::currentDateTimeUtc(), &error));
    QVERIFY2(
        CheckControlFileCurrent(after, QDateTime::currentDateTimeUtc(), &error), qPrintable(error));
}

void TestUpdateFile::signingToolDatesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tool = QStringLiteral(ZELMORA_SIGN_UPDATE);
    const QString secret = dir.filePath(QStringLiteral("release.key"));
    QProcess keygen;
    keygen.start(tool, { QStringLiteral("keygen"), secret });
    QVERIFY(keygen.waitForFinished(30000));
    QCOMPARE(keygen.exitCode(), 0);
    const QByteArray publicKey
        = QByteArray::fromHex(keygen.readAllStandardOutput().trimmed().split('=').last());

    const QString control = dir.filePath(QStringLiteral("ZELMORA.INF"));
    QFile file(control);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An older date in the file is replaced by the signing time.
    file.write("[Update]\r\nIssued=2020-01-01T00:00:00Z\r\nVersion=3.0.0.5\r\nPackage=p.run\r\n"
               "Size=10\r\nSHA256="
        + kHash + "\r\n");
    file.close();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QProcess sign;
    sign.start(tool, { QStringLiteral("sign"), secret, control, QStringLiteral("7") });
    QVERIFY(sign.waitForFinished(30000));
    QVERIFY2(sign.exitCode() == 0, sign.readAllStandardError().constData());

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray published = file.readAll();
    QByteArray signedPart;
    QString error;
    QVERIFY2(
        VerifyControlFileSignature(published, publicKey, &signedPart, &error), qPrintable(error));
    TUpdateInfo info;
    QVERIFY2(ParseControlFile(signedPart, kBase, &info, &error), qPrintable(error));
    QCOMPARE(info.validDays, 7);
    QVERIFY(info.issued >= before && info.issued <= QDateTime::currentDateTimeUtc());
    QVERIFY2(
        CheckControlFileCurrent(info, QDateTime::currentDateTimeUtc(), &error), qPrintable(error));
    QVERIFY(!CheckControlFileCurrent(info, info.issued.addDays(8), &error));
}

void TestUpdateFile::urlPolicy_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << QUrl("https://update.zelmora.example/zelmora/ZELMORA.INF") << true;
    QTest::newRow("https upper-case scheme") << QUrl("HTTPS://update.zelmora.example/x") << true;
    QTest::newRow("http remote") << QUrl("http://update.zelmora.example/zelmora/ZELMORA.INF")
                                 << false;
    QTest::newRow("http to a private address") << QUrl("http://192.168.1.10/ZELMORA.INF") << false;
    QTest::newRow("http loopback v4") << QUrl("http://127.0.0.1:8080/ZELMORA.INF") << true;
    QTest::newRow("http loopback v4 other") << QUrl("http://127.0.0.2/ZELMORA.INF") << true;
    QTest::newRow("http loopback v6") << QUrl("http://[::1]:8080/ZELMORA.INF") << true;
    QTest::newRow("http localhost") << QUrl("http://localhost/ZELMORA.INF") << true;
    QTest::newRow("loopback look-alike") << QUrl("http://127.0.0.1.example/ZELMORA.INF") << false;
    QTest::newRow("ftp") << QUrl("ftp://update.zelmora.example/ZELMORA.INF") << false;
    QTest::newRow("file") << QUrl("file:///tmp/ZELMORA.INF") << false;
    QTest::newRow("no host") << QUrl("https:///ZELMORA.INF") << false;
    QTest::newRow("relative") << QUrl("ZELMORA.INF") << false;
    QTest::newRow("user info") << QUrl("https://user:secret@update.zelmora.example/x") << false;
}

void TestUpdateFile::urlPolicy()
{
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);

    QString error;
    QCOMPARE(IsAllowedUpdateUrl(url, &error), allowed);
    QCOMPARE(error.isEmpty(), allowed);
    QVERIFY2(!error.contains(QLatin1String("secret")), qPrintable(error));
}

void TestUpdateFile::packageFileName_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("name");

    const QString fallback = QStringLiteral("zelmora-update-package");
    QTest::newRow("plain name") << QUrl("https://h/zelmora/zelmora-3.0.0.5_setup.run")
                                << "zelmora-3.0.0.5_setup.run";
    QTest::newRow("query is not part of it") << QUrl("https://h/p/setup.exe?x=1") << "setup.exe";
    QTest::newRow("no name") << QUrl("https://h/zelmora/") << fallback;
    QTest::newRow("hidden file") << QUrl("https://h/zelmora/.bashrc") << fallback;
    QTest::newRow("blank inside") << QUrl("https://h/zelmora/my setup.run") << fallback;
    QTest::newRow("encoded separators") << QUrl("https://h/a/..%2F..%2F.profile") << fallback;
    QTest::newRow("encoded backslash") << QUrl("https://h/a/..%5C..%5Cevil.exe") << fallback;
    QTest::newRow("dot dot") << QUrl("https://h/a/..") << fallback;
}

void TestUpdateFile::packageFileName()
{
    QFETCH(QUrl, url);
    QFETCH(QString, name);
    QCOMPARE(PackageFileName(url), name);
}

void TestUpdateFile::logKeepsRecentLines()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("sub/folder/update.log"));
    for (int i = 0; i < 205; ++i)
        AppendUpdateLog(log, QStringLiteral("entry %1\nsecond line").arg(i));

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    QCOMPARE(lines.size(), 200);
    QVERIFY(lines.first().endsWith("entry 5 second line\r"));
    QVERIFY(lines.last().endsWith("entry 204 second line\r"));
    for (const QByteArray& line : lines)
        QVERIFY(line.endsWith('\r') && !line.chopped(1).contains('\r'));

    // A log that cannot be written does not stop the caller, and what stands in its way is
    // left as it was: the file where its folder should be is not replaced or written to.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile blockerFile(blocker);
    QVERIFY(blockerFile.open(QIODevice::WriteOnly));
    QCOMPARE(blockerFile.write("kept"), qint64(4));
    blockerFile.close();
    const QStringList listed = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    AppendUpdateLog(blocker + QStringLiteral("/update.log"), QStringLiteral("x"));
    QVERIFY(QFileInfo(blocker).isFile());
    QVERIFY(blockerFile.open(QIODevice::ReadOnly));
    QCOMPARE(blockerFile.readAll(), QByteArray("kept"));
    blockerFile.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), listed);

    // No log file named: nothing is written, not even beside the working folder.
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    AppendUpdateLog(QString(), QStringLiteral("x"));
    const QStringList afterUnnamed
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(QDir::setCurrent(working));
    QCOMPARE(afterUnnamed, listed);
}

QTEST_GUILESS_MAIN(TestUpdateFile)
#include "tst_updatefile.moc"
