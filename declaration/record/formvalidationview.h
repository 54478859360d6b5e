#pragma once

#include "validationform.h"

#include <functional>

class DeclarationForm;

// The declaration form as the validations see it: its controls read and
// focused by their form names through the form's rules, without a screen.
// The findings dialog and the loss grid's refresh are the window's, given
// as functions (empty: nothing happens).
class FormValidationView : public ValidationForm
{
  public:
    explicit FormValidationView(DeclarationForm &form) : m_form(form) {}

    void setShowFindings(std::function<void()> show) { m_showFindings = std::move(show); }
    void setRefreshLossGrid(std::function<void()> refresh)
    {
        m_refreshLossGrid = std::move(refresh);
    }

    QString text(ControlRef control) const override;
    bool isEnabled(ControlRef control) const override;
    void setFocus(ControlRef control) override;
    QString sNuevaDecl() const override;
    int HScrollSocios() const override;
    void setHScrollSocios(int value) override;
    void showFrame(int frame) override;
    void refreshLossGrid() override;
    void showFindings() override;

  private:
    DeclarationForm &m_form;
    std::function<void()> m_showFindings;
    std::function<void()> m_refreshLossGrid;
};
