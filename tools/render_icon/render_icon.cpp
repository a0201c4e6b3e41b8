// Renders the program's SVG pictures into PNG: the icon for the installers (a PNG of one size
// for the desktop icon themes, or a Windows .ico holding several sizes, PNG-compressed
// entries, which Windows reads since Vista), and the window's pictures, which the program
// loads as PNG so that it needs no SVG support at run time.
//
//   zelmora-render-icon <icon.svg> <out.png> <size>
//   zelmora-render-icon <icon.svg> <out.ico> <size> [<size>...]
//   zelmora-render-icon --picture <picture.svg> <out-prefix> <width>x<height>
//
// --picture writes <out-prefix>_100.png, _150.png and _200.png: the picture at its size in
// device-independent pixels for device pixel ratios 1, 1.5 and 2, drawn as the window drew
// it from the SVG (see PicturePixmap in the window code).
//
// The output depends only on the SVG and the sizes, so every build makes the same bytes.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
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

// The picture at size (device-independent pixels) on a canvas of size * ratio device pixels.
bool RenderScaledPng(QSvgRenderer& svg, const QSize& size, qreal ratio, QByteArray* png)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    image.setDevicePixelRatio(1.0);
    QBuffer buffer(png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG");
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

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()
        && out.commit();
}

int RenderPicture(const QString& svgPath, const QString& prefix, const QString& sizeText)
{
    const QStringList parts = sizeText.split(QLatin1Char('x'));
    bool okWidth = false;
    bool okHeight = false;
    const QSize size(parts.value(0).toInt(&okWidth), parts.value(1).toInt(&okHeight));
    if (parts.size() != 2 || !okWidth || !okHeight || size.isEmpty() || size.width() > 4096
        || size.height() > 4096)
        return Fail("bad size", sizeText);
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return Fail("cannot read the SVG", svgPath);
    const struct
    {
        qreal ratio;
        const char* suffix;
    } variants[] = { { 1.0, "_100.png" }, { 1.5, "_150.png" }, { 2.0, "_200.png" } };
    for (const auto& variant : variants) {
        const QString path = prefix + QLatin1String(variant.suffix);
        QByteArray png;
        if (!RenderScaledPng(svg, size, variant.ratio, &png))
            return Fail("cannot encode the picture for", path);
        if (!WriteFile(path, png))
            return Fail("cannot write", path);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--picture") == 0) {
        // Some pictures hold text, and text needs the application's font database; no
        // window is shown, so no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return RenderPicture(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
            QString::fromLocal8Bit(argv[4]));
    }
    if (argc < 4) {
        std::fprintf(stderr,
            "usage: zelmora-render-icon <icon.svg> <out.png|out.ico> <size>...\n"
            "       zelmora-render-icon --picture <picture.svg> <out-prefix> <width>x<height>\n");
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

    if (!WriteFile(outPath, ico ? IcoFile(sizes, pngs) : pngs.first()))
        return Fail("cannot write", outPath);
    return 0;
}
