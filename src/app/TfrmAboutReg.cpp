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

    VqFormSR1 = new TVqFormSR(this);
    FDrag = new TWindowDrag(this);

    Image1 = new TVqImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetPixmap(
        QPixmap::fromImage(KeyedSvgImage(QStringLiteral("about_background"), kBackgroundSize)));
    Image1->setGeometry(QRect(kBackgroundPos, kBackgroundSize));
    connect(Image1, &TVqImage::Click, this, &QDialog::close);

    Image3 = new TVqImage(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // Drawn with its own transparency over the card; only the window's shape uses the key.
    Image3->SetPicture(QStringLiteral("about_header"), kHeaderSize, false);
    Image3->setGeometry(QRect(kHeaderPos, kHeaderSize));
    Image3->setCursor(Qt::PointingHandCursor);
    FDrag->Watch(Image3);

    Label1 = new QLabel(QStringLiteral("VIRA Zaduradav"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(PixelFont(QStringLiteral("Times New Roman"), 16, true));
    Label1->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0);"));
    Label1->move(84, 15);
    FitTitle();
    Label1->setCursor(Qt::PointingHandCursor);
    FDrag->Watch(Label1);

    lbVer = new QLabel(this);
    lbVer->setObjectName(QStringLiteral("lbVer"));
    lbVer->setFont(PixelFont(QStringLiteral("Tahoma"), 11, true));
    lbVer->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255);"));
    lbVer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbVer->setGeometry(231, 8, 76, 14);
    lbVer->setCursor(Qt::PointingHandCursor);
    FDrag->Watch(lbVer);

    auto* notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("lbNotice"));
    notice->setText(QStringLiteral("Menu sources for AVR menu engines\n"
                                   "for character LCDs and OLED displays.\n"
                                   "Free to use in your own firmware.\n"
                                   "Click anywhere to close."));
    notice->setStyleSheet(QStringLiteral("color: rgb(0, 128, 255);"));
    notice->move(101, 213);
    notice->adjustSize();
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);

    Image2 = new TVqImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->SetPicture(QStringLiteral("about_close"), QSize(24, 24));
    Image2->move(88, 304);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->SetPressOffset(true);
    connect(Image2, &TVqImage::Click, this, &QDialog::close);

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
    const int room = VersionPlate().left() - kTitleGap - Label1->x();
    QFont font = Label1->font();
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(Label1->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    Label1->setFont(font);
    Label1->adjustSize();
}

void TfrmAboutReg::BuildShape()
{
    const QImage background = KeyedSvgImage(QStringLiteral("about_background"), kBackgroundSize);
    const QImage header = KeyedSvgImage(QStringLiteral("about_header"), kHeaderSize);
    QRegion shape = QRegion(KeyColorMask(background)).translated(kBackgroundPos);
    shape += QRegion(KeyColorMask(header)).translated(kHeaderPos);
    shape += Image2->geometry();
    FShape = shape & QRegion(rect());
    setMask(FShape);
}

void TfrmAboutReg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lbVer->setText(QStringLiteral("ver: ") + GetFileVersionText());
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
    Image1->update();
    Image2->update();
}

void TfrmAboutReg::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the about box like a click does; Enter does nothing here.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        event->ignore();
}
