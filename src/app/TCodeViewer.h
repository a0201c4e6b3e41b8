#pragma once

#include <QPlainTextEdit>

class TCodeStyler;

// The read-only C code viewer of memoC, memoH and the properties viewer: Courier New 13,
// no wrapping, the caret visible, selection white on navy, copies as plain text, coloured
// by the shared C styler.
class TCodeViewer : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TCodeViewer(QWidget* parent = nullptr);

    TCodeStyler* Styler() const { return FStyler; }
    // The lines of the text, as the project writer reads them.
    QStringList Lines() const;

signals:
    void DoubleClick();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TCodeStyler* FStyler;
};
