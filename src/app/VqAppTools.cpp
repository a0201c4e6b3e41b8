/*
 * Helpers the windows share: loading check boxes without side effects, modal message and file
 * dialogs, bold tree items, fonts sized in pixels, and the program's pictures. All picture helpers
 * build their resource paths with PictureFile, so PicturePixmap, PictureIcon and KeyedPictureImage
 * read the same renderings. KeyedPictureImage and KeyColorMask work as a pair: the first paints
 * every see-through pixel in the key colour, and the second turns those key pixels into a window
 * mask.
 */
#include "VqAppTools.h"

#include <QBitmap>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>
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
    // exec() returns the pressed standard button as an int, which is cast back to its enum here.
    return QMessageBox::StandardButton(box.exec());
}

QString RunFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
    const QString& filter, const QString& suffix, const QString& folder, const QString& fileName)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists, while saving accepts any name, new or not.
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Replacing an existing file is what the user asked for: no question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A folder that does not exist, or an empty one, is ignored, and the dialog keeps its own
    // starting folder.
    if (QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // Accepting with no selection counts as a cancel and gives an empty string.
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

namespace {

QString PictureFile(const QString& name, const QSize& size, qreal ratio)
{
    // For example, name app_icon at 16x16 and ratio 1.5 gives :/pictures/app_icon_16x16_150.png.
    return QStringLiteral(":/pictures/%1_%2x%3_%4.png")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(qRound(ratio * 100));
}

} // namespace

qreal PictureRatio(qreal devicePixelRatio)
{
    // This rounds up to a rendered ratio: 1.25 gives 1.5, 1.75 gives 2.0, and 3.0 still gives 2.0.
    if (devicePixelRatio <= 1.0)
        return 1.0;
    return devicePixelRatio <= 1.5 ? 1.5 : 2.0;
}

QPixmap PicturePixmap(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    const qreal ratio = PictureRatio(devicePixelRatio);
    const QString file = PictureFile(name, size, ratio);
    QPixmap pixmap(file);
    if (pixmap.isNull()) {
        qWarning("No rendering %s of the picture %s", qPrintable(file), qPrintable(name));
        return pixmap;
    }
    // With its ratio set, a 1.5 rendering of a 32x32 picture (48x48 pixels) lays out as 32x32
    // logical pixels.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon PictureIcon(const QString& name, std::initializer_list<QSize> sizes)
{
    QIcon icon;
    for (const QSize& size : sizes) {
        // Each file is registered at its pixel size. A 16x16 picture is added at 16, 24 and 32
        // pixels, so the icon can pick the exact rendering.
        for (qreal ratio : { 1.0, 1.5, 2.0 })
            icon.addFile(PictureFile(name, size, ratio), size * ratio);
    }
    return icon;
}

QIcon AppIcon()
{
    return PictureIcon(QStringLiteral("app_icon"),
        { QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64),
            QSize(128, 128), QSize(256, 256) });
}

QImage KeyedPictureImage(const QString& name, const QSize& size)
{
    // Straight from the file: its pixels are not premultiplied, nor are these.
    const QString file = PictureFile(name, size, 1.0);
    // A missing file gives a null image. The loop below then runs over no lines, and the null
    // image is returned.
    QImage image = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        qWarning("No rendering %s of the picture %s", qPrintable(file), qPrintable(name));
    // A hard edge instead of a blend with the key colour: no pink fringe around the shape.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // An alpha of 0 to 127 becomes the key colour. An alpha of 128 to 255 keeps its colour
            // at full opacity.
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
    // The requested family comes first. Qt uses a later family only when the earlier ones are not
    // installed.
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
