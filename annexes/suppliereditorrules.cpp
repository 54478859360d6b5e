/*
 * Holds the state and rules of the reinvestment annex's supplier editor, apart from its widgets.
 * Lists, text boxes and flags live in members that the enabled, visible and box queries read; each
 * change emits changed so a view can redraw, and focusRequested asks the view to move the focus.
 * load fills the state from the launcher's properties. The click methods cascade from origin to
 * domicile to document type. keyPress filters each control's keys, and aceptar validates through
 * Valida and writes the row through ReinvestmentTable.
 */
#include "suppliereditorrules.h"

#include "amountformat.h"
#include "itemtext.h"
#include "lookups.h"
#include "modcombo.h"
#include "modfuncionesgenerales.h"
#include "reinvestmenttable.h"
#include "session.h"

namespace {

constexpr int Enter = 13;
// Flags of list 044: the document types a supplier that is not domiciled
// (85) or domiciled (86) may show.
constexpr int NotDomiciledFlag = 85;
constexpr int DomiciledFlag = 86;
// The income type of the aggregate row of other suppliers; that row skips the origin, domicile and
// identification checks.
const QString Other = QStringLiteral("OTRO");
// An amount box holds at most 12 digits while it is edited.
constexpr int AmountDigits = 12;

bool sameNumber(const QString &a, const QString &b)
{
    // Compares after trimming, so a number with trailing blanks matches the same number without
    // them.
    return ItemText::trim(a) == ItemText::trim(b);
}

// A code as the number it reads as ("06" → 6); 0 when it is no number.
int numericValue(const QString &text)
{
    return int(AmountFormat::leadingNumber(text));
}

} // namespace

SupplierEditorRules::SupplierEditorRules(Session &s, QObject *parent) : QObject(parent), m_s(s)
{
    // The country description starts disabled and locked; it only shows the chosen country's name,
    // filled by paisClick.
    m_descPais.enabled = false;
    m_descPais.locked = true;
    m_descDoc.locked = true;
    m_descDoc.maxLength = 30;
    m_numDoc.locked = true;
    m_numDoc.maxLength = 15;
    m_nombre.locked = true;
    m_nombre.maxLength = 30;
    m_adquisic.maxLength = AmountDigits;
    m_acogim.maxLength = AmountDigits;
    // A selection of a list, by the user or by code, runs its click.
    connect(&m_paises, &ItemList::selected, this, [this] { paisClick(); });
    connect(&m_tipDoc, &ItemList::selected, this, [this] { tipDocClick(); });
}

int SupplierEditorRules::typeCode(const QString &documentTypeItem)
{
    // The code part of a document type item, read as a number, e.g. "06" gives 6.
    return numericValue(ItemText::documentCode(documentTypeItem));
}

