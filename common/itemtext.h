#pragma once

#include <QString>

// The fixed-width texts of the pick lists and of PARAM's Funcion column.
// Callers cut list items apart by character position, so every position is
// built and read here and nowhere else. Positions are 1-based, as the
// reference lists document them.
class ItemText
{
  public:
    // Widths of the parts of a parameter item: key in 12, then 5 blanks.
    static constexpr int KeyWidth = 12;
    static constexpr int TextStart = 18;
    // Width of the name part of a document-type item.
    static constexpr int DocumentNameWidth = 60;
    static constexpr int BlankWidth = 75;

    // Characters `start` .. `start` + `length` - 1 of `text`; shorter or
    // empty where the text ends first, as stored (never trimmed).
    static QString mid(const QString &text, int start, int length);
    // Blanks removed at both ends; other white space (tab, line feed) stays,
    // as the queries' trim() leaves it, so that code and queries trim alike.
    static QString trim(const QString &text);
    // True when the text holds nothing but blanks (an empty text included).
    static bool isBlank(const QString &text);

    // The item of 75 blanks that lets the user choose nothing.
    static QString blank();
    // Parameter item: the key left-aligned in 12 characters, 5 blanks, then
    // the text part as stored; nothing after the blanks when the first 15
    // characters of the text part are blank.
    static QString parameter(const QString &argumento, const QString &text);
    // Document-type item: the code as two digits, "  -  ", the name
    // left-aligned in 60 characters, the length, a blank, the data-type flag,
    // a blank, the length-type flag (the last three with blanks removed).
    static QString documentType(const QString &argumento, const QString &name,
                                const QString &length, const QString &dataType,
                                const QString &lengthType);

    // The first `length` characters of an item, blanks removed: the key a
    // list item stands for (2 for codes, 4 for countries).
    static QString key(const QString &item, int length);
    // The text of a parameter item: from character 18 on, as shown.
    static QString parameterText(const QString &item);
    // Parts of a document-type item.
    static QString documentCode(const QString &item);       // characters 1-2
    static QString documentName(const QString &item);       // 8-67, blanks removed
    static QString documentLength(const QString &item);     // 68-69
    static QString documentDataType(const QString &item);   // 71
    static QString documentLengthType(const QString &item); // 73
    // What a document-type list shows of an item: its code, "  -  " and the
    // name without its padding. The length and the two flags after the
    // padding are read by the rules, never shown.
    static QString documentTypeShown(const QString &item);

    // Contributor item of a new declaration's list: the first 11 characters
    // of the number with blanks removed, 7 blanks, the name.
    static QString contributor(const QString &docId, const QString &name);
    // The RUC of a contributor item: its first 11 characters, blanks removed.
    static QString contributorRuc(const QString &item);
    // Characters 16-65: for an 11-digit RUC the last 3 of the 7 blanks and
    // the name's first 47 characters.
    static QString contributorName(const QString &item);

    // Zone item of the accountant's registration list: the first 15
    // characters of the entry's text, 100 blanks, the department code.
    static QString zone(const QString &funcion, const QString &argumento);
    // The code of a zone item: its last 2 characters.
    static QString zoneCode(const QString &item);
    // What the zone list shows of an item: the department's name alone,
    // blanks removed; the code behind the padding stays out of sight.
    static QString zoneShown(const QString &item);
};
