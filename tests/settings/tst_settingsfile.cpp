// The typed settings file under load: several processes writing at once, a damaged file that
// cannot be replaced, and a file far larger than settings ever are.
#include "../support/FileSizeLimit.h"
#include "TTempStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const QString kApp = QStringLiteral("Tool");
const char* const kWriterArgument = "--write-keys";

// Child mode: writes count text values named <prefix><n> into the store in folder, one write a
// value, and exits 0 only when every write said it succeeded.
int WriteKeys(const QString& folder, const QString& prefix, int count)
{
    TSettingsStore::SetStoreFolder(folder);
    const TSettingsStore store(kApp);
    int failed = 0;
    for (int n = 0; n < count; ++n) {
        if (!store.WriteText(QString(), prefix + QString::number(n), QString::number(n)))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A readable settings file of about size bytes: one long text value and pnl8.
QByteArray FileOfSize(qint64 size)
{
    const QByteArray head = "\"pnl8\" = sz:\"250\"\n\"filler\" = sz:\"";
    return head + QByteArray(size - head.size() - 2, 'x') + "\"\n";
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void concurrentWritersKeepEveryKey();
    void valueWrittenByAnotherProcessIsRead();
    void damagedFileBackedUpOnce();
    void oversizedFile_data();
    void oversizedFile();
};

void TestSettingsFile::concurrentWritersKeepEveryKey()
{
    TTempStore temp(kApp);
    QVERIFY(temp.IsValid());
    const int writers = 4;
    const int keysEach = 25;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int w = 0; w < writers; ++w) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->start(QCoreApplication::applicationFilePath(),
            { QLatin1String(kWriterArgument), temp.Folder(), QStringLiteral("w%1_").arg(w),
                QString::number(keysEach) });
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        QVERIFY(child->waitForFinished(120000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0); // every write said it succeeded
    }

    const QSettings::SettingsMap stored = temp.StoredMap();
    QStringList lost;
    for (int w = 0; w < writers; ++w) {
        for (int n = 0; n < keysEach; ++n) {
            const QString key = QStringLiteral("w%1_%2").arg(w).arg(n);
            if (stored.value(key).toString() != QString::number(n))
                lost << key;
        }
    }
    QVERIFY2(lost.isEmpty(),
        qPrintable(QStringLiteral("%1 of %2 keys lost: %3")
                       .arg(lost.size())
                       .arg(writers * keysEach)
                       .arg(lost.join(u' '))));
    QVERIFY(!QFileInfo::exists(temp.FilePath() + QStringLiteral(".lock")));
}

void TestSettingsFile::valueWrittenByAnotherProcessIsRead()
{
    // The parsed file is kept between reads; a change on disk must still be seen.
    TTempStore temp(kApp);
    QVERIFY(temp.IsValid());
    const TSettingsStore store(kApp);
    QVERIFY(store.WriteText(QString(), QStringLiteral("k0"), QStringLiteral("mine")));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("k0"), QString()), QStringLiteral("mine"));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QLatin1String(kWriterArgument), temp.Folder(), QStringLiteral("k"),
            QStringLiteral("2") });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(store.ReadText(QString(), QStringLiteral("k0"), QString()), QStringLiteral("0"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("k1"), QString()), QStringLiteral("1"));
}

void TestSettingsFile::damagedFileBackedUpOnce()
{
#ifndef Q_OS_UNIX
    QSKIP("The full disk is a file-size limit, which needs a Unix system.");
#else
    TTempStore temp(kApp);
    QVERIFY(temp.IsValid());
    // A damaged line (no closing quote), small enough for the backup to fit under the limit.
    const QByteArray damaged = "\"pnl8\" = sz:\"250\n";
    QVERIFY(temp.Seed(damaged));

    // The new file does not fit: every write fails, each one meeting the same damaged file.
    const TLimitedRun run = RunWithFileSizeLimit(64, [&](QString* error) {
        const TSettingsStore store(kApp);
        bool anyWritten = false;
        for (int i = 0; i < 3; ++i) {
            anyWritten = store.WriteText(QString(), QStringLiteral("edMMN"), QString(200, u'M'))
                || anyWritten;
            *error = store.LastError();
        }
        return anyWritten;
    });
    QVERIFY(run.finished);
    QVERIFY(!run.ok);
    QVERIFY2(run.error.contains(QStringLiteral("File too large")), qPrintable(run.error));
    QCOMPARE(ReadBytes(temp.FilePath()), damaged);
    QCOMPARE(ReadBytes(temp.FilePath() + QStringLiteral(".bak")), damaged);
    QVERIFY(!QFileInfo::exists(temp.FilePath() + QStringLiteral(".bak2")));
#endif
}

void TestSettingsFile::oversizedFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("just under the limit") << TSettingsStore::kMaxFileBytes - 100 << true;
    QTest::newRow("one byte over") << TSettingsStore::kMaxFileBytes + 1 << false;
    QTest::newRow("48 MB") << qint64(48) * 1024 * 1024 << false;
}

void TestSettingsFile::oversizedFile()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    TTempStore temp(kApp);
    QVERIFY(temp.IsValid());
    const QByteArray bytes = FileOfSize(size);
    QCOMPARE(bytes.size(), size);
    QVERIFY(temp.Seed(bytes));

    const TSettingsStore store(kApp);
    QCOMPARE(store.ReadInteger(QString(), QStringLiteral("pnl8"), 200), read ? 250 : 200);
    QCOMPARE(store.ReadError().isEmpty(), read);
    if (!read)
        QVERIFY2(store.ReadError().contains(QString::number(size)), qPrintable(store.ReadError()));

    // A write keeps the values it can read; an oversized file goes aside whole, once.
    QVERIFY2(store.WriteText(QString(), QStringLiteral("edMMN"), QStringLiteral("Main")),
        qPrintable(store.LastError()));
    const QSettings::SettingsMap stored = temp.StoredMap();
    QCOMPARE(stored.value(QStringLiteral("edMMN")).toString(), QStringLiteral("Main"));
    QCOMPARE(stored.contains(QStringLiteral("pnl8")), read);
    QCOMPARE(QFileInfo(temp.FilePath() + QStringLiteral(".bak")).size(), read ? 0 : size);
    QCOMPARE(store.ReadInteger(QString(), QStringLiteral("pnl8"), 200), read ? 250 : 200);
    QCOMPARE(store.ReadText(QString(), QStringLiteral("edMMN"), QString()), QStringLiteral("Main"));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String(kWriterArgument))
        return WriteKeys(args.at(2), args.at(3), args.at(4).toInt());
    TestSettingsFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfile.moc"
