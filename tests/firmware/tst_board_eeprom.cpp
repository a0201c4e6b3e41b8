// The saved settings on the board: a firmware built from a written project saves a value, a
// new firmware of a changed menu starts on the same EEPROM (simavr, the runner's EEPROM image
// kept between the runs) and keeps it; the .eep image holds the factory values and the layout
// record; make flash leaves the EEPROM alone.
#include "BoardTestSupport.h"

#include "project/SampleMenus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTests = QStringLiteral(ZELMORA_TESTS_DIR);

// The header of the layout record in the last eight bytes of the EEPROM, low bytes first:
// magic, signature, table address, property count, entry size.
struct TRecordHeader
{
    int magic = -1;
    int signature = -1;
    int table = -1;
    int count = -1;
    int entrySize = -1;
};

int Word(const QByteArray& bytes, qsizetype at)
{
    return quint8(bytes.at(at)) | (quint8(bytes.at(at + 1)) << 8);
}

TRecordHeader HeaderOf(const QByteArray& eeprom)
{
    TRecordHeader header;
    const qsizetype at = eeprom.size() - 8;
    if (at < 0)
        return header;
    header.magic = Word(eeprom, at);
    header.signature = Word(eeprom, at + 2);
    header.table = Word(eeprom, at + 4);
    header.count = quint8(eeprom.at(at + 6));
    header.entrySize = quint8(eeprom.at(at + 7));
    return header;
}

// Type and the first value byte of property index of the table the header points at.
QPair<int, int> Entry(const QByteArray& eeprom, const TRecordHeader& header, int index)
{
    const qsizetype at = header.table + qsizetype(index) * header.entrySize;
    if (header.table < 0 || at + 2 > eeprom.size())
        return { -1, -1 };
    return { quint8(eeprom.at(at)), quint8(eeprom.at(at + 1)) };
}

// An Intel HEX file as an EEPROM of size bytes, 0xFF where the file puts nothing.
bool ReadIntelHex(const QString& path, int size, QByteArray* image, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    *image = QByteArray(size, char(0xFF));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray bytes = QByteArray::fromHex(line.mid(1));
        if (!line.startsWith(':') || bytes.size() < 5 || bytes.size() != quint8(bytes.at(0)) + 5) {
            *error = QStringLiteral("not an Intel HEX line: ") + QString::fromLatin1(line);
            return false;
        }
        if (bytes.at(3) != 0)
            continue; // only data records; the image has no extended addresses
        const int address = (quint8(bytes.at(1)) << 8) | quint8(bytes.at(2));
        for (int i = 0; i < quint8(bytes.at(0)); ++i) {
            if (address + i >= size) {
                *error = QStringLiteral("data past the EEPROM at 0x%1").arg(address + i, 0, 16);
                return false;
            }
            (*image)[address + i] = bytes.at(4 + i);
        }
    }
    return true;
}

// VQ_LAYOUT_SIGNATURE of the written layout header.
int WrittenSignature(const QString& root)
{
    QFile file(root + QStringLiteral("/VQ_MENU_LIB/vq_properties_layout.h"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("#define VQ_LAYOUT_SIGNATURE\\s+0x([0-9A-F]{4})"))
              .match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt(nullptr, 16) : -1;
}

// The second sample with a byte property inserted before PIN NR; with pinNrType, PIN NR
// itself gets that type.
QStringList SampleWithInsertedProperty(const QString& pinNrType = QStringLiteral("BYTE"))
{
    QStringList menu;
    for (const QString& line : SecondSampleMenuLines()) {
        if (line == QStringLiteral("-PIN NR *BYTE [1]")) {
            menu << QStringLiteral("-GAIN *BYTE [1]");
            menu << QStringLiteral("-PIN NR *%1 [1]").arg(pinNrType);
            continue;
        }
        menu << line;
    }
    return menu;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const int kMagic = 0x51A7;
const int kByte = 1; // _byte
const int kInt = 2; // _int
const int kIp = 4; // _ip

} // namespace

class TstBoardEeprom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedValueSurvivesNewFirmware_data();
    void savedValueSurvivesNewFirmware();
    void eepImageHoldsFactoryValuesAndRecord_data();
    void eepImageHoldsFactoryValuesAndRecord();
    void flashLeavesTheEeprom();

private:
    // Writes the menu into dir/name and builds it with make for mcu; the folder's path, or
    // empty with an error text.
    QString Build(const QTemporaryDir& dir, const QString& name, const QStringList& menu,
        const QString& preset, const QString& mcu, QString* error);
    // Runs the firmware with the script on the EEPROM image file; the runner's result.
    TProcessResult Run(const QString& root, const QString& mcu, const QString& display,
        const QString& eeprom, const QByteArray& script);

    QString FCli;
    QString FMake;
    QString FRunner;
};

