#include "Win1250.h"

#include <QTextCodec>

#include <array>

namespace {

QTextCodec* Codec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1250");
    Q_ASSERT(codec);
    return codec;
}

// Byte for every UTF-16 code unit, built once from the codec; 0 marks "not in the code page".
const QByteArray& EncodeTable()
{
    static const QByteArray table = [] {
        QByteArray t(0x10000, '\0');
        for (int b = 1; b < 256; ++b) {
            const char byte = char(b);
            const QString u = Codec()->toUnicode(&byte, 1);
            if (u.size() == 1 && u.at(0) != QChar::ReplacementCharacter)
                t[u.at(0).unicode()] = byte;
        }
        return t;
    }();
    return table;
}

// Character for every byte, as the codec decodes it.
const std::array<char16_t, 256>& DecodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString u = Codec()->toUnicode(&byte, 1);
            t[std::size_t(b)] = u.size() == 1 ? u.at(0).unicode() : char16_t(0xFFFD);
        }
        return t;
    }();
    return table;
}

} // namespace

void AppendWin1250(QByteArray& out, QStringView text)
{
    const char* const table = EncodeTable().constData();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from < end) {
        const char16_t c = *from++;
        if (c < 0x80) {
            *to++ = char(c);
            continue;
        }
        const char byte = table[c];
        *to++ = byte != '\0' ? byte : '?';
        // A surrogate pair is one character: it becomes one '?'.
        if (QChar::isHighSurrogate(c) && from < end && QChar::isLowSurrogate(*from))
            ++from;
    }
    out.resize(to - out.constData());
}

QByteArray EncodeWin1250(const QString& text)
{
    QByteArray out;
    AppendWin1250(out, text);
    return out;
}

QString DecodeWin1250(const QByteArray& bytes)
{
    const std::array<char16_t, 256>& table = DecodeTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *to++ = table[std::size_t(uchar(byte))];
    return text;
}

QString RoundTripWin1250(const QString& text)
{
    return DecodeWin1250(EncodeWin1250(text));
}
