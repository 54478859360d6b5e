/*
 * Builds and cuts apart the fixed-width pick-list texts by 1-based position, trimming only blanks
 * rather than all white space as QString's trimming does. Each builder pads its parts so that the
 * matching reader finds them at fixed columns. With a two-character code, a document-type item
 * holds its name at 8-67, followed by the length and flags. A zone item puts its code after 100
 * blanks, at the end where zoneCode reads it.
 */
#include "itemtext.h"

QString ItemText::mid(const QString &text, int start, int length)
{
    // A start before 1 or past the end gives the empty text, and a length that runs past the end
    // is cut short there.
    if (start < 1 || length <= 0 || start > text.size())
        return {};
    return text.mid(start - 1, length);
}

QString ItemText::trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

bool ItemText::isBlank(const QString &text)
{
    for (QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

QString ItemText::blank()
{
    return QString(BlankWidth, u' ');
}

QString ItemText::parameter(const QString &argumento, const QString &text)
{
    // A key as long as the width or longer is kept whole, as the family's
    // RellenaDerecha does.
    QString item = argumento.leftJustified(KeyWidth, u' ') + QString(5, u' ');
    if (!isBlank(text.left(15)))
        item += text;
    return item;
}

QString ItemText::documentType(const QString &argumento, const QString &name, const QString &length,
                               const QString &dataType, const QString &lengthType)
{
    // The code is written as a two-digit number ("6" gives "06"); a code
    // that is not a number stays as it is.
    const QString code = trim(argumento);
    bool numeric = false;
    const int value = code.toInt(&numeric);
    // For example " 6" trims to "6" and gives "06", while "-1" reads as a number but fails value
    // >= 0 and stays "-1".
    const QString twoDigits =
        numeric && value >= 0 ? QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')) : code;
    return twoDigits + QStringLiteral("  -  ") + name.leftJustified(DocumentNameWidth, u' ') +
           trim(length) + u' ' + trim(dataType) + u' ' + trim(lengthType);
}

QString ItemText::key(const QString &item, int length)
{
    // A negative length takes nothing, so the result is the empty text.
    return trim(item.left(qMax(0, length)));
}

QString ItemText::parameterText(const QString &item)
{
    return item.mid(TextStart - 1);
}

QString ItemText::documentCode(const QString &item)
{
    return mid(item, 1, 2);
}

QString ItemText::documentName(const QString &item)
{
    return trim(mid(item, 8, DocumentNameWidth));
}

QString ItemText::documentLength(const QString &item)
{
    return mid(item, 68, 2);
}

QString ItemText::documentDataType(const QString &item)
{
    return mid(item, 71, 1);
}

QString ItemText::documentLengthType(const QString &item)
{
    return mid(item, 73, 1);
}

QString ItemText::documentTypeShown(const QString &item)
{
    // The first seven characters are the code and the separator when the code has two characters.
    return item.left(7) + documentName(item);
}

QString ItemText::contributor(const QString &docId, const QString &name)
{
    return trim(docId.left(11)) + QString(7, u' ') + name;
}

QString ItemText::contributorRuc(const QString &item)
{
    return trim(item.left(11));
}

QString ItemText::contributorName(const QString &item)
{
    return mid(item, 16, 50);
}

QString ItemText::zone(const QString &funcion, const QString &argumento)
{
    return funcion.left(15) + QString(100, u' ') + argumento;
}

QString ItemText::zoneCode(const QString &item)
{
    return item.right(2);
}

QString ItemText::zoneShown(const QString &item)
{
    return trim(item.left(15));
}
