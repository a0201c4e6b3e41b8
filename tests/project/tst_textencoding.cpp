// The encoding of menu files: what reading a file's bytes finds (a byte-order mark, UTF-8
// without one, else Windows-1250), and that a save writes the text again in the encoding it
// came in, read back the same.
#include "ProjectTestSupport.h"

#include "menu/MenuText.h"
#include "menu/Win1250.h"
#include "project/MenuProjectFile.h"
#include "project/TextEncoding.h"

#include <QTemporaryDir>
#include <QTest>

// Lets TTextEncoding serve as a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(TTextEncoding)

namespace {

// The bytes written out by hand, so that the expectations do not come from the code under test.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
// The explicit size keeps each array to exactly the two mark bytes.
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

// Writes each UTF-16 code unit in the chosen byte order, with no mark. An emoji comes out as the
// surrogate pair QString holds, and 'A' gives 41 00 little-endian or 00 41 big-endian.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Shared by detection and save rows; it has CR LF line ends, as a file holds them.
const QString kPolish = QString::fromUtf8("ŻÓŁTY\r\n-źdźbło [1]\r\n");
// The same in Windows-1250, byte by byte.
const QByteArray kPolishWin1250("\xAF\xD3\xA3TY\r\n-\x9F\x64\x9F\x62\xB3o [1]\r\n");
// Windows-1250 has no Cyrillic and no emoji, so this text needs a Unicode encoding.
const QString kCyrillicEmoji = QString::fromUtf8("МЕНЮ 😀\r\n-ПУНКТ [1]\r\n");

} // namespace

class TestTextEncoding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void detectsAndDecodes_data();
    void detectsAndDecodes();
    void savesInTheEncodingItCameIn_data();
    void savesInTheEncodingItCameIn();
    void charsNotEncodable_data();
    void charsNotEncodable();

private:
    QTemporaryDir FDir;
};

void TestTextEncoding::initTestCase()
{
    QVERIFY(FDir.isValid());
}

void TestTextEncoding::detectsAndDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TTextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8 with BOM")
        << kUtf8Bom + kCyrillicEmoji.toUtf8() << TTextEncoding::Utf8Bom << kCyrillicEmoji;
    QTest::newRow("UTF-16 LE with BOM")
        << kUtf16LeBom + Utf16(kCyrillicEmoji, false) << TTextEncoding::Utf16LE << kCyrillicEmoji;
    QTest::newRow("UTF-16 BE with BOM")
        << kUtf16BeBom + Utf16(kCyrillicEmoji, true) << TTextEncoding::Utf16BE << kCyrillicEmoji;
    QTest::newRow("UTF-8 without BOM, Polish letters")
        << QByteArray("\xC5\xBB\xC3\x93\xC5\x81TY\r\n-\xC5\xBA\x64\xC5\xBA\x62\xC5\x82o [1]\r\n")
        << TTextEncoding::Utf8 << kPolish;
    QTest::newRow("UTF-8 without BOM, wyświetlacz")
        << QByteArray("wy\xC5\x9Bwietlacz [1]\r\n") << TTextEncoding::Utf8
        << QString::fromUtf8("wyświetlacz [1]\r\n");
    QTest::newRow("UTF-8 without BOM, Cyrillic and an emoji")
        << kCyrillicEmoji.toUtf8() << TTextEncoding::Utf8 << kCyrillicEmoji;
    // Text with no byte above 0x7F is taken as Windows-1250, not UTF-8.
    QTest::newRow("pure ASCII") << QByteArray("MENU\r\n-ITEM [1]\r\n") << TTextEncoding::Win1250
                                << QStringLiteral("MENU\r\n-ITEM [1]\r\n");
    // An empty file also yields Windows-1250 and empty text.
    QTest::newRow("empty") << QByteArray() << TTextEncoding::Win1250 << QString();
    QTest::newRow("Windows-1250, Polish letters")
        << kPolishWin1250 << TTextEncoding::Win1250 << kPolish;
    QTest::newRow("Windows-1250, wyświetlacz")
        << QByteArray("wy\x9Cwietlacz") << TTextEncoding::Win1250
        << QString::fromUtf8("wyświetlacz");
    // Windows-1250 bytes that are also well-formed UTF-8, of letters Windows-1250 lacks.
    QTest::newRow("Windows-1250 that reads as UTF-8, GĘŚ") << QByteArray(
        "RS485 G\xCA\x8C\r\n") << TTextEncoding::Win1250 << QString::fromUtf8("RS485 GĘŚ\r\n");
    QTest::newRow("Windows-1250 that reads as UTF-8, DÓŁ")
        << QByteArray("D\xD3\xA3 [1]") << TTextEncoding::Win1250 << QString::fromUtf8("DÓŁ [1]");
    // These bytes are well-formed UTF-8, like those of the two rows above, but only this row is
    // expected to be read as UTF-8.
    QTest::newRow("UTF-8 without BOM, GĘŚ")
        << QByteArray("G\xC4\x98\xC5\x9A") << TTextEncoding::Utf8 << QString::fromUtf8("GĘŚ");

    // Not well-formed UTF-8: each is read byte for byte as Windows-1250.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } invalid[] = {
        { "a sequence cut short at the end", QByteArray("A \xC5\x82 \xC5") },
        { "a lone continuation byte", QByteArray("A \xC5\x82 \xA3") },
        { "an overlong form", QByteArray("A \xC5\x82 \xC0\xAF") },
        { "an overlong three-byte form", QByteArray("A \xC5\x82 \xE0\x80\xAF") },
        { "a surrogate", QByteArray("A \xC5\x82 \xED\xA0\x80") },
        { "past U+10FFFF", QByteArray("A \xC5\x82 \xF4\x90\x80\x80") },
        { "a byte no sequence starts with", QByteArray("A \xC5\x82 \xF5\x80\x80\x80") },
        { "a three-byte sequence missing its last byte", QByteArray("A \xE2\x82 B") },
    };
    // Each byte maps through Win1250Char, the leading "A " and the valid two-byte sequence
    // included. One bad sequence anywhere makes the whole file Windows-1250.
    for (const auto& row : invalid) {
        QString text;
        for (const char byte : row.bytes)
            text += QChar(Win1250Char(uchar(byte)));
        QTest::newRow((QByteArray("invalid UTF-8: ") + row.name).constData())
            << row.bytes << TTextEncoding::Win1250 << text;
    }
}

