/*
 * Tests that the projects this tool writes compile with avr-gcc, run on a simulated ATmega, and
 * take the memory the tool predicts. Each test turns menu lines into a TMenuDocument with
 * GenerateMenu and writes a project folder with LayOutProject. It then compiles in a temporary
 * folder with Build and, where firmware runs, reads the firmware's UART lines through Simulate.
 * RunProgram is the one path to every external program, and its exit code together with the
 * diagnostics text decides pass or fail. The engine rows share one folder that EngineProject
 * compiles to objects once; each row then relinks it with a new script. Size rows compare avr-size
 * -A output, parsed by MeasureSize, with EstimateSize and with the diagnostics findings.
 */
#include "diagnostics/MenuDiagnostics.h"
#include "diagnostics/TSizeEstimate.h"
#include "document/TMenuDocument.h"
#include "generator/MenuSources.h"
#include "menu/Win1250.h"
#include "project/FileIo.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleMenus.h"
#include "project/TTemplateStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Root of the test fixtures: the fw test programs and the libs tree copied into each project are
// taken from here.
const QString kFixtures = QStringLiteral(ZELMORA_TESTS_DIR);
// Every build defines a 16 MHz clock, the value util/delay.h needs to turn its delays into cycle
// counts.
const QString kMcuDefine = QStringLiteral("-DF_CPU=16000000UL");

// A short menu for the engine: seven top-level entries, more than the three lines on screen,
// a submenu near the top and one beyond the first screenful, function nodes at both levels
// and a property. Visual check adds the BACK and EXIT entries.
const QStringList kEngineMenu = {
    QStringLiteral("ALPHA"),
    QStringLiteral("BRAVO"),
    QStringLiteral("-B ONE [2]"),
    QStringLiteral("-B TWO *BYTE [1]"),
    QStringLiteral("CHARLIE [2]"),
    QStringLiteral("DELTA"),
    QStringLiteral("ECHO"),
    QStringLiteral("-E ONE"),
    QStringLiteral("FOXTROT [2]"),
};

// Outcome of one external program; exitCode stays -1 unless the process ended normally, so a
// failed start, a kill or a crash never reads as success.
struct TProcessResult
{
    // False when the program did not start within 30 seconds; the other fields then keep their
    // defaults.
    bool started = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs program in dir for at most a minute: one compile or one simavr run takes seconds even on
// a loaded machine. One still running then is killed and counts as failed (exit code -1), not
// as the exit code 0 that QProcess reports for a process that has not ended.
TProcessResult RunProgram(const QString& program, const QStringList& args, const QString& dir)
{
    TProcessResult result;
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(program, args);
    result.started = process.waitForStarted(30000);
    if (!result.started)
        return result;
    // Waits up to a minute; on timeout the process is killed and given five more seconds to end,
    // so its output can still be collected.
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Only a normal exit yields the process's own code; a simulation killed after 60 s therefore
    // reports -1 rather than the 0 that exitCode() would give.
    result.exitCode
        = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Both streams are read in one go after the process has ended or been killed.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Copies every file below from into the same relative path below to, creating folders as needed;
// it returns false at the first copy that fails, leaving earlier copies in place.
bool CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite an existing file, so the target is removed first; this
        // lets a fixture replace a file of the same name already in the project.
        QFile::remove(target);
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

// A menu after Visual check and Create files, as the window holds it.
struct TGeneratedMenu
{
    // Shared so the document outlives GenerateMenu: LayOutProject and UseGeneratedSwitch later
    // call WriteProjectTo and SwitchList on the same document.
    std::shared_ptr<TMenuDocument> document;
    QString editorText;
};

// Runs Visual check on the lines joined with CR LF, then Create files with the options, in the
// order the window runs them.
TGeneratedMenu GenerateMenu(const QStringList& lines, const TGeneratorOptions& options)
{
    auto document = std::make_shared<TMenuDocument>();
    document->VisualCheck(lines.join(QStringLiteral("\r\n")), false);
    const TCreateResult created = document->CreateFiles(options);
    return { document, created.editorText };
}

// All geometry values are strings, as typed into the window's fields; name defaults to MENU, and
// the engine tests pass MAIN, which appears as the header "= MAIN" in their traces.
TGeneratorOptions Geometry(const QString& lines, const QString& firstLine, const QString& height,
    const QString& name = QStringLiteral("MENU"))
{
    TGeneratorOptions options;
    options.menuLinesCount = lines;
    options.firstLinePos = firstLine;
    options.lineHeight = height;
    options.mainMenuName = name;
    return options;
}

// Lays out a project folder in root as the tool writes it, with main.c from the template in
// the root and the stand-in display, encoder and test libraries beside the menu folders.
bool LayOutProject(
    const QString& root, const TGeneratedMenu& menu, bool asteriskDefaults, QString* error)
{
    // Doc files are left out; asteriskDefaults decides whether the tables carry default values,
    // which propertiesInEeprom sees as 9-byte records instead of 5-byte ones.
    TProjectOptions options;
    options.generateDocFiles = false;
    options.useAsteriskDefaults = asteriskDefaults;
    const TWriteResult written = menu.document->WriteProjectTo(root + QLatin1Char('/'), options);
    // A write counts as failed not only when ok is false but also when the library folder is
    // missing or core files were skipped, since the builds below need every one of them.
    if (!written.ok || written.libraryFolderMissing || written.coreFilesSkipped) {
        *error = QStringLiteral("project folder not written: ") + written.error;
        return false;
    }
    if (!TTemplateStore::WriteItem(
            QStringLiteral("main.c.template.txt"), root + QStringLiteral("/main.c"), error))
        return false;
    // The libs tree goes into the project root, so the library sources that ProjectSources names
    // sit beside the menu folders.
    if (!CopyTree(kFixtures + QStringLiteral("/libs"), root)) {
        *error = QStringLiteral("cannot copy the stand-in libraries");
        return false;
    }
    return true;
}

// Creates the parent folders, then writes atomically; the error text is dropped and only success
// is returned.
bool WriteText(const QString& path, const QString& text)
{
    QString error;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteFileAtomically(path, text.toUtf8(), &error);
}

// A script for the firmware, as a program-memory string named symbol.
bool WriteScript(const QString& root, const char* symbol, const QString& script)
{
    // Writes fw/script.c defining symbol as a PROGMEM char array; the script is put between quotes
    // unescaped, so the scripts here hold only letters and question marks. For fw_script and
    // "cdcdc" the file reads const char fw_script[] PROGMEM = "cdcdc";.
    return WriteText(root + QStringLiteral("/fw/script.c"),
        QStringLiteral("#include <avr/pgmspace.h>\nconst char %1[] PROGMEM = \"%2\";\n")
            .arg(QLatin1String(symbol), script));
}

// Keeps the diagnostics lines that contain "warning:"; notes and errors without that marker are
// not counted.
QStringList WarningLines(const QString& diagnostics)
{
    QStringList warnings;
    for (const QString& line : diagnostics.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("warning:")))
            warnings << line;
    }
    return warnings;
}