SupplierEditorRules::Finding SupplierEditorRules::Valida(const Input &in, const Checks &checks)
{
    // A Finding carries the check number, the message and the control to focus; focus -1 asks for
    // no focus.
    const auto refuse = [](int check, const QString &text, int focus = -1) {
        return Finding{check, text, focus};
    };
    const bool other = in.sTipoIngreso == Other;
    const int code = typeCode(in.documentType);
    // ownRow is a named supplier identified by the declarant's own RUC; it does not count against
    // the ten-row limit.
    const bool ownRow =
        !other && code == ReinvestmentTable::RucType && sameNumber(in.number, in.sRuc);

    // Named suppliers go through checks 1 to 11 in order, and the first failure is returned.
    if (!other) {
        if (in.origin < 0)
            return refuse(1, QStringLiteral("Debe elegir el origen de la Adquisición"));
        if (in.domicile < 0)
            return refuse(2, QStringLiteral("Debe elegir la condición de domicilio."));
        // The country is required only when the supplier is not domiciled (domicile 0).
        if (in.domicile == 0 && in.country.isEmpty())
            return refuse(3, QStringLiteral("Debe elegir el país de domicilio."));
        if (in.documentType.isEmpty())
            return refuse(4, QStringLiteral("Debe elegir el tipo de documento."));
        if (in.description.isEmpty())
            return refuse(5, QStringLiteral("Debe registrar la descripción del documento."));
        if (in.number.isEmpty())
            return refuse(6, QStringLiteral("Debe registrar el número de documento."));
        if (in.name.isEmpty())
            return refuse(7, QStringLiteral("Debe registrar el nombre o razón social."));
        // A new row whose origin is third parties (0) may not use the declarant's own RUC.
        if (in.iAccion == 0 && in.origin == 0 && ownRow) {
            return refuse(
                8, QStringLiteral("Debe ingresar un número de RUC distinto al del declarante."));
        }
        if (!checks.validaDocumento(ItemText::documentCode(in.documentType), in.number))
            return refuse(9, QStringLiteral("Número de documento inválido."));
        if (code == ReinvestmentTable::RucType && !checks.validaRuc(in.number))
            return refuse(10, QStringLiteral("Número de RUC inválido."));
        // A named supplier may not take the number and type pair reserved for the aggregate row.
        if (in.number == ReinvestmentTable::OtherSuppliersNumber &&
            code == ReinvestmentTable::OtherSuppliersType) {
            return refuse(11, QStringLiteral(
                                  "Número de Documento reservado para OTROS PROVEEDORES (Total)."));
        }
    }
    // A new row other than the declarant's own is refused when 10 or more rows already exist.
    if (in.iAccion == 0 && !ownRow) {
        const std::optional<int> rows = checks.otherRows();
        // No count means the read failed; check -1 with an empty text tells aceptar to show the
        // database error instead of a message.
        if (!rows)
            return refuse(-1, QString());
        if (*rows >= 10)
            return refuse(12, QStringLiteral("Ya ingresó los 10 principales proveedores."));
    }
    const QString acquisitionMissing =
        QStringLiteral("Debe registrar el monto de Adquisición del Activo Fijo.");
    const QString benefitMissing =
        QStringLiteral("Debe registrar el monto de Acogimiento del Activo Fijo.");
    if (in.acquisition.isEmpty())
        return refuse(13, acquisitionMissing, TxtTotAdquisic);
    if (in.benefit.isEmpty())
        return refuse(14, benefitMissing, TxtTotAcogim);
    const qint64 acquisition = AmountFormat::amount(in.acquisition);
    const qint64 benefit = AmountFormat::amount(in.benefit);
    // An amount that is present but reads as 0 fails like a missing one, with the same text and
    // focus.
    if (acquisition == 0)
        return refuse(15, acquisitionMissing, TxtTotAdquisic);
    if (benefit == 0)
        return refuse(16, benefitMissing, TxtTotAcogim);
    // With acquisition 1000 and benefit 1200, check 17 refuses the row and focuses the benefit
    // box.
    if (benefit > acquisition) {
        return refuse(
            17,
            QStringLiteral("El Monto de Acogimiento no puede ser mayor al monto de Adquisición."),
            TxtTotAcogim);
    }
    // A default Finding is the passing result that aceptar tests with passed().
    return {};
}

const SupplierEditorRules::Box &SupplierEditorRules::box(Control control) const
{
    // The const query reuses edit's mapping; edit only picks a member and changes nothing.
    return const_cast<SupplierEditorRules *>(this)->edit(control);
}

SupplierEditorRules::Box &SupplierEditorRules::edit(Control control)
{
    switch (control) {
    case TxtDescPais:
        return m_descPais;
    case TxtDescDocProv:
        return m_descDoc;
    case TxtNumDocProv:
        return m_numDoc;
    case TxtNomRazonProv:
        return m_nombre;
    case TxtTotAdquisic:
        return m_adquisic;
    case TxtTotAcogim:
        return m_acogim;
    default:
        break;
    }
    // A control without a box asserts in debug builds and yields the country box otherwise.
    Q_ASSERT_X(false, "SupplierEditorRules::box", "not a text box");
    return m_descPais;
}

bool SupplierEditorRules::frameEnabled(Frame frame) const
{
    switch (frame) {
    case FraOrigenAdqui:
        return m_origenEnabled;
    case FraCondicDomicilio:
        return m_condicEnabled;
    case FraNoDomic:
        return true;
    case FraIdProveedor:
        return m_idEnabled;
    }
    return true;
}

bool SupplierEditorRules::frameVisible(Frame frame) const
{
    switch (frame) {
    case FraOrigenAdqui:
    case FraCondicDomicilio:
        return !m_otherSuppliers;
    case FraNoDomic:
        return m_noDomicVisible;
    case FraIdProveedor:
        return true;
    }
    return true;
}

