#include "TOutputBuffer.h"

#include "menu/Win1250.h"

#include <algorithm>
#include <cstring>

TOutputBuffer& TOutputBuffer::operator<<(QStringView text)
{
    FSize += EncodeWin1250(Room(text.size()), text);
    return *this;
}

void TOutputBuffer::Grow(qsizetype count)
{
    FBytes.resize(std::max(FSize + count, 2 * FBytes.size() + 256));
}

QByteArray TOutputBuffer::Take()
{
    FBytes.truncate(FSize);
    FSize = 0;
    return std::move(FBytes);
}

TDecimal::TDecimal(int number)
{
    char* const end = FDigits + sizeof FDigits;
    char* at = end;
    unsigned value = number < 0 ? 0u - unsigned(number) : unsigned(number);
    do {
        *--at = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (number < 0)
        *--at = '-';
    FText = at;
    FSize = end - at;
}

TOutputBuffer& TOutputBuffer::operator<<(int number)
{
    return *this << TDecimal(number);
}

TOutputBuffer& TOutputBuffer::Spaces(qsizetype count)
{
    static const char blanks[] = "                                ";
    for (; count > 0; count -= qsizetype(sizeof blanks) - 1)
        Append(blanks, std::min(count, qsizetype(sizeof blanks) - 1));
    return *this;
}

namespace {

bool IsControlByte(uchar b)
{
    return b < 0x20 || b == 0x7F;
}

// Whether "??" followed by this byte is a trigraph, which a C99 compiler reads as one other
// character ("??/" is a backslash).
bool EndsTrigraph(char b)
{
    return std::strchr("=(/)'<!>-", b) != nullptr && b != '\0';
}

bool StartsTrigraph(const char* bytes, qsizetype size, qsizetype at)
{
    return bytes[at] == '?' && at + 2 < size && bytes[at + 1] == '?' && EndsTrigraph(bytes[at + 2]);
}

bool NeedsEscape(const char* bytes, qsizetype size, qsizetype at)
{
    const char b = bytes[at];
    return b == '"' || b == '\\' || IsControlByte(uchar(b)) || StartsTrigraph(bytes, size, at);
}

} // namespace

TOutputBuffer& TOutputBuffer::CStringText(QStringView text)
{
    // The text is escaped as the bytes it encodes to: a character that the code page lacks
    // becomes "?" and may then begin a trigraph.
    const qsizetype start = FSize;
    *this << text;
    const qsizetype size = FSize - start;
    qsizetype first = 0;
    while (first < size && !NeedsEscape(FBytes.constData() + start, size, first))
        ++first;
    if (first == size)
        return *this;

    const QByteArray rest(FBytes.constData() + start + first, size - first);
    FSize = start + first;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const char b = rest.at(i);
        if (b == '"' || b == '\\') {
            *this << '\\' << b;
        } else if (IsControlByte(uchar(b))) {
            // Three octal digits always, so that a digit after it stays a digit of the text.
            const char octal[] = { '\\', char('0' + (uchar(b) >> 6)), char('0' + ((b >> 3) & 7)),
                char('0' + (b & 7)), '\0' };
            *this << octal;
        } else if (StartsTrigraph(rest.constData(), rest.size(), i)) {
            // "?\?" keeps both question marks and breaks the trigraph.
            *this << "?\\";
        } else {
            *this << b;
        }
    }
    return *this;
}

TOutputBuffer& TOutputBuffer::CommentText(QStringView text)
{
    const qsizetype start = FSize;
    *this << text;
    const char* const bytes = FBytes.constData() + start;
    const qsizetype size = FSize - start;
    // A final "\" or "??/" (the trigraph of "\") would join the next line to the comment.
    const bool joinsNextLine = (size >= 1 && bytes[size - 1] == '\\')
        || (size >= 3 && bytes[size - 3] == '?' && bytes[size - 2] == '?'
            && bytes[size - 1] == '/');
    if (joinsNextLine)
        *this << " //";
    return *this;
}

TOutputBuffer& TOutputBuffer::EmptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        EndLine();
    return *this;
}
