/*
 * Builds the editor for one non-domiciled beneficiary: name, a country combo with the country's
 * name beside it, address, document type and number, two expense amounts and the retained amount,
 * plus the action buttons. NoDomicEditor supplies each input's key filter and length, the country
 * list, the values shown on activation and the outcome of Aceptar. The constructor also loads the
 * rules and, in modify mode, disables the document boxes. activate() then focuses the name and, in
 * modify mode, shows the stored fields. cmdAccionClick either closes the dialog or focuses the
 * input that aceptar names.
 */
#include "frmnodomic.h"

#include "claseutil.h"
#include "expenselossgrid.h"
#include "filteredinputs.h"
#include "filteredlineedit.h"
#include "listcombo.h"
#include "session.h"
#include "windowhelpers.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The width follows the font: four fifths of widthChars 'W' characters, plus 12 pixels. For
// example, with a 10-pixel W and 15 characters: 150 × 4 / 5 + 12 = 132 pixels.
FilteredLineEdit *textBox(QWidget *parent, const char *name, int widthChars)
{
    auto *box = new FilteredLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    const QFontMetrics metrics(box->font());
    box->setFixedWidth(metrics.horizontalAdvance(QString(widthChars, u'W')) * 4 / 5 + 12);
    return box;
}

QLabel *label(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

} // namespace

