#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstring>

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
// The bytes are copied straight into free room at the end of the buffer, which grows by
// doubling, so that the many short pieces of a long menu cost a copy each and no more.
class TOutputBuffer
{
public:
    void Reserve(qsizetype bytes) { Room(bytes); }

    // Text, encoded one table look-up per character.
    TOutputBuffer& operator<<(QStringView text);
    // Literal ASCII text, taken byte for byte.
    TOutputBuffer& operator<<(const char* ascii)
    {
        return Append(ascii, qsizetype(std::strlen(ascii)));
    }
    TOutputBuffer& operator<<(char ascii)
    {
        *Room(1) = ascii;
        ++FSize;
        return *this;
    }
    TOutputBuffer& operator<<(int number);
    TOutputBuffer& operator<<(const TDecimal& number)
    {
        return Append(number.Text(), number.Size());
    }
    TOutputBuffer& Spaces(qsizetype count);
    // Text inside a C string literal, so that the string holds the text as is: '"' and '\'
    // escaped, control characters as three-digit octal escapes, and "??" that would begin a
    // trigraph written "?\?". Text without any of them goes in unchanged.
    TOutputBuffer& CStringText(QStringView text);
    // Text at the end of a // comment. A final '\' or "??/" (the trigraph of '\') would join
    // the next line to the comment, so such a text gets " //" after it.
    TOutputBuffer& CommentText(QStringView text);

    // Ends the current line with CR LF.
    TOutputBuffer& EndLine() { return Append("\r\n", 2); }
    // count lines that hold nothing.
    TOutputBuffer& EmptyLines(int count = 1);
    // One whole line of literal ASCII text.
    TOutputBuffer& Line(const char* ascii) { return (*this << ascii).EndLine(); }

    qsizetype Size() const { return FSize; }
    QByteArray Take();

private:
    TOutputBuffer& Append(const char* bytes, qsizetype count)
    {
        std::memcpy(Room(count), bytes, std::size_t(count));
        FSize += count;
        return *this;
    }
    // Room for count more bytes after the written ones; returns where they go.
    char* Room(qsizetype count)
    {
        if (FBytes.size() - FSize < count)
            Grow(count);
        return FBytes.data() + FSize;
    }
    void Grow(qsizetype count);

    QByteArray FBytes; // written bytes, then free room
    qsizetype FSize = 0; // bytes written
};
