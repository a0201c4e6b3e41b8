#include "TOutputBuffer.h"

#include "menu/Win1250.h"

#include <algorithm>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

TOutputBuffer& TOutputBuffer::operator<<(QStringView text)
{
    FSize += EncodeWin1250(Room(text.size()), text);
    return *this;
}

void TOutputBuffer::Grow(qsizetype count)
{
    FBytes.resize(std::max(FSize + count, 2 * FBytes.size() + 256));
#ifdef Q_OS_LINUX
    // A long menu's file is tens of MiB written once into fresh memory: in 4 KiB pages every
    // first touch is a page fault, which on virtual machines costs more than the writing. The
    // kernel is asked for large pages where it gives them on request; elsewhere this is a no-op.
    constexpr quintptr largePage = quintptr(2) << 20;
    if (FBytes.size() >= qsizetype(2 * largePage)) {
        const quintptr data = quintptr(FBytes.data());
        const quintptr begin = (data + largePage - 1) & ~(largePage - 1);
        const quintptr end = (data + quintptr(FBytes.size())) & ~(largePage - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#endif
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

TOutputBuffer& TOutputBuffer::CStringText(QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'"' && c != u'\\')
            continue;
        *this << text.sliced(from, i - from) << '\\';
        from = i;
    }
    return *this << text.sliced(from);
}

TOutputBuffer& TOutputBuffer::CommentText(QStringView text)
{
    *this << text;
    if (text.endsWith(u'\\'))
        *this << " //";
    return *this;
}

TOutputBuffer& TOutputBuffer::EmptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        EndLine();
    return *this;
}
