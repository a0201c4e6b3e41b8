#pragma once

#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextLayout>

// The C colouring of the read-only code viewers: comments, numbers, four keyword groups,
// character and string literals, symbols, and web addresses. The viewer's font stays; the
// styler sets colour and weight only.
class TCodeStyler : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum class TElement {
        Plain,
        Comment,
        Number,
        Keyword1,
        Keyword2,
        Keyword3,
        Register,
        Literal,
        Symbol,
        Link,
    };

    // The state at the end of a line that ends inside a block comment (else 0).
    static constexpr int kInBlockComment = 1;

    explicit TCodeStyler(QTextDocument* document);

    static QTextCharFormat FormatOf(TElement element);
    // The element of a whole word (identifier or "#" directive); Plain when it is none.
    static TElement ClassifyWord(const QString& word);
    static TElement ClassifyWord(QStringView word);

    // The colouring of one line after a line that ended in previousState: the runs of its
    // elements in order, none overlapping; endState gets the state at its end.
    static QList<QTextLayout::FormatRange> LineFormats(
        const QString& text, int previousState, int* endState);
    // Only the state at the end of the line, without colouring it.
    static int LineEndState(const QString& text, int previousState);

protected:
    void highlightBlock(const QString& text) override;
};