bool SupplierEditorRules::controlVisible(Control control) const
{
    switch (control) {
    case OptTerceros:
    case OptDeclarante:
        return frameVisible(FraOrigenAdqui);
    case OptDomiciliado:
    case OptNoDomiciliado:
        return frameVisible(FraCondicDomicilio);
    case CboPaises:
    case TxtDescPais:
        // The country controls show only when the domicile frame shows and the supplier is not
        // domiciled.
        return frameVisible(FraCondicDomicilio) && frameVisible(FraNoDomic);
    case CboTipDocProv:
    case TxtDescDocProv:
    case TxtNumDocProv:
        return !m_otherSuppliers;
    default:
        return true;
    }
}

bool SupplierEditorRules::controlEnabled(Control control) const
{
    // A hidden control is disabled, whatever its own flags say.
    if (!controlVisible(control))
        return false;
    switch (control) {
    case OptTerceros:
    case OptDeclarante:
        return m_origenEnabled;
    case OptDomiciliado:
    case OptNoDomiciliado:
        return m_condicEnabled;
    case CboPaises:
        // Both the domicile frame's flag and the list's own flag must be set.
        return m_condicEnabled && m_paisesEnabled;
    case TxtDescPais:
        return m_condicEnabled && m_descPais.enabled;
    case CboTipDocProv:
        return m_idEnabled && m_tipDocEnabled;
    case TxtDescDocProv:
    case TxtNumDocProv:
    case TxtNomRazonProv:
        return m_idEnabled && box(control).enabled;
    case TxtTotAdquisic:
    case TxtTotAcogim:
        return box(control).enabled;
    case CmdAceptar:
        return m_aceptarEnabled;
    case CmdSalir:
        return true;
    }
    return true;
}

QString SupplierEditorRules::codBien() const
{
    // The asset code is the first two characters of sActivoFijo, e.g. "01" for an asset text
    // starting "01".
    return sActivoFijo.left(2);
}

void SupplierEditorRules::message(const QString &text, MessageSink::Icon icon)
{
    // Without a message sink in the session, nothing is shown.
    if (m_s.messages)
        m_s.messages->show(text, caption(), icon);
}

void SupplierEditorRules::load()
{
    BusyScope busy(m_s.busy);
    // The home country is no country of a supplier that is not domiciled.
    DbError e =
        CargaComboPais(m_s, m_paises, QStringLiteral("976"), QStringLiteral("*"), 40, 1, false);
    // A failed country load is reported, and loading goes on.
    if (e.isError())
        showSqlError(m_s, e);

    // Assets of type 01 are bought from third parties only.
    if (codBien() == u"01") {
        chooseOrigin(0);
        m_origenEnabled = false;
    }
    if (sTipoIngreso == Other)
        hideForOtherSuppliers();

    // In modify mode (iAccion 1), the stored row is looked up by asset code, document type and
    // number from the properties.
    if (iAccion == 1) {
        ReinvestmentTable table(m_s, sRuc);
        const auto row = table.findSupplier(codBien(), nTipDocProv, sDocProv, &e);
        if (e.isError())
            showSqlError(m_s, e);
        if (row) {
            m_loadedDescription = row->desDocProv;
            const bool own = nTipDocProv == ReinvestmentTable::RucType && sDocProv == sRuc;
            // The origin is the declarant's when the row's RUC is the declarant's own; origenClick
            // clears the boxes, so the stored values are filled in after it.
            m_origin = own ? 1 : 0;
            origenClick(m_origin);
            m_origenEnabled = false;
            m_condicEnabled = false;
            bool numeric = false;
            // Only an indicator reading 0 or 1 is applied; any other value leaves the domicile as
            // origenClick set it.
            const int domic = row->indDomic.toString().trimmed().toInt(&numeric);
            if (numeric && (domic == 0 || domic == 1)) {
                m_domicile = domic;
                domicilioClick(domic);
            }
            const QString pais = ItemText::trim(row->codPais);
            if (!pais.isEmpty()) {
                bool isNumber = false;
                const int value = pais.toInt(&isNumber);
                // A numeric country code is padded to four digits ("51" becomes "0051") to match
                // the list's items; any other code is searched as it stands.
                UbicaCombo(m_paises,
                           isNumber ? QStringLiteral("%1").arg(value, 4, 10, QChar(u'0')) : pais,
                           4);
            }
            // The type is padded to two digits (6 becomes "06"); the selection runs tipDocClick,
            // which fills the description from the list.
            UbicaCombo(m_tipDoc, QStringLiteral("%1").arg(nTipDocProv, 2, 10, QChar(u'0')), 2);
            // Only "other documents" (type 0) takes the stored description, replacing the one
            // taken from the list.
            if (nTipDocProv == 0)
                m_descDoc.text = row->desDocProv;
            m_descDoc.enabled = false;
            m_numDoc.text = sDocProv;
            m_nombre.text = row->desNomRazon;
            m_acogim.text = row->mtoAcogim;
            m_adquisic.text = row->mtoAdquisic;
            // The key fields stay locked while a row is modified.
            m_tipDocEnabled = false;
            m_numDoc.enabled = false;
        }
    }
    if (sTipoIngreso == Other)
        hideForOtherSuppliers();
    if (bHistorico)
        m_aceptarEnabled = false;
    // A new row starts without a document type; aceptar sets it after a successful write.
    if (iAccion == 0)
        nTipDocProv = 0;
    m_lblActivo = sActivoFijo;
    // One changed signal follows the whole load.
    emit changed();
}

