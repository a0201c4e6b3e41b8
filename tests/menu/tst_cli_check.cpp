// The "check" and "listing" commands of zelmora-cli, run as a user runs them.
#include "menu/Win1250.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Captures one run of the command-line program: its exit code and everything it wrote to stdout
// and stderr.
struct TRun
{
    // Stays -1 when the process did not exit normally, such as after a crash, so such a run never
    // matches an expected code.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program at the path in ZELMORA_CLI, feeds it the given input, and waits up to 30
// seconds for it to finish.
TRun RunCli(const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(ZELMORA_CLI), args);
    // A default QByteArray is null, so nothing is written; a non-null but empty array also writes
    // nothing.
    if (!input.isNull())
        process.write(input);
    // Closing the write channel gives the program end of input even when nothing was written, so a
    // read of "-" ends instead of blocking.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

// Turns the menu text into file bytes for one encoding key; any key other than win1250, utf8 or
// utf8bom is taken as UTF-16, little-endian only for "utf16le".
QByteArray Encode(const QString& text, const QByteArray& encoding)
{
    if (encoding == "win1250")
        return EncodeWin1250(text);
    if (encoding == "utf8")
        return text.toUtf8();
    // EF BB BF is the UTF-8 byte order mark, which the reader must skip.
    if (encoding == "utf8bom")
        return "\xEF\xBB\xBF" + text.toUtf8();
    // UTF-16 always gets its byte order mark, FF FE for little-endian and FE FF for big-endian,
    // followed by the encoded text.
    QStringEncoder encoder(
        encoding == "utf16le" ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    const QByteArray bom
        = encoding == "utf16le" ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    return bom + QByteArray(encoder(text));
}

} // namespace

// End-to-end tests that run the built program as a child process; FDir holds the files that
// initTestCase makes for later rows.
class TestCliCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodings_data();
    void encodings();
    void simulateReadsUtf8WithoutBom();
    void commands_data();
    void commands();
    void errors_data();
    void errors();
    void findings_data();
    void findings();
    void sizeCommand_data();
    void sizeCommand();
    void sizeWithoutBoardFiles();
    void helpAndVersion();
    void everyCommandHasHelp();
    void sharedArgumentsHaveOneHelp_data();
    void sharedArgumentsHaveOneHelp();
    void separatorsAsTheEditor();

private:
    // Deleted with the test object; it holds big.txt, the named pipe, the encoding samples and
    // menu.txt.
    QTemporaryDir FDir;
};

void TestCliCheck::initTestCase()
{
    QVERIFY(FDir.isValid());
    // The file gets a valid start, then resize makes it 16 × 1024 × 1024 + 1 = 16777217 bytes, one
    // byte over the limit that the "file over 16 MB" row expects to be refused.
    QFile big(FDir.filePath(QStringLiteral("big.txt")));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.write("A\r\n") == 3);
    QVERIFY(big.resize(16 * 1024 * 1024 + 1)); // sparse: no disk used
#ifdef Q_OS_UNIX
    // A FIFO with owner read and write rights, used by the "named pipe" row; mkfifo exists only on
    // Unix.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(FDir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
#endif
    QVERIFY(FDir.isValid());
}

void TestCliCheck::encodings_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("Windows-1250") << QByteArray("win1250");
    QTest::newRow("UTF-8 without BOM") << QByteArray("utf8");
    QTest::newRow("UTF-8 with BOM") << QByteArray("utf8bom");
    QTest::newRow("UTF-16 LE") << QByteArray("utf16le");
    QTest::newRow("UTF-16 BE") << QByteArray("utf16be");
}