// The engine, the generated tables, the user files and the stand-ins of a full project.
QStringList ProjectSources(const QString& root)
{
    // The fixed part is main.c, the engine, the item tables and the display, encoder and trace
    // sources; every .c file in VQ_MENU_USER_FILES is added in name order, so whatever user files
    // the writer emits join the build.
    QStringList sources = { QStringLiteral("main.c"), QStringLiteral("VQ_MENU_LIB/vq_menu.c"),
        QStringLiteral("VQ_MENU_LIB/menu_items.c"), QStringLiteral("VA_RIZU/va_rizu_base.c"),
        QStringLiteral("DU_ZARAZUV2/vqencoder.c"), QStringLiteral("trace/fw_trace.c") };
    for (const QString& file : QDir(root + QStringLiteral("/VQ_MENU_USER_FILES"))
                                   .entryList({ QStringLiteral("*.c") }, QDir::Files, QDir::Name))
        sources << QStringLiteral("VQ_MENU_USER_FILES/") + file;
    return sources;
}

// The lines of want, in this order, among the lines of output (others may stand between).
QString MissingInOrder(const QStringList& output, const QStringList& want)
{
    // at only moves forward, so each wanted line must come after the previous match. With output
    // a, x, b: want a, b gives an empty result; want b, a finds b at index 2, then runs off the
    // end looking for a and returns "a".
    qsizetype at = 0;
    for (const QString& line : want) {
        while (at < output.size() && output.at(at) != line)
            ++at;
        if (at == output.size())
            return line;
        // Steps past the match, so one output line cannot satisfy two equal wanted lines.
        ++at;
    }
    return {};
}

// As a user does for a menu other than the second sample: the generated switch in place of
// the sample's in vq_menu_exe.c, and the editors' includes dropped (they are not written).
bool UseGeneratedSwitch(const QString& root, const TGeneratedMenu& menu, QString* error)
{
    // The file is Windows-1250 text with CR LF line ends, so it is decoded before editing and
    // encoded back after; the include pattern below expects the CR LF too.
    const QString path = root + QStringLiteral("/VQ_MENU_USER_FILES/vq_menu_exe.c");
    QByteArray bytes;
    if (!ReadWholeFile(path, &bytes, error))
        return false;
    QString text = DecodeWin1250(bytes);
    // Removes each change_*.h include line together with its CR LF.
    text.remove(QRegularExpression(QStringLiteral("#include \"change_[a-z_]+\\.h\"\\r\\n")));
    const qsizetype begin = text.indexOf(QStringLiteral("\tswitch( fun_id ) {"));
    const qsizetype end = text.indexOf(QStringLiteral("\t};"), begin);
    // The switch opening must lie past the file's first character and a "\t};" must follow it; a
    // begin of 0 or -1 and an unterminated switch are both rejected.
    if (begin <= 0 || end <= begin) {
        *error = QStringLiteral("no switch in vq_menu_exe.c");
        return false;
    }
    // Replaces everything from the tab before switch through the three characters of "\t};" with
    // the document's switch lines, so no closing brace of the sample switch is left behind.
    text.replace(begin, end + 3 - begin, LinesToText(menu.document->SwitchList()));
    return WriteFileAtomically(path, EncodeWin1250(text), error);
}

// The diagnostics of a generated menu, with the options it was generated with.
TDiagnosticsOptions DiagnosticsFor(
    const TGeneratorOptions& generator, bool asteriskDefaults, const QString& mcu)
{
    // The diagnostics options mirror the generation: the same geometry and asterisk setting, plus
    // the chip looked up by name.
    TDiagnosticsOptions options;
    options.generator = generator;
    options.useAsteriskDefaults = asteriskDefaults;
    FindChip(mcu, &options.chip);
    return options;
}

// Runs Visual check on a local document and returns its item list, the input that
// DiagnoseMenuItems and EstimateSize take.
std::vector<TItemValues> ItemsOf(const QStringList& lines)
{
    TMenuDocument document;
    document.VisualCheck(lines.join(QStringLiteral("\r\n")), false);
    return document.Model().items;
}

// True when any finding carries the given code, compared as Latin-1 text.
bool HasFinding(const TFindings& findings, const char* code)
{
    return std::any_of(findings.begin(), findings.end(),
        [code](const TFinding& f) { return f.code == QLatin1String(code); });
}

// A menu as users write them: submenus two levels deep, every property type, a few callbacks.
QStringList RandomWellFormedMenu(quint32 seed, int count)
{
    // The generator is seeded, so each seed yields the same menu on every run and a failing row
    // can be rebuilt.
    QRandomGenerator rng(seed);
    // Two empty markers out of eight make plain nodes twice as likely as any other kind; the rest
    // are a submenu, an untyped property, and BYTE, INT, IP and STR properties.
    static const char* const markers[]
        = { "", "", " [2]", " * [1]", " *BYTE [1]", " *INT [1]", " *IP [1]", " *STR [1]" };
    QStringList lines;
    int depth = 0;
    for (int i = 0; i < count; ++i) {
        // bounded(low, high) excludes high, so the new depth lies between 0 and one deeper than
        // the previous line, and never beyond 2; from depth 1 the draw is 0, 1 or 2.
        depth = int(rng.bounded(0, std::min(depth + 1, 2) + 1));
        // About one line in three that can still have children gets no marker, so a deeper line
        // may follow it as a child.
        const bool parentNext = i + 1 < count && depth < 2 && rng.bounded(3) == 0;
        const char* marker = parentNext ? "" : markers[rng.bounded(8)];
        // The name is ITEM, up to five Qs and the index, so lengths vary while names stay unique;
        // index 3 at depth 1 with two Qs and *BYTE reads "-ITEM QQ3 *BYTE [1]".
        lines << QString(depth, u'-') + QStringLiteral("ITEM ") + QString(int(rng.bounded(6)), u'Q')
                + QString::number(i) + QLatin1String(marker);
    }
    return lines;
}

// Decodes the hex dump and cuts out record number record; with 5-byte records, record 14 is bytes
// 70 to 74 of the decoded table.
QByteArray RecordBytes(const QString& hexDump, int record, int recordSize)
{
    return QByteArray::fromHex(hexDump.toLatin1()).mid(record * recordSize, recordSize);
}

// Returns the value of the first "name=" line at or after index after, so "ram=0a05" yields
// "0a05"; callers pass a phase marker's index so that each phase's own dump is read. An absent
// line yields an empty string.
QString DumpOf(const QStringList& lines, const QString& name, int after)
{
    for (int i = after; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(name + QLatin1Char('=')))
            return lines.at(i).mid(name.size() + 1);
    }
    return {};
}

} // namespace

// Each private slot is one test and each _data slot feeds its rows; the fields hold the tool paths
// found in initTestCase and the engine folder kept across engineBehaviour rows.
class TstFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleProjectBuilds_data();
    void sampleProjectBuilds();
    void characterDisplayBranchBuilds();
    void archiveSourcesCompile();
    void engineFootprint();
    void engineBehaviour_data();
    void engineBehaviour();
    void propertiesInEeprom_data();
    void propertiesInEeprom();
    void templatesOnTheChip_data();
    void templatesOnTheChip();
    void idLimitsOnTheChip();
    void eepromLimitAtLink_data();
    void eepromLimitAtLink();
    void sizeEstimateMatchesAvrSize_data();
    void sizeEstimateMatchesAvrSize();