void SupplierEditorRules::hideForOtherSuppliers()
{
    // The aggregate row shows only the asset type, its name and the amounts.
    m_otherSuppliers = true;
    // The aggregate row carries the fixed aggregate name, which the user cannot edit.
    m_nombre.text = ReinvestmentTable::OtherSuppliersName;
    m_nombre.enabled = false;
}

void SupplierEditorRules::chooseOrigin(int index)
{
    // Indices other than 0 and 1 are ignored, without a state change or a signal.
    if (index != 0 && index != 1)
        return;
    m_origin = index;
    origenClick(index);
    emit changed();
}

void SupplierEditorRules::origenClick(int index)
{
    // Each origin change clears the document type, the identity boxes and the domicile.
    m_tipDoc.clear();
    m_numDoc.text.clear();
    m_descDoc.text.clear();
    m_nombre.text.clear();
    m_domicile = -1;
    if (index == 0) {
        // A third party: the user says where it is domiciled and who it is.
        domicilioClick(0);
        m_condicEnabled = true;
        m_idEnabled = true;
        m_numDoc.locked = false;
        m_nombre.locked = false;
        return;
    }
    // The declarant: domiciled, with its RUC and registered name.
    domicilioClick(1);
    // Set here because domicilioClick leaves m_domicile alone.
    m_domicile = 1;
    m_condicEnabled = false;
    UbicaCombo(m_tipDoc, QStringLiteral("06"), 2);
    m_numDoc.text = sRuc;
    DbError e;
    // The name comes from the taxpayer registry; a read error is reported, and the returned name
    // is kept.
    m_nombre.text = NombreContribuyente(m_s, ReinvestmentTable::RucType, sRuc, &e);
    if (e.isError())
        showSqlError(m_s, e);
    m_idEnabled = false;
}

void SupplierEditorRules::chooseDomicile(int index)
{
    if (index != 0 && index != 1)
        return;
    m_domicile = index;
    domicilioClick(index);
    emit changed();
}

void SupplierEditorRules::domicilioClick(int index)
{
    // Switching the domicile asks for the document type again; the number,
    // the name and the chosen country stay.
    m_noDomicVisible = index == 0;
    const DbError e =
        CargaComboTipDoc(m_s, m_tipDoc, index == 0 ? NotDomiciledFlag : DomiciledFlag, false);
    if (e.isError())
        showSqlError(m_s, e);
    // The description belonged to the earlier document type, so it is cleared.
    m_descDoc.text.clear();
}

void SupplierEditorRules::paisClick()
{
    // The description takes 30 characters from the text part of the country item.
    m_descPais.text = ItemText::mid(m_paises.currentText(), ItemText::TextStart, 30);
    emit changed();
}

void SupplierEditorRules::tipDocClick()
{
    const QString item = m_tipDoc.currentText();
    // Code "00" is "other documents": a free description.
    if (ItemText::documentCode(item) == u"00") {
        // "Other documents": the user describes the document.
        m_descDoc.locked = false;
        m_descDoc.grey = false;
        m_descDoc.text.clear();
    } else {
        m_descDoc.locked = true;
        m_descDoc.grey = true;
        m_descDoc.text = ItemText::mid(item, 8, 30);
    }
    // The number's length comes from the chosen type's item; a length field that is not a number
    // gives 0.
    m_numDoc.maxLength = numericValue(ItemText::documentLength(item));
    emit changed();
}

