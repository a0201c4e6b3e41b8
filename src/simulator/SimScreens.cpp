/*
 * Plays a key sequence through the simulator to collect a walk: the frame at the start, then one
 * frame after each key. A walk can be written as a recording folder, which holds an index file
 * plus one text or PNG file per frame. ReadRecording accepts an index only if every frame line
 * matches what KeyWord and FrameFileName give for its position. CompareWithRecording checks a
 * fresh walk against the folder frame by frame and stops at the first bad or differing frame,
 * returning a text or picture of the difference. WalkGif renders a walk as a looping GIF when the
 * build includes the GIF library and reports an error otherwise.
 */
#include "SimScreens.h"

#include "TSimPicture.h"
#include "TSimulator.h"
#include "firmware/SimHost.h"
#include "project/FileIo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRect>
#include <QtEndian>

#ifdef ZELMORA_HAVE_GIFLIB
#include <gif_lib.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The first line of every index; ReadRecording rejects any file whose first line differs.
const QString kIndexHeader = QStringLiteral("zelmora-screens 1");
constexpr int kRecordedZoom = 2; // OLED pictures of a recording, and the GIF's frames
constexpr int kDifferenceZoom = 4;
// Files larger than this are treated as unreadable by ReadSmallFile.
constexpr qsizetype kMaxRecordingFile = 4 * 1024 * 1024;

// Colours of an OLED difference picture.
constexpr quint32 kBothLit = 0xff707880;
constexpr quint32 kOnlyRecorded = 0xffff3030; // lit in the recording, dark now
constexpr quint32 kOnlyNow = 0xff30e040; // dark in the recording, lit now
constexpr quint32 kBothDark = 0xff06080c;

// GIF frame times in hundredths of a second: the first and the last a little longer, so the
// loop's start is seen.
constexpr int kGifFirstDelay = 150;
constexpr int kGifDelay = 100;
constexpr int kGifLastDelay = 250;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// False when the file cannot be opened or exceeds kMaxRecordingFile; bytes is left untouched then.
bool ReadSmallFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordingFile)
        return false;
    *bytes = file.readAll();
    return true;
}

