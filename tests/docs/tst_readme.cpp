// The README's pictures: each image the README shows is in the repository and renders to a
// picture with something on it (an SVG through Qt's SVG renderer, as a browser would draw it),
// and the wiring picture names every pin that the board libraries' configuration headers use,
// so that the picture follows when a default pin changes.
//
// ZELMORA_README_PNG=DIR writes each rendered picture to DIR as PNG, to look at.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QString kSource = QStringLiteral(ZELMORA_SOURCE_DIR);

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The images of "![text](path)" links in the README.
QStringList ReadmeImages()
{
    const QString readme = QString::fromUtf8(ReadFile(kSource + QStringLiteral("/README.md")));
    QStringList images;
    QRegularExpressionMatchIterator it
        = QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\(([^)\\s]+)\\)")).globalMatch(readme);
    while (it.hasNext())
        images << it.next().captured(1);
    return images;
}

QImage Render(const QString& path, QString* error)
{
    if (!path.endsWith(QStringLiteral(".svg"))) {
        QImage image(path);
        if (image.isNull())
            *error = QStringLiteral("not readable as a picture");
        return image;
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        *error = QStringLiteral("not a valid SVG");
        return {};
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The share of pixels that are not background (white or transparent), in per mille.
int DrawnPerMille(const QImage& image)
{
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0
                && (qRed(pixel) < 240 || qGreen(pixel) < 240 || qBlue(pixel) < 240))
                ++drawn;
        }
    }
    const qint64 all = qint64(image.width()) * image.height();
    return all > 0 ? int(1000 * drawn / all) : 0;
}

// "PD2" for every pin of a configuration header: a *_PORT define names the port ("PORTD"), a
// *_BIT define the bit; a bit without a port of its own name takes the port defined last.
QStringList ConfiguredPins(const QByteArray& header)
{
    QStringList pins;
    QMap<QString, QChar> ports;
    QChar lastPort;
    const QRegularExpression define(QStringLiteral("^#define\\s+(\\w+)_(PORT|BIT)\\s+(\\w+)"));
    for (const QByteArray& raw : header.split('\n')) {
        const QRegularExpressionMatch match = define.match(QString::fromLatin1(raw).trimmed());
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        const QString value = match.captured(3);
        if (match.captured(2) == QLatin1String("PORT")) {
            if (value.size() == 5 && value.startsWith(QStringLiteral("PORT"))) {
                lastPort = value.at(4);
                ports[name] = lastPort;
            }
        } else {
            const QChar port = ports.value(name, lastPort);
            if (!port.isNull())
                pins << QStringLiteral("P") + port + value;
        }
    }
    return pins;
}

} // namespace

class TstReadme : public QObject
{
    Q_OBJECT

private slots:
    void imagesRender_data();
    void imagesRender();
    void wiringNamesTheConfiguredPins_data();
    void wiringNamesTheConfiguredPins();
};

void TstReadme::imagesRender_data()
{
    QTest::addColumn<QString>("image");
    const QStringList images = ReadmeImages();
    QVERIFY(images.contains(QStringLiteral("docs/board_wiring.svg")));
    for (const QString& image : images)
        QTest::newRow(qPrintable(image)) << image;
}

void TstReadme::imagesRender()
{
    QFETCH(QString, image);
    const QString path = kSource + u'/' + image;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QString error;
    const QImage picture = Render(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(image + QStringLiteral(": ") + error));
    QVERIFY(picture.width() >= 100 && picture.height() >= 50);
    const int drawn = DrawnPerMille(picture);
    QVERIFY2(
        drawn >= 10, qPrintable(QStringLiteral("%1: %2 per mille drawn").arg(image).arg(drawn)));
    if (const QString dir = qEnvironmentVariable("ZELMORA_README_PNG"); !dir.isEmpty())
        QVERIFY(picture.save(
            dir + u'/' + QFileInfo(image).completeBaseName() + QStringLiteral(".png")));
}

void TstReadme::wiringNamesTheConfiguredPins_data()
{
    QTest::addColumn<QString>("header");
    QTest::newRow("encoder") << "templates/board/DU_ZARAZUV2/vqencoder_config.h";
    QTest::newRow("LCD") << "templates/board/VU_ZIZ/vu_ziz_config.h";
}

void TstReadme::wiringNamesTheConfiguredPins()
{
    QFETCH(QString, header);
    const QStringList pins = ConfiguredPins(ReadFile(kSource + u'/' + header));
    QVERIFY2(pins.size() >= 6, qPrintable(pins.join(u' '))); // both chips' defaults
    const QString picture
        = QString::fromUtf8(ReadFile(kSource + QStringLiteral("/docs/board_wiring.svg")));
    for (const QString& pin : pins) {
        QVERIFY2(picture.contains(QStringLiteral("(") + pin + QStringLiteral(")")),
            qPrintable(QStringLiteral("%1 (%2) is not in docs/board_wiring.svg").arg(pin, header)));
    }
}

QTEST_MAIN(TstReadme)
#include "tst_readme.moc"