void TstBoardEeprom::initTestCase()
{
    TBoardTools tools;
    QString error;
    QVERIFY2(FindBoardTools(&tools, &error), qPrintable(error));
    FCli = tools.cli;
    FMake = tools.make;
    FRunner = tools.runner;
}

QString TstBoardEeprom::Build(const QTemporaryDir& dir, const QString& name,
    const QStringList& menu, const QString& preset, const QString& mcu, QString* error)
{
    const QString root = dir.filePath(name);
    if (!WriteBoardProject(FCli, root, menu, { QStringLiteral("--preset"), preset }, error))
        return {};
    const TProcessResult build
        = RunProgram(FMake, { QStringLiteral("-s"), QStringLiteral("MCU=") + mcu }, root);
    if (!build.finished || build.exitCode != 0 || build.err.contains(QStringLiteral("warning"))) {
        *error = Describe(build);
        return {};
    }
    return root;
}

TProcessResult TstBoardEeprom::Run(const QString& root, const QString& mcu, const QString& display,
    const QString& eeprom, const QByteArray& script)
{
    const QString elf = root + QStringLiteral("/build/%1-%2/firmware.elf").arg(mcu, display);
    return RunProgram(FRunner,
        { QStringLiteral("-m"), mcu, QStringLiteral("-d"), display, QStringLiteral("-E"), eeprom,
            elf },
        root, script);
}

void TstBoardEeprom::savedValueSurvivesNewFirmware_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("mcu");
    QTest::addColumn<QString>("display");
    QTest::newRow("LCD 2x16, atmega328p")
        << QStringLiteral("LCD 2x16") << QStringLiteral("atmega328p") << QStringLiteral("lcd");
    QTest::newRow("OLED, atmega2560")
        << QStringLiteral("OLED 128x64") << QStringLiteral("atmega2560") << QStringLiteral("oled");
}

