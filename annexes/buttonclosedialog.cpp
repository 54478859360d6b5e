/*
 * Closing happens only through closeThrough, which sets m_closing before done(); reject and
 * closeEvent pass on to QDialog only once that flag is set.
 */
#include "buttonclosedialog.h"

#include <QCloseEvent>

ButtonCloseDialog::ButtonCloseDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{}

void ButtonCloseDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // m_activated limits activate() to the first showing, so later hide and show cycles skip it.
    if (visible && !m_activated) {
        m_activated = true;
        activate();
    }
}

void ButtonCloseDialog::closeThrough(int result)
{
    m_closing = true;
    done(result);
}

void ButtonCloseDialog::reject()
{
    if (m_closing)
        QDialog::reject();
}

void ButtonCloseDialog::closeEvent(QCloseEvent *event)
{
    if (m_closing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
