#pragma once

#include <QByteArray>
#include <QStringView>

// An int as decimal ASCII digits, without an allocation.
class TDecimal
{
public:
    explicit TDecimal(int number);
    const char* Text() const { return FText; }
    qsizetype Size() const { return FSize; }

private:
    char FDigits[12];
    const char* FText;
    qsizetype FSize;
};

// The bytes of one generated file as they are written: Windows-1250, every line ended by
// CR LF. Text goes in once, in output order; nothing written is searched or changed again.
class TOutputBuffer
{
public:
    void Reserve(qsizetype bytes) { FBytes.reserve(bytes); }

    // Text, encoded one table look-up per character.
    TOutputBuffer& operator<<(QStringView text);
    // Literal ASCII text, taken byte for byte.
    TOutputBuffer& operator<<(const char* ascii);
    TOutputBuffer& operator<<(char ascii);
    TOutputBuffer& operator<<(int number);
    TOutputBuffer& operator<<(const TDecimal& number);
    TOutputBuffer& Spaces(qsizetype count);
    // Text inside a C string literal: '"' and '\' escaped, so the string holds the text as is.
    TOutputBuffer& CStringText(QStringView text);
    // Text at the end of a // comment. A final '\' would join the next line to the comment,
    // so such a text gets " //" after it.
    TOutputBuffer& CommentText(QStringView text);

    // Ends the current line with CR LF.
    TOutputBuffer& EndLine();
    // count lines that hold nothing.
    TOutputBuffer& EmptyLines(int count = 1);
    // One whole line of literal ASCII text.
    TOutputBuffer& Line(const char* ascii) { return (*this << ascii).EndLine(); }

    qsizetype Size() const { return FBytes.size(); }
    QByteArray Take() { return std::move(FBytes); }

private:
    QByteArray FBytes;
};
