#pragma once

#include <QPlainTextEdit>

// The read-only C code viewer of memoC, memoH and the properties viewer: Courier New 13,
// no wrapping, the caret visible, selection white on navy, copies as plain text, coloured
// as the shared C styler colours (TCodeStyler). Only the lines that are shown are coloured,
// each the first time it comes into view: a generated file of a long menu has tens of
// thousands of lines, and colouring them all would keep the user waiting for "Create files".
class TCodeViewer : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TCodeViewer(QWidget* parent = nullptr);

    // The lines of the text, as the project writer reads them.
    QStringList Lines() const;

signals:
    void DoubleClick();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TextChanged(int from);
    void ColourShownLines();
};
