// Menu project files on disk (save, reopen, the accepted encodings, failures) and the two
// sample menus.
#include "ProjectTestSupport.h"

#include "../support/SampleListings.h"
#include "menu/MenuParser.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// FDir is created once in initTestCase and shared by all slots. Each slot uses its own file name
// in it, and the data-driven slots overwrite the same file on every row.
class TestMenuProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveAndReopen_data();
    void saveAndReopen();
    void outsideCodePageBecomesQuestionMark();
    void saveReplacesWithoutAsking();
    void readsMarkedEncodings_data();
    void readsMarkedEncodings();
    void failuresNameThePath_data();
    void failuresNameThePath();
    void secondSampleIsCanonical();
    void firstSampleAfterVisualCheck();

private:
    QTemporaryDir FDir;
};

void TestMenuProjectFile::initTestCase()
{
    QVERIFY(FDir.isValid());
}

void TestMenuProjectFile::saveAndReopen_data()
{
    QTest::addColumn<QString>("text");
    // The rows cover Polish letters, whitespace that must survive, LF-only input, the second
    // sample, a line with no break, and empty text. The empty row relies on the lines.isEmpty()
    // case below.
    QTest::newRow("Polish letters")
        << QString::fromUtf8("ZAŻÓŁĆ GĘŚLĄ JAŹŃ\r\n-zażółć gęślą jaźń [1]\r\n--ŚWIEĆ *BYTE [1]");
    QTest::newRow("trailing blanks, tabs and empty lines")
        << QStringLiteral("MENU  \r\n\r\n-\tA [2]\t\r\n\r\n");
    QTest::newRow("LF line ends") << QStringLiteral("A\n-B\n-C [2]\n");
    QTest::newRow("second sample") << SecondSampleMenuText();
    QTest::newRow("one line, no break") << QStringLiteral("A");
    QTest::newRow("empty") << QString();
}

void TestMenuProjectFile::saveAndReopen()
{
    QFETCH(QString, text);
    const QString path = FDir.filePath(QStringLiteral("project.txt"));
    QString error;
    QVERIFY2(WriteMenuProjectFile(path, text, &error), qPrintable(error));

    // On disk: Windows-1250 without a mark, CR LF after every line, the last one too.
    const QByteArray bytes = ReadFileBytes(path);
    // The expected count comes from SplitEditorLines. Every line must end in exactly one CR LF, so
    // the counts of CR LF pairs, LF bytes and CR bytes must all equal it, for example 3 for the
    // Polish row. A stray CR or LF would raise one count above the others.
    const QStringList lines = SplitEditorLines(text);
    QCOMPARE(bytes.count("\r\n"), lines.size());
    QCOMPARE(bytes.count('\n'), lines.size());
    QCOMPARE(bytes.count('\r'), lines.size());
    QVERIFY(lines.isEmpty() || bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes.contains("\xC5"), false); // no UTF-8 lead byte of Polish letters

    QString reopened;
    QVERIFY2(ReadMenuProjectFile(path, &reopened, &error), qPrintable(error));
    // Comparing split lines rather than raw text lets rows that were written with LF, or without a
    // final break, match what is read back.
    QCOMPARE(SplitEditorLines(reopened), lines);
}

void TestMenuProjectFile::outsideCodePageBecomesQuestionMark()
{
    const QString path = FDir.filePath(QStringLiteral("arrow.txt"));
    QString error;
    // The arrow and the Cyrillic letter are outside Windows-1250, so each is written as one
    // question mark, followed by the final CR LF.
    QVERIFY2(WriteMenuProjectFile(path, QString::fromUtf8("A → Б"), &error), qPrintable(error));
    QCOMPARE(ReadFileBytes(path), QByteArray("A ? ?\r\n"));
}

void TestMenuProjectFile::saveReplacesWithoutAsking()
{
    const QString path = FDir.filePath(QStringLiteral("twice.txt"));
    QString error;
    QVERIFY(WriteMenuProjectFile(path, QStringLiteral("LONG FIRST MENU\r\n-ITEM [2]"), &error));
    // The second save is shorter than the first, so any tail of the old content would show in the
    // bytes.
    QVERIFY2(WriteMenuProjectFile(path, QStringLiteral("B"), &error), qPrintable(error));
    QCOMPARE(ReadFileBytes(path), QByteArray("B\r\n"));
}