private:
    // Compiles (and links, unless compileOnly) the sources below root into root/fw.elf.
    bool Build(const QString& root, const QString& mcu, const QString& optimisation,
        const QStringList& sources, const QStringList& extraFlags, QString* diagnostics);
    // Runs root/fw.elf in simavr; the firmware's UART lines.
    QStringList Simulate(const QString& root, const QString& mcu);
    // avr-size -A of root/fw.elf: flash (.text + .data), RAM (.data + .bss) and .eeprom.
    bool MeasureSize(const QString& root, int* flash, int* ram, int* eeprom);
    // The engine test project for kEngineMenu, laid out and compiled to objects once.
    QString EngineProject();

    // Path of avr-gcc, used by Build for every compile and link.
    QString FAvrGcc;
    // Path of avr-size, used by engineFootprint and MeasureSize.
    QString FAvrSize;
    // Path of the simavr runner that Simulate starts.
    QString FRunner;
    // Lives as long as the test object, so the engine objects compiled during the first
    // engineBehaviour row remain for the later rows.
    QTemporaryDir FEngineDir;
    // Set only after the engine project has been laid out and compiled; a failed attempt leaves it
    // false, so the next call tries again.
    bool FEngineLaidOut = false;
};

void TstFirmware::initTestCase()
{
    // findExecutable searches PATH and returns an empty string for a missing tool; the QVERIFY2
    // checks below then fail the whole run with an install hint.
    FAvrGcc = QStandardPaths::findExecutable(QStringLiteral("avr-gcc"));
    FAvrSize = QStandardPaths::findExecutable(QStringLiteral("avr-size"));
    // The runner's path is a compile-time definition supplied by the build system.
    FRunner = QStringLiteral(ZELMORA_SIMAVR_RUNNER);
    QVERIFY2(!FAvrGcc.isEmpty(),
        "avr-gcc not found: install gcc-avr and avr-libc (scripts/install-deps.sh)");
    QVERIFY2(
        !FAvrSize.isEmpty(), "avr-size not found: install binutils-avr (scripts/install-deps.sh)");
    QVERIFY2(!FRunner.isEmpty() && QFileInfo(FRunner).isExecutable(),
        "the simavr runner was not built: install simavr, libsimavr-dev and libelf-dev");
}

bool TstFirmware::Build(const QString& root, const QString& mcu, const QString& optimisation,
    const QStringList& sources, const QStringList& extraFlags, QString* diagnostics)
{
    // Every compile targets mcu with the given optimisation, all warnings and the clock
    // definition; the extra flags follow, then the output name, then the sources.
    QStringList args
        = { QStringLiteral("-mmcu=") + mcu, optimisation, QStringLiteral("-Wall"), kMcuDefine };
    args << extraFlags;
    // With -c, gcc compiles each source to an object in root named after it, so vq_menu.c gives
    // vq_menu.o and no fw.elf is named; otherwise every source links into root/fw.elf.
    if (!extraFlags.contains(QStringLiteral("-c")))
        args << QStringLiteral("-o") << QStringLiteral("fw.elf");
    args << sources;
    const TProcessResult result = RunProgram(FAvrGcc, args, root);
    *diagnostics = result.err;
    // The diagnostics are returned even on success, so callers can still check them for warnings.
    return result.started && result.exitCode == 0;
}

QStringList TstFirmware::Simulate(const QString& root, const QString& mcu)
{
    // The runner loads root/fw.elf for the named chip; its standard output carries the firmware's
    // UART lines.
    const TProcessResult result
        = RunProgram(FRunner, { QStringLiteral("-m"), mcu, QStringLiteral("fw.elf") }, root);
    // A failed run returns an empty list, which fails any comparison with expected output, and
    // logs the exit code and stderr.
    if (!result.started || result.exitCode != 0) {
        qWarning("simavr run failed (exit %d): %s", result.exitCode, qPrintable(result.err));
        return {};
    }
    // Empty lines are dropped, so the expected lists contain only non-empty lines.
    return result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TstFirmware::sampleProjectBuilds_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("mcu");
    QTest::addColumn<QString>("optimisation");
    // Eight rows: both samples on both chips, each at -Os and at -O0.
    for (int sample : { 1, 2 }) {
        for (const char* mcu : { "atmega328p", "atmega2560" }) {
            for (const char* level : { "-Os", "-O0" })
                QTest::addRow("sample %d %s %s", sample, mcu, level)
                    << sample << QString::fromLatin1(mcu) << QString::fromLatin1(level);
        }
    }
}

// The written project compiles and links; at -Os without a single warning, at -O0 (where
// nothing is inlined, so get_y_pos needs its one external definition) with no warning but
// util/delay.h's note that its delays need optimisation.
void TstFirmware::sampleProjectBuilds()
{
    QFETCH(int, sample);
    QFETCH(QString, mcu);
    QFETCH(QString, optimisation);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList lines = sample == 1 ? FirstSampleMenuLines() : SecondSampleMenuLines();
    const TGeneratedMenu menu = GenerateMenu(
        lines, Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10")));
    QString error;
    QVERIFY2(LayOutProject(dir.path(), menu, true, &error), qPrintable(error));

    // No change_ip.c is written for the first sample, so its vq_menu_exe.c must get the generated
    // switch before it compiles, as a user would do.
    if (sample == 1) {
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("VQ_MENU_USER_FILES/change_ip.c"))));
        QVERIFY2(UseGeneratedSwitch(dir.path(), menu, &error), qPrintable(error));
    }

    QString diagnostics;
    QVERIFY2(Build(dir.path(), mcu, optimisation, ProjectSources(dir.path()), {}, &diagnostics),
        qPrintable(diagnostics));
    // Every warning must be the -O0 note from util/delay.h about optimisations; any other warning,
    // or that same note at -Os, fails the row.
    for (const QString& warning : WarningLines(diagnostics)) {
        const bool delayNote = optimisation == QStringLiteral("-O0")
            && warning.contains(QStringLiteral("util/delay.h"))
            && warning.contains(QStringLiteral("optimizations"));
        QVERIFY2(delayNote, qPrintable(diagnostics));
    }
}

// The character display branch of the callback and byte editor sources, with the VU_ZIZ
// header the user would uncomment.
void TstFirmware::characterDisplayBranchBuilds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Geometry of one line at position 1 with height 1, in place of the 5, 1, 10 that the other
    // tests use.
    const TGeneratedMenu menu = GenerateMenu(SecondSampleMenuLines(),
        Geometry(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")));
    QString error;
    QVERIFY2(LayOutProject(dir.path(), menu, false, &error), qPrintable(error));
    QString diagnostics;
    // Compile only, without linking: USE_GLCD is defined as 0, and -include puts the VU_ZIZ header
    // ahead of the code of both files.
    QVERIFY2(Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
                 { QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"),
                     QStringLiteral("VQ_MENU_USER_FILES/change_prop_template.c") },
                 { QStringLiteral("-c"), QStringLiteral("-DUSE_GLCD=0"), QStringLiteral("-include"),
                     QStringLiteral("VU_ZIZ/vu_ziz44780.h") },
                 &diagnostics),
        qPrintable(diagnostics));
    // Not a single warning is accepted here.
    QVERIFY2(WarningLines(diagnostics).isEmpty(), qPrintable(diagnostics));
}

