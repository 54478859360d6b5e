/*
 * Builds and runs the dialog for one prior-year loss: a masked year box and an amount box, with
 * Aceptar and Salir. Every check and the write live in the PerdidaEditor held in m_rules; the
 * dialog hands it the boxes' text and moves focus where its answers point. activate() fills the
 * boxes from the editor's activation values. Leaving the year box queues a year check through
 * eventFilter and yearLeft, and Aceptar drops any queued check before running its own, so one
 * press never raises two messages.
 */
#include "frmperdidaejercant.h"

#include "ayuda.h"
#include "claseutil.h"
#include "dialogplacement.h"
#include "expenselossgrid.h"
#include "filteredinputs.h"
#include "filteredlineedit.h"
#include "session.h"
#include "windowhelpers.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmPerdidaEjercAnt::frmPerdidaEjercAnt(Session &s, QWidget *parent)
    : ButtonCloseDialog(parent), m_s(s), m_rules(s)
{
    setObjectName(QStringLiteral("frmPerdidaEjercAnt"));
    setWindowTitle(PerdidaEditor::caption());
    paintGrey(this);

    auto *frame = new QGroupBox(QStringLiteral("Año e Importe"), this);
    m_MkeAnho = new QLineEdit(frame);
    m_MkeAnho->setObjectName(QStringLiteral("MkeAnho"));
    // Mask "0000" allows up to four digits with none required, and the text after ';' fills the
    // empty places, so displayText() carries that prompt wherever digits are missing.
    m_MkeAnho->setInputMask(QStringLiteral("0000;") + PerdidaEditor::Prompt);
    m_MkeAnho->setFixedWidth(Twips::toPixels(735));
    m_txtImporte = new FilteredLineEdit(frame);
    m_txtImporte->setObjectName(QStringLiteral("txtImporte"));
    m_txtImporte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for fifteen characters of the grouped amount.
    m_txtImporte->setFixedWidth(qMax(
        Twips::toPixels(1695),
        m_txtImporte->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999,999")) + 14));

    auto *importeLabel =
        new QLabel(QStringLiteral("Importe de la pérdida consignada en la DDJJ Anual : "), frame);
    // Two lines beside the amount box; the dialog grows to its contents
    // where the screen's font is wider than the form was drawn for.
    importeLabel->setWordWrap(true);
    const int labelWidth = Twips::toPixels(2700);
    importeLabel->setFixedWidth(labelWidth);
    // At a fixed width the wrapped label needs heightForWidth to give the height of all its lines;
    // without this minimum the grid could clip the second line.
    importeLabel->setMinimumHeight(importeLabel->heightForWidth(labelWidth));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Año :"), frame), 0, 0);
    grid->addWidget(m_MkeAnho, 0, 1, Qt::AlignLeft);
    grid->addWidget(importeLabel, 1, 0);
    grid->addWidget(m_txtImporte, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);

    QHBoxLayout *buttons =
        addActionButtons(this, m_cmdAccion, [this](int index) { cmdAccionClick(index); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    const QSize contents = layout->sizeHint();
    // The size is fixed, so the user cannot resize the dialog, and it is never smaller than the
    // design size in twips.
    setFixedSize(qMax(Twips::toPixels(4815), contents.width()),
                 qMax(Twips::toPixels(2295), contents.height()));

    setTabOrder(m_MkeAnho, m_txtImporte);
    setTabOrder(m_txtImporte, m_cmdAccion[0]);
    setTabOrder(m_cmdAccion[0], m_cmdAccion[1]);

    // Enter moves on; the mask takes the year's other keys, the utility
    // object's number filter the amount's.
    FilteredInputs::enterMueve(m_MkeAnho);
    ClaseUtil *util = s.goUtil.get();
    FilteredInputs::filtraTeclas(
        m_txtImporte, [util](int key) { return util ? util->FiltraNumero(key, 0, 0, 0) : 0; },
        PerdidaEditor::AmountLength);
    FilteredInputs::cajaImporte(m_txtImporte, &PerdidaEditor::amountOnFocus,
                                &PerdidaEditor::amountOnLeave,
                                PerdidaEditor::AmountLengthAfterLeave);
    m_MkeAnho->installEventFilter(this);

    // Load: placed on the main window; in modify mode the year is fixed.
    placeOnMainWindow(this);
    m_MkeAnho->setEnabled(!m_rules.modifyMode());
    setProperty("helpContextId", PerdidaEditor::HelpContext);
}

void frmPerdidaEjercAnt::activate()
{
    const PerdidaEditor::Initial initial = m_rules.activation();
    if (initial.focus == PerdidaEditor::TxtImporte) {
        // Focus is set before the texts are shown; in the other branch the year box keeps whatever
        // it already held.
        m_txtImporte->setFocus(Qt::OtherFocusReason);
        m_MkeAnho->setText(initial.anho);
        m_txtImporte->showText(initial.importe);
    } else {
        m_MkeAnho->setFocus(Qt::OtherFocusReason);
    }
    setProperty("helpContextId", PerdidaEditor::HelpContext);
}

bool frmPerdidaEjercAnt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_MkeAnho && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing focus to another window or to a popup is not a real leave of the box, so no check
        // is queued then, nor while the dialog is closing.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !closing()) {
            // Checked once the focus change is over, so that its message
            // never opens in the middle of a button's press.
            m_yearCheckPending = true;
            // The zero-delay timer runs yearLeft once control is back in the event loop.
            QTimer::singleShot(0, this, &frmPerdidaEjercAnt::yearLeft);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPerdidaEjercAnt::yearLeft()
{
    // A check dropped by Aceptar, or one that arrives after closing began, does nothing.
    if (!m_yearCheckPending || closing())
        return;
    m_yearCheckPending = false;
    if (!m_rules.leaveYear(m_MkeAnho->displayText()))
        m_MkeAnho->setFocus(Qt::OtherFocusReason);
}

void frmPerdidaEjercAnt::cmdAccionClick(int index)
{
    if (index == 0) {
        // Clearing the flag stops a check that was queued when focus left the year box for this
        // button from showing a second message.
        m_yearCheckPending = false;
        const PerdidaEditor::Outcome outcome =
            m_rules.aceptar(m_MkeAnho->displayText(), m_txtImporte->text());
        if (!outcome.close) {
            if (outcome.focus == PerdidaEditor::MkeAnho)
                m_MkeAnho->setFocus(Qt::OtherFocusReason);
            else if (outcome.focus == PerdidaEditor::TxtImporte)
                m_txtImporte->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // With index 0, only a successful Aceptar gets here; every other index closes as Rejected.
    closeThrough(index == 0 ? Accepted : Rejected);
}

void frmPerdidaEjercAnt::keyPressEvent(QKeyEvent *event)
{
    // F1 is consumed only when the help window opens; otherwise the key goes to the default
    // handling.
    if (event->key() == Qt::Key_F1 && Ayuda().muestraAyudaVentana(*this, m_s.helpFile))
        return;
    QDialog::keyPressEvent(event);
}
