// Renders the program's SVG icon into the pictures that installers need: a PNG of one size
// for the desktop icon themes, or a Windows .ico holding several sizes (PNG-compressed
// entries, which Windows reads since Vista).
//
//   zelmora-render-icon <icon.svg> <out.png> <size>
//   zelmora-render-icon <icon.svg> <out.ico> <size> [<size>...]
//
// The output depends only on the SVG and the sizes, so every build makes the same bytes.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

bool RenderPng(QSvgRenderer& svg, int size, QByteArray* png)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QBuffer buffer(png);
    buffer.open(QIODevice::WriteOnly);
    // No text chunks and no time: the bytes depend on the pixels only.
    return image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
}

void AppendLe16(QByteArray* out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out->append(bytes, 2);
}

void AppendLe32(QByteArray* out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out->append(bytes, 4);
}

// ICONDIR, one ICONDIRENTRY a picture, then the PNG data in the same order.
QByteArray IcoFile(const QList<int>& sizes, const QList<QByteArray>& pngs)
{
    QByteArray ico;
    AppendLe16(&ico, 0);
    AppendLe16(&ico, 1);
    AppendLe16(&ico, quint16(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int size = sizes.at(i);
        ico.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        AppendLe16(&ico, 1); // colour planes
        AppendLe16(&ico, 32); // bits per pixel
        AppendLe32(&ico, quint32(pngs.at(i).size()));
        AppendLe32(&ico, offset);
        offset += quint32(pngs.at(i).size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    return ico;
}

int Fail(const char* message, const QString& detail)
{
    std::fprintf(stderr, "zelmora-render-icon: %s %s\n", message, qPrintable(detail));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: zelmora-render-icon <icon.svg> <out.png|out.ico> <size>...\n");
        return 2;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    const bool ico = outPath.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    QList<int> sizes;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > (ico ? 256 : 4096))
            return Fail("bad size", QString::fromLocal8Bit(argv[i]));
        sizes.append(size);
    }
    if (!ico && sizes.size() != 1)
        return Fail("a PNG takes one size:", outPath);

    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return Fail("cannot read the SVG", svgPath);
    QList<QByteArray> pngs;
    for (int size : sizes) {
        QByteArray png;
        if (!RenderPng(svg, size, &png))
            return Fail("cannot encode the picture for", outPath);
        pngs.append(png);
    }

    QSaveFile out(outPath);
    const QByteArray bytes = ico ? IcoFile(sizes, pngs) : pngs.first();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()
        || !out.commit())
        return Fail("cannot write", outPath);
    return 0;
}
