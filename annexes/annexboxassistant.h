#pragma once

#include "advancepayments.h"
#include "annexconcepts.h"
#include "dberror.h"

#include <QList>
#include <QStringList>

struct Session;

// The rules of the box-103 and box-105 assistants: one amount box per
// concept and year (TxtMonto: the year 2000 first, then 2001), the two
// column totals, and the year 2001's total as the result for the box. The
// box-103 list stands on two pages of 13 concepts that a scroll bar
// switches; Enter walks the 2000 column over both pages, then the 2001
// column.
class AnnexBoxAssistant
{
  public:
    AnnexBoxAssistant(Session &s, AnnexKind kind);

    // What the launcher hands over.
    QString sRuc;
    int iAccion = 0; // 0: the declaration may not have been saved yet
    bool bHistorico = false;
    QString sCorrel;

    AnnexKind kind() const { return m_kind; }
    int concepts() const { return m_boxes.count; }
    int boxCount() const { return 2 * m_boxes.count; }
    StoredDeclaration declaration() const;

    // Fills the boxes from the stored rows. False when a read failed (the
    // error in *error): accepting is then refused, so that a list read only
    // in part never replaces the stored one.
    bool load(DbError *error = nullptr);
    bool loaded() const { return m_loaded; }

    const QString &amount(int index) const { return m_amount.at(index); }
    // A box's new text; a changed text recomputes both totals.
    void setAmount(int index, const QString &text);
    const QString &total2000() const { return m_total0; }
    const QString &total2001() const { return m_total; }

    // Rewrites the two years' box rows in one transaction. False when a
    // statement failed (the error in *error): nothing is written and dTotal
    // stays 0. A sent copy is never written.
    bool accept(DbError *error = nullptr);
    double dTotal() const { return m_dTotal; }

    // Pages of the box-103 list: 1 holds concepts 1 to 13, 2 the rest.
    static constexpr int ConceptsPerPage = 13;
    int pageOf(int index) const;
    // The page's first box, which takes the focus when the page is shown.
    static int firstBoxOfPage(int page) { return page == 1 ? 0 : ConceptsPerPage; }
    // What Enter does in a box: move on to the next control (a Tab), or
    // show a page and then put the focus on a box.
    struct EnterMove
    {
        bool tab = true;
        int page = 0;
        int focus = -1;
    };
    EnterMove enterMove(int index) const;
    // The boxes in tab order: for the box-103 list page 1's 2000 column,
    // page 1's 2001 column, then the same on page 2; the buttons follow.
    QList<int> tabOrder() const;

  private:
    void computeTotals();

    Session &m_s;
    AnnexKind m_kind;
    AnnexBoxes m_boxes;
    bool m_loaded = false;
    QStringList m_amount;
    QString m_total0;
    QString m_total;
    double m_dTotal = 0;
};
