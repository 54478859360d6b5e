/*
 * Builds the location dialog around the location picker, loads the locations into it, and presets
 * the zone mask and the current code from the session. Aceptar hands the picker's code to
 * UbigeoChoice::aceptar and closes the dialog only when that call accepts it. Cancelar and Escape
 * both end in QDialog::reject. F1 opens the help file's contents.
 */
#include "frmubigeo.h"

#include "ayuda.h"
#include "modfuncionesgenerales.h"
#include "session.h"
#include "ubigeochoice.h"
#include "ubigeozel.h"
#include "windowhelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmUbigeo::frmUbigeo(Session &s, QWidget *parent)
    : QDialog(parent), m_s(s),
      m_picker(new UbigeoZEL(this)), m_cmdAccion{new QPushButton(QStringLiteral("&Aceptar"), this),
                                                 new QPushButton(QStringLiteral("&Cancelar"), this)}
{
    setObjectName(QStringLiteral("frmUbigeo"));
    // No control box; a light grey background.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    paintGrey(this);
    setFixedSize(Twips::toPixels(5400), Twips::toPixels(3795));
    m_picker->setObjectName(QStringLiteral("UbigeoZEL1"));
    m_picker->setFixedSize(Twips::toPixels(5280), Twips::toPixels(2985));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        // The buttons are not auto-default; Enter acts on them through pressOnEnter instead.
        m_cmdAccion[i]->setAutoDefault(false);
        pressOnEnter(m_cmdAccion[i]);
        connect(m_cmdAccion[i], &QPushButton::clicked, this, [this, i] { cmdAccionClick(i); });
        buttons->addWidget(m_cmdAccion[i]);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(m_picker, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(buttons);

    // A load failure is only reported; the dialog is still built with whatever the picker holds.
    const DbError e = m_picker->carga(s);
    if (e.isError())
        showSqlError(s, e);
    // The zone's region goes in before the selectors and once more after
    // them, so the picker offers the zone's districts whichever it applies
    // first.
    const QString mask = UbigeoChoice::mascaraZona(s.gsZona);
    // An empty mask leaves the picker's region settings as they are.
    if (!mask.isEmpty()) {
        m_picker->setRegionamazonia(mask);
        m_picker->setZonafrontera(mask);
        m_picker->setSelamazonia(QStringLiteral("A"));
        m_picker->setSelfrontera(QStringLiteral("A"));
        m_picker->setRegionamazonia(mask);
        m_picker->setZonafrontera(mask);
    }
    // An empty gsUbigeo keeps the picker's own starting code.
    if (!s.gsUbigeo.isEmpty())
        m_picker->setCodigoubigeo(s.gsUbigeo);
}

void frmUbigeo::cmdAccionClick(int index)
{
    if (index == 0) {
        if (UbigeoChoice::aceptar(m_s, m_picker->codigoubigeo(), windowTitle()))
            accept();
        return;
    }
    // Calls the base reject directly, because the override would loop back into this method.
    QDialog::reject();
}

void frmUbigeo::reject()
{
    // Escape is "&Cancelar".
    cmdAccionClick(1);
}

void frmUbigeo::keyPressEvent(QKeyEvent *event)
{
    // The dialog has no topic of its own: F1 shows the contents.
    if (event->key() == Qt::Key_F1) {
        Ayuda({}, m_s.messages).muestraAyudaVentana(*this, m_s.helpFile);
        return;
    }
    QDialog::keyPressEvent(event);
}
