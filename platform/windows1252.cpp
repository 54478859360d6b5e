#include "windows1252.h"

namespace {

// Characters of the bytes 0x80..0x9F; 0 where the code page has none.
constexpr char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

bool Windows1252::encode(QChar c, char *byte)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        *byte = char(u);
        return true;
    }
    // The control characters that stand for the five bytes without one.
    if (u >= 0x80 && u <= 0x9F && High[u - 0x80] == 0) {
        *byte = char(u);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (High[i] != 0 && High[i] == u) {
            *byte = char(0x80 + i);
            return true;
        }
    }
    return false;
}

QByteArray Windows1252::fromUnicode(const QString &text, bool *ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (QChar c : text) {
        char b = '?';
        if (!encode(c, &b))
            all = false;
        bytes.append(b);
    }
    if (ok)
        *ok = all;
    return bytes;
}

QString Windows1252::toUnicode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && High[u - 0x80] != 0)
            text.append(QChar(High[u - 0x80]));
        else
            text.append(QChar(u));
    }
    return text;
}
