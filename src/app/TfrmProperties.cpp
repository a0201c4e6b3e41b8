/*
 * Builds the properties source viewer as its own top-level window filled by one code viewer inside
 * a 3-pixel margin. SetText and Text pass the whole text to and from that viewer, and ShowViewer
 * shows the window and brings it to the front.
 */
#include "TfrmProperties.h"

#include "TCodeViewer.h"
#include "VqAppTools.h"
#include "settings/TVqFormSR.h"

#include <QVBoxLayout>

TfrmProperties::TfrmProperties(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("vq_properties.c"));
    // Closing this window never ends the program, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    resize(852, 411);

    FStore = new TVqFormSR(this);

    FViewer = new TCodeViewer(this);
    FViewer->setObjectName(QStringLiteral("memoC"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(FViewer);
}

void TfrmProperties::SetText(const QString& text)
{
    FViewer->setPlainText(text);
}

QString TfrmProperties::Text() const
{
    return FViewer->toPlainText();
}

void TfrmProperties::ShowViewer()
{
    show();
    raise();
}