// A text file of a recording; line ends of CR LF (a checkout that converts them) read as LF.
QString WithLineFeeds(const QByteArray& bytes)
{
    // Only CR LF pairs change; a lone CR stays, so a box containing one fails IsFrameBox.
    return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Frame 0 is the state before any key, so frame n follows key n-1; with keys "p d", frame 2 gives
// "d".
QString KeyWord(const QList<TSimKey>& keys, int frame)
{
    return frame == 0 ? QStringLiteral("start") : QString(KeyLetter(keys.at(frame - 1)));
}

// Used in messages: frame 2 of "p d" reads "after key 2 "d"".
QString AfterKey(const QList<TSimKey>& keys, int frame)
{
    return frame == 0 ? QStringLiteral("at the start")
                      : QStringLiteral("after key %1 \"%2\"").arg(frame).arg(KeyWord(keys, frame));
}

// The pixels of a PNG of 8-bit RGB or RGBA, not interlaced, as TSimPicture writes it (or an
// image program saves it again); false for anything else or damaged data.
bool ReadPng(const QByteArray& png, int* width, int* height, std::vector<quint32>* pixels)
{
    // Eight-byte PNG signature; anything else fails at once.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return false;
    QByteArray header;
    QByteArray compressed;
    bool ended = false;
    // Each chunk is a 4-byte length, 4-byte type, the data and a 4-byte CRC, hence the 12; CRCs
    // are not checked, and the walk stops at IEND or when fewer than 12 bytes remain.
    for (qsizetype at = signature.size(); !ended && at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        // Example: at offset 33 of a 100-byte file at most 55 data bytes fit, so a larger length
        // fails before mid or the next offset leave the file.
        if (length > quint32(png.size() - at - 12))
            return false;
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, qsizetype(length));
        at += 12 + qsizetype(length);
        if (type == "IHDR")
            header = data;
        else if (type == "IDAT")
            compressed += data;
        else if (type == "IEND")
            ended = true;
    }
    // Without IEND, or with an IHDR that is not 13 bytes, the data is taken as damaged.
    if (!ended || header.size() != 13)
        return false;
    const quint32 w = qFromBigEndian<quint32>(header.constData());
    const quint32 h = qFromBigEndian<quint32>(header.constData() + 4);
    const int depth = uchar(header.at(8));
    const int colourType = uchar(header.at(9));
    // Only 8 bits per channel, colour type 2 (RGB) or 6 (RGBA), and interlace method 0; the 4096
    // limit bounds the memory used.
    if (w == 0 || h == 0 || w > 4096 || h > 4096 || depth != 8
        || (colourType != 2 && colourType != 6) || header.at(12) != 0)
        return false;
    const int channels = colourType == 2 ? 3 : 4;
    const qsizetype stride = qsizetype(w) * channels;
    // Each row has one filter byte before its pixel bytes; a 256 x 128 RGB picture gives stride
    // 768 and 128 * 769 = 98432 bytes.
    const qsizetype rawSize = qsizetype(h) * (stride + 1);
    // qUncompress wants the expected length in four bytes before the zlib stream.
    QByteArray sized(4, '\0');
    qToBigEndian(quint32(rawSize), sized.data());
    // The decompressed size must match exactly, which also catches a failed decompression that
    // returns nothing.
    const QByteArray raw = qUncompress(sized + compressed);
    if (raw.size() != rawSize)
        return false;

    // The row above the first row counts as zeros, as the PNG filters require.
    std::vector<uchar> previous(std::size_t(stride), 0);
    std::vector<uchar> line(std::size_t(stride), 0);
    pixels->assign(std::size_t(w) * h, 0);
    for (quint32 y = 0; y < h; ++y) {
        const uchar* in = reinterpret_cast<const uchar*>(raw.constData()) + y * (stride + 1);
        const int filter = in[0];
        for (qsizetype i = 0; i < stride; ++i) {
            // a is the same channel one pixel to the left, b the one above, c the one above-left;
            // outside the picture they are zero.
            const int a = i >= channels ? line[std::size_t(i - channels)] : 0;
            const int b = previous[std::size_t(i)];
            const int c = i >= channels ? previous[std::size_t(i - channels)] : 0;
            int predicted = 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                predicted = a;
                break;
            case 2:
                predicted = b;
                break;
            case 3:
                // Average filter: the sum is halved and rounded down.
                predicted = (a + b) / 2;
                break;
            case 4: {
                const int p = a + b - c;
                const int pa = std::abs(p - a);
                const int pb = std::abs(p - b);
                const int pc = std::abs(p - c);
                // Paeth predictor: on ties a wins over b, and b wins over c.
                predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                break;
            }
            default:
                return false;
            }
            // The uchar cast wraps the sum modulo 256, as the filters expect.
            line[std::size_t(i)] = uchar(in[1 + i] + predicted);
        }
        for (quint32 x = 0; x < w; ++x) {
            // The alpha byte of RGBA is ignored; every pixel becomes opaque RGB.
            const uchar* p = line.data() + std::size_t(x) * std::size_t(channels);
            (*pixels)[std::size_t(y) * w + x]
                = 0xff000000u | (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | p[2];
        }
        // The decoded row becomes the row above for the next one; the old row is overwritten
        // completely in the next pass.
        std::swap(previous, line);
    }
    *width = int(w);
    *height = int(h);
    return true;
}

// The lit pixels of an OLED picture of a recording (128 x 64 at any zoom), row by row.
bool OledPixelsFromPng(const QByteArray& png, std::vector<bool>* lit)
{
    int width = 0;
    int height = 0;
    std::vector<quint32> pixels;
    if (!ReadPng(png, &width, &height, &pixels))
        return false;
    // The zoom comes from the width: 256 x 128 gives zoom 2, while a width of 300 fails because
    // 300 is not 128 * 2.
    const int zoom = width / SIM_OLED_WIDTH;
    if (zoom < 1 || width != SIM_OLED_WIDTH * zoom || height != SIM_OLED_HEIGHT * zoom)
        return false;
    lit->assign(std::size_t(SIM_OLED_WIDTH) * SIM_OLED_HEIGHT, false);
    for (int y = 0; y < SIM_OLED_HEIGHT; ++y) {
        for (int x = 0; x < SIM_OLED_WIDTH; ++x) {
            // The top left pixel of a panel pixel is inside it at every zoom.
            const quint32 p = pixels[std::size_t(y * zoom) * std::size_t(width) + x * zoom];
            const int brightness = int((p >> 16) & 0xff) + int((p >> 8) & 0xff) + int(p & 0xff);
            (*lit)[std::size_t(y) * SIM_OLED_WIDTH + x] = brightness > 3 * 0x80;
        }
    }
    return true;
}

