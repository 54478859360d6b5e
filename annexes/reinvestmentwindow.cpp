#include "reinvestmentwindow.h"

#include "ayuda.h"
#include "session.h"
#include "windowhelpers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

void setGreyBackground(QLineEdit *box, bool grey)
{
    QPalette palette = box->palette();
    const QPalette standard = box->style() ? box->style()->standardPalette() : QPalette();
    palette.setColor(QPalette::Base,
                     grey ? QColor::fromRgb(LightGreyRgb) : standard.color(QPalette::Base));
    box->setPalette(palette);
}

void setUpTotalBox(QLineEdit *box)
{
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    setGreyBackground(box, true);
}

ReinvestmentWindow::ReinvestmentWindow(Session &s, QWidget *parent) : QDialog(parent), m_s(s)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void ReinvestmentWindow::setVisible(bool visible)
{
    if (visible && !isVisible() && !m_loaded) {
        m_loaded = true;
        load();
    }
    QDialog::setVisible(visible);
}

void ReinvestmentWindow::placeWindow(int widthTwips, int heightTwips)
{
    // The layout may need more room than the measures the window was drawn
    // with in another system font; it never gets less.
    const QSize wanted(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
    setFixedSize(wanted.expandedTo(minimumSizeHint()));
    CentraFormulario(this, parentWidget() ? parentWidget()->window() : nullptr);
}

void ReinvestmentWindow::closeBySalir()
{
    m_closing = true;
    accept();
}

void ReinvestmentWindow::reject()
{
    if (m_closing)
        QDialog::reject();
}

void ReinvestmentWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void ReinvestmentWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && Ayuda().muestraAyudaVentana(*this, m_s.helpFile))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            if (button->isEnabled())
                button->click();
            return;
        }
        // No default button: Enter elsewhere presses nothing.
        return;
    }
    QDialog::keyPressEvent(event);
}