void SupplierEditorRules::setText(Control control, const QString &text)
{
    // Only stores the text; no changed signal, since the view already shows what was typed.
    edit(control).text = text;
}

SupplierEditorRules::Key SupplierEditorRules::keyPress(Control control, int keyAscii)
{
    ClaseUtil *util = m_s.goUtil.get();
    // Without the utility object, the key is dropped with an empty Key.
    Q_ASSERT(util);
    if (!util)
        return {};
    switch (control) {
    case OptTerceros:
    case OptDeclarante:
    case OptDomiciliado:
    case OptNoDomiciliado:
    case CboPaises:
    case CboTipDocProv:
        // On option buttons and lists, Enter becomes code 0 and only asks for the move to the next
        // control.
        return {keyAscii == Enter ? 0 : keyAscii, keyAscii == Enter};
    case TxtDescDocProv:
        return {util->NormalizaTecla(util->FiltraAlfanumerico(keyAscii, 0, 0)), keyAscii == Enter};
    case TxtNomRazonProv:
        return {util->NormalizaTecla(util->FiltraNombre(keyAscii, 0)), keyAscii == Enter};
    case TxtTotAdquisic:
    case TxtTotAcogim:
        return {util->FiltraNumero(keyAscii, 0, 0, 0), keyAscii == Enter};
    case TxtNumDocProv:
        break;
    default:
        // Keys of the other controls pass unchanged and never move the focus.
        return {keyAscii, false};
    }

    const QString item = m_tipDoc.currentText();
    // Typing a number before choosing a type shows error 9, sends the focus to the type list and
    // drops the key.
    if (ItemText::trim(ItemText::documentCode(item)).isEmpty()) {
        util->MuestraMensaje(MensajeError(m_s, 9), caption(), 1, 1, 1);
        emit focusRequested(CboTipDocProv);
        return {};
    }
    bool tab = false;
    // Enter checks the whole number against the chosen type before moving on; an invalid number
    // shows error 10 and keeps the focus.
    if (keyAscii == Enter) {
        if (!ValidaDocumento(m_s, ItemText::documentCode(item), ItemText::trim(m_numDoc.text))) {
            util->MuestraMensaje(MensajeError(m_s, 10), caption(), 1, 1, 1);
            emit focusRequested(TxtNumDocProv);
            return {};
        }
        tab = true;
    }
    // Data type "5" takes digits only; other types take alphanumerics.
    const int filtered = ItemText::documentDataType(item) == u"5"
                             ? util->FiltraNumero(keyAscii, 0, 0, 0)
                             : util->FiltraAlfanumerico(keyAscii, 0, 0);
    return {util->NormalizaTecla(filtered), tab};
}

void SupplierEditorRules::enterAmount(Control control)
{
    Box &b = edit(control);
    b.maxLength = AmountDigits;
    // Plain digits while editing; an amount of 0 shows as nothing.
    b.text = AmountFormat::formatText(b.text, QStringLiteral("###############"));
    emit changed();
}

void SupplierEditorRules::leaveAmount(Control control)
{
    Box &b = edit(control);
    b.text = AmountFormat::formatText(b.text, QStringLiteral("###,###,###,###,##0"));
    b.maxLength = AmountDigits;
    emit changed();
}

SupplierEditorRules::Input SupplierEditorRules::input() const
{
    Input in;
    // A snapshot of the properties and state, so that Valida can run apart from this object.
    in.sTipoIngreso = sTipoIngreso;
    in.iAccion = iAccion;
    in.sRuc = sRuc;
    in.origin = m_origin;
    in.domicile = m_domicile;
    in.country = m_paises.currentText();
    in.documentType = m_tipDoc.currentText();
    in.description = m_descDoc.text;
    in.number = m_numDoc.text;
    in.name = m_nombre.text;
    in.acquisition = m_adquisic.text;
    in.benefit = m_acogim.text;
    return in;
}