void TestCliCheck::encodings()
{
    QFETCH(QByteArray, encoding);
    // Lower-case input with Polish letters; the expected output is upper case, with a -BACK line
    // added after the submenu and EXIT at the end with no line break after it, written as UTF-8.
    const QString menu = QString::fromUtf8("żółty\r\n-świeć [2]\r\n");
    const QString path = FDir.filePath(QString::fromLatin1(encoding) + QStringLiteral(".txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Encode(menu, encoding));
    file.close();

    const QByteArray expected = QString::fromUtf8("ŻÓŁTY\r\n-ŚWIEĆ [2]\r\n-BACK\r\nEXIT").toUtf8();
    TRun run = RunCli({ QStringLiteral("check"), path });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
    QVERIFY(run.err.isEmpty());

    // Standard input is read the same way.
    run = RunCli({ QStringLiteral("check"), QStringLiteral("-") }, Encode(menu, encoding));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

void TestCliCheck::simulateReadsUtf8WithoutBom()
{
    // The simulated board shows the menu's own letters (a 2x16 LCD has no Polish ones, so the
    // plain letters), never the bytes of UTF-8 taken one by one as Windows-1250.
    const QString path = FDir.filePath(QStringLiteral("simulate-utf8.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Plain UTF-8 bytes with no BOM: the case that would turn into two wrong letters per Polish
    // character if it were read as Windows-1250.
    file.write(QString::fromUtf8("żółty\r\n-świeć [2]\r\n").toUtf8());
    file.close();
    // Two "p" presses on a 2x16 LCD; the program prints a "# n p" heading and a framed screen
    // after each press.
    const TRun run = RunCli({ QStringLiteral("simulate"), path, QStringLiteral("--display"),
        QStringLiteral("lcd2x16"), QStringLiteral("--keys"), QStringLiteral("p p") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // Only the end of the output is compared: the first press shows the root title MENU with the
    // cursor on ZOLTY, and the second shows ZOLTY's submenu with the cursor on SWIEC.
    QVERIFY2(run.out.endsWith("# 1 p\n+----------------+\n|MENU            |\n"
                              "|>ZOLTY          |\n+----------------+\n"
                              "# 2 p\n+----------------+\n|ZOLTY           |\n"
                              "|>SWIEC          |\n+----------------+\n"),
        run.out.constData());
}

void TestCliCheck::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("exitCode");

    const QByteArray menu = "a\n-b [1]\n--c *BYTE [2]\n";
    // The same lower-case three-level menu for every row: check uppercases it, adds " *" to B, and
    // closes each level with BACK and the menu with EXIT.
    QTest::newRow("check") << QStringList { "check" }
                           << QByteArray(
                                  "A\r\n-B * [1]\r\n--C *BYTE [2]\r\n--BACK\r\n-BACK\r\nEXIT")
                           << 3;
    QTest::newRow("listing") << QStringList { "listing" }
                             << QByteArray(
                                    "A\r\n-B * [1]\r\n--C *BYTE [2]\r\n--BACK\r\n-BACK\r\nEXIT")
                             << 0;
    // B and C, the two properties, get (0) and (1) in menu order in the numbered listing.
    QTest::newRow("numbered") << QStringList { "listing", "--numbered" }
                              << QByteArray("A |2\r\n-B * [1] (0) |2\r\n--C *BYTE [2] (1) "
                                            "|0\r\n--BACK |0\r\n-BACK |0\r\nEXIT |0")
                              << 0;
    // --en-only leaves this plain-letter menu unchanged, so output and exit code are the same as
    // for plain check.
    QTest::newRow("en-only") << QStringList { "check",
        "--en-only" } << QByteArray("A\r\n-B * [1]\r\n--C *BYTE [2]\r\n--BACK\r\n-BACK\r\nEXIT")
                             << 3;
}

void TestCliCheck::commands()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(int, exitCode);
    const TRun run = RunCli(args << QStringLiteral("-"), "a\n-b [1]\n--c *BYTE [2]\n");
    // B has a callback and a submenu: check reports it and ends with 3; listing reports nothing.
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err.contains("<stdin>:2: error: "), exitCode == 3);
}

void TestCliCheck::findings_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errLines"); // the start of each line of stderr

    // clean has no findings; wide has a title too wide for 16 columns; broken adds an item whose
    // name starts with a digit and so gives an invalid C name.
    const QByteArray clean = "ALPHA\r\n-ONE [2]\r\n";
    const QByteArray wide = "A VERY LONG TITLE\r\n";
    const QByteArray broken = "1 WIRE\r\nA VERY LONG TITLE\r\n";
    QTest::newRow("clean") << QStringList() << clean << 0 << QStringList();
    QTest::newRow("warning")
        << QStringList() << wide << 0
        << QStringList { "MENU:1: warning: \"A VERY LONG TITLE\" needs 18 of the 16 columns" };
    // --werror turns the width warning into an error with exit 3; --allow-errors in the next row
    // keeps it reported as an error but exits with 0.
    QTest::newRow("werror") << QStringList { "--werror" } << wide << 3
                            << QStringList { "MENU:1: error: \"A VERY LONG" };
    QTest::newRow("werror, allowed") << QStringList { "--werror", "--allow-errors" } << wide << 0
                                     << QStringList { "MENU:1: error: " };
    QTest::newRow("error and warning")
        << QStringList() << broken << 3
        << QStringList { "MENU:1: error: \"1 WIRE\" gives the C name 1_wire_0",
               "MENU:2: warning: " };
    QTest::newRow("no width on the OLED")
        << QStringList { "--preset", "OLED 128x64" } << wide << 0 << QStringList();
    // A finding about the whole menu has no line number after the file name.
    QTest::newRow("whole-menu finding") << QStringList { "--no-progmem" } << clean << 3
                                        << QStringList { "MENU: error: \"AVR PROGMEM\" is off" };
    // 57 INT properties on the atmega88: 513 bytes is 57 × 9, one byte over the 512 bytes of
    // EEPROM on that chip, along with a firmware estimate error and warning.
    QTest::newRow("EEPROM of a small part")
        << QStringList { "--mcu", "atmega88" } << QByteArray("P0 *INT [1]\r\n").repeated(57) << 3
        << QStringList { "MENU: error: The 57 properties need 513 bytes of EEPROM",
               "MENU: error: The firmware needs about ",
               "MENU: warning: The firmware uses about " };
    // A bad option value is a usage error (exit 2): no findings are printed, so findings() skips
    // the "]" and stdout checks for it.
    QTest::newRow("unknown chip") << QStringList { "--mcu", "atmega9" } << clean << 2
                                  << QStringList { "Unknown chip \"atmega9\"" };
}

// Findings go to stderr in the form compilers use; the exit code follows their severity.
void TestCliCheck::findings()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, menu);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errLines);
    // Each row overwrites the same file, so no row sees another row's menu.
    const QString path = FDir.filePath(QStringLiteral("menu.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(menu);
    file.close();

    const TRun run = RunCli(QStringList { QStringLiteral("check"), path } + args);
    QCOMPARE(run.exitCode, exitCode);
    QStringList lines = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), errLines.size());
    for (int i = 0; i < lines.size(); ++i) {
        // Messages name the file as the platform writes paths, so the MENU placeholder is replaced
        // by the native form of the path.
        const QString expected
            = QString(errLines.at(i))
                  .replace(QStringLiteral("MENU"), QDir::toNativeSeparators(path));
        QVERIFY2(lines.at(i).startsWith(expected), qPrintable(lines.at(i)));
        // Each finding line ends with "]", which usage errors of exit code 2 do not.
        if (exitCode != 2)
            QVERIFY2(lines.at(i).endsWith(u']'), qPrintable(lines.at(i)));
    }
    // Even with errors, check still prints the menu on stdout: its first 6 bytes, such as
    // "ALPHA\r" or "A VERY", must lead the output.
    if (exitCode != 2)
        QVERIFY(run.out.startsWith(menu.left(6)));
}

