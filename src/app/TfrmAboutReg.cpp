#include "TfrmAboutReg.h"

#include "TVqImage.h"
#include "TWindowDrag.h"
#include "VqAppTools.h"
#include "settings/TVqFormSR.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

const QSize kClientSize(359, 345);
const QSize kBackgroundSize(450, 350);
const QSize kHeaderSize(303, 39);
const QPoint kBackgroundPos(0, -2);
const QPoint kHeaderPos(40, 2);
// The version plate in about_header.svg, in the header's coordinates.
const QRect kPlateInHeader(188, 4, 83, 19);
// The title keeps this gap to the plate.
const int kTitleGap = 4;
// Where the designed labels and the close button sit on the card.
const QPoint kTitlePos(84, 15);
const QRect kVersionRect(231, 8, 76, 14);
const QPoint kNoticePos(101, 213);
const QPoint kCloseButtonPos(88, 304);
const QSize kCloseButtonSize(24, 24);

} // namespace

TfrmAboutReg::TfrmAboutReg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAboutReg"));
    setWindowTitle(QStringLiteral("About"));
    // Closing the about window only hides it, and it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    setFixedSize(kClientSize);
    // Shows only through the soft edges of the pictures, so it takes the colour of their rims.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(10, 46, 107));
    setPalette(pal);

    FStore = new TVqFormSR(this);
    FDrag = new TWindowDrag(this);

    FBackground = new TVqImage(this);
    FBackground->setObjectName(QStringLiteral("Image1"));
    FBackground->SetPixmap(
        QPixmap::fromImage(KeyedPictureImage(QStringLiteral("about_background"), kBackgroundSize)));
    FBackground->setGeometry(QRect(kBackgroundPos, kBackgroundSize));
    connect(FBackground, &TVqImage::Click, this, &QDialog::close);

    FHeader = new TVqImage(this);
    FHeader->setObjectName(QStringLiteral("Image3"));
    // Drawn with its own transparency over the card; only the window's shape uses the key.
    FHeader->SetPicture(QStringLiteral("about_header"), kHeaderSize, false);
    FHeader->setGeometry(QRect(kHeaderPos, kHeaderSize));
    FHeader->setCursor(Qt::PointingHandCursor);
    FDrag->Watch(FHeader);

    FTitle = new QLabel(QStringLiteral("VIRA Zaduradav"), this);
    FTitle->setObjectName(QStringLiteral("Label1"));
    FTitle->setFont(PixelFont(QStringLiteral("Times New Roman"), 16, true));
    FTitle->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    FTitle->move(kTitlePos);
    FitTitle();
    FTitle->setCursor(Qt::PointingHandCursor);
    FDrag->Watch(FTitle);

    FVersionLabel = new QLabel(this);
    FVersionLabel->setObjectName(QStringLiteral("lbVer"));
    FVersionLabel->setFont(PixelFont(QStringLiteral("Tahoma"), 11, true));
    FVersionLabel->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255);"));
    FVersionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FVersionLabel->setGeometry(kVersionRect);
    FVersionLabel->setCursor(Qt::PointingHandCursor);
    FDrag->Watch(FVersionLabel);

    auto* notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("lbNotice"));
    notice->setText(QStringLiteral("Menu sources for AVR menu engines\n"
                                   "for character LCDs and OLED displays.\n"
                                   "Free to use in your own firmware.\n"
                                   "Click anywhere to close."));
    notice->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255);"));
    notice->move(kNoticePos);
    notice->adjustSize();
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);

    FCloseButton = new TVqImage(this);
    FCloseButton->setObjectName(QStringLiteral("Image2"));
    FCloseButton->SetPicture(QStringLiteral("about_close"), kCloseButtonSize);
    FCloseButton->move(kCloseButtonPos);
    FCloseButton->setCursor(Qt::PointingHandCursor);
    FCloseButton->SetPressOffset(true);
    connect(FCloseButton, &TVqImage::Click, this, &QDialog::close);

    BuildShape();
}

QRect TfrmAboutReg::VersionPlate()
{
    return kPlateInHeader.translated(kHeaderPos);
}

void TfrmAboutReg::FitTitle()
{
    // Where the designed serif face is missing, the stand-in may be wider: the title gives
    // up a pixel of height at a time until it ends before the version plate.
    const int room = VersionPlate().left() - kTitleGap - FTitle->x();
    QFont font = FTitle->font();
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(FTitle->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    FTitle->setFont(font);
    FTitle->adjustSize();
}

void TfrmAboutReg::BuildShape()
{
    const QImage background
        = KeyedPictureImage(QStringLiteral("about_background"), kBackgroundSize);
    const QImage header = KeyedPictureImage(QStringLiteral("about_header"), kHeaderSize);
    QRegion shape = QRegion(KeyColorMask(background)).translated(kBackgroundPos);
    shape += QRegion(KeyColorMask(header)).translated(kHeaderPos);
    shape += FCloseButton->geometry();
    FShape = shape & QRegion(rect());
    setMask(FShape);
}

void TfrmAboutReg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FVersionLabel->setText(QStringLiteral("ver: ") + GetFileVersionText());
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kRepaintMessage)));
}

void TfrmAboutReg::customEvent(QEvent* event)
{
    if (int(event->type()) != kRepaintMessage) {
        QDialog::customEvent(event);
        return;
    }
    ++FRepaints;
    update();
    FBackground->update();
    FCloseButton->update();
}

void TfrmAboutReg::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the about box like a click does; Enter does nothing here.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        event->ignore();
}
