// A walk recorded with "zelmora-cli simulate --record", checked again with --expect as a user's
// CI does, written as an animated GIF with --gif, and recorded into a project with
// "project --with-screens".
#include "SimTestSupport.h"

#include "project/DisplayPresets.h"
#include "project/MenuProjectFile.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleMenus.h"
#include "simulator/SimFrameImage.h"
#include "simulator/SimScreens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TRun = TCliRun;

// Here args start with the command word itself, simulate or project.
TRun RunCli(const QStringList& args)
{
    return RunProgram(QStringLiteral(ZELMORA_CLI), args);
}

// A file that can't be read gives empty bytes, so a missing file fails the checks that read it.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns true only when the file opened and every byte went in; Truncate drops whatever it held
// before.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Preset names as --preset takes them; kOled recordings hold PNG frames and kLcd recordings hold
// text frames.
const QString kOled = QStringLiteral("OLED 128x64");
const QString kLcd = QStringLiteral("LCD 2x16");

} // namespace

class TestSimScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordAndExpect_data();
    void recordAndExpect();
    void changedMenuOrKeyFailsAtItsFrame_data();
    void changedMenuOrKeyFailsAtItsFrame();
    void damagedRecording_data();
    void damagedRecording();
    void gifHoldsTheFrames_data();
    void gifHoldsTheFrames();
    void projectWithScreens();

private:
    QString Record(const QString& menu, const QString& preset, const QString& keys);

    QString FSample1;
    QString FSample2;
    QTemporaryDir FDir;
    // Counts Record calls and numbers their folders rec1, rec2 and so on, across every test and
    // row of this class, so recordings never share a folder.
    int FRecordings = 0;
};

void TestSimScreens::initTestCase()
{
    QVERIFY(FDir.isValid());
    FSample1 = FDir.filePath(QStringLiteral("sample1.txt"));
    FSample2 = FDir.filePath(QStringLiteral("sample2.txt"));
    QString error;
    QVERIFY(WriteMenuProjectFile(FSample1, FirstSampleMenuText(), &error));
    QVERIFY(WriteMenuProjectFile(FSample2, SecondSampleMenuText(), &error));
}

// Records a walk into a new folder and gives the folder.
QString TestSimScreens::Record(const QString& menu, const QString& preset, const QString& keys)
{
    // The pre-increment means the first recording goes to rec1.
    const QString folder = FDir.filePath(QStringLiteral("rec%1").arg(++FRecordings));
    const TRun run = RunCli({ QStringLiteral("simulate"), menu, QStringLiteral("--preset"), preset,
        QStringLiteral("--keys"), keys, QStringLiteral("--record"), folder });
    // A failed recording only warns; the folder may then be missing or partly written, and the
    // caller's checks fail on it.
    if (run.exitCode != 0)
        qWarning("record: %s", qPrintable(run.err));
    return folder;
}

void TestSimScreens::recordAndExpect_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("extension");
    // menu picks the first or second sample; extension is the file type the frames are saved as,
    // txt for the LCD presets and png for the OLED.
    QTest::newRow("sample 1, LCD") << "1" << kLcd << "p d p b d"
                                   << "txt";
    QTest::newRow("sample 1, OLED") << "1" << kOled << "p d p b d"
                                    << "png";
    // This walk opens a value editor and ends with back and the timeout key t.
    QTest::newRow("sample 2, LCD 4x20, editor") << "2"
                                                << "LCD 4x20"
                                                << "p d d p p u d b t"
                                                << "txt";
    QTest::newRow("sample 2, OLED, editor") << "2" << kOled << "p d d p p u d b t"
                                            << "png";
}