frmNoDomic::frmNoDomic(Session &s, QWidget *parent) : ButtonCloseDialog(parent), m_s(s), m_rules(s)
{
    setObjectName(QStringLiteral("frmNoDomic"));
    setWindowTitle(NoDomicEditor::caption());
    paintGrey(this);

    auto *fra001 = new QGroupBox(QStringLiteral("Datos del no domiciliado"), this);
    fra001->setObjectName(QStringLiteral("fra001"));

    auto *fraBeneficiario = new QGroupBox(QStringLiteral("Beneficiario"), fra001);
    m_TxtBeneficiario = textBox(fraBeneficiario, "TxtBeneficiario", 25);
    auto *beneficiarioLayout = new QHBoxLayout(fraBeneficiario);
    beneficiarioLayout->addWidget(m_TxtBeneficiario);
    beneficiarioLayout->addStretch();

    auto *fraDomicilio = new QGroupBox(QStringLiteral("Domicilio"), fra001);
    m_cboPais = new ListCombo(&m_rules.paises(), fraDomicilio);
    m_cboPais->setObjectName(QStringLiteral("cboPais"));
    // Narrow: it shows the country's code; the name shows beside it.
    m_cboPais->setFixedWidth(Twips::toPixels(1200));
    m_lblPais = new QLabel(fraDomicilio);
    m_lblPais->setObjectName(QStringLiteral("lblPais"));
    m_lblPais->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Gives the country name 4200 twips of room, so that long names fit.
    m_lblPais->setMinimumWidth(Twips::toPixels(4200));
    m_txtDireccion = textBox(fraDomicilio, "txtDireccion", 30);
    auto *domicilioLayout = new QGridLayout(fraDomicilio);
    domicilioLayout->addWidget(label(QStringLiteral("País :"), fraDomicilio), 0, 0);
    auto *paisRow = new QHBoxLayout;
    paisRow->addWidget(m_cboPais);
    paisRow->addWidget(m_lblPais, 1);
    domicilioLayout->addLayout(paisRow, 0, 1);
    domicilioLayout->addWidget(label(QStringLiteral("Dirección :"), fraDomicilio), 1, 0);
    // Left alignment keeps the box at its fixed width instead of stretching it across the cell.
    domicilioLayout->addWidget(m_txtDireccion, 1, 1, Qt::AlignLeft);

    auto *fraIdentificacion = new QGroupBox(QStringLiteral("Identificación"), fra001);
    m_txtTipoDoc = textBox(fraIdentificacion, "txtTipoDoc", 15);
    m_txtNumDoc = textBox(fraIdentificacion, "txtNumDoc", 15);
    auto *identificacionLayout = new QGridLayout(fraIdentificacion);
    identificacionLayout->addWidget(
        label(QStringLiteral("Tipo de Documento  :"), fraIdentificacion), 0, 0);
    identificacionLayout->addWidget(m_txtTipoDoc, 0, 1, Qt::AlignLeft);
    identificacionLayout->addWidget(
        label(QStringLiteral("Número de Documento :"), fraIdentificacion), 1, 0);
    identificacionLayout->addWidget(m_txtNumDoc, 1, 1, Qt::AlignLeft);
    // The stretch on the box column keeps both document boxes flush left.
    identificacionLayout->setColumnStretch(1, 1);

    auto *fra001Layout = new QVBoxLayout(fra001);
    fra001Layout->addWidget(fraBeneficiario);
    fra001Layout->addWidget(fraDomicilio);
    fra001Layout->addWidget(fraIdentificacion);

    auto *fraGastos =
        new QGroupBox(QStringLiteral("Gastos y/o costo anual (sólo mayores a S/.8,700)"), this);
    m_txtSinRetencion = textBox(fraGastos, "txtSinRetencion", 15);
    m_txtConRetencion = textBox(fraGastos, "txtConRetencion", 15);
    auto *gastosLayout = new QGridLayout(fraGastos);
    gastosLayout->addWidget(label(QStringLiteral("No Sujeto a Retención :"), fraGastos), 0, 0);
    gastosLayout->addWidget(m_txtSinRetencion, 0, 1);
    gastosLayout->addWidget(label(QStringLiteral("Sujeto a Retención :"), fraGastos), 1, 0);
    gastosLayout->addWidget(m_txtConRetencion, 1, 1);

    auto *fraRetenido = new QGroupBox(QStringLiteral("Monto Retenido"), this);
    m_txtMontoRetenido = textBox(fraRetenido, "txtMontoRetenido", 15);
    auto *retenidoLayout = new QVBoxLayout(fraRetenido);
    retenidoLayout->addWidget(m_txtMontoRetenido);
    retenidoLayout->addStretch();

    auto *amounts = new QHBoxLayout;
    amounts->addWidget(fraGastos, 1);
    amounts->addWidget(fraRetenido);

    // addActionButtons fills m_cmdAccion. Index 0 accepts and any other index cancels, as
    // cmdAccionClick decides.
    QHBoxLayout *buttons =
        addActionButtons(this, m_cmdAccion, [this](int index) { cmdAccionClick(index); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fra001);
    layout->addLayout(amounts);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Key rules: Enter moves on; names, address and document type take
    // letters, digits and blanks; the document number no blanks; amounts
    // digits.
    ClaseUtil *util = s.goUtil.get();
    // Each box gets NoDomicEditor's filter for its input, with its maxLength as the typing limit.
    // With no util every key maps to 0 and is dropped, though Enter still moves on.
    const auto install = [util](FilteredLineEdit *box, NoDomicEditor::Input input) {
        FilteredInputs::filtraTeclas(
            box,
            [util, input](int key) {
                return util ? NoDomicEditor::filtraTecla(*util, input, key) : 0;
            },
            NoDomicEditor::maxLength(input));
    };
    install(m_TxtBeneficiario, NoDomicEditor::TxtBeneficiario);
    install(m_txtDireccion, NoDomicEditor::TxtDireccion);
    install(m_txtTipoDoc, NoDomicEditor::TxtTipoDoc);
    install(m_txtNumDoc, NoDomicEditor::TxtNumDoc);
    // Amounts get both treatments: the key filter, then cajaImporte, which reformats the text on
    // entering and leaving. After the first leave, cajaImporte's limit replaces maxLength.
    for (FilteredLineEdit *amount : {m_txtSinRetencion, m_txtConRetencion, m_txtMontoRetenido}) {
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        install(amount, amount == m_txtSinRetencion   ? NoDomicEditor::TxtSinRetencion
                        : amount == m_txtConRetencion ? NoDomicEditor::TxtConRetencion
                                                      : NoDomicEditor::TxtMontoRetenido);
        FilteredInputs::cajaImporte(amount, &NoDomicEditor::amountOnFocus,
                                    &NoDomicEditor::amountOnLeave,
                                    NoDomicEditor::AmountLengthAfterLeave);
    }
    // The combo keeps its own keys, but Enter moves on from it.
    FilteredInputs::enterMueve(m_cboPais);

    // The tab order follows the form top to bottom and ends at the two buttons.
    setTabOrder(m_TxtBeneficiario, m_cboPais);
    setTabOrder(m_cboPais, m_txtDireccion);
    setTabOrder(m_txtDireccion, m_txtTipoDoc);
    setTabOrder(m_txtTipoDoc, m_txtNumDoc);
    setTabOrder(m_txtNumDoc, m_txtSinRetencion);
    setTabOrder(m_txtSinRetencion, m_txtConRetencion);
    setTabOrder(m_txtConRetencion, m_txtMontoRetenido);
    setTabOrder(m_txtMontoRetenido, m_cmdAccion[0]);
    setTabOrder(m_cmdAccion[0], m_cmdAccion[1]);

    // The label shows the name looked up from the list's current text, which is the country code
    // the narrow combo shows.
    connect(&m_rules.paises(), &ItemList::selected, this, [this](int) {
        m_lblPais->setText(NoDomicEditor::nombrePais(m_rules.paises().currentText()));
    });

    // Load: a wide dropped list over the narrow combo, the countries, and
    // in modify mode the row's key locked.
    FijaAnchoCombo(this, m_cboPais, 40);
    // This runs after the selected connection is made, so any selection made while loading also
    // fills lblPais.
    m_rules.load();
    // In modify mode the document type and number are the row's key, so they are locked.
    m_txtTipoDoc->setEnabled(!m_rules.modifyMode());
    m_txtNumDoc->setEnabled(!m_rules.modifyMode());
}

// Maps an input to its text box. The country has no text box, so it gives null, and focusInput
// handles that case separately.
FilteredLineEdit *frmNoDomic::input(NoDomicEditor::Input input) const
{
    switch (input) {
    case NoDomicEditor::TxtBeneficiario:
        return m_TxtBeneficiario;
    case NoDomicEditor::CboPais:
        return nullptr;
    case NoDomicEditor::TxtDireccion:
        return m_txtDireccion;
    case NoDomicEditor::TxtTipoDoc:
        return m_txtTipoDoc;
    case NoDomicEditor::TxtNumDoc:
        return m_txtNumDoc;
    case NoDomicEditor::TxtSinRetencion:
        return m_txtSinRetencion;
    case NoDomicEditor::TxtConRetencion:
        return m_txtConRetencion;
    case NoDomicEditor::TxtMontoRetenido:
        return m_txtMontoRetenido;
    }
    return nullptr;
}

// activation() is called in every mode, but its fields are shown only in modify mode; showText
// rewrites a box only when its text differs.
void frmNoDomic::activate()
{
    m_TxtBeneficiario->setFocus(Qt::OtherFocusReason);
    const NoDomicEditor::Fields f = m_rules.activation();
    if (!m_rules.modifyMode())
        return;
    m_txtTipoDoc->showText(f.txtTipoDoc);
    m_txtNumDoc->showText(f.txtNumDoc);
    m_TxtBeneficiario->showText(f.TxtBeneficiario);
    m_txtDireccion->showText(f.txtDireccion);
    m_txtSinRetencion->showText(f.txtSinRetencion);
    m_txtConRetencion->showText(f.txtConRetencion);
    m_txtMontoRetenido->showText(f.txtMontoRetenido);
}

NoDomicEditor::Fields frmNoDomic::fields() const
{
    NoDomicEditor::Fields f;
    f.TxtBeneficiario = m_TxtBeneficiario->text();
    // The country is read from the list's current text, not from the combo widget.
    f.cboPais = m_rules.paises().currentText();
    f.txtDireccion = m_txtDireccion->text();
    f.txtTipoDoc = m_txtTipoDoc->text();
    f.txtNumDoc = m_txtNumDoc->text();
    f.txtSinRetencion = m_txtSinRetencion->text();
    f.txtConRetencion = m_txtConRetencion->text();
    f.txtMontoRetenido = m_txtMontoRetenido->text();
    return f;
}

// Null targets are ignored, so an input with no box moves no focus.
void frmNoDomic::focusInput(NoDomicEditor::Input which)
{
    QWidget *target =
        which == NoDomicEditor::CboPais ? static_cast<QWidget *>(m_cboPais) : input(which);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

// Only Aceptar (index 0) is checked by the rules. If aceptar keeps the dialog open, it may name an
// input to focus. Any other index closes as Rejected without checks.
void frmNoDomic::cmdAccionClick(int index)
{
    if (index == 0) {
        const NoDomicEditor::Outcome outcome = m_rules.aceptar(fields());
        if (!outcome.close) {
            if (outcome.focus)
                focusInput(*outcome.focus);
            return;
        }
    }
    closeThrough(index == 0 ? Accepted : Rejected);
}
