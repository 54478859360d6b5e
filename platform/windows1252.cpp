#include "windows1252.h"

namespace {

// Codes 0x80..0x9F; 0 marks the five codes the page leaves undefined.
constexpr char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

quint8 Windows1252::code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return quint8(u);
    if (u >= 0x80 && u <= 0x9F && High[u - 0x80] == 0)
        return quint8(u); // an undefined code read from a file goes back as it came
    for (int i = 0; i < 32; ++i) {
        if (High[i] != 0 && High[i] == u)
            return quint8(0x80 + i);
    }
    return quint8('?');
}

QByteArray Windows1252::encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is one character, one '?'.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(char(code(text[i])));
    }
    return bytes;
}

QString Windows1252::decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const quint8 u = quint8(b);
        if (u >= 0x80 && u <= 0x9F && High[u - 0x80] != 0)
            text.append(QChar(High[u - 0x80]));
        else
            text.append(QChar(u)); // the undefined codes pass through as C1 controls
    }
    return text;
}