SupplierEditorRules::Outcome SupplierEditorRules::aceptar()
{
    // A disabled Aceptar (a historical record) does nothing.
    if (!m_aceptarEnabled)
        return Outcome::Stay;
    ReinvestmentTable table(m_s, sRuc);
    DbError readError;
    Checks checks;
    // The checks bind Valida's lookups; otherRows records a read failure in readError, which is
    // shown on check -1.
    checks.validaDocumento = [this](const QString &code, const QString &number) {
        return ValidaDocumento(m_s, code, number);
    };
    checks.validaRuc = [this](const QString &number) {
        return m_s.goUtil && m_s.goUtil->ValidaRuc(number);
    };
    // Captured by reference, which holds only because Valida runs within this call.
    checks.otherRows = [&] { return table.otherRows(codBien(), true, &readError); };

    const Input in = input();
    const Finding finding = Valida(in, checks);
    if (finding.check < 0) {
        showSqlError(m_s, readError);
        return Outcome::Stay;
    }
    if (!finding.passed()) {
        message(finding.message, MessageSink::Icon::Critical);
        // The focus is requested only when the failing control can take it.
        if (finding.focus >= 0 && controlEnabled(Control(finding.focus)))
            emit focusRequested(finding.focus);
        return Outcome::Stay;
    }

    const bool other = sTipoIngreso == Other;
    ReinvestmentTable::Supplier row;
    row.codBien = codBien();
    if (other) {
        // The aggregate row takes fixed identity values from ReinvestmentTable.
        row.tipDocProv = ReinvestmentTable::OtherSuppliersType;
        row.docIdProv = ReinvestmentTable::OtherSuppliersNumber;
        row.desDocProv = ReinvestmentTable::OtherSuppliersDocument;
        row.desNomRazon = ReinvestmentTable::OtherSuppliersName;
        row.indDomic = ReinvestmentTable::OtherSuppliersDomicile;
    } else {
        row.tipDocProv = typeCode(in.documentType);
        row.docIdProv = in.number;
        row.desDocProv =
            iAccion == 1 && m_loadedDescription ? *m_loadedDescription : in.description;
        row.desNomRazon = in.name;
        // Any domicile other than 0 is stored as domiciled; only a supplier that is not domiciled
        // stores a country.
        row.indDomic = m_domicile == 0 ? 0 : 1;
        if (m_domicile == 0)
            row.codPais = ItemText::mid(in.country, 1, 4);
    }
    // Both amounts are written in the table's stored form.
    row.mtoAdquisic = AmountFormat::formatText(in.acquisition, AmountFormat::Stored);
    row.mtoAcogim = AmountFormat::formatText(in.benefit, AmountFormat::Stored);

    // A new named supplier may not repeat a row: the check and the write
    // run in one transaction.
    DbError e;
    // The duplicate check applies only to a new named supplier; modifications and the aggregate
    // row are written without it.
    const auto result = table.write(row, iAccion == 0 && !other, &e);
    if (result == ReinvestmentTable::WriteResult::Duplicate) {
        message(QStringLiteral("El proveedor que desea registrar ya existe."),
                MessageSink::Icon::Critical);
        return Outcome::Stay;
    }
    if (result == ReinvestmentTable::WriteResult::Failed) {
        showSqlError(m_s, e);
        return Outcome::Stay;
    }
    // The properties take the written row's key, so a later modify finds it; with no type
    // selected, the type is 0.
    nTipDocProv = m_tipDoc.currentIndex() >= 0 ? typeCode(in.documentType) : 0;
    sDocProv = in.number;
    message(QStringLiteral("Información del proveedor grabada satisfactoriamente."),
            MessageSink::Icon::Exclamation);

    // A modified row keeps the window open, the aggregate row closes it, and a new named supplier
    // clears the form for the next one.
    if (iAccion == 1)
        return Outcome::Stay;
    if (other)
        return Outcome::Close;
    limpiaProveedor();
    return Outcome::Stay;
}

void SupplierEditorRules::limpiaProveedor()
{
    // chooseOrigin(0) already clears the boxes; domicilioClick(1) then loads the domiciled types,
    // and m_domicile -1 asks for the domicile again.
    chooseOrigin(0);
    domicilioClick(1);
    m_domicile = -1;
    m_descDoc.text.clear();
    m_descPais.text.clear();
    m_nombre.text.clear();
    m_numDoc.text.clear();
    m_adquisic.text.clear();
    m_acogim.text.clear();
    emit changed();
    // The focus goes back to the first option only when it is enabled; it is not when asset type
    // 01 has locked the origin.
    if (controlEnabled(OptTerceros))
        emit focusRequested(OptTerceros);
}
