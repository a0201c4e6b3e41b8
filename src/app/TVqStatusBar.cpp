/*
 * Panels show plain text, cut at a word boundary when eliding is on, or rich text whose <blink>
 * parts a timer hides and shows. Their face and frame follow the button, dark, hover and pressed
 * flags through UpdateLook. Each change of text, tooltip, elision or darkness runs ShowText again,
 * and a plain eliding panel also redoes it on resize. The bar lays the panels in a row and turns
 * each panel's click into PanelClick with its index.
 */
#include "TVqStatusBar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

const char* const kBlinkOpen = "<blink>";
const char* const kBlinkClose = "</blink>";

// The text cut after its last whole word that fits with an ellipsis, so that no word is shown
// in part; a first word too long for the room is cut where the room ends.
QString ElidedAtWord(const QFontMetrics& metrics, const QString& text, int room)
{
    const QString cut = metrics.elidedText(text, Qt::ElideRight, room);
    if (cut == text)
        return text;
    // The characters of text that the cut keeps (without its ellipsis).
    qsizetype keep = cut.size() - 1;
    // Nothing is kept, or the cut already ends before a space and has no partial word to drop.
    if (keep <= 0 || keep >= text.size() || text.at(keep).isSpace())
        return cut;
    const qsizetype space = text.lastIndexOf(u' ', keep - 1);
    // There is no space before the cut, or only a leading one: the first word is too long, so it
    // stays cut mid-word.
    if (space <= 0)
        return cut;
    QString shown = text.left(space);
    // Punctuation left at the end of the cut reads as part of the sentence: drop it.
    while (!shown.isEmpty()
        && (shown.back().isSpace() || QStringLiteral(",;:(").contains(shown.back())))
        shown.chop(1);
    return shown + QChar(0x2026);
}

} // namespace

TVqStatusPanel::TVqStatusPanel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    FBlinkTimer.setInterval(600);
    connect(&FBlinkTimer, &QTimer::timeout, this, [this] {
        FBlinkOn = !FBlinkOn;
        ShowText();
    });
    UpdateLook();
}

void TVqStatusPanel::SetPanelText(const QString& text, bool richText)
{
    FText = text;
    FRichText = richText;
    // A new text starts visible, so a blinking part shows at once whatever phase the timer was in.
    FBlinkOn = true;
    // <blink> is not part of what a label renders: the panel blinks that part itself.
    if (richText && text.contains(QLatin1String(kBlinkOpen), Qt::CaseInsensitive))
        FBlinkTimer.start();
    else
        FBlinkTimer.stop();
    ShowText();
}

void TVqStatusPanel::ShowText()
{
    if (!FRichText) {
        setTextFormat(Qt::PlainText);
        if (!FElide) {
            setText(FText);
            setToolTip(FFullText);
            return;
        }
        // Restores the plain-text minimum, which a rich text may have raised to its own width.
        setMinimumWidth(FElideMinimum);
        // indent() is -1 when unset, so it is clamped. It is taken from both sides because the
        // text is centred.
        const int room = std::max(0, contentsRect().width() - 2 * std::max(0, indent()));
        const QString shown = ElidedAtWord(fontMetrics(), FText, room);
        setText(shown);
        setToolTip(FFullText.isEmpty() ? FText : FFullText);
        return;
    }
    setTextFormat(Qt::RichText);
    QString html = FText;
    const QString hidden
        = QStringLiteral("<span style=\"color:%1\">").arg(palette().color(QPalette::Window).name());
    static const QRegularExpression open(
        QLatin1String(kBlinkOpen), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression close(
        QLatin1String(kBlinkClose), QRegularExpression::CaseInsensitiveOption);
    html.replace(open, FBlinkOn ? QString() : hidden);
    html.replace(close, FBlinkOn ? QString() : QStringLiteral("</span>"));
    setText(html);
    if (FElide) {
        setToolTip(QString());
        // A rich text is never cut, so the panel asks for at least its full width.
        setMinimumWidth(std::max(FElideMinimum, sizeHint().width()));
    }
}

void TVqStatusPanel::SetFullText(const QString& text)
{
    FFullText = text;
    ShowText();
}

void TVqStatusPanel::SetElide(bool on)
{
    FElide = on;
    // Takes whatever minimum width was set before this call as the plain-text minimum, so set that
    // first.
    FElideMinimum = minimumWidth();
    setSizePolicy(
        on ? QSizePolicy::Ignored : QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    ShowText();
}

void TVqStatusPanel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (FElide && !FRichText)
        ShowText();
}

void TVqStatusPanel::SetButton(bool on)
{
    FButton = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    UpdateLook();
}

void TVqStatusPanel::SetDark(bool on)
{
    FDark = on;
    UpdateLook();
    ShowText();
}

void TVqStatusPanel::UpdateLook()
{
    QColor face = FDark ? QColor(40, 48, 64) : QColor(232, 238, 248);
    // Hover and then press override the base face, so a pressed panel shows the pressed face even
    // under the mouse.
    if (FButton && FHot)
        face = FDark ? QColor(60, 72, 96) : QColor(208, 226, 252);
    if (FButton && FDown)
        face = FDark ? QColor(24, 30, 40) : QColor(176, 204, 246);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::WindowText, FDark ? QColor(230, 236, 255) : QColor(16, 32, 64));
    setPalette(pal);
    setFrameStyle(QFrame::Panel | (FButton && FDown ? QFrame::Sunken : QFrame::Raised));
    setLineWidth(1);
}

void TVqStatusPanel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        FDown = true;
        UpdateLook();
    }
}

void TVqStatusPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasDown = FDown;
    FDown = false;
    UpdateLook();
    // A click needs the press to have been taken on this panel and the release to land inside it.
    if (wasDown && rect().contains(event->position().toPoint()))
        emit Click();
}

void TVqStatusPanel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    FHot = true;
    UpdateLook();
}

void TVqStatusPanel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    FHot = false;
    FDown = false;
    UpdateLook();
}

TVqStatusBar::TVqStatusBar(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
}

TVqStatusPanel* TVqStatusBar::AddPanel(const QString& text, int width)
{
    auto* panel = new TVqStatusPanel(this);
    panel->setObjectName(QStringLiteral("%1Panel%2").arg(objectName()).arg(FPanels.size()));
    panel->SetPanelText(text, false);
    if (width > 0)
        panel->setFixedWidth(width);
    static_cast<QHBoxLayout*>(layout())->addWidget(panel, width > 0 ? 0 : 1);
    // The captured index is the panel's position in FPanels, which PanelClick reports. Panels are
    // only appended, so the index stays valid.
    const int index = int(FPanels.size());
    FPanels.append(panel);
    connect(panel, &TVqStatusPanel::Click, this, [this, index] { emit PanelClick(index); });
    return panel;
}

void TVqStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(214, 226, 244));
    g.setColorAt(1, QColor(180, 198, 228));
    painter.fillRect(rect(), g);
}
