#include "Win1250.h"

#include <QTextCodec>

namespace {

QTextCodec* Codec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1250");
    Q_ASSERT(codec);
    return codec;
}

} // namespace

QByteArray EncodeWin1250(const QString& text)
{
    // Table from code unit to byte, built once from the codec; 0 marks "not in the code page".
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

    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0) {
            out.append('\0');
            continue;
        }
        const char byte = table.at(c.unicode());
        out.append(byte != '\0' ? byte : '?');
        // A surrogate pair is one character: it becomes one '?'.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return out;
}

QString DecodeWin1250(const QByteArray& bytes)
{
    return Codec()->toUnicode(bytes);
}

QString RoundTripWin1250(const QString& text)
{
    return DecodeWin1250(EncodeWin1250(text));
}