void TestCliCheck::sizeCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("out");
    // EEPROM 18 / 1024 is two properties of 9 bytes each, and 18/1024 ≈ 1.76% prints as 2%; a
    // flash cost of 13 is the 9-byte record plus the 4 bytes of key and code.
    QTest::newRow("atmega328p") << QStringList() << 0
                                << QStringList { "atmega328p", "Flash ", "RAM    ",
                                       "EEPROM 18 / 1024 bytes (2%)", "Stack  ",
                                       "Per item         18 bytes of flash, 0 of RAM",
                                       "Per BOOL         13 bytes of flash, 9 of RAM, 9 of "
                                       "EEPROM (1 property)",
                                       "Per BYTE         13 bytes of flash, 9 of RAM, 9 of "
                                       "EEPROM (1 property)",
                                       "Rest  " };
    // Without the defaults a property record is 5 bytes; in flash its key and code take 4 more.
    QTest::newRow("atmega2560, no defaults")
        << QStringList { "--mcu", "atmega2560", "--no-asterisk" } << 0
        << QStringList { "atmega2560", "Flash ", "RAM    ", "EEPROM 10 / 4096 bytes (0%)",
               "Stack  ", "Per item ",
               "Per BOOL          9 bytes of flash, 5 of RAM, 5 of EEPROM (1 property)",
               "Per BYTE          9 bytes of flash, 5 of RAM, 5 of EEPROM (1 property)", "Rest  " };
}