void TestSimScreens::recordAndExpect()
{
    QFETCH(QString, menu);
    QFETCH(QString, preset);
    QFETCH(QString, keys);
    QFETCH(QString, extension);
    const QString file = menu == u'1' ? FSample1 : FSample2;
    const QString folder = Record(file, preset, keys);
    // Keys are separated by single spaces, so there are spaces + 1 keys plus the start frame: "p d
    // p b d" has 4 spaces, 5 keys and 6 frames.
    const int frames = int(keys.count(u' ')) + 2;

    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Besides the frames, the folder holds only the index file.
    QCOMPARE(names.size(), frames + 1);
    QCOMPARE(names.constFirst(), QStringLiteral("frame-000.") + extension);
    QVERIFY(names.contains(kRecordingIndexName));
    const QString index = QString::fromUtf8(FileBytes(QDir(folder).filePath(kRecordingIndexName)));
    // The index records each option as an option line, the key script, and one frame line per
    // frame naming its file.
    QVERIFY2(
        index.contains(QStringLiteral("\noption --preset=") + preset + u'\n'), qPrintable(index));
    QVERIFY(index.contains(QStringLiteral("\nkeys ") + keys + u'\n'));
    QVERIFY(index.contains(QStringLiteral("\nframe 0 start frame-000.") + extension + u'\n'));

    // The display, the options and the keys come from the recording; the same options given
    // again are accepted.
    const TRun expected
        = RunCli({ QStringLiteral("simulate"), file, QStringLiteral("--expect"), folder });
    QVERIFY2(expected.exitCode == 0, qPrintable(expected.err));
    // The success line counts the frames and prints the folder with the platform's separators.
    QCOMPARE(expected.out,
        QStringLiteral("All %1 frames equal the recording \"%2\".\n")
            .arg(frames)
            .arg(QDir::toNativeSeparators(folder)));
    const TRun sameOptions = RunCli({ QStringLiteral("simulate"), file, QStringLiteral("--preset"),
        preset, QStringLiteral("--expect"), folder });
    QVERIFY2(sameOptions.exitCode == 0, qPrintable(sameOptions.err));
    const TRun otherOptions = RunCli({ QStringLiteral("simulate"), file,
        QStringLiteral("--no-asterisk"), QStringLiteral("--expect"), folder });
    // --no-asterisk is not among the recorded options, so the check refuses with exit code 2 and
    // names the recorded --preset option.
    QCOMPARE(otherOptions.exitCode, 2);
    QVERIFY2(otherOptions.err.contains(QStringLiteral("--preset=") + preset),
        qPrintable(otherOptions.err));

    // A picture saved again by an image program (other PNG filters) still reads the same.
    if (extension == QStringLiteral("png")) {
        const QString path = QDir(folder).filePath(QStringLiteral("frame-001.png"));
        const QByteArray written = FileBytes(path);
        QImage picture(path);
        QVERIFY(!picture.isNull());
        // Saving again at quality 0, which for PNG is the strongest compression, changes the
        // file's bytes while the pixels stay the same.
        QVERIFY(picture.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0));
        // If the bytes did not change, the next check would prove nothing about comparing pixels.
        QVERIFY(FileBytes(path) != written);
        const TRun resaved
            = RunCli({ QStringLiteral("simulate"), file, QStringLiteral("--expect"), folder });
        QVERIFY2(resaved.exitCode == 0, qPrintable(resaved.err));
    } else {
        // A checkout that turns the line ends into CR LF changes nothing.
        for (const QString& name : { kRecordingIndexName, QStringLiteral("frame-001.txt") }) {
            const QString path = QDir(folder).filePath(name);
            QVERIFY(WriteBytes(path, FileBytes(path).replace("\n", "\r\n")));
        }
        const TRun crlf
            = RunCli({ QStringLiteral("simulate"), file, QStringLiteral("--expect"), folder });
        QVERIFY2(crlf.exitCode == 0, qPrintable(crlf.err));
    }
}

void TestSimScreens::changedMenuOrKeyFailsAtItsFrame_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("title"); // a title of the second sample changed to RTX
    QTest::addColumn<QString>("indexFrom"); // a change of the recording's index
    QTest::addColumn<QString>("indexTo");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("differenceFile");
    // The LCD shows one menu line: RTC appears after the second key; the OLED lists the level.
    QTest::newRow("title, LCD") << kLcd << "RTC"
                                << ""
                                << "" << 2 << "d"
                                << "diff-002.txt";
    QTest::newRow("title, OLED") << kOled << "RTC"
                                 << ""
                                 << "" << 1 << "p"
                                 << "diff-001.png";
    QTest::newRow("key, LCD") << kLcd << ""
                              << "keys p d d p"
                              << "keys p d u p" << 3 << "u"
                              << "diff-003.txt";
    QTest::newRow("key, OLED") << kOled << ""
                               << "keys p d d p"
                               << "keys p p d p" << 2 << "p"
                               << "diff-002.png";
}

