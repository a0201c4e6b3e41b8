#pragma once

#include <QBitmap>
#include <QFileDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QTreeWidgetItem;
class QWidget;

// Window-side helpers shared by the program's windows. The text helpers live in the core
// (menu/VqTools.h); these need widgets.

// Sets a check box's state without running its click handler, so that loading a setting
// into the box never writes it back.
void SetCheckedSilently(QCheckBox* box, bool checked);

// The program's name as the window title and the captions of its questions show it.
inline const QString kProgramCaption = QStringLiteral("Vi ZADA DUV");

// The caption of the window's error messages.
inline const QString kErrorCaption = QStringLiteral(" ERROR !");

// A modal message box of the application; returns the button pressed.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text,
    const QString& caption, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// A file dialog run modally; the chosen path with native separators, or empty when the user
// cancels. The dialog is an object named name, so that it can be found while it is up.
// Replacing an existing file is what the user asked for: no question.
QString RunFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
    const QString& filter, const QString& suffix, const QString& folder, const QString& fileName);

// The program's version as four numbers joined by dots, for example 3.0.0.0.
QString GetFileVersionText();

// Bold or normal display of a tree item; does nothing for no item.
void SetNodeBold(QTreeWidgetItem* item, bool bold);

// Our pictures are drawn as SVG and rendered into PNG by the build, at each size the window
// shows them and for device pixel ratios 1, 1.5 and 2 (the picture table in App.cmake). The
// ratio whose rendering serves a screen of the given ratio: the next one up, at most 2.
qreal PictureRatio(qreal devicePixelRatio);

// One of our pictures at size logical pixels, crisp at the given device pixel ratio: the
// rendering for PictureRatio(devicePixelRatio), with that as the pixmap's ratio. Null (and
// a warning) for a size the picture table does not hold.
QPixmap PicturePixmap(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0);

// An icon of one of our pictures holding its renderings at each of sizes for every ratio, so
// that the icon never scales a picture at those sizes.
QIcon PictureIcon(const QString& name, std::initializer_list<QSize> sizes);
// The program's icon, at the sizes window frames and task bars ask for.
QIcon AppIcon();

// The picture drawn over the see-through key colour (RGB 255, 0, 255): every pixel the
// picture leaves (mostly) transparent becomes the key, every other pixel is made opaque.
// A window shaped by such a picture takes its mask from the key (KeyColorMask).
QImage KeyedPictureImage(const QString& name, const QSize& size);
QBitmap KeyColorMask(const QImage& keyed);

// The see-through colour of the borderless windows.
inline constexpr QRgb kKeyColor = 0xFFFF00FF;

// A font of the given family, size in pixels (not points, so it never scales with the system
// text size). Families missing on the system fall back to look-alikes.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