// "size" prints the estimate as used / available, one line a memory, the stack, then the
// bytes of one item, of one property of each type and of the rest.
void TestCliCheck::sizeCommand()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    // A is a BYTE property and B's bare "*" a BOOL one, so each of the two per-type lines counts
    // one property.
    const TRun run = RunCli(QStringList { QStringLiteral("size"), QStringLiteral("-") } + args,
        "A *BYTE [1]\r\nB * [1]\r\n");
    QCOMPARE(run.exitCode, exitCode);
    // Empty lines are dropped, then the line count must match exactly and each line must start
    // with its expected prefix.
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), out.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(out.at(i)), qPrintable(lines.at(i)));
    QVERIFY(run.err.isEmpty());
}

// "size --no-board-files" counts the project's own display files instead of the board
// files' libraries: a different flash and RAM figure, the same EEPROM.
void TestCliCheck::sizeWithoutBoardFiles()
{
    const QByteArray menu = "A *BYTE [1]\r\nB * [1]\r\n";
    const TRun board = RunCli({ QStringLiteral("size"), QStringLiteral("-") }, menu);
    const TRun own = RunCli(
        { QStringLiteral("size"), QStringLiteral("-"), QStringLiteral("--no-board-files") }, menu);
    QCOMPARE(board.exitCode, 0);
    QCOMPARE(own.exitCode, 0);
    QVERIFY(own.err.isEmpty());
    // Split without dropping empty parts, so the size comparison also covers the trailing empty
    // piece.
    const QList<QByteArray> boardLines = board.out.split('\n');
    const QList<QByteArray> ownLines = own.out.split('\n');
    QCOMPARE(ownLines.size(), boardLines.size());
    // value() returns an empty array for an index past the end instead of asserting, so a short
    // output fails the checks cleanly.
    QCOMPARE(ownLines.value(0), QByteArray("atmega328p"));
    QVERIFY2(ownLines.value(1).startsWith("Flash ") && ownLines.value(1) != boardLines.value(1),
        own.out.constData());
    QVERIFY2(ownLines.value(2).startsWith("RAM ") && ownLines.value(2) != boardLines.value(2),
        own.out.constData());
    // The EEPROM line must be byte for byte the same, because the property records do not depend
    // on the board files.
    QCOMPARE(ownLines.value(3), boardLines.value(3));
}

