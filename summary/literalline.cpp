#include "literalline.h"

namespace {

bool needsMark(QStringView line)
{
    return line.contains(u"<!") || line.startsWith(LiteralLine::Mark);
}

} // namespace

QString LiteralLine::escape(const QString &text)
{
    // The reader ends a line at CR LF, CR or LF; the stretches between them are
    // its lines.
    QString out;
    out.reserve(text.size() + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView line = QStringView(text).mid(start, i - start);
        if (needsMark(line))
            out += Mark;
        out += line;
        if (i < text.size()) {
            out += text[i];
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                out += text[++i];
        }
        start = i + 1;
    }
    return out;
}

std::optional<QString> LiteralLine::unescape(const QString &line)
{
    if (!line.startsWith(Mark))
        return std::nullopt;
    return line.mid(1);
}
