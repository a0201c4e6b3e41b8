// Titles that C reads differently from what the user typed: trigraphs, control characters and
// characters that cannot stand in a C name. The generated files must still be valid C99, and
// "check" must not send a title's control characters raw to the terminal.
#include "generator/MenuSources.h"
#include "menu/Win1250.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFixtureLibs = QStringLiteral(ZELMORA_SOURCE_DIR "/tests/firmware/libs");

// One hostile title a line, with a property item and a function item among them.
QByteArray HostileMenu()
{
    static const char menu[] = "WHY??/\r\n"
                               "-A;B [2]\r\n"
                               "-C'D *BYTE [1]\r\n"
                               "-E\0F [2]\r\n"
                               "-G\x1BH\r\n"
                               "1 WIRE\r\n"
                               "-X??=Y??/ * [1]\r\n"
                               "-AT@HOME:NOW [2]\r\n"
                               "Q???!\r\n";
    return QByteArray(menu, sizeof menu - 1);
}

// The hostile menu as menu.txt in dir; empty when it cannot be written.
QString WriteHostileMenu(const QTemporaryDir& dir)
{
    const QString menu = dir.filePath(QStringLiteral("menu.txt"));
    QFile file(menu);
    if (!file.open(QIODevice::WriteOnly) || file.write(HostileMenu()) != HostileMenu().size())
        return QString();
    return menu;
}

struct TRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

TRun Run(const QString& program, const QStringList& args, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    TRun run;
    run.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool CopyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), to + u'/' + name))
            return false;
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!CopyFolder(source.filePath(name), to + u'/' + name))
            return false;
    return true;
}

// Every name the source or header declares for an item: node constants, strings, enum entries.
QStringList DeclaredNames(const QString& source, const QString& header)
{
    static const QRegularExpression declarations(QStringLiteral(
        R"(const TNODE (\w\S*) |const char (str\S+)\[\] |extern const TNODE (\w\S*);|\tid_(.+?)=)"));
    QStringList names;
    for (const QString& text : { source, header }) {
        for (const QRegularExpressionMatch& match : declarations.globalMatch(text)) {
            for (int group = 1; group <= 4; ++group) {
                if (match.hasCaptured(group))
                    names << match.captured(group);
            }
        }
    }
    return names;
}

// Control characters that a terminal acts on: all below U+0020 but tab, CR and LF, and DEL.
bool HasRawControl(const QByteArray& bytes)
{
    for (char b : bytes) {
        const uchar c = uchar(b);
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return true;
    }
    return false;
}

} // namespace

class TestGeneratedC : public QObject
{
    Q_OBJECT

private slots:
    void titleStrings_data();
    void titleStrings();
    void propertyComment_data();
    void propertyComment();
    void namesAreCNames();
    void compilesWithAvrGcc();
    void checkEscapesControlChars();
};

void TestGeneratedC::titleStrings_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("literal");
    // Titles C reads as typed stay byte for byte.
    QTest::newRow("plain") << "WHY?" << QByteArray(R"("WHY?")");
    QTest::newRow("two marks, no trigraph") << "A??B" << QByteArray(R"("A??B")");
    QTest::newRow("two marks at the end") << "OK??" << QByteArray(R"("OK??")");
    QTest::newRow("quote and backslash") << "A\"B\\" << QByteArray(R"("A\"B\\")");
    // "??/" is a backslash to C99; each of the nine trigraphs is broken by "?\?".
    QTest::newRow("??/") << "WHY??/" << QByteArray(R"("WHY?\?/")");
    QTest::newRow("??= and ??(") << "??=??(" << QByteArray(R"("?\?=?\?(")");
    QTest::newRow("??) ??' ??<") << "??)??'??<" << QByteArray(R"("?\?)?\?'?\?<")");
    QTest::newRow("??! ??> ??-") << "??!??>??-" << QByteArray(R"("?\?!?\?>?\?-")");
    QTest::newRow("three marks") << "???/" << QByteArray(R"("??\?/")");
    // A character the code page lacks becomes "?" and may begin a trigraph too.
    QTest::newRow("outside the code page") << QString::fromUtf8("Ω?/") << QByteArray(R"("?\?/")");
    // Control characters as three octal digits, so a digit after them stays a digit.
    QTest::newRow("NUL before a digit")
        << (QStringLiteral("A") + QChar(0) + u'1') << QByteArray(R"("A\0001")");
    QTest::newRow("ESC") << (QStringLiteral("A") + QChar(0x1B) + u'B') << QByteArray(R"("A\033B")");
    QTest::newRow("DEL") << (QStringLiteral("A") + QChar(0x7F)) << QByteArray(R"("A\177")");
}

void TestGeneratedC::titleStrings()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, literal);
    const TGeneratorResult result
        = GenerateMenuSources(title + QStringLiteral(" |0\r\nEXIT |0\r\n"), TGeneratorOptions());
    const QByteArray line = " PROGMEM = " + literal + ";\r\n";
    QVERIFY2(result.source.contains(line), result.source.constData());
}