// The archive's older user files, unpacked over the user files folder of a project of the
// second sample menu as it was then (no SAVE in NETWORK), compile against the stand-ins of
// the SSD1306 and older encoder libraries.
void TstFirmware::archiveSourcesCompile()
{
    // unzip comes from PATH; the test fails early when it is missing.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    QVERIFY2(!unzip.isEmpty(), "unzip is not installed (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList older = SecondSampleMenuLines();
    // The HOST property must lie past the first line and be followed by SAVE; that SAVE line is
    // removed to rebuild the menu the archived files were written for.
    const qsizetype host = older.indexOf(QStringLiteral("-HOST *STR [1]"));
    QVERIFY(host > 0 && older.at(host + 1) == QStringLiteral("-SAVE [2]"));
    older.removeAt(host + 1);
    const TGeneratedMenu menu = GenerateMenu(
        older, Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10")));
    QString error;
    QVERIFY2(LayOutProject(dir.path(), menu, true, &error), qPrintable(error));

    const QString archive = dir.filePath(QStringLiteral("VQ_MENU_USER_FILES.zip"));
    QVERIFY2(TTemplateStore::WriteItem(QStringLiteral("VQ_MENU_USER_FILES.zip"), archive, &error),
        qPrintable(error));
    // -o overwrites the freshly written user files without asking, -q keeps unzip quiet, and the
    // archive unpacks relative to the project root.
    const TProcessResult unpacked
        = RunProgram(unzip, { QStringLiteral("-o"), QStringLiteral("-q"), archive }, dir.path());
    // Only the exit code is checked; a program that never started still fails here, because
    // exitCode keeps its -1.
    QVERIFY2(unpacked.exitCode == 0, qPrintable(unpacked.err));

    QString diagnostics;
    // Only the three unpacked user files are compiled, to objects, against the headers the project
    // folder holds.
    QVERIFY2(Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
                 { QStringLiteral("VQ_MENU_USER_FILES/vq_menu_display.c"),
                     QStringLiteral("VQ_MENU_USER_FILES/vq_menu_exe.c"),
                     QStringLiteral("VQ_MENU_USER_FILES/change_ip.c") },
                 { QStringLiteral("-c") }, &diagnostics),
        qPrintable(diagnostics));
    QVERIFY2(WarningLines(diagnostics).isEmpty(), qPrintable(diagnostics));
}

// The engine keeps its state in a few bytes of RAM and has no initialised data: every table
// it reads lies in flash. Its flash size is reported for the record.
void TstFirmware::engineFootprint()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TGeneratedMenu menu = GenerateMenu(SecondSampleMenuLines(),
        Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10")));
    QString error;
    QVERIFY2(LayOutProject(dir.path(), menu, true, &error), qPrintable(error));
    QString diagnostics;
    // Only the engine source is compiled, with -Wextra on top of -Wall, and it must give no
    // warning.
    QVERIFY2(Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
                 { QStringLiteral("VQ_MENU_LIB/vq_menu.c") },
                 { QStringLiteral("-c"), QStringLiteral("-Wextra") }, &diagnostics),
        qPrintable(diagnostics));
    QVERIFY2(WarningLines(diagnostics).isEmpty(), qPrintable(diagnostics));

    // Without options, avr-size prints a header line followed by text, data, bss, dec, hex and the
    // file name of vq_menu.o.
    const TProcessResult size = RunProgram(FAvrSize, { QStringLiteral("vq_menu.o") }, dir.path());
    QCOMPARE(size.exitCode, 0);
    // The second output line holds the figures; simplified collapses the column padding, so the
    // split gives text, data and bss as its first three fields.
    const QStringList fields
        = size.out.split(QLatin1Char('\n')).value(1).simplified().split(QLatin1Char(' '));
    QVERIFY2(fields.size() >= 3, qPrintable(size.out));
    qInfo("engine at -Os for atmega328p: flash %s bytes, RAM %s bytes", qPrintable(fields.at(0)),
        qPrintable(fields.at(2)));
    // The data column must read 0 and bss may be at most 16 bytes.
    QCOMPARE(fields.at(1), QStringLiteral("0"));
    QVERIFY2(fields.at(2).toInt() <= 16, qPrintable(size.out));
}

QString TstFirmware::EngineProject()
{
    // Later calls return the same folder without generating or compiling again.
    if (FEngineLaidOut)
        return FEngineDir.path();
    // Three lines on screen for the seven entries, so the window starts to scroll after CHARLIE;
    // the top menu is named MAIN.
    const TGeneratedMenu menu = GenerateMenu(kEngineMenu,
        Geometry(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("MAIN")));
    QString error;
    // The project also needs the fw fixtures; any failure returns an empty path, which the
    // caller's QVERIFY turns into a failure.
    if (!FEngineDir.isValid() || !LayOutProject(FEngineDir.path(), menu, false, &error)
        || !CopyTree(
            kFixtures + QStringLiteral("/fw"), FEngineDir.filePath(QStringLiteral("fw")))) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    // The engine, the tables and the test program are the same in every row: compiled once
    // here, each row compiles only its script and links.
    QString diagnostics;
    // Without -o this leaves vq_menu.o, menu_items.o, vq_properties.o, engine_test.o and
    // fw_trace.o in the folder, the objects that engineBehaviour links.
    if (!Build(FEngineDir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
            { QStringLiteral("VQ_MENU_LIB/vq_menu.c"), QStringLiteral("VQ_MENU_LIB/menu_items.c"),
                QStringLiteral("VQ_MENU_USER_FILES/vq_properties.c"),
                QStringLiteral("fw/engine_test.c"), QStringLiteral("trace/fw_trace.c") },
            { QStringLiteral("-c") }, &diagnostics)) {
        qWarning("%s", qPrintable(diagnostics));
        return {};
    }
    FEngineLaidOut = true;
    return FEngineDir.path();
}