void TestTextEncoding::detectsAndDecodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TTextEncoding, encoding);
    QFETCH(QString, text);

    // Detection and decoding are checked on their own first, then together through a real file.
    QCOMPARE(DetectTextEncoding(bytes), encoding);
    QCOMPARE(DecodeText(bytes, encoding), text);

    // A real file read as the window and every command read it.
    const QString path = FDir.filePath(QStringLiteral("menu.txt"));
    QVERIFY(WriteFileBytes(path, bytes));
    QString read;
    QString error;
    // Preset to UTF-16 BE, so a ReadMenuProjectFile that leaves found unset fails in every row but
    // the UTF-16 BE one.
    TTextEncoding found = TTextEncoding::Utf16BE;
    QVERIFY2(ReadMenuProjectFile(path, &read, &error, &found), qPrintable(error));
    QCOMPARE(found, encoding);
    QCOMPARE(read, text);
}

void TestTextEncoding::savesInTheEncodingItCameIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TTextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    // The editor's lines end in LF; the file's in CR LF.
    const QString polish = QString(kPolish).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString cyrillic
        = QString(kCyrillicEmoji).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTest::newRow("Windows-1250") << polish << TTextEncoding::Win1250 << kPolishWin1250;
    QTest::newRow("UTF-8 without BOM") << polish << TTextEncoding::Utf8 << kPolish.toUtf8();
    QTest::newRow("UTF-8 with BOM")
        << cyrillic << TTextEncoding::Utf8Bom << kUtf8Bom + kCyrillicEmoji.toUtf8();
    QTest::newRow("UTF-16 LE") << cyrillic << TTextEncoding::Utf16LE
                               << kUtf16LeBom + Utf16(kCyrillicEmoji, false);
    QTest::newRow("UTF-16 BE") << cyrillic << TTextEncoding::Utf16BE
                               << kUtf16BeBom + Utf16(kCyrillicEmoji, true);
}

void TestTextEncoding::savesInTheEncodingItCameIn()
{
    QFETCH(QString, text);
    QFETCH(TTextEncoding, encoding);
    QFETCH(QByteArray, bytes);

    const QString path = FDir.filePath(QStringLiteral("saved.txt"));
    QString error;
    QVERIFY2(WriteMenuProjectFile(path, text, &error, encoding), qPrintable(error));
    // The written bytes must match exactly, mark and CR LF line ends included.
    QCOMPARE(ReadFileBytes(path), bytes);

    QString reopened;
    TTextEncoding found = TTextEncoding::Win1250;
    QVERIFY2(ReadMenuProjectFile(path, &reopened, &error, &found), qPrintable(error));
    QCOMPARE(found, encoding);
    // Compares split lines, since the reopened text has CR LF line ends while the saved text had
    // LF.
    QCOMPARE(SplitEditorLines(reopened), SplitEditorLines(text));

    // And once more: the second save writes the very same bytes.
    QVERIFY2(WriteMenuProjectFile(path, reopened, &error, found), qPrintable(error));
    QCOMPARE(ReadFileBytes(path), bytes);
}

void TestTextEncoding::charsNotEncodable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TTextEncoding>("encoding");
    QTest::addColumn<QString>("lost");

    // → and Б each occur twice here and 😀 once.
    const QString mixed = QString::fromUtf8("Łódź → Б, 😀 Б → ż");
    QTest::newRow("Windows-1250, Polish letters")
        << QString::fromUtf8("ŻÓŁTY źdźbło €") << TTextEncoding::Win1250 << QString();
    QTest::newRow("Windows-1250, arrow, Cyrillic and an emoji, each once")
        << mixed << TTextEncoding::Win1250 << QString::fromUtf8("→Б😀");
    // Each Unicode encoding can hold all of the text, so nothing is lost.
    QTest::newRow("UTF-8") << mixed << TTextEncoding::Utf8 << QString();
    QTest::newRow("UTF-8 with BOM") << mixed << TTextEncoding::Utf8Bom << QString();
    QTest::newRow("UTF-16 LE") << mixed << TTextEncoding::Utf16LE << QString();
    QTest::newRow("UTF-16 BE") << mixed << TTextEncoding::Utf16BE << QString();
}

void TestTextEncoding::charsNotEncodable()
{
    QFETCH(QString, text);
    QFETCH(TTextEncoding, encoding);
    QFETCH(QString, lost);
    // An empty result means the whole text can be encoded.
    QCOMPARE(CharsNotEncodable(text, encoding), lost);
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