void TestCliCheck::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // A path inside a directory that is expected not to exist, so opening it fails; the message
    // names it in native form.
    const QString missing = QDir::temp().filePath(QStringLiteral("zelmora-no-such-dir/menu.txt"));
    QTest::newRow("missing file") << QStringList { "check", missing } << QByteArray() << 2
                                  << QDir::toNativeSeparators(missing);
    QTest::newRow("folder as file") << QStringList { "listing", QDir::tempPath() } << QByteArray()
                                    << 2 << QDir::toNativeSeparators(QDir::tempPath());
    // Input with only blanks is a menu error, exit 1, unlike the usage errors above and below,
    // which end with 2.
    QTest::newRow("empty menu") << QStringList { "check", "-" } << QByteArray(" \r\n\t\r\n") << 1
                                << "Enter data with MENU items!";
    QTest::newRow("no file") << QStringList { "check" } << QByteArray() << 2 << "FILE";
    QTest::newRow("unknown option")
        << QStringList { "check", "--frobnicate", "-" } << QByteArray() << 2 << "frobnicate";
    // A misspelled command is refused and named in the message.
    QTest::newRow("unknown command") << QStringList { "chek" } << QByteArray() << 2 << "chek";
    // Only regular files of at most 16 MB, or standard input up to the same size.
    QTest::newRow("standard input over 16 MB")
        << QStringList { "check", "-" } << QByteArray(16 * 1024 * 1024 + 1, 'A') << 2
        << "larger than 16 MB";
    // The size is refused before reading, so the sparse file from initTestCase is never read in
    // full.
    QTest::newRow("file over 16 MB") << QStringList { "check", FDir.filePath("big.txt") }
                                     << QByteArray() << 2 << "larger than 16 MB";
#ifdef Q_OS_UNIX
    // /dev/zero and the FIFO are refused by file type, so the program does not read an input that
    // never ends or that blocks.
    QTest::newRow("endless device")
        << QStringList { "check", "/dev/zero" } << QByteArray() << 2 << "not a regular file";
    QTest::newRow("named pipe") << QStringList { "listing", FDir.filePath("pipe") } << QByteArray()
                                << 2 << "not a regular file";
#endif
}

void TestCliCheck::errors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const TRun run = RunCli(args, input);
    QCOMPARE(run.exitCode, exitCode);
    // No error row may print anything on stdout.
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

