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
    FStyler = new TCodeStyler(document());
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
