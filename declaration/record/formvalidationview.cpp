/*
 * Answers the validations from the form's model without a screen: controls are found by their form
 * names, a list reads its current item and any other control its stored text, while focus, scroll
 * position and frame visibility are written to the model. The two window actions run the stored
 * functions.
 */
#include "formvalidationview.h"

#include "declarationform.h"

QString FormValidationView::text(ControlRef control) const
{
    const FormControls &c = m_form.model().controls();
    const QString name = control.name();
    // A name that has a list reads the list's current item rather than the control's text.
    if (const ItemList *list = c.list(name))
        return list->currentText();
    return c.text(name);
}

bool FormValidationView::isEnabled(ControlRef control) const
{
    return m_form.model().controls().isEnabled(control.name());
}

void FormValidationView::setFocus(ControlRef control)
{
    m_form.model().setFocus(control.name());
}

QString FormValidationView::sNuevaDecl() const
{
    return m_form.state().sNuevaDecl;
}

int FormValidationView::HScrollSocios() const
{
    return m_form.model().controls().value(QStringLiteral("HScrollSocios"));
}

void FormValidationView::setHScrollSocios(int value)
{
    // Every column of the partners' page is in view at any position.
    m_form.model().controls().setValue(QStringLiteral("HScrollSocios"), value);
}

void FormValidationView::showFrame(int frame)
{
    // Only shows the given frame; no other frame is hidden here.
    m_form.model().controls().setVisible(QStringLiteral("frame1(%1)").arg(frame), true);
}

void FormValidationView::refreshLossGrid()
{
    if (m_refreshLossGrid)
        m_refreshLossGrid();
}

void FormValidationView::showFindings()
{
    if (m_showFindings)
        m_showFindings();
}