void TestCliCheck::helpAndVersion()
{
    TRun run = RunCli({ QStringLiteral("--help") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("check"));
    QVERIFY(run.out.contains("listing"));
    run = RunCli({ QStringLiteral("listing"), QStringLiteral("--help") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("--numbered"));
    run = RunCli({ QStringLiteral("--version") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("zelmora-cli 3."));
}

// Every command the overview lists answers --help with its own options on stdout, exit 0.
void TestCliCheck::everyCommandHasHelp()
{
    // The command names are taken from the --help overview itself, so a newly added command is
    // covered here without editing the test.
    const TRun overview = RunCli({ QStringLiteral("--help") });
    QCOMPARE(overview.exitCode, 0);
    QStringList commands;
    bool inList = false;
    // Lines after "Commands:" that start with two spaces are entries whose first word is the
    // command; the first other line ends the list.
    for (const QByteArray& line : overview.out.split('\n')) {
        if (line == "Commands:")
            inList = true;
        else if (inList && line.startsWith("  "))
            commands << QString::fromUtf8(line.trimmed().split(' ').constFirst());
        else if (inList)
            break;
    }
    // All known commands must be found, so a parse that finds nothing fails here instead of
    // letting the loop below pass with no runs.
    for (const char* known :
        { "check", "export-oled", "generate", "listing", "project", "sample", "simulate", "size" })
        QVERIFY2(commands.contains(QLatin1String(known)), known);

    for (const QString& command : std::as_const(commands)) {
        for (const QString& help : { QStringLiteral("--help"), QStringLiteral("-h") }) {
            const TRun run = RunCli({ command, help });
            // Labels each failure with the exact command line that was run.
            const QByteArray what = (command + u' ' + help).toUtf8();
            QVERIFY2(run.exitCode == 0, what.constData());
            QVERIFY2(run.err.isEmpty(), (what + ": " + run.err).constData());
            // The usage line names the command, as it is typed.
            QVERIFY2(run.out.startsWith("Usage: zelmora-cli " + command.toUtf8() + " [options]"),
                (what + ": " + run.out).constData());
            QVERIFY2(run.out.contains("\nOptions:\n"), (what + ": " + run.out).constData());
            QVERIFY2(run.out.contains("-h, --help"), (what + ": " + run.out).constData());
        }
    }
}

void TestCliCheck::sharedArgumentsHaveOneHelp_data()
{
    QTest::addColumn<QByteArray>("entry"); // how its help entry starts
    QTest::addColumn<QStringList>("commands");
    // Every command that reads a menu takes FILE and --en-only; the four that create output also
    // take the generator options, and simulate shares --no-asterisk and --preset with them.
    const QStringList menuCommands { "check", "listing", "generate", "project", "simulate",
        "size" };
    const QStringList createCommands { "check", "generate", "project", "size" };
    QTest::newRow("FILE") << QByteArray("  FILE ") << menuCommands;
    QTest::newRow("--en-only") << QByteArray("  --en-only ") << menuCommands;
    QTest::newRow("--no-asterisk")
        << QByteArray("  --no-asterisk ") << createCommands + QStringList { "simulate" };
    QTest::newRow("--no-board-files") << QByteArray("  --no-board-files ") << createCommands;
    QTest::newRow("--preset") << QByteArray("  --preset ")
                              << createCommands + QStringList { "simulate" };
    QTest::newRow("--mcu") << QByteArray("  --mcu ") << createCommands;
}

// An option or argument that several commands take reads the same in the help of each.
void TestCliCheck::sharedArgumentsHaveOneHelp()
{
    QFETCH(QByteArray, entry);
    QFETCH(QStringList, commands);
    // Holds the entry text of the first command, which every later command must match.
    QByteArray first;
    for (const QString& command : std::as_const(commands)) {
        const TRun run = RunCli({ command, QStringLiteral("--help") });
        QCOMPARE(run.exitCode, 0);
        // The entry's first line and the lines that continue its text.
        QByteArray text;
        bool inEntry = false;
        // An entry starts at its own line, and its wrapped text continues on lines indented by at
        // least three spaces; each line is simplified and joined with one space, so the same words
        // wrapped at different points still compare equal.
        for (const QByteArray& line : run.out.split('\n')) {
            if (line.startsWith(entry))
                inEntry = true;
            else if (inEntry && !line.startsWith("   "))
                break;
            if (inEntry)
                text += line.simplified() + ' ';
        }
        // Empty text means this command's help lacks the entry.
        QVERIFY2(!text.isEmpty(), qPrintable(command + u' ' + QString::fromLatin1(entry)));
        if (first.isEmpty())
            first = text;
        QCOMPARE(text, first);
    }
}

void TestCliCheck::separatorsAsTheEditor()
{
    // The editor holds a no-break space as a space and breaks lines at U+2028 and U+2029; the
    // command line reads a file the same way.
    const QByteArray file
        = "\xEF\xBB\xBF" + QString::fromUtf8("A\u00A0B [1]\u2028-C\u2029-D [2]\r\n").toUtf8();
    // The file starts with a UTF-8 BOM and holds a no-break space inside "A B", a U+2028 line
    // break before -C and a U+2029 break before -D; asEditor is the same menu in plain form.
    const TRun fromFile = RunCli({ QStringLiteral("check"), QStringLiteral("-") }, file);
    const TRun asEditor
        = RunCli({ QStringLiteral("check"), QStringLiteral("-") }, "A B [1]\n-C\n-D [2]\n");
    // "A B" has a callback and a submenu: both report it the same way.
    QCOMPARE(fromFile.exitCode, asEditor.exitCode);
    QCOMPARE(fromFile.out, asEditor.out);
    // "-C" in the output shows that U+2028 started a new line and was not kept inside the item.
    QVERIFY(fromFile.out.contains("-C"));
}

QTEST_GUILESS_MAIN(TestCliCheck)
#include "tst_cli_check.moc"
