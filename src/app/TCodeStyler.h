#pragma once

#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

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

    explicit TCodeStyler(QTextDocument* document);

    static QTextCharFormat FormatOf(TElement element);
    // The element of a whole word (identifier or "#" directive); Plain when it is none.
    static TElement ClassifyWord(const QString& word);

protected:
    void highlightBlock(const QString& text) override;

private:
    void Apply(int start, int length, TElement element);
};