// Whether a text is a frame box of the display: the edge, a "|...|" line per row, the edge.
bool IsFrameBox(const QString& text, TSimDisplay display)
{
    const int columns = DisplayColumns(display);
    // For 16 columns the edge is "+", 16 dashes and "+", 18 characters.
    const QString edge = u'+' + QString(columns, u'-') + u'+';
    QStringList lines = text.split(u'\n');
    // The text must end with a line feed; split then leaves a final empty piece, which is removed
    // here, and any other final piece fails.
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        return false;
    // One line per row plus the top and bottom edges.
    if (lines.size() != DisplayRows(display) + 2 || lines.constFirst() != edge
        || lines.constLast() != edge)
        return false;
    return std::all_of(lines.cbegin() + 1, lines.cend() - 1, [columns](const QString& line) {
        return line.size() == columns + 2 && line.startsWith(u'|') && line.endsWith(u'|');
    });
}

// The recorded and the present box side by side, "<" after the rows that differ.
QString TextDifference(const QString& recorded, const QString& now)
{
    const QStringList before = recorded.split(u'\n');
    const QStringList after = now.split(u'\n');
    // The recorded edge line sets the left column's width; the present box starts two blanks after
    // it.
    const qsizetype width = before.constFirst().size();
    QString text = QStringLiteral("recording").leftJustified(width + 2) + QStringLiteral("now\n");
    // The last piece, the empty text after the final line feed, is skipped; value() gives an empty
    // text where one side has fewer lines.
    for (qsizetype i = 0; i + 1 < std::max(before.size(), after.size()); ++i) {
        const QString left = before.value(i);
        const QString right = after.value(i);
        text += left.leftJustified(width) + QStringLiteral("  ") + right
            + (left != right ? QStringLiteral("  <\n") : QStringLiteral("\n"));
    }
    return text;
}

// The OLED difference as a picture: grey where both are lit, red where only the recording is,
// green where only the present frame is. Counts the differing pixels and their bounds.
QByteArray OledDifference(
    const std::vector<bool>& recorded, const TSimFrame& now, int* count, QRect* bounds)
{
    const int zoom = kDifferenceZoom;
    const int width = SIM_OLED_WIDTH * zoom;
    std::vector<quint32> pixels(std::size_t(width) * SIM_OLED_HEIGHT * zoom, kBothDark);
    // The bounds start inverted so the first differing pixel sets them; with no difference they
    // stay unused because count is 0.
    int left = SIM_OLED_WIDTH, top = SIM_OLED_HEIGHT, right = -1, bottom = -1;
    *count = 0;
    for (int y = 0; y < SIM_OLED_HEIGHT; ++y) {
        for (int x = 0; x < SIM_OLED_WIDTH; ++x) {
            const bool was = recorded[std::size_t(y) * SIM_OLED_WIDTH + x];
            const bool is = now.Pixel(x, y);
            if (was != is) {
                ++*count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            const quint32 colour = was && is ? kBothLit
                : was                        ? kOnlyRecorded
                : is                         ? kOnlyNow
                                             : kBothDark;
            // Only zoom-1 of each zoom-by-zoom block is filled, leaving a dark one-pixel grid
            // between panel pixels; at zoom 4 each pixel is a 3 x 3 square.
            for (int dy = 0; dy < zoom - 1; ++dy)
                std::fill_n(pixels.begin() + std::ptrdiff_t((y * zoom + dy) * width + x * zoom),
                    zoom - 1, colour);
        }
    }
    *bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    // A 512 x 256 picture at kDifferenceZoom.
    return PngFromPixels(pixels.data(), width, SIM_OLED_HEIGHT * zoom);
}

// Marks the recording itself as unusable at the given frame, as opposed to a frame that differs.
TSimComparison Bad(int frame, const QString& message)
{
    TSimComparison comparison;
    comparison.result = TSimComparison::BadRecording;
    comparison.frame = frame;
    comparison.message = message;
    return comparison;
}

} // namespace

// On success frames holds keys.size() + 1 entries; when a key fails, the frames collected so far
// stay and error comes from the simulator.
bool PlayWalk(const TSimMenu& menu, const TSimSetup& setup, const QList<TSimKey>& keys,
    TSimWalk* walk, QString* error)
{
    walk->display = setup.display;
    walk->keys = keys;
    walk->frames.clear();
    TSimulator simulator;
    // A failed Load leaves frames empty.
    if (!simulator.Load(menu, setup, error))
        return false;
    walk->frames << simulator.Frame();
    for (const TSimKey key : keys) {
        if (!simulator.Send(key, error))
            return false;
        walk->frames << simulator.Frame();
    }
    return true;
}