// Firmware 1 (the second sample) sets PIN NR to 2 and saves. Firmware 2 has a property
// inserted before PIN NR: it finds PIN NR's value and says "EEPROM updated", and a second
// start of it loads the table as it is. Firmware 3 has PIN NR as an INT: its saved byte does
// not carry over, PIN NR starts at its factory value.
void TstBoardEeprom::savedValueSurvivesNewFirmware()
{
    QFETCH(QString, preset);
    QFETCH(QString, mcu);
    QFETCH(QString, display);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QString first
        = Build(dir, QStringLiteral("first"), SecondSampleMenuLines(), preset, mcu, &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    const QString second
        = Build(dir, QStringLiteral("second"), SampleWithInsertedProperty(), preset, mcu, &error);
    QVERIFY2(!second.isEmpty(), qPrintable(error));
    const QString third = Build(dir, QStringLiteral("third"),
        SampleWithInsertedProperty(QStringLiteral("INT")), preset, mcu, &error);
    QVERIFY2(!third.isEmpty(), qPrintable(error));

    const QString eeprom = dir.filePath(QStringLiteral("eeprom.bin"));
    const QByteArray walk
        = ReadBytes(kTests + QStringLiteral("/walks/second_sample_%1.walk").arg(display));
    QVERIFY(!walk.isEmpty());
    TProcessResult run = Run(first, mcu, display, eeprom, walk);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    const QByteArray saved = ReadBytes(eeprom);
    const TRecordHeader firstHeader = HeaderOf(saved);
    QCOMPARE(firstHeader.magic, kMagic);
    QCOMPARE(firstHeader.signature, WrittenSignature(first));
    QCOMPARE(firstHeader.count, 20);
    QCOMPARE(Entry(saved, firstHeader, 0), qMakePair(kByte, 2));

    const QByteArray start = "wait 1500\nscreen start\n";
    run = Run(second, mcu, display, eeprom, start);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    if (display == QStringLiteral("lcd"))
        QVERIFY2(run.out.contains(QStringLiteral("EEPROM updated")), qPrintable(run.out));
    const QByteArray migrated = ReadBytes(eeprom);
    const TRecordHeader secondHeader = HeaderOf(migrated);
    QCOMPARE(secondHeader.magic, kMagic);
    QCOMPARE(secondHeader.signature, WrittenSignature(second));
    QCOMPARE(secondHeader.count, 21);
    QCOMPARE(Entry(migrated, secondHeader, 0), qMakePair(kByte, 0)); // GAIN: factory
    QCOMPARE(Entry(migrated, secondHeader, 1), qMakePair(kByte, 2)); // PIN NR: kept

    run = Run(second, mcu, display, eeprom, start);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    if (display == QStringLiteral("lcd")) {
        QVERIFY2(run.out.contains(QStringLiteral("EEMEM Prop. OK")), qPrintable(run.out));
    }
    QCOMPARE(ReadBytes(eeprom), migrated);

    const QString typeChanged = dir.filePath(QStringLiteral("type-changed.bin"));
    QVERIFY(WriteBytes(typeChanged, saved));
    run = Run(third, mcu, display, typeChanged, start);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    const QByteArray retyped = ReadBytes(typeChanged);
    const TRecordHeader thirdHeader = HeaderOf(retyped);
    QCOMPARE(thirdHeader.signature, WrittenSignature(third));
    QCOMPARE(Entry(retyped, thirdHeader, 1), qMakePair(kInt, 0));
}

void TstBoardEeprom::eepImageHoldsFactoryValuesAndRecord_data()
{
    QTest::addColumn<QString>("mcu");
    QTest::addColumn<int>("eepromSize");
    QTest::newRow("atmega328p") << QStringLiteral("atmega328p") << 1024;
    QTest::newRow("atmega2560") << QStringLiteral("atmega2560") << 4096;
}

// The second sample's .eep: its stored factory values (IP 192.168.1.10, held last byte
// first) in the table at address 0 and the record's header at the top. A chip programmed
// with it starts with those values, without a factory reset, and completes the record.
void TstBoardEeprom::eepImageHoldsFactoryValuesAndRecord()
{
    QFETCH(QString, mcu);
    QFETCH(int, eepromSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QString root = Build(dir, QStringLiteral("sample"), SecondSampleMenuLines(),
        QStringLiteral("LCD 2x16"), mcu, &error);
    QVERIFY2(!root.isEmpty(), qPrintable(error));
    QByteArray image;
    QVERIFY2(ReadIntelHex(root + QStringLiteral("/build/%1-lcd/firmware.eep").arg(mcu), eepromSize,
                 &image, &error),
        qPrintable(error));
    QVERIFY(image.count(char(0)) + image.count(char(0xFF)) < image.size());

    const TRecordHeader header = HeaderOf(image);
    QCOMPARE(header.magic, kMagic);
    QCOMPARE(header.signature, WrittenSignature(root));
    QCOMPARE(header.table, 0);
    QCOMPARE(header.count, 20);
    QCOMPARE(Entry(image, header, 0).first, kByte);
    QCOMPARE(Entry(image, header, 6).first, kIp);
    QCOMPARE(image.mid(6 * header.entrySize + 1, 4), QByteArray::fromHex("0a01a8c0"));

    const QString eeprom = dir.filePath(QStringLiteral("eeprom.bin"));
    QVERIFY(WriteBytes(eeprom, image));
    const TProcessResult run
        = Run(root, mcu, QStringLiteral("lcd"), eeprom, "wait 1500\nscreen start\n");
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
    QVERIFY2(run.out.contains(QStringLiteral("EEMEM Prop. OK")), qPrintable(run.out));
    const QByteArray started = ReadBytes(eeprom);
    QCOMPARE(started.left(20 * header.entrySize), image.left(20 * header.entrySize));
    // The keys below the header, one word per property, written at the first start.
    const QByteArray keys = started.mid(eepromSize - 8 - 2 * 20, 2 * 20);
    QVERIFY(keys.count(char(0xFF)) < keys.size());
    QCOMPARE(started.right(8), image.right(8));
}

// make flash programs the flash alone; only make flash-eeprom writes the image.
void TstBoardEeprom::flashLeavesTheEeprom()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QString root = dir.filePath(QStringLiteral("project"));
    QVERIFY2(WriteBoardProject(FCli, root, SecondSampleMenuLines(),
                 { QStringLiteral("--preset"), QStringLiteral("OLED 128x64") }, &error),
        qPrintable(error));
    const TProcessResult flash
        = RunProgram(FMake, { QStringLiteral("-n"), QStringLiteral("flash") }, root);
    QVERIFY2(flash.finished && flash.exitCode == 0, qPrintable(Describe(flash)));
    QVERIFY2(flash.out.contains(QStringLiteral("-U flash:w:")), qPrintable(flash.out));
    QVERIFY2(!flash.out.contains(QStringLiteral("eeprom:w")), qPrintable(flash.out));

    const TProcessResult eeprom
        = RunProgram(FMake, { QStringLiteral("-n"), QStringLiteral("flash-eeprom") }, root);
    QVERIFY2(eeprom.finished && eeprom.exitCode == 0, qPrintable(Describe(eeprom)));
    QVERIFY2(
        eeprom.out.contains(QStringLiteral("-U eeprom:w:build/atmega328p-oled/firmware.eep:i")),
        qPrintable(eeprom.out));
    QVERIFY2(!eeprom.out.contains(QStringLiteral("flash:w")), qPrintable(eeprom.out));
}

QTEST_GUILESS_MAIN(TstBoardEeprom)
#include "tst_board_eeprom.moc"