void TstFirmware::engineBehaviour_data()
{
    // In each expected list a "> " line echoes one script character, a "= " line is a screen the
    // engine drew with "|>" before the selected entry, the other lines come from the test program,
    // and END closes the run.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // The first screen of the menu: header MAIN, with ALPHA selected among the three lines shown.
    const QString top = QStringLiteral("= MAIN |>ALPHA | BRAVO | CHARLIE");
    // Seven entries plus EXIT make eight lines; the three-line window slides by one each time the
    // selection passes its bottom, and a further d on EXIT redraws the same screen.
    QTest::newRow("scrolling down stops at the last node; a click on it leaves the menu")
        << QStringLiteral("dcdddddddcc")
        << QStringList { "> d", "> c", top, "> d", "= MAIN | ALPHA |>BRAVO | CHARLIE", "> d",
               "= MAIN | ALPHA | BRAVO |>CHARLIE", "> d", "= MAIN | BRAVO | CHARLIE | DELTA",
               "= MAIN | BRAVO | CHARLIE |>DELTA", "> d", "= MAIN | CHARLIE | DELTA | ECHO",
               "= MAIN | CHARLIE | DELTA |>ECHO", "> d", "= MAIN | DELTA | ECHO | FOXTROT",
               "= MAIN | DELTA | ECHO |>FOXTROT", "> d", "= MAIN | ECHO | FOXTROT | EXIT",
               "= MAIN | ECHO | FOXTROT |>EXIT", "> d", "= MAIN | ECHO | FOXTROT |>EXIT", "> c",
               "= (blank)", "menu_exit", "> c", top, "END" };

    QTest::newRow("scrolling up moves the window back one line at a time")
        << QStringLiteral("cddddddduuuuuuu")
        << QStringList { "> c", top, "> d", "= MAIN | ALPHA |>BRAVO | CHARLIE", "> d",
               "= MAIN | ALPHA | BRAVO |>CHARLIE", "> d", "= MAIN | BRAVO | CHARLIE | DELTA",
               "= MAIN | BRAVO | CHARLIE |>DELTA", "> d", "= MAIN | CHARLIE | DELTA | ECHO",
               "= MAIN | CHARLIE | DELTA |>ECHO", "> d", "= MAIN | DELTA | ECHO | FOXTROT",
               "= MAIN | DELTA | ECHO |>FOXTROT", "> d", "= MAIN | ECHO | FOXTROT | EXIT",
               "= MAIN | ECHO | FOXTROT |>EXIT", "> d", "= MAIN | ECHO | FOXTROT |>EXIT", "> u",
               "= MAIN | ECHO |>FOXTROT | EXIT", "> u", "= MAIN |>ECHO | FOXTROT | EXIT", "> u",
               "= MAIN | DELTA | ECHO | FOXTROT", "= MAIN |>DELTA | ECHO | FOXTROT", "> u",
               "= MAIN | CHARLIE | DELTA | ECHO", "= MAIN |>CHARLIE | DELTA | ECHO", "> u",
               "= MAIN | BRAVO | CHARLIE | DELTA", "= MAIN |>BRAVO | CHARLIE | DELTA", "> u",
               "= MAIN | ALPHA | BRAVO | CHARLIE", top, "> u", top, "END" };

    // ECHO sits beyond the first screenful; after BACK or b the parent level must be redrawn with
    // its window still scrolled to CHARLIE, DELTA, ECHO.
    QTest::newRow("leaving a submenu opened beyond the first screenful")
        << QStringLiteral("cddddcdccbu")
        << QStringList { "> c", top, "> d", "= MAIN | ALPHA |>BRAVO | CHARLIE", "> d",
               "= MAIN | ALPHA | BRAVO |>CHARLIE", "> d", "= MAIN | BRAVO | CHARLIE | DELTA",
               "= MAIN | BRAVO | CHARLIE |>DELTA", "> d", "= MAIN | CHARLIE | DELTA | ECHO",
               "= MAIN | CHARLIE | DELTA |>ECHO", "> c", "= ECHO |>E ONE | BACK", "> d",
               "= ECHO | E ONE |>BACK", "> c", "= MAIN | CHARLIE | DELTA |>ECHO", "> c",
               "= ECHO |>E ONE | BACK", "> b", "= MAIN | CHARLIE | DELTA |>ECHO", "> u",
               "= MAIN | CHARLIE |>DELTA | ECHO", "END" };

    QTest::newRow("a function node runs the callback and its level is drawn again")
        << QStringLiteral("cdccdcdcdcdddduc"
                          "u")
        << QStringList { "> c", top, "> d", "= MAIN | ALPHA |>BRAVO | CHARLIE", "> c",
               "= BRAVO |>B ONE | B TWO #0 | BACK", "> c", "execute 0 255 B ONE", "= CALLBACK",
               "= BRAVO |>B ONE | B TWO #0 | BACK", "reset_pos", "> d",
               "= BRAVO | B ONE |>B TWO #0 | BACK", "> c", "execute 1 0 B TWO", "= CALLBACK",
               "= BRAVO | B ONE |>B TWO #0 | BACK", "reset_pos", "> d",
               "= BRAVO | B ONE | B TWO #0 |>BACK", "> c", "= MAIN | ALPHA |>BRAVO | CHARLIE",
               "> d", "= MAIN | ALPHA | BRAVO |>CHARLIE", "> c", "execute 2 255 CHARLIE",
               "= CALLBACK", "= MAIN | ALPHA | BRAVO |>CHARLIE", "reset_pos", "> d",
               "= MAIN | BRAVO | CHARLIE | DELTA", "= MAIN | BRAVO | CHARLIE |>DELTA", "> d",
               "= MAIN | CHARLIE | DELTA | ECHO", "= MAIN | CHARLIE | DELTA |>ECHO", "> d",
               "= MAIN | DELTA | ECHO | FOXTROT", "= MAIN | DELTA | ECHO |>FOXTROT", "> d",
               "= MAIN | ECHO | FOXTROT | EXIT", "= MAIN | ECHO | FOXTROT |>EXIT", "> u",
               "= MAIN | ECHO |>FOXTROT | EXIT", "> c", "execute 3 255 FOXTROT", "= CALLBACK",
               "= MAIN | DELTA | ECHO |>FOXTROT", "reset_pos", "> u",
               "= MAIN | DELTA |>ECHO | FOXTROT", "END" };

    QTest::newRow("without a node callback a click on a plain or function node does nothing")
        << QStringLiteral("xccddcXc")
        << QStringList { "> x", "> c", top, "> c", "> d", "= MAIN | ALPHA |>BRAVO | CHARLIE", "> d",
               "= MAIN | ALPHA | BRAVO |>CHARLIE", "> c", "> X", "> c", "execute 2 255 CHARLIE",
               "= CALLBACK", "= MAIN | ALPHA | BRAVO |>CHARLIE", "reset_pos", "END" };

    QTest::newRow("back, hide and toggle; the timeout counter")
        << QStringLiteral("T?b?Tu?c?Td?b?tTt?ch?")
        << QStringList { "> T", "> ?", "on=0 timeout=9", "> b", "> ?", "on=0 timeout=0", "> T",
               "> u", "> ?", "on=0 timeout=9", "> c", top, "> ?", "on=1 timeout=0", "> T", "> d",
               "= MAIN | ALPHA |>BRAVO | CHARLIE", "> ?", "on=1 timeout=0", "> b", "= (blank)",
               "menu_exit", "> ?", "on=0 timeout=0", "> t", top, "> T", "> t", "= (blank)", "> ?",
               "on=0 timeout=0", "> c", top, "> h", "= (blank)", "> ?", "on=0 timeout=0", "END" };
}

void TstFirmware::engineBehaviour()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);

    // Every row overwrites fw/script.c and relinks fw.elf in the same shared folder.
    const QString root = EngineProject();
    QVERIFY(!root.isEmpty());
    QVERIFY(WriteScript(root, "fw_script", script));
    QString diagnostics;
    // Links the prebuilt objects and the freshly compiled script; without -c, Build adds -o
    // fw.elf.
    QVERIFY2(Build(root, QStringLiteral("atmega328p"), QStringLiteral("-Os"),
                 { QStringLiteral("vq_menu.o"), QStringLiteral("menu_items.o"),
                     QStringLiteral("vq_properties.o"), QStringLiteral("engine_test.o"),
                     QStringLiteral("fw_trace.o"), QStringLiteral("fw/script.c") },
                 {}, &diagnostics),
        qPrintable(diagnostics));
    // An exact comparison: every line, in order, with nothing extra.
    QCOMPARE(Simulate(root, QStringLiteral("atmega328p")), expected);
}

void TstFirmware::propertiesInEeprom_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<bool>("asteriskDefaults");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("count");
    // Records are 5 bytes without defaults and 9 with them; the second sample has 20 properties
    // and the first has 8.
    QTest::newRow("stored table, no defaults") << 2 << false << 5 << 20;
    QTest::newRow("stored table, with defaults") << 2 << true << 9 << 20;
    QTest::newRow("generated table, no defaults") << 1 << false << 5 << 8;
    QTest::newRow("generated table, with defaults") << 1 << true << 9 << 8;
}