// Three digits with zero padding: frame 7 on the OLED gives "frame-007.png"; frames past 999 just
// get more digits.
QString FrameFileName(TSimDisplay display, int frame)
{
    return QStringLiteral("frame-%1.%2")
        .arg(frame, 3, 10, QLatin1Char('0'))
        .arg(IsCharacterDisplay(display) ? QStringLiteral("txt") : QStringLiteral("png"));
}

QList<QPair<QString, QByteArray>> RecordingFiles(const TSimWalk& walk)
{
    // The index starts with the header, a comment line, then the display, the options and the
    // keys, each on its own line.
    QString index = kIndexHeader
        + QStringLiteral("\n# zelmora-cli simulate FILE --expect DIR "
                         "plays the keys again and compares each frame.\n")
        + QStringLiteral("display ") + DisplayName(walk.display) + u'\n';
    for (const QString& option : walk.options)
        index += QStringLiteral("option ") + option + u'\n';
    QStringList letters;
    for (const TSimKey key : walk.keys)
        letters << QString(KeyLetter(key));
    // With no keys, trimmed removes the blank after "keys", leaving "keys", which reads back as an
    // empty key list.
    index += QString(QStringLiteral("keys ") + letters.join(u' ')).trimmed() + u'\n';
    QList<QPair<QString, QByteArray>> files;
    for (int n = 0; n < walk.frames.size(); ++n) {
        const QString name = FrameFileName(walk.display, n);
        // Example: "frame 1 p frame-001.png".
        index += QStringLiteral("frame %1 %2 %3\n").arg(n).arg(KeyWord(walk.keys, n), name);
        const TSimFrame& frame = walk.frames.at(n);
        files.append({ name,
            IsCharacterDisplay(walk.display) ? FrameText(frame).toUtf8()
                                             : TSimPicture(frame, kRecordedZoom).Png() });
    }
    // The index leads the list, so WriteRecording writes it before the frame files.
    files.prepend({ kRecordingIndexName, index.toUtf8() });
    return files;
}

bool WriteRecording(const QString& folder, const TSimWalk& walk, QString* error)
{
    QDir dir(folder);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Cannot create the folder \"%1\".").arg(Native(folder));
        return false;
    }
    // Old frame and diff files are removed first, so a shorter walk leaves no frames of a longer
    // earlier one; other files in the folder stay.
    const QStringList stale
        = dir.entryList({ QStringLiteral("frame-*.png"), QStringLiteral("frame-*.txt"),
                            QStringLiteral("diff-*.png"), QStringLiteral("diff-*.txt") },
            QDir::Files);
    for (const QString& name : stale)
        dir.remove(name);
    for (const auto& [name, bytes] : RecordingFiles(walk)) {
        // Writing stops at the first failure, and the files already written stay.
        if (!WriteFileAtomically(dir.filePath(name), bytes, error))
            return false;
    }
    return true;
}