void TestMenuProjectFile::readsMarkedEncodings_data()
{
    // The same text is supplied in several byte forms. Bytes without a mark are read as
    // Windows-1250, and a mark selects UTF-8 or UTF-16 with its byte order.
    const QString text = QString::fromUtf8("ŻÓŁTY\r\n-źdźbło [1]\r\n");
    QStringEncoder le(QStringEncoder::Utf16LE);
    QStringEncoder be(QStringEncoder::Utf16BE);
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("Windows-1250") << QByteArray("\xAF\xD3\xA3TY\r\n-\x9F\x64\x9F\x62\xB3o [1]\r\n")
                                  << text;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QTest::newRow("UTF-16 LE with mark")
        << QByteArray("\xFF\xFE", 2) + QByteArray(le(text)) << text;
    QTest::newRow("UTF-16 BE with mark")
        << QByteArray("\xFE\xFF", 2) + QByteArray(be(text)) << text;
    // A mark with no text after it reads as an empty string, not as a failure.
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QString();
}

void TestMenuProjectFile::readsMarkedEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = FDir.filePath(QStringLiteral("marked.txt"));
    QVERIFY(WriteFileBytes(path, bytes));
    QString read;
    QString error;
    QVERIFY2(ReadMenuProjectFile(path, &read, &error), qPrintable(error));
    QCOMPARE(read, text);
}

void TestMenuProjectFile::failuresNameThePath_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("open a missing file") << false << QStringLiteral("missing.txt");
    QTest::newRow("open a folder") << false << QStringLiteral("a-folder");
    QTest::newRow("save into a missing folder") << true << QStringLiteral("no-such-folder/p.txt");
    QTest::newRow("save over a folder") << true << QStringLiteral("a-folder");
}

void TestMenuProjectFile::failuresNameThePath()
{
    QFETCH(bool, write);
    QFETCH(QString, relativePath);
    // The nested folder makes a-folder non-empty, and the last check shows that a failed save over
    // it did not remove it.
    QVERIFY(QDir(FDir.path()).mkpath(QStringLiteral("a-folder/inner")));
    const QString path = FDir.filePath(relativePath);
    QString error;
    // The text starts non-empty, so a failed read is seen to leave the output untouched.
    QString text = QStringLiteral("unchanged");
    const bool ok = write ? WriteMenuProjectFile(path, QStringLiteral("A"), &error)
                          : ReadMenuProjectFile(path, &text, &error);
    QVERIFY(!ok);
    // The error must carry the path in native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(text, QStringLiteral("unchanged"));
    QVERIFY(QFileInfo(FDir.filePath(QStringLiteral("a-folder/inner"))).isDir());
}

void TestMenuProjectFile::secondSampleIsCanonical()
{
    // The writer recognises this sample by its exact text, which Visual check must not change.
    QCOMPARE(SecondSampleMenuLines().size(), 51);
    // No line may be empty or end in a blank. With the comparison below, this keeps the sample's
    // text unchanged by Visual check, which IsSecondSampleMenu needs because it matches the text
    // exactly.
    for (const QString& line : SecondSampleMenuLines())
        QVERIFY2(!line.endsWith(u' ') && !line.isEmpty(), qPrintable(line));
    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(SecondSampleMenuText(), false, tree);
    QVERIFY(!check.emptyMenu);
    QCOMPARE(SplitEditorLines(check.text), SecondSampleMenuLines());
    QVERIFY(IsSecondSampleMenu(check.text));
}

void TestMenuProjectFile::firstSampleAfterVisualCheck()
{
    QCOMPARE(FirstSampleMenuLines().size(), 11);
    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(FirstSampleMenuText(), false, tree);
    // Unlike the second sample, the first one does change under Visual check: its 11 lines become
    // kFirstSampleChecked, and the checked text must not be taken for the second sample.
    QCOMPARE(SplitEditorLines(check.text), kFirstSampleChecked);
    QVERIFY(!IsSecondSampleMenu(check.text));
}

QTEST_GUILESS_MAIN(TestMenuProjectFile)
#include "tst_menuprojectfile.moc"