void TstFirmware::propertiesInEeprom()
{
    QFETCH(int, sample);
    QFETCH(bool, asteriskDefaults);
    QFETCH(int, recordSize);
    QFETCH(int, count);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TGeneratedMenu menu
        = GenerateMenu(sample == 1 ? FirstSampleMenuLines() : SecondSampleMenuLines(),
            Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10")));
    QString error;
    QVERIFY2(LayOutProject(dir.path(), menu, asteriskDefaults, &error), qPrintable(error));
    QVERIFY(CopyTree(kFixtures + QStringLiteral("/fw"), dir.filePath(QStringLiteral("fw"))));
    QString diagnostics;
    QVERIFY2(Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
                 { QStringLiteral("fw/eeprom_test.c"),
                     QStringLiteral("VQ_MENU_USER_FILES/vq_properties.c"),
                     QStringLiteral("trace/fw_trace.c") },
                 {}, &diagnostics),
        qPrintable(diagnostics));
    const QStringList out = Simulate(dir.path(), QStringLiteral("atmega328p"));
    QVERIFY(!out.isEmpty());
    // The test program's first line reports the record size and count the firmware was built with.
    QCOMPARE(out.value(0), QStringLiteral("record=%1 count=%2").arg(recordSize).arg(count));
    QCOMPARE(out.last(), QStringLiteral("END"));

    const QString flash = DumpOf(out, QStringLiteral("flash"), 0);
    // The flash dump has two hex digits per byte: 20 records of 5 bytes give 100 bytes, or 200
    // characters.
    QCOMPARE(flash.size(), 2 * recordSize * count);

    // Erased EEPROM: the factory table in RAM and in EEPROM, and 1.
    const int erased = int(out.indexOf(QStringLiteral("erased load=1")));
    // indexOf returns -1 for a missing marker, and index 0 is the header line, so a valid marker
    // lies beyond 0.
    QVERIFY2(erased > 0, qPrintable(out.join(QLatin1Char('\n'))));
    QCOMPARE(DumpOf(out, QStringLiteral("ram"), erased), flash);
    QCOMPARE(DumpOf(out, QStringLiteral("eeprom"), erased), flash);

    // EEPROM that holds values: they are kept, and 0.
    const int again = int(out.indexOf(QStringLiteral("again load=0")));
    // Each phase's marker must follow the previous phase's, so DumpOf reads the dump printed in
    // that phase.
    QVERIFY(again > erased);
    QCOMPARE(DumpOf(out, QStringLiteral("ram"), again), flash);

    // One byte other than 0xFF is enough to make the EEPROM count as written.
    const int oneByte = int(out.indexOf(QStringLiteral("one byte load=0")));
    QVERIFY(oneByte > again);
    // Every byte reads 0xFF except the middle one, which reads 0x00: for 5 × 20 = 100 bytes that
    // is byte 50 at hex position 100, and for 9 × 8 = 72 bytes it is byte 36 at position 72.
    QString expected(2 * recordSize * count, QLatin1Char('f'));
    expected.replace(2 * (recordSize * count / 2), 2, QStringLiteral("00"));
    QCOMPARE(DumpOf(out, QStringLiteral("ram"), oneByte), expected);
    QCOMPARE(DumpOf(out, QStringLiteral("eeprom"), oneByte), expected);

    const int updated = int(out.indexOf(QStringLiteral("updated")));
    QVERIFY(updated > oneByte);
    const QString ram = DumpOf(out, QStringLiteral("ram"), updated);
    // Byte 1, the first value byte of record 0, must read a5 after the update, and the EEPROM dump
    // must match the RAM table exactly.
    QCOMPARE(ram.mid(2, 2), QStringLiteral("a5"));
    QCOMPARE(DumpOf(out, QStringLiteral("eeprom"), updated), ram);

    if (sample == 2) {
        // The stored table's factory values: VOLUME 5 (int), BITS 8, the three addresses with
        // the first number in tab[3], and defaults equal to the values when present.
        const QByteArray volume = RecordBytes(flash, 14, recordSize);
        QCOMPARE(volume.at(0), char(2)); // _int
        QCOMPARE(volume.mid(1, 2), QByteArray::fromHex("0500"));
        QCOMPARE(RecordBytes(flash, 19, recordSize).left(2), QByteArray::fromHex("0108"));
        QCOMPARE(RecordBytes(flash, 6, recordSize).left(5), QByteArray::fromHex("040a01a8c0"));
        QCOMPARE(RecordBytes(flash, 7, recordSize).left(5), QByteArray::fromHex("0400ffffff"));
        QCOMPARE(RecordBytes(flash, 8, recordSize).left(5), QByteArray::fromHex("040101a8c0"));
        QCOMPARE(RecordBytes(flash, 5, recordSize).left(3), QByteArray::fromHex("020000"));
        if (asteriskDefaults) {
            for (int record = 0; record < count; ++record) {
                const QByteArray bytes = RecordBytes(flash, record, recordSize);
                // With defaults, each 9-byte record holds its default in bytes 5 to 8, which must
                // equal the value in bytes 1 to 4.
                QCOMPARE(bytes.mid(5, 4), bytes.mid(1, 4));
            }
        }
    }
}

