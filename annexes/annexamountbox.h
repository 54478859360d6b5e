#pragma once

#include <QString>

class ClaseUtil;

// The amount boxes of the annex assistants (boxes 103, 105 and 128). While
// a box has the focus it shows the plain digits of its amount and takes at
// most ten characters; when it loses the focus it shows the amount grouped
// by thousands, which ten digits fill in thirteen characters. Keys go
// through the utility object's number filter, so only digits ever reach a
// box.
class AnnexAmountBox
{
  public:
    static inline const QString EditingPattern = QStringLiteral("#########0");
    static inline const QString DisplayPattern = QStringLiteral("#,###,###,##0");
    static constexpr int EditingLength = 10;
    static constexpr int DisplayLength = 13;

    // The text on receiving the focus: a number as plain digits; an empty
    // or blank text, or one that is no number, as it stands.
    static QString editingText(const QString &text);
    // The text on losing the focus: a number grouped by thousands.
    static QString displayText(const QString &text);
    // What a box counts for in a sum: its text through the plain-digit
    // pattern, then its leading number; an empty or blank box counts 0.
    static qint64 value(const QString &text);
    // A whole amount as the totals show it.
    static QString display(qint64 value);

    // The key code a typed key becomes (0: nothing reaches the box). Enter
    // has already made its move when it gets here, and is dropped as well.
    static int filterKey(const ClaseUtil &util, int keyAscii);
};
