#pragma once

#include "advancepaymentassistant.h"
#include "annexassistantdialog.h"

#include <array>

class FilteredLineEdit;
class QLineEdit;
class QPushButton;

// The box-128 assistant: the advance payments of the 15 months, their
// totals brought up to date, and the grand total that goes into box 128.
// The rules are AdvancePaymentAssistant's; this window shows them.
class FrmAnexo128 : public AnnexAssistantDialog
{
    Q_OBJECT
    Q_PROPERTY(QString sCasilla481 MEMBER m_sCasilla481)
    Q_PROPERTY(QString sCasilla483 MEMBER m_sCasilla483)

  public:
    explicit FrmAnexo128(Session &s, QWidget *parent = nullptr);

    double dTotal() const override { return m_rules.dTotal(); }
    const AdvancePaymentAssistant &rules() const { return m_rules; }

    // Row 1 to 15; column 0 use of balance, 1 compensation, 2 other
    // credits, 3 amount paid.
    FilteredLineEdit *inputBox(int row, int column) const { return m_input[row - 1][column]; }
    QLineEdit *rowTotalBox(int row) const { return m_total[row - 1]; }
    QLineEdit *updatedBox(int row) const { return m_actual[row - 1]; }
    QLineEdit *grandTotalBox() const { return m_totalImp; }
    QPushButton *cmdGrabar() const { return m_cmdGrabar; }
    QPushButton *cmdCerrar() const { return m_cmdCerrar; }

  protected:
    DbError Form_Load() override;
    void Form_Activate() override;

  private:
    void CmdGrabar_Click();
    void showComputed(int row);

    QString m_sCasilla481;
    QString m_sCasilla483;
    AdvancePaymentAssistant m_rules;
    std::array<std::array<FilteredLineEdit *, AdvancePaymentAssistant::Columns>,
               AdvancePaymentAssistant::Months>
        m_input{};
    std::array<QLineEdit *, AdvancePaymentAssistant::Months> m_total{};
    std::array<QLineEdit *, AdvancePaymentAssistant::Months> m_actual{};
    QLineEdit *m_totalImp;
    QPushButton *m_cmdGrabar;
    QPushButton *m_cmdCerrar;
};