void TstFirmware::templatesOnTheChip_data()
{
    QTest::addColumn<bool>("asteriskDefaults");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");
    // absent: lines that must not occur anywhere in the output, checked after the in-order match.
    QTest::addColumn<QStringList>("absent");

    // Second sample menu, five lines from y 10, ten pixels apart. Asterisks mark values that
    // equal their defaults; the byte editor and the IP editor take over the encoder and hand
    // it back to main.c's callbacks.
    QTest::newRow("with defaults")
        << true << QStringLiteral("PPPRRLPRPRPRRRPPRPRRPPPRPLP")
        << QStringList { "rz_puts 0 16 L 1 'EEPROM Factory RESET'",
               "rz_puts 0 0 L 1 'VQ MENU Test...'", "ENC P", "rz_puts 64 2 C 1 'MENU'",
               "rz_puts 9 10 L 1 'SCK OUT'", "rz_draw_bitmap 0 10 6 8 1",
               "rz_puts 9 50 L 1 'SELF TEST'", "ENC P", "rz_puts 64 2 C 1 'SCK OUT'",
               "rz_puts 9 10 L 1 'PIN NR'", "rz_puts 127 10 R 1 '*(0)'", "ENC P",
               "rz_puts 127 10 R 1 '<> [000]'", "ENC R", "rz_puts 127 10 R 1 '<> [001]'", "ENC R",
               "rz_puts 127 10 R 1 '<> [002]'", "ENC L", "rz_puts 127 10 R 1 '<> [001]'", "ENC P",
               "rz_puts 127 10 R 1 ' (1)'", "ENC R", "rz_draw_bitmap 0 20 6 8 1", "ENC P",
               "rz_puts 127 20 R 1 'saving ...'", "rz_puts 127 10 R 1 '*(1)'", "ENC R", "ENC P",
               "rz_puts 64 2 C 1 'MENU'", "ENC R", "ENC R", "ENC R", "rz_draw_bitmap 0 40 6 8 1",
               "ENC P", "rz_puts 64 2 C 1 'NETWORK'", "rz_set_font 4",
               "rz_puts 127 10 R 1 '*192.168.1.10'", "rz_puts 127 20 R 1 '*255.255.255.0'",
               "rz_puts 127 40 R 1 ' zelmora-node'", "ENC P", "rz_puts 64 13 C 0 '* SET IP *'",
               "rz_puts 64 28 C 1 '192.168.001.010'", "rz_draw_hline 91 37 17 1",
               "rz_puts 64 46 C 1 'CONTINUE'", "ENC R", "rz_puts 64 28 C 1 '192.168.001.011'",
               "ENC P", "rz_draw_rect 24 44 80 12 1", "ENC R", "rz_puts 64 46 C 1 'DEFAULT'",
               "ENC R", "rz_puts 64 46 C 1 'SAVE & EXIT'", "ENC P",
               "rz_puts 127 10 R 1 ' 192.168.1.11'", "ENC P", "rz_puts 64 28 C 1 '192.168.001.011'",
               "ENC P", "ENC R", "rz_puts 64 46 C 1 'DEFAULT'", "ENC P",
               "rz_puts 64 28 C 1 '192.168.001.010'", "rz_puts 64 46 C 1 'CONTINUE'", "ENC L",
               "rz_puts 64 46 C 1 'EXIT'", "ENC P", "rz_puts 127 10 R 1 ' 192.168.1.11'", "END" }
        << QStringList();

    QTest::newRow("the sample callback steps the values")
        << true << QStringLiteral("PRRRRRRPPPPPRPPPRPRRPLLLLPRPPPPPPPPPP")
        << QStringList { "rz_puts 64 2 C 1 'LCD'", "rz_puts 127 10 R 1 '*(1)'",
               "rz_puts 127 20 R 1 '*(16)'", "rz_puts 127 30 R 1 '*(OFF)'",
               "rz_puts 127 10 R 1 ' (2)'", "rz_puts 127 10 R 1 ' (3)'",
               "rz_puts 127 10 R 1 ' (4)'", "rz_puts 127 10 R 1 '*(1)'",
               "rz_puts 127 20 R 1 ' (20)'", "rz_puts 127 20 R 1 ' (8)'",
               "rz_puts 127 20 R 1 '*(16)'", "rz_puts 127 30 R 1 ' (ON)'",
               "rz_puts 64 2 C 1 'MENU'", "rz_puts 64 2 C 1 'MODBUS'", "rz_puts 127 20 R 1 '*(0)'",
               "rz_puts 127 20 R 1 ' (1)'", "rz_puts 127 20 R 1 ' (2)'",
               "rz_puts 127 20 R 1 ' (3)'", "rz_puts 127 20 R 1 ' (4)'",
               "rz_puts 127 20 R 1 ' (5)'", "rz_puts 127 20 R 1 ' (6)'",
               "rz_puts 127 20 R 1 ' (7)'", "rz_puts 127 20 R 1 ' (8)'",
               "rz_puts 127 20 R 1 '(OFF)'", "rz_puts 127 20 R 1 '*(0)'", "END" }
        << QStringList();

    // Without defaults, no value is marked with an asterisk and the IP editor's DEFAULT choice
    // must never be drawn.
    QTest::newRow("without defaults")
        << false << QStringLiteral("PPRPRPRRRPPPRLLP")
        << QStringList { "ENC P", "ENC P", "rz_puts 127 10 R 1 ' (0)'", "ENC R", "ENC P",
               "rz_puts 127 20 R 1 'saving ...'", "rz_puts 127 10 R 1 ' (0)'", "ENC R", "ENC P",
               "rz_puts 64 2 C 1 'MENU'", "ENC R", "ENC R", "ENC R", "ENC P",
               "rz_puts 127 10 R 1 ' 192.168.1.10'", "ENC P", "rz_puts 64 28 C 1 '192.168.001.010'",
               "ENC P", "ENC R", "rz_puts 64 46 C 1 'SAVE & EXIT'", "ENC L",
               "rz_puts 64 46 C 1 'CONTINUE'", "ENC L", "rz_puts 64 46 C 1 'EXIT'", "ENC P",
               "rz_puts 127 10 R 1 ' 192.168.1.10'", "END" }
        << QStringList { "rz_puts 64 46 C 1 'DEFAULT'" };
}

// The written project of the second sample menu with main.c from its template, run on a
// simulated chip with scripted encoder input: what the display library is asked to draw.
void TstFirmware::templatesOnTheChip()
{
    QFETCH(bool, asteriskDefaults);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TGeneratedMenu menu = GenerateMenu(SecondSampleMenuLines(),
        Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10")));
    QString error;
    QVERIFY2(LayOutProject(dir.path(), menu, asteriskDefaults, &error), qPrintable(error));
    // The script is compiled as vqenc_script and linked with the full project sources.
    QVERIFY(WriteScript(dir.path(), "vqenc_script", script));
    QString diagnostics;
    QVERIFY2(Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
                 ProjectSources(dir.path()) << QStringLiteral("fw/script.c"), {}, &diagnostics),
        qPrintable(diagnostics));
    const QStringList out = Simulate(dir.path(), QStringLiteral("atmega328p"));
    // The expected lines need only appear in order; other drawing and encoder lines may stand
    // between them.
    const QString missing = MissingInOrder(out, expected);
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("not drawn in order: ") + missing + QStringLiteral("\n")
            + out.join(QLatin1Char('\n'))));
    for (const QString& line : absent)
        QVERIFY2(!out.contains(line), qPrintable(line));
    // Without defaults, no right-aligned size-1 value may begin with an asterisk at any point in
    // the run.
    if (!asteriskDefaults) {
        for (const QString& line : out)
            QVERIFY2(!line.contains(QStringLiteral(" R 1 '*")), qPrintable(line));
    }
}

bool TstFirmware::MeasureSize(const QString& root, int* flash, int* ram, int* eeprom)
{
    // avr-size -A prints one row per section with its name, size and address, along with header,
    // total and blank rows.
    const TProcessResult result
        = RunProgram(FAvrSize, { QStringLiteral("-A"), QStringLiteral("fw.elf") }, root);
    if (!result.started || result.exitCode != 0)
        return false;
    QHash<QString, int> sections;
    for (const QString& line : result.out.split(u'\n')) {
        const QStringList fields = line.simplified().split(u' ');
        // Any row with two fields is stored; a non-number in the size column becomes 0, so the
        // header rows cannot disturb the section sizes.
        if (fields.size() >= 2)
            sections.insert(fields.at(0), fields.at(1).toInt());
    }
    *flash = sections.value(QStringLiteral(".text")) + sections.value(QStringLiteral(".data"));
    *ram = sections.value(QStringLiteral(".data")) + sections.value(QStringLiteral(".bss"));
    *eeprom = sections.value(QStringLiteral(".eeprom"));
    // A missing section counts as 0, but a measurement without .text is rejected.
    return sections.contains(QStringLiteral(".text"));
}

