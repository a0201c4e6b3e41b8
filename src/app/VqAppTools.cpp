#include "VqAppTools.h"

#include <QBitmap>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QSignalBlocker>
#include <QSvgRenderer>
#include <QTreeWidgetItem>

void SetCheckedSilently(QCheckBox* box, bool checked)
{
    // The boxes save through their clicked() signal, which setChecked() never emits; the
    // blocker also keeps toggled() listeners quiet while a setting is loaded.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text,
    const QString& caption, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    return QMessageBox::StandardButton(box.exec());
}

QString RunFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
    const QString& filter, const QString& suffix, const QString& folder, const QString& fileName)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Replacing an existing file is what the user asked for: no question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString GetFileVersionText()
{
    return QStringLiteral(ZELMORA_VERSION);
}

void SetNodeBold(QTreeWidgetItem* item, bool bold)
{
    if (!item)
        return;
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
}

QPixmap SvgPixmap(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QImage KeyedSvgImage(const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // A hard edge instead of a blend with the key colour: no pink fringe around the shape.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qAlpha(p) < 128 ? kKeyColor : qRgb(qRed(p), qGreen(p), qBlue(p));
        }
    }
    return image;
}

QBitmap KeyColorMask(const QImage& keyed)
{
    // The key pixels come out as color0 (left out of the mask), all others as color1.
    return QBitmap::fromImage(keyed.createMaskFromColor(kKeyColor, Qt::MaskInColor));
}

QFont PixelFont(const QString& family, int pixels, bool bold)
{
    QStringList families { family };
    if (family == QLatin1String("Courier New"))
        families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono");
    else if (family == QLatin1String("Times New Roman"))
        families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
    else
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
