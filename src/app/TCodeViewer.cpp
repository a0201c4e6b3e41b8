#include "TCodeViewer.h"

#include "TCodeStyler.h"
#include "VqAppTools.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocumentFragment>

TCodeViewer::TCodeViewer(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Read-only, yet the caret shows and the keyboard can select and copy.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFrameShape(QFrame::NoFrame);
    setFont(PixelFont(QStringLiteral("Courier New"), 13));
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(255, 255, 255));
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    setPalette(pal);
    connect(document(), &QTextDocument::contentsChange, this,
        [this](int from, int, int) { TextChanged(from); });
}

namespace {

// What a line's user state says: not yet read (-1), the state at its end while it is not
// coloured (0 or 1), or that state plus kColoured once it is.
constexpr int kColoured = 2;

int EndState(const QTextBlock& block)
{
    return block.userState() < 0 ? -1 : block.userState() % kColoured;
}

} // namespace

void TCodeViewer::TextChanged(int from)
{
    // The changed line and every line after it are read again when they come into view (a
    // comment opened or closed changes the lines below).
    for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next())
        b.setUserState(-1);
}

void TCodeViewer::ColourShownLines()
{
    const QTextBlock first = firstVisibleBlock();
    if (!first.isValid())
        return;
    // The state before the first line shown: the lines above it are read, not coloured.
    QTextBlock known = first.previous();
    while (known.isValid() && known.userState() < 0)
        known = known.previous();
    int state = known.isValid() ? EndState(known) : 0;
    for (QTextBlock b = known.isValid() ? known.next() : document()->firstBlock(); b != first;
         b = b.next()) {
        state = TCodeStyler::LineEndState(b.text(), state);
        b.setUserState(state);
    }

    const qreal bottom = viewport()->height();
    const QPointF offset = contentOffset();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (blockBoundingGeometry(b).translated(offset).top() > bottom)
            break;
        if (b.userState() >= kColoured) {
            state = EndState(b);
            continue;
        }
        const QList<QTextLayout::FormatRange> formats
            = TCodeStyler::LineFormats(b.text(), state, &state);
        b.setUserState(state + kColoured);
        if (formats.isEmpty() && b.layout()->formats().isEmpty())
            continue;
        b.layout()->setFormats(formats);
        // The line is laid out again at once with its new weights; the update it asks for
        // finds every line shown coloured.
        document()->markContentsDirty(b.position(), b.length());
    }
}

void TCodeViewer::paintEvent(QPaintEvent* event)
{
    ColourShownLines();
    QPlainTextEdit::paintEvent(event);
}

QStringList TCodeViewer::Lines() const
{
    QStringList lines;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines;
}

QMimeData* TCodeViewer::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

void TCodeViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit DoubleClick();
}