// The limits of TNODE's int8_t function and property fields, on the chip: 127 properties in
// a submenu, then Q and Z on the top level with callback and property ids 127 and 128. Q runs
// its callback and shows its value; Z shows no value and a click on it runs nothing, as the
// findings say.
void TstFirmware::idLimitsOnTheChip()
{
    QStringList lines = { QStringLiteral("A") };
    // P0 to P126 take property ids 0 to 126, so Q gets 127, the largest int8_t value, and Z gets
    // 128, one past it.
    for (int i = 0; i < 127; ++i)
        lines << QStringLiteral("-P%1 [1]").arg(i);
    lines << QStringLiteral("Q [1]") << QStringLiteral("Z [1]");
    const TGeneratorOptions geometry = Geometry(
        QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("MAIN"));
    const TFindings findings
        = DiagnoseMenuItems(ItemsOf(lines), DiagnosticsFor(geometry, false, "atmega328p"));
    QVERIFY(HasFinding(findings, "function-id"));
    QVERIFY(HasFinding(findings, "property-id"));
    // With Z dropped the function-id finding must disappear, which shows that Q's 127 is accepted
    // and only 128 triggers it.
    lines.removeLast();
    QVERIFY(!HasFinding(
        DiagnoseMenuItems(ItemsOf(lines), DiagnosticsFor(geometry, false, "atmega328p")),
        "function-id"));
    // Z is put back so the firmware shows what the chip does with the id past the limit.
    lines << QStringLiteral("Z [1]");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    QVERIFY2(
        LayOutProject(dir.path(), GenerateMenu(lines, geometry), false, &error), qPrintable(error));
    QVERIFY(CopyTree(kFixtures + QStringLiteral("/fw"), dir.filePath(QStringLiteral("fw"))));
    // c opens the menu, d moves to Q, c runs its callback, d moves to Z, and the last c is
    // expected to draw nothing before END.
    QVERIFY(WriteScript(dir.path(), "fw_script", QStringLiteral("cdcdc")));
    QString diagnostics;
    QVERIFY2(
        Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
            { QStringLiteral("VQ_MENU_LIB/vq_menu.c"), QStringLiteral("VQ_MENU_LIB/menu_items.c"),
                QStringLiteral("VQ_MENU_USER_FILES/vq_properties.c"),
                QStringLiteral("fw/engine_test.c"), QStringLiteral("fw/script.c"),
                QStringLiteral("trace/fw_trace.c") },
            {}, &diagnostics),
        qPrintable(diagnostics));
    const QStringList out = Simulate(dir.path(), QStringLiteral("atmega328p"));
    // "Q #127" shows Q's value; Z is drawn without one, and the final click produces no execute
    // line.
    QCOMPARE(out,
        QStringList({ "> c", "= MAIN |>A | Q #127 | Z", "> d", "= MAIN | A |>Q #127 | Z", "> c",
            "execute 127 127 Q", "= CALLBACK", "= MAIN | A |>Q #127 | Z", "reset_pos", "> d",
            "= MAIN | A | Q #127 |>Z", "> c", "END" }));
}

void TstFirmware::eepromLimitAtLink_data()
{
    QTest::addColumn<int>("properties");
    QTest::addColumn<bool>("asteriskDefaults");
    QTest::addColumn<bool>("links");
    // With the 9-byte records seen in propertiesInEeprom, these rows fall on either side of the
    // atmega328p's 1024-byte EEPROM: 113 × 9 = 1017 and 114 × 9 = 1026, while 114 × 5 = 570 fits
    // without defaults.
    QTest::newRow("113 with defaults") << 113 << true << true;
    QTest::newRow("114 with defaults") << 114 << true << false;
    QTest::newRow("114 without defaults") << 114 << false << true;
}

// The EEPROM finding is the linker's "region 'eeprom' overflowed", said before the build.
void TstFirmware::eepromLimitAtLink()
{
    QFETCH(int, properties);
    QFETCH(bool, asteriskDefaults);
    QFETCH(bool, links);
    QStringList lines = { QStringLiteral("A") };
    for (int i = 0; i < properties; ++i)
        lines << QStringLiteral("-P%1 *BYTE [1]").arg(i);
    const TGeneratorOptions geometry
        = Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10"));
    const TFindings findings = DiagnoseMenuItems(
        ItemsOf(lines), DiagnosticsFor(geometry, asteriskDefaults, "atmega328p"));
    // The diagnostics must predict the link: an eeprom finding appears exactly in the rows whose
    // build is expected to fail.
    QCOMPARE(HasFinding(findings, "eeprom"), !links);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    QVERIFY2(LayOutProject(dir.path(), GenerateMenu(lines, geometry), asteriskDefaults, &error),
        qPrintable(error));
    QVERIFY(CopyTree(kFixtures + QStringLiteral("/fw"), dir.filePath(QStringLiteral("fw"))));
    QString diagnostics;
    const bool built = Build(dir.path(), QStringLiteral("atmega328p"), QStringLiteral("-Os"),
        { QStringLiteral("fw/eeprom_test.c"), QStringLiteral("VQ_MENU_USER_FILES/vq_properties.c"),
            QStringLiteral("trace/fw_trace.c") },
        {}, &diagnostics);
    // The build must succeed exactly in the rows marked links, and a failed link must name the
    // overflowed eeprom region, so no other error can pass as the expected one.
    QVERIFY2(built == links, qPrintable(diagnostics));
    if (!links)
        QVERIFY2(diagnostics.contains(QStringLiteral("region `eeprom' overflowed")),
            qPrintable(diagnostics));
}

void TstFirmware::sizeEstimateMatchesAvrSize_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("mcu");
    QTest::addColumn<bool>("asteriskDefaults");
    // Each chip gets four menus: both samples and two random ones, the larger of them without
    // defaults.
    for (const char* mcu : { "atmega328p", "atmega2560" }) {
        QTest::addRow("first sample, %s", mcu) << FirstSampleMenuLines() << mcu << true;
        QTest::addRow("second sample, %s", mcu) << SecondSampleMenuLines() << mcu << true;
        // The random menus use the fixed seeds 7 and 11, so these rows are the same on every run.
        QTest::addRow("random 40, %s", mcu) << RandomWellFormedMenu(7, 40) << mcu << true;
        QTest::addRow("random 110, no defaults, %s", mcu)
            << RandomWellFormedMenu(11, 110) << mcu << false;
    }
}

// The size estimate against avr-size of the built project (engine, generated files, starter
// files, main.c from its template and the libraries beside them), within 5%.
void TstFirmware::sizeEstimateMatchesAvrSize()
{
    QFETCH(QStringList, menu);
    QFETCH(QString, mcu);
    QFETCH(bool, asteriskDefaults);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TGeneratorOptions geometry
        = Geometry(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("10"));
    const TGeneratedMenu generated = GenerateMenu(menu, geometry);
    QString error;
    QVERIFY2(LayOutProject(dir.path(), generated, asteriskDefaults, &error), qPrintable(error));
    TDiagnosticsOptions options = DiagnosticsFor(geometry, asteriskDefaults, mcu);
    // The second sample keeps its own switch in vq_menu_exe.c; any other menu gets the generated
    // one, and the estimate is told which of the two was built.
    options.secondSampleMenu = generated.document->IsSecondSample();
    if (!options.secondSampleMenu)
        QVERIFY2(UseGeneratedSwitch(dir.path(), generated, &error), qPrintable(error));
    QString diagnostics;
    QVERIFY2(
        Build(dir.path(), mcu, QStringLiteral("-Os"), ProjectSources(dir.path()), {}, &diagnostics),
        qPrintable(diagnostics));
    int flash = 0;
    int ram = 0;
    int eeprom = 0;
    QVERIFY(MeasureSize(dir.path(), &flash, &ram, &eeprom));

    const TSizeEstimate estimate = EstimateSize(ItemsOf(menu), options);
    qInfo("%s: flash %d / estimated %d, RAM %d / %d, EEPROM %d / %d", qPrintable(mcu), flash,
        estimate.flash.used, ram, estimate.ram.used, eeprom, estimate.eeprom.used);
    // Flash and RAM may be off by up to a twentieth of the measured size, rounded down: with 20000
    // bytes of flash the estimate may differ by 1000. EEPROM must match exactly.
    QVERIFY2(qAbs(estimate.flash.used - flash) <= flash / 20, "flash off by more than 5%");
    QVERIFY2(qAbs(estimate.ram.used - ram) <= ram / 20, "RAM off by more than 5%");
    QCOMPARE(estimate.eeprom.used, eeprom);
}

// QTEST_GUILESS_MAIN runs the slots in a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstFirmware)
#include "tst_firmware.moc"