bool ReadRecording(const QString& folder, TSimRecording* recording, QString* error)
{
    const QString path = QDir(folder).filePath(kRecordingIndexName);
    QByteArray bytes;
    if (!ReadSmallFile(path, &bytes)) {
        *error = QStringLiteral("No recording: cannot read \"%1\".").arg(Native(path));
        return false;
    }
    const QStringList lines = WithLineFeeds(bytes).split(u'\n');
    // Messages give 1-based line numbers.
    const auto fail = [&](int line, const QString& what) {
        *error = QStringLiteral("%1:%2: %3").arg(Native(path)).arg(line + 1).arg(what);
        return false;
    };
    // split always returns at least one piece, so constFirst is valid even for an empty file.
    if (lines.constFirst() != kIndexHeader)
        return fail(0,
            QStringLiteral("not a recording of this program (\"%1\" expected).").arg(kIndexHeader));
    *recording = {};
    bool displayRead = false;
    bool keysRead = false;
    int frames = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The first word picks the kind of line; "keys" alone gives an empty rest.
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (word == QStringLiteral("display")) {
            if (!DisplayFromName(rest, &recording->display))
                return fail(i, QStringLiteral("unknown display \"%1\".").arg(rest));
            displayRead = true;
        } else if (word == QStringLiteral("option")) {
            recording->options << rest;
        } else if (word == QStringLiteral("keys")) {
            QString keyError;
            if (!ParseKeyScript(rest, &recording->keys, &keyError))
                return fail(i, keyError);
            keysRead = true;
        } else if (word == QStringLiteral("frame")) {
            // The expected key word and file name of a frame line depend on both the display and
            // the keys, so those lines must come first.
            if (!displayRead || !keysRead)
                return fail(i, QStringLiteral("a frame before the display and the keys."));
            const QStringList parts = rest.split(u' ');
            // Checks position, key word and file name; the frames > keys.size() test also keeps
            // KeyWord inside the key list. With keys "p d" the lines read "frame 0 start
            // frame-000.txt", "frame 1 p …" and "frame 2 d …".
            if (frames > recording->keys.size() || parts.size() != 3
                || parts.at(0) != QString::number(frames)
                || parts.at(1) != KeyWord(recording->keys, frames)
                || parts.at(2) != FrameFileName(recording->display, frames))
                return fail(i,
                    QStringLiteral("frame %1 should read \"frame %1 %2 %3\".")
                        .arg(frames)
                        .arg(frames > recording->keys.size() ? QStringLiteral("?")
                                                             : KeyWord(recording->keys, frames),
                            FrameFileName(recording->display, frames)));
            ++frames;
        } else {
            return fail(i, QStringLiteral("unknown line \"%1\".").arg(line));
        }
    }
    // There must be exactly one frame line for the start and one for each key.
    if (!displayRead || !keysRead || frames != recording->keys.size() + 1) {
        *error = QStringLiteral("%1: the display, the keys and a frame line for the start and "
                                "each key are needed (%2 frames for %3 keys).")
                     .arg(Native(path))
                     .arg(frames)
                     .arg(recording->keys.size());
        return false;
    }
    return true;
}

TSimComparison CompareWithRecording(const QString& folder, const TSimWalk& walk)
{
    const QDir dir(folder);
    // The present walk drives the loop; the first unreadable or differing frame ends the
    // comparison.
    for (int n = 0; n < walk.frames.size(); ++n) {
        const TSimFrame& frame = walk.frames.at(n);
        const QString name = FrameFileName(walk.display, n);
        QByteArray bytes;
        // A missing or oversized frame file is reported as a bad recording.
        if (!ReadSmallFile(dir.filePath(name), &bytes))
            return Bad(
                n, QStringLiteral("Cannot read the frame \"%1\".").arg(Native(dir.filePath(name))));
        TSimComparison comparison;
        comparison.frame = n;
        const QString where = QStringLiteral("Frame %1 (%2) differs from \"%3\"")
                                  .arg(n)
                                  .arg(AfterKey(walk.keys, n), Native(dir.filePath(name)));
        if (IsCharacterDisplay(walk.display)) {
            const QString recorded = WithLineFeeds(bytes);
            // A damaged text frame is reported as a bad recording rather than shown as a
            // difference.
            if (!IsFrameBox(recorded, walk.display))
                return Bad(n,
                    QStringLiteral("The frame \"%1\" is not a box of %2 rows of %3 characters.")
                        .arg(Native(dir.filePath(name)))
                        .arg(DisplayRows(walk.display))
                        .arg(DisplayColumns(walk.display)));
            const QString now = FrameText(frame);
            if (recorded == now)
                continue;
            comparison.result = TSimComparison::Differs;
            comparison.difference = TextDifference(recorded, now).toUtf8();
            // Zero padded like the frame names, for example "diff-004.txt".
            comparison.differenceName
                = QStringLiteral("diff-%1.txt").arg(n, 3, 10, QLatin1Char('0'));
            comparison.message
                = where + QStringLiteral(":\n") + QString::fromUtf8(comparison.difference);
            return comparison;
        }
        std::vector<bool> recorded;
        // Any picture that is not a 128 x 64 panel at a whole-number zoom is a bad recording.
        if (!OledPixelsFromPng(bytes, &recorded))
            return Bad(n,
                QStringLiteral("The frame \"%1\" is no PNG picture of the 128 x 64 OLED.")
                    .arg(Native(dir.filePath(name))));
        int count = 0;
        QRect bounds;
        const QByteArray difference = OledDifference(recorded, frame, &count, &bounds);
        // No differing pixel means the frame matches, and the next frame is checked.
        if (count == 0)
            continue;
        comparison.result = TSimComparison::Differs;
        comparison.difference = difference;
        comparison.differenceName = QStringLiteral("diff-%1.png").arg(n, 3, 10, QLatin1Char('0'));
        comparison.message = where
            + QStringLiteral(": %1 pixels in x %2..%3, y %4..%5 (red: lit only in the recording, "
                             "green: lit only now).")
                  .arg(count)
                  .arg(bounds.left())
                  .arg(bounds.right())
                  .arg(bounds.top())
                  .arg(bounds.bottom());
        return comparison;
    }
    // Every frame matched: the default-constructed comparison is returned.
    return {};
}

