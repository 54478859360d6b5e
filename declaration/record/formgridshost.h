#pragma once

#include "expenselosshost.h"

class DeclarationForm;

// The declaration form as the grids of prior-year losses and non-domiciled
// expenses see it: its mode, its contributor controls, its change mark, its
// caption, the focus handling of its complementary sub-tabs and its help
// topic.
class FormGridsHost : public ExpenseLossHost
{
  public:
    explicit FormGridsHost(DeclarationForm &form) : m_form(form) {}

    int iAccion() const override;
    QString cmbRucText() const override;
    QString txtNumRucText() const override;
    bool bHistorico() const override;
    void marcaCambio() override;
    QString caption() const override;
    void sstab4GotFocus() override;
    void setHelpContext(int context) override;

  private:
    DeclarationForm &m_form;
};
