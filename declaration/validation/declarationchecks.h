#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>

class BoxModel;
class MessageSink;

// The text of a box of the declaration form, by box number.
using BoxTextReader = std::function<QString(int box)>;

// One use of ValidaExcluyentes: when `a` is filled, exactly one of `b` and
// `c` must be.
struct ExclusiveTriple
{
    int a;
    int b;
    int c;
};

// The small checks shared by the full validation, the completeness check,
// the identification gate, the entry handlers and the save. A box counts as
// filled when its text is not the empty string: no trimming, and "0" is
// filled.
class DeclarationChecks
{
  public:
    // The equity boxes and their adjusted twins, in the order the
    // validations run them: a filled box on one side needs exactly one of
    // the positive and negative boxes of the same pair on the other side.
    static const std::array<ExclusiveTriple, 8> kEquityTriples;

    // The checks write the current finding into `gsMensaje` (message mode
    // only) and raise `giHayError` on every failure; they never clear it.
    DeclarationChecks(BoxTextReader boxes, QString &gsMensaje, int &giHayError);
    // The boxes of the declaration form, with the session's gsMensaje and
    // giHayError.
    explicit DeclarationChecks(BoxModel &m);

    // A historical box and its adjusted twin are both filled or both empty.
    bool ValidaPar(int a, int b, bool bMensaje);
    // Box a empty, or exactly one of b and c filled.
    bool ValidaExcluyentes(int a, int b, bool bMensaje, int c);

    // Enter in a balance box whose historical and adjusted amounts differ
    // asks whether the item really is adjusted for inflation. False when the
    // user answers No; then `emptyAndFocus` is run for the historical box n,
    // whichever of the two boxes the Enter came from.
    bool ConfirmaAjuste(int n, MessageSink &messages, const QString &title,
                        const std::function<void(int box)> &emptyAndFocus) const;
    // The same on the declaration form: its caption as title; No empties
    // box n and gives it the focus.
    static bool ConfirmaAjuste(BoxModel &m, int n);

    // The agrarian filing date (mask "dd/mm/yyyy", prompt "_") is complete
    // and lies in 2001. The day itself is not tested: 31/02/2001 passes.
    static bool ValidaPeriodo(const QString &maskText);
    // A masked date is complete and lies between 01/01/1850 and `today`,
    // both included; the day is not tested either.
    static bool ValidaPer(const QString &maskText, const QDate &today);

    // A masked date box with nothing typed.
    static inline const QString NoDate = QStringLiteral("__/__/____");
    // The text is a real calendar date read as day/month/year: 31/02/2001
    // is not.
    static bool isCalendarDate(const QString &maskText);
    // The agrarian filing date as the save, the identification gate and the
    // validations accept it: ValidaPeriodo and a real calendar date.
    static bool agrarianDateAccepted(const QString &maskText);
    // A partner's date likewise: ValidaPer and a real calendar date.
    static bool partnerDateAccepted(const QString &maskText, const QDate &today);
    // The "yyyymmdd" key of a masked date (characters 7-10, 4-5, 1-2), so
    // that dates compare as texts; an untouched box gives "________",
    // which sorts after every date.
    static QString dateKey(const QString &maskText);

    static QString parFinding(int a, int b);
    static QString bothFilledFinding(int b, int c);
    static QString neitherFilledFinding(int a, int b, int c);
    static QString adjustmentQuestion();

  private:
    bool filled(int box) const;
    bool fail(const QString &finding, bool bMensaje);

    BoxTextReader m_boxes;
    QString &m_gsMensaje;
    int &m_giHayError;
};