void TestSimScreens::changedMenuOrKeyFailsAtItsFrame()
{
    QFETCH(QString, preset);
    QFETCH(QString, title);
    QFETCH(QString, indexFrom);
    QFETCH(QString, indexTo);
    QFETCH(int, frame);
    QFETCH(QString, key);
    QFETCH(QString, differenceFile);
    // Every row records the same walk of the second sample, "p d d p", into a new folder.
    const QString folder = Record(FSample2, preset, QStringLiteral("p d d p"));
    QString menu = FSample2;
    if (!title.isEmpty()) {
        // For the title rows, this writes a changed copy of the menu in which each occurrence of
        // the title reads RTX; the recording stays as it was made from the original.
        QString text = SecondSampleMenuText();
        QVERIFY(text.contains(title));
        text.replace(title, QStringLiteral("RTX"));
        menu = FDir.filePath(QStringLiteral("changed.txt"));
        QString error;
        QVERIFY(WriteMenuProjectFile(menu, text, &error));
    }
    if (!indexFrom.isEmpty()) {
        // A key "d" and its frame line changed together, as a hand-edited recording would be.
        const QString indexPath = QDir(folder).filePath(kRecordingIndexName);
        QString index = QString::fromUtf8(FileBytes(indexPath));
        // The first arg fills %1 and leaves %2 for the key. For frame 3 the line becomes a line
        // break followed by "frame 3 %2 ", and then "frame 3 d ".
        const QString frameLine = QStringLiteral("\nframe %1 %2 ").arg(frame);
        QVERIFY(index.contains(indexFrom + u'\n')
            && index.contains(frameLine.arg(QStringLiteral("d"))));
        // Both the keys line and that frame's own line change, so replaying the new key (u or p)
        // gives a different screen at that frame.
        index.replace(indexFrom + u'\n', indexTo + u'\n');
        index.replace(frameLine.arg(QStringLiteral("d")), frameLine.arg(key));
        QVERIFY(WriteBytes(indexPath, index.toUtf8()));
    }
    const TRun run
        = RunCli({ QStringLiteral("simulate"), menu, QStringLiteral("--expect"), folder });
    // Exit code 1 marks a frame that differs, as opposed to 2 for input the tool refuses.
    QCOMPARE(run.exitCode, 1);
    // Both %1 take the frame number, so the LCD title row expects "Frame 2 (after key 2 "d")
    // differs".
    QVERIFY2(run.err.startsWith(
                 QStringLiteral("Frame %1 (after key %1 \"%2\") differs").arg(frame).arg(key)),
        qPrintable(run.err));
    // The difference is written into the recording folder as diff- plus the frame number, as text
    // for an LCD and as a picture for the OLED; its path appears in the error.
    const QString difference = QDir(folder).filePath(differenceFile);
    QVERIFY2(run.err.contains(QDir::toNativeSeparators(difference)), qPrintable(run.err));
    QVERIFY(QFile::exists(difference));
    if (differenceFile.endsWith(QStringLiteral(".txt"))) {
        // The rows side by side, the differing ones marked.
        const QString text = QString::fromUtf8(FileBytes(difference));
        // A differing row is marked by two blanks and < at its end.
        QVERIFY2(text.contains(QStringLiteral("  <\n")), qPrintable(text));
        // section(2, 3) takes the third and fourth lines of the difference file, and the error
        // must repeat them.
        QVERIFY(run.err.contains(text.section(u'\n', 2, 3)));
    } else {
        const QImage picture(difference);
        // 512 x 256 is four times the 128 x 64 panel.
        QCOMPARE(picture.size(), QSize(512, 256));
    }
    // A new recording clears the difference away.
    const TRun again = RunCli({ QStringLiteral("simulate"), menu, QStringLiteral("--preset"),
        preset, QStringLiteral("--keys"), QStringLiteral("p d d p"), QStringLiteral("--record"),
        folder });
    QCOMPARE(again.exitCode, 0);
    // Recording again into the same folder must delete the old difference file.
    QVERIFY(!QFile::exists(difference));
}