#ifdef ZELMORA_HAVE_GIFLIB

namespace {

// Output callback for the GIF library: UserData is the QByteArray passed to EGifOpen, and
// returning length reports every byte written.
int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

QString GifError(int code)
{
    // When there is no text for the code, its number is shown instead.
    const char* text = GifErrorString(code);
    return QStringLiteral("Cannot write the GIF: %1.")
        .arg(text ? QString::fromLatin1(text) : QString::number(code));
}

} // namespace

QByteArray WalkGif(const TSimWalk& walk, int zoom, QString* error)
{
    if (walk.frames.isEmpty()) {
        *error = QStringLiteral("Cannot write the GIF: the walk has no frame.");
        return {};
    }
    // All pictures are kept so the palette pass and the writing pass see the same pixels; a single
    // palette serves every frame.
    std::vector<TSimPicture> pictures;
    QHash<quint32, int> colourIndex;
    std::vector<GifColorType> colours;
    for (const TSimFrame& frame : walk.frames) {
        pictures.emplace_back(frame, zoom);
        const TSimPicture& picture = pictures.back();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const quint32 p = picture.Line(y)[x];
                if (colourIndex.contains(p))
                    continue;
                // A GIF palette holds at most 256 entries, so the 257th distinct colour fails the
                // whole GIF.
                if (colours.size() == 256) {
                    *error = QStringLiteral("Cannot write the GIF: more than 256 colours.");
                    return {};
                }
                colourIndex.insert(p, int(colours.size()));
                colours.push_back({ GifByteType(p >> 16), GifByteType(p >> 8), GifByteType(p) });
            }
        }
    }
    // GifBitSize gives the bits needed for the colour count, at least 1, and the palette is padded
    // to that power of two with black: 5 colours give 3 bits and 8 entries.
    const int bits = std::max(1, GifBitSize(int(colours.size())));
    colours.resize(std::size_t(1) << bits, GifColorType { 0, 0, 0 });

    QByteArray bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &code);
    if (!gif) {
        *error = GifError(code);
        return {};
    }
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    const int width = pictures.front().Width();
    const int height = pictures.front().Height();
    // Selects the 89a format, which the extension blocks below need.
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    // Loops for ever.
    static const GifByteType application[]
        = { 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0' };
    static const GifByteType loop[] = { 1, 0, 0 };
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof application, application) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK
        && EGifPutExtensionTrailer(gif) == GIF_OK;
    // One row of palette indices, reused for every row of every frame.
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    for (std::size_t n = 0; ok && n < pictures.size(); ++n) {
        GraphicsControlBlock control {};
        // Every frame is a full-size image at 0,0 with no transparent colour.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        // With three frames the delays are 150, 100 and 250 hundredths of a second; a walk with a
        // single frame gets only the first delay.
        control.DelayTime = n == 0     ? kGifFirstDelay
            : n + 1 == pictures.size() ? kGifLastDelay
                                       : kGifDelay;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        const TSimPicture& picture = pictures.at(n);
        for (int y = 0; ok && y < height; ++y) {
            for (int x = 0; x < width; ++x)
                line[std::size_t(x)] = GifPixelType(colourIndex.value(picture.Line(y)[x]));
            ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
        }
    }
    // gif->Error holds the library's code for the call that failed.
    if (!ok)
        code = gif->Error;
    int closeCode = 0;
    // The file is closed in every case, which releases gif; a close error is reported only when
    // everything before it succeeded, so the first error wins.
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok) {
        *error = GifError(code);
        return {};
    }
    return bytes;
}

#else

// Used when the build has no GIF library: no walk can be turned into a GIF.
QByteArray WalkGif(const TSimWalk&, int, QString* error)
{
    *error = QStringLiteral("Cannot write the GIF: this build has no GIF library.");
    return {};
}

#endif

// Uses the same zoom as recorded OLED pictures; an empty result means WalkGif has already set
// error.
bool SaveWalkGif(const QString& path, const TSimWalk& walk, QString* error)
{
    const QByteArray gif = WalkGif(walk, kRecordedZoom, error);
    if (gif.isEmpty())
        return false;
    return WriteFileAtomically(path, gif, error);
}
