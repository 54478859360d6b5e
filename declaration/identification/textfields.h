#pragma once

#include <QList>
#include <QPair>
#include <QString>

class ClaseUtil;

// The form's single text boxes for identification and complementary data
// (telephone, legal basis, order numbers, fixed assets, registry data,
// names of the accountant, the legal representative and the partners):
// each saved as one or two boxes, with its own key filter.
struct TextField
{
    enum class Filter
    {
        None,       // no key handling at all
        Number,     // the utility object's number filter
        Digit,      // digits and backspace
        LegalBasis, // upper-cased; letters, digits, backspace and "-"
        Registry,   // normalised; letters, digits, backspace and "-"
        Name,       // normalised; letters, digits, backspace and the space
    };

    QString control;
    int box;       // box the text is saved as; 0 none (NORDEN of a sent copy)
    int box2;      // a partner name's characters 16-30; 0 none
    int maxLength; // most characters typed; 0 no limit
    bool startsGrey;
    bool enterMovesOn;
    Filter filter;
    bool marksChanges; // any key, kept or dropped, marks the declaration changed
    // A right button press empties the clipboard, so the box's own menu has
    // nothing to paste.
    bool rightButtonEmptiesClipboard;
};

class TextFields
{
  public:
    static const QList<TextField> &all();
    // The field of a control; null for a control that is not one of them.
    static const TextField *find(const QString &control);

    // A key pressed in a field (character code: 8 Backspace, 13 Enter;
    // accented letters by their Latin-1 code): the code to type, 0 when the
    // key is dropped. Enter itself is always dropped by the filters.
    static int filterKey(TextField::Filter filter, int keyAscii, const ClaseUtil &util);

    // A partner's names as their two boxes: characters 1-15 and 16-30.
    static QPair<QString, QString> partnerNameBoxes(const QString &names);
};