void TestSimScreens::damagedRecording_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("file"); // the file of the recording damaged
    QTest::addColumn<QByteArray>("from"); // replaced by "to"; all of the file when empty
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message");
    // A to of "-" deletes the file, and "SIZE" puts a 64 x 32 picture in place of the frame;
    // damagedRecording reads both as commands, not as bytes.
    QTest::newRow("no index") << kLcd << "screens.txt" << QByteArray() << QByteArray("-")
                              << "No recording";
    QTest::newRow("not an index") << kLcd << "screens.txt" << QByteArray("zelmora-screens 1")
                                  << QByteArray("screens") << "not a recording";
    QTest::newRow("unknown display") << kLcd << "screens.txt" << QByteArray("display lcd2x16")
                                     << QByteArray("display vfd") << "unknown display";
    // An empty to deletes frame 2's line from the index.
    QTest::newRow("a frame line missing")
        << kLcd << "screens.txt" << QByteArray("frame 2 d frame-002.txt\n") << QByteArray()
        << "frame 2 should read";
    QTest::newRow("a bad key") << kLcd << "screens.txt" << QByteArray("keys p d")
                               << QByteArray("keys p q") << "Unknown key";
    QTest::newRow("a frame file missing")
        << kLcd << "frame-001.txt" << QByteArray() << QByteArray("-") << "Cannot read the frame";
    QTest::newRow("LCD frame of three rows")
        << kLcd << "frame-001.txt" << QByteArray("|MENU            |\n")
        << QByteArray("|MENU            |\n|                |\n") << "is not a box";
    // Only the eight-byte PNG signature is left, with no picture after it.
    QTest::newRow("OLED frame cut short") << kOled << "frame-001.png" << QByteArray()
                                          << QByteArray("\x89PNG\r\n\x1a\n") << "no PNG picture";
    QTest::newRow("OLED frame of another size")
        << kOled << "frame-001.png" << QByteArray() << QByteArray("SIZE") << "no PNG picture";
}