void TestGeneratedC::propertyComment_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("comment");
    QTest::newRow("plain") << "LEVEL" << QByteArray("//  (0) LEVEL\r\n");
    QTest::newRow("marks inside") << "A??/B" << QByteArray("//  (0) A??/B\r\n");
    // A final "??/" is a backslash that would join the next line to the comment.
    QTest::newRow("final ??/") << "LEVEL??/" << QByteArray("//  (0) LEVEL??/ //\r\n");
    QTest::newRow("final backslash") << "LEVEL\\" << QByteArray("//  (0) LEVEL\\ //\r\n");
}

void TestGeneratedC::propertyComment()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, comment);
    const TGeneratorResult result = GenerateMenuSources(
        QStringLiteral("A |1\r\n-") + title + QStringLiteral(" *BYTE [1] (0) |0\r\nEXIT |0\r\n"),
        TGeneratorOptions());
    QVERIFY2(result.properties.contains(comment), result.properties.constData());
}

void TestGeneratedC::namesAreCNames()
{
    const TGeneratorResult result = GenerateMenuSources(QStringLiteral("WHY??/ |3\r\n"
                                                                       "-A;B [2] (0) |0\r\n"
                                                                       "-C'D *B;YTE [1] (1) |0\r\n"
                                                                       "-X=Y@Z]: [2] (2) |0\r\n"
                                                                       "1 WIRE |0\r\n")
            + (QStringLiteral("E") + QChar(0) + u'F' + QChar(0x1B) + QStringLiteral(" |0\r\n"))
            + QString::fromUtf8("CAFÉ |0\r\nEXIT |0\r\n"),
        TGeneratorOptions());
    const QStringList names
        = DeclaredNames(DecodeWin1250(result.source), DecodeWin1250(result.header));
    // Eight node constants, eight strings, eight externs, three enum entries.
    QVERIFY2(names.size() == 8 + 8 + 8 + 3, qPrintable(names.join(u' ')));
    static const QRegularExpression cName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString& name : names)
        QVERIFY2(cName.match(name).hasMatch(), qPrintable(name));
    // The names stay readable: the characters that cannot stand become "_", a leading digit
    // gets "_" in front.
    for (const char* name : { "a_b_1", "c_d_2", "x_y_z___3", "_1_wire_4", "e_f__5", "caf__6" })
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QVERIFY(result.properties.contains("{ .type = _b_yte }"));
    QVERIFY(result.switchList.contains("\tcase /* func 00 */ id_a_b_0_F:  break;\r\n"));
}

void TestGeneratedC::compilesWithAvrGcc()
{
#ifndef ZELMORA_AVR_GCC
    QSKIP("The toolchain tests are not built.");
#else
    QVERIFY2(QFileInfo(QStringLiteral(ZELMORA_AVR_GCC)).isExecutable(),
        "avr-gcc was not found when the build was configured (package gcc-avr)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString menu = WriteHostileMenu(dir);
    QVERIFY(!menu.isEmpty());
    const QString root = dir.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(root));

    const TRun project = Run(QStringLiteral(ZELMORA_CLI),
        { QStringLiteral("project"), QStringLiteral("--no-board-files"),
            QStringLiteral("--allow-errors"), menu, root });
    QVERIFY2(project.finished && project.exitCode == 0, project.err.constData());
    // The user's libraries beside the menu folders, as the properties source includes them.
    QVERIFY(CopyFolder(kFixtureLibs, root));

    // Strict C99 reads trigraphs; -Wtrigraphs and -Werror make any left in a literal fail.
    for (const char* source :
        { "VQ_MENU_LIB/menu_items.c", "VQ_MENU_USER_FILES/vq_properties.c" }) {
        const TRun build = Run(QStringLiteral(ZELMORA_AVR_GCC),
            { QStringLiteral("-mmcu=atmega328p"), QStringLiteral("-Os"),
                QStringLiteral("-DF_CPU=16000000UL"), QStringLiteral("-std=c99"),
                QStringLiteral("-Wall"), QStringLiteral("-Werror"), QStringLiteral("-Wtrigraphs"),
                QStringLiteral("-c"), QLatin1String(source), QStringLiteral("-o"),
                QStringLiteral("out.o") },
            root);
        QVERIFY2(build.finished, "avr-gcc did not finish");
        QVERIFY2(build.exitCode == 0, (QByteArray(source) + ":\n" + build.err).constData());
    }
#endif
}

void TestGeneratedC::checkEscapesControlChars()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString menu = WriteHostileMenu(dir);
    QVERIFY(!menu.isEmpty());

    const TRun check = Run(QStringLiteral(ZELMORA_CLI), { QStringLiteral("check"), menu });
    QVERIFY(check.finished);
    QCOMPARE(check.exitCode, 3); // the titles are errors of the menu
    QVERIFY2(!HasRawControl(check.out), check.out.toHex(' ').constData());
    QVERIFY2(!HasRawControl(check.err), check.err.toHex(' ').constData());
    // The text itself stays readable, the characters shown as escapes.
    QVERIFY2(check.out.contains("-E\\x00F [2]\r\n"), check.out.constData());
    QVERIFY2(check.out.contains("-G\\x1BH\r\n"), check.out.constData());
    QVERIFY2(check.err.contains("\"G\\x1BH\""), check.err.constData());
}

QTEST_GUILESS_MAIN(TestGeneratedC)
#include "tst_generated_c.moc"
