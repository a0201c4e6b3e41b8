#pragma once

#include <QWidget>

class TCodeViewer;
class TVqFormSR;

// The properties source viewer: a plain resizable window holding the generated properties
// source in a read-only code viewer.
class TfrmProperties : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmProperties(QWidget* parent = nullptr);

    // Replaces the whole text.
    void SetText(const QString& text);
    QString Text() const;
    // Shown without being modal; stays up (brought to the front) when already visible.
    void ShowViewer();

    TCodeViewer* Viewer() const { return FViewer; }
    TVqFormSR* Store() const { return FStore; }

private:
    TVqFormSR* FStore;
    TCodeViewer* FViewer;
};