void TestSimScreens::damagedRecording()
{
    QFETCH(QString, preset);
    QFETCH(QString, file);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    // "p d d" gives four frames, so frame-001 and frame 2's index line both exist to be damaged.
    const QString folder = Record(FSample2, preset, QStringLiteral("p d d"));
    const QString path = QDir(folder).filePath(file);
    QByteArray bytes = FileBytes(path);
    if (to == "-") {
        QVERIFY(QFile::remove(path));
    } else if (to == "SIZE") {
        QVERIFY(QImage(64, 32, QImage::Format_RGB32).save(path));
    } else {
        // When from is empty, the whole file becomes to.
        if (from.isEmpty())
            bytes = to;
        // The damaged text must be present; otherwise the replace would change nothing and the
        // case would test an intact recording.
        QVERIFY(from.isEmpty() || bytes.contains(from));
        QVERIFY(WriteBytes(path, from.isEmpty() ? bytes : bytes.replace(from, to)));
    }
    const TRun run
        = RunCli({ QStringLiteral("simulate"), FSample2, QStringLiteral("--expect"), folder });
    // Every kind of damage is refused as bad input with exit code 2, and nothing is written to
    // standard output.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

void TestSimScreens::gifHoldsTheFrames_data()
{
    QTest::addColumn<QString>("preset");
    QTest::newRow("OLED") << kOled;
    QTest::newRow("LCD 2x16") << kLcd;
}

void TestSimScreens::gifHoldsTheFrames()
{
    QFETCH(QString, preset);
    const QString keys = QStringLiteral("p d d p p");
    // The GIF is named after the preset, so the two rows write different files.
    const QString gif = FDir.filePath(preset + QStringLiteral(".gif"));
    const TRun run = RunCli({ QStringLiteral("simulate"), FSample2, QStringLiteral("--preset"),
        preset, QStringLiteral("--keys"), keys, QStringLiteral("--gif"), gif });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The whole animation must stay under 20000 bytes.
    QVERIFY(QFileInfo(gif).size() < 20000);

    // The frames the simulator gives for the same walk, as the pictures draw them.
    TSimSetup setup;
    // The setup takes the preset's display; its other fields keep their defaults.
    QVERIFY(DisplayForPreset(DisplayPresetIndex(preset), &setup.display));
    QList<TSimKey> script;
    QString error;
    QVERIFY(ParseKeyScript(keys, &script, &error));
    TSimWalk walk;
    // The same walk is played in-process on the same menu and preset, giving the frames the GIF
    // must match.
    QVERIFY2(PlayWalk(SimMenuFor(SecondSampleMenuText(), DisplayPresetIndex(preset)), setup, script,
                 &walk, &error),
        qPrintable(error));

    QImageReader reader(gif);
    QVERIFY(reader.supportsAnimation());
    // The GIF holds one image per frame of the walk.
    QCOMPARE(reader.imageCount(), walk.frames.size());
    for (int n = 0; n < walk.frames.size(); ++n) {
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // Each frame is shown for at least 1000 ms.
        QVERIFY(reader.nextImageDelay() >= 1000);
        // The GIF frames are the zoom 2 pictures, compared as RGB32 so that only the pixels count.
        const QImage expected = FrameImage(walk.frames.at(n), 2);
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), expected);
    }
    // The first and last frames differ, so the walk really changed the screen.
    QVERIFY(walk.frames.constFirst() != walk.frames.constLast());
}

void TestSimScreens::projectWithScreens()
{
    QTemporaryDir dest;
    QVERIFY(dest.isValid());
    const TRun written = RunCli({ QStringLiteral("project"), FSample2, dest.path(),
        QStringLiteral("--preset"), kOled, QStringLiteral("--allow-errors"),
        QStringLiteral("--with-screens"), QStringLiteral("p d d p") });
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    const QString screens = QDir(dest.path()).filePath(kScreensFolder);
    // The index plus five frames: the start and one for each of the four keys.
    QCOMPARE(QDir(screens).entryList(QDir::Files).size(), 1 + 5);
    // The recording is of the project's display and options; simulate checks it as it stands.
    const TRun checked
        = RunCli({ QStringLiteral("simulate"), FSample2, QStringLiteral("--expect"), screens });
    QVERIFY2(checked.exitCode == 0, qPrintable(checked.err));
    // OLED frames are PNG files and open with the PNG signature bytes.
    QVERIFY(
        FileBytes(QDir(screens).filePath(QStringLiteral("frame-000.png"))).startsWith("\x89PNG"));

    // Without the option no folder; a bad key script writes nothing at all.
    QTemporaryDir plain;
    QVERIFY(plain.isValid());
    const TRun without = RunCli(
        { QStringLiteral("project"), FSample2, plain.path(), QStringLiteral("--allow-errors") });
    QCOMPARE(without.exitCode, 0);
    QVERIFY(!QFileInfo::exists(QDir(plain.path()).filePath(kScreensFolder)));
    const QString never = QDir(plain.path()).filePath(QStringLiteral("never"));
    // The destination "never" does not exist yet, so its absence afterwards shows that the bad
    // script stopped the project before any file was written.
    const TRun bad
        = RunCli({ QStringLiteral("project"), FSample2, never, QStringLiteral("--allow-errors"),
            QStringLiteral("--with-screens"), QStringLiteral("p q") });
    // A bad key in the screens script fails the whole project command with exit code 2.
    QCOMPARE(bad.exitCode, 2);
    QVERIFY2(bad.err.contains(QStringLiteral("Unknown key \"q\"")), qPrintable(bad.err));
    QVERIFY(!QFileInfo::exists(never));
}

QTEST_GUILESS_MAIN(TestSimScreens)
#include "tst_sim_screens.moc"
