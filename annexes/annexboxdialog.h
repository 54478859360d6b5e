#pragma once

#include "annexassistantdialog.h"
#include "annexboxassistant.h"

#include <QList>

class FilteredLineEdit;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The window of the box-103 and box-105 assistants: a row per concept with
// its caption and legal basis, the 2000 and 2001 amount boxes, the two
// column totals and the buttons. The box-103 list stands on two pages that
// a scroll bar at their right switches. The rules are AnnexBoxAssistant's.
class AnnexBoxDialog : public AnnexAssistantDialog
{
    Q_OBJECT

  public:
    double dTotal() const override { return m_rules.dTotal(); }
    const AnnexBoxAssistant &rules() const { return m_rules; }

    // TxtMonto(index): the year 2000 first, then 2001.
    FilteredLineEdit *amountBox(int index) const { return m_boxes.at(index); }
    QLineEdit *total2000Box() const { return m_total0; }
    QLineEdit *total2001Box() const { return m_total; }
    QPushButton *cmdGrabar() const { return m_cmdGrabar; }
    QPushButton *cmdCancelar() const { return m_cmdCancelar; }
    // The page switch of the box-103 list; null for a list of one page.
    QScrollBar *scrollBar() const { return m_scroll; }
    QWidget *page(int number) const { return m_pages.at(number - 1); }
    int pageCount() const { return int(m_pages.size()); }

  protected:
    AnnexBoxDialog(Session &s, AnnexKind kind, const QString &name, int widthTwips, int heightTwips,
                   QWidget *parent);

    DbError Form_Load() override;
    void Form_Activate() override;

  private:
    void CmdGrabar_Click();
    void enterIn(int index);
    // Shows one page, hides the other and puts the focus on its first box.
    void showPage(int page);
    void showTotals();

    AnnexBoxAssistant m_rules;
    QList<QWidget *> m_pages;
    QList<FilteredLineEdit *> m_boxes;
    QLineEdit *m_total0 = nullptr;
    QLineEdit *m_total = nullptr;
    QPushButton *m_cmdGrabar = nullptr;
    QPushButton *m_cmdCancelar = nullptr;
    QScrollBar *m_scroll = nullptr;
};
