/*
 * Holds the screenless rules for adding or changing one F935NODOMIC row. load fills the country
 * list, and activation turns the session's hand-over values into input texts and selects the
 * matching country. filtraTecla and the two amount helpers shape what is typed. aceptar runs
 * valida, then agregar or modificar; both look the row up through ExpenseLossWrite and fill it
 * with setRowValues before inserting or updating it. The mode is fixed in the constructor from
 * gsAccionAnexo, and it decides both the path aceptar takes and the key that modificar searches
 * by.
 */
#include "nodomiceditor.h"

#include "amountformat.h"
#include "claseutil.h"
#include "controlcode.h"
#include "expenselosswrite.h"
#include "itemtext.h"
#include "modcombo.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

constexpr int Enter = 13;
constexpr int Backspace = 8;

// An amount box while it has the focus: no separators, and a zero shows as
// nothing (no "0" place in the pattern).
const QString FocusPattern = QStringLiteral("############");

// Only ASCII letters and digits pass this test; any other code, accented letters included, fails
// it.
bool isLetterOrDigit(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The declaration key of the hand-over RUC, then the row's own key.
const QString RowKey =
    QStringLiteral("DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ?");

} // namespace

QString NoDomicEditor::caption()
{
    return QStringLiteral("Gastos Realizados con no domiciliados deducibles de la Renta Neta "
                          "Imponible");
}

// A value outside the enum falls through the switch to the final 0, the same answer as "no limit".
int NoDomicEditor::maxLength(Input input)
{
    switch (input) {
    case TxtBeneficiario:
        return 25;
    case CboPais:
        return 0;
    case TxtDireccion:
        return 30;
    case TxtTipoDoc:
    case TxtNumDoc:
        return 15;
    case TxtSinRetencion:
    case TxtConRetencion:
    case TxtMontoRetenido:
        return 12;
    }
    return 0;
}

bool NoDomicEditor::isAmount(Input input)
{
    return input == TxtSinRetencion || input == TxtConRetencion || input == TxtMontoRetenido;
}

// The mode is read once here, so changing gsAccionAnexo later does not switch an editor that
// already exists.
NoDomicEditor::NoDomicEditor(Session &s) : m_s(s), m_modify(s.gsAccionAnexo == u"1") {}

void NoDomicEditor::load()
{
    const DbError e =
        CargaComboPais(m_s, m_paises, QStringLiteral("976"), QStringLiteral("*"), 40, 1, false);
    if (e.isError())
        showSqlError(m_s, e);
}

QString NoDomicEditor::nombrePais(const QString &item)
{
    // QString::mid is zero-based, so mid(4) skips exactly the four characters that
    // ItemText::mid(item, 1, 4) reads as the code.
    return ItemText::trim(item.mid(4));
}

NoDomicEditor::Fields NoDomicEditor::activation()
{
    Fields f;
    // In new mode the default Fields come back with every text empty, and the combo is left as it
    // stands.
    if (!m_modify)
        return f;
    f.txtTipoDoc = m_s.gsDatoAnexo1;
    f.txtNumDoc = m_s.gsDatoAnexo2;
    f.TxtBeneficiario = m_s.gsDatoAnexo3;
    // The first item whose 4-character code is the row's; none selected
    // when the list lacks it.
    const QString code = ItemText::trim(m_s.gsDatoAnexo4);
    for (int i = 0; i < m_paises.count(); ++i) {
        if (ItemText::mid(m_paises.item(i), 1, 4) == code) {
            m_paises.setCurrentIndex(i);
            break;
        }
    }
    // The text is read after the search, so it holds the matched item, or whichever item was
    // current when no code matched.
    f.cboPais = m_paises.currentText();
    f.txtDireccion = m_s.gsDatoAnexo5;
    f.txtSinRetencion = m_s.gsDatoAnexo6;
    f.txtConRetencion = m_s.gsDatoAnexo7;
    f.txtMontoRetenido = m_s.gsDatoAnexo8;
    return f;
}

// For the text inputs the key is normalized before it is tested. In TxtDireccion a space (32)
// comes back as 32; in TxtNumDoc it comes back as 0. Enter (13) is neither a letter nor a digit,
// so it is dropped from every text input.
int NoDomicEditor::filtraTecla(const ClaseUtil &util, Input input, int keyAscii)
{
    switch (input) {
    case TxtBeneficiario:
    case TxtDireccion:
    case TxtTipoDoc:
    case TxtNumDoc: {
        const int c = util.NormalizaTecla(keyAscii);
        const bool space = c == ' ' && input != TxtNumDoc;
        return (space || isLetterOrDigit(c) || c == Backspace) ? c : 0;
    }
    case TxtSinRetencion:
    case TxtConRetencion:
    case TxtMontoRetenido:
        return util.FiltraNumero(keyAscii, 0, 0, 0);
    case CboPais:
        // The country list drops only Enter; every other key reaches the combo unchanged.
        return keyAscii == Enter ? 0 : keyAscii;
    }
    return 0;
}

QString NoDomicEditor::amountOnFocus(const QString &text)
{
    // The pattern has no "0" place, so an amount of zero becomes an empty box while it is edited.
    return AmountFormat::formatText(text, FocusPattern);
}

QString NoDomicEditor::amountOnLeave(const QString &text)
{
    return AmountFormat::formatText(text, AmountFormat::Plain);
}

void NoDomicEditor::refuse(const QString &text)
{
    if (m_s.messages)
        m_s.messages->show(text, caption(), MessageSink::Icon::Critical);
}

// The whole table is built first and then scanned in tab order, so only the first empty input is
// reported. The country counts as empty when the code part of its item (characters 1 to 4) is
// blank, even if a name follows.
std::optional<NoDomicEditor::Input> NoDomicEditor::valida(const Fields &f)
{
    struct Check
    {
        Input input;
        bool empty;
        const char16_t *message;
    };
    const Check checks[] = {
        {TxtBeneficiario, ItemText::isBlank(f.TxtBeneficiario), u"Ingrese el beneficiario."},
        {CboPais, ItemText::isBlank(ItemText::mid(f.cboPais, 1, 4)), u"Ingrese el País."},
        {TxtDireccion, ItemText::isBlank(f.txtDireccion), u"Ingrese la dirección."},
        {TxtTipoDoc, ItemText::isBlank(f.txtTipoDoc), u"Ingrese el tipo de documento."},
        {TxtNumDoc, ItemText::isBlank(f.txtNumDoc), u"Ingrese el número de documento."},
        {TxtSinRetencion, ItemText::isBlank(f.txtSinRetencion),
         u"Ingrese cantidad no sujeto a retención."},
        {TxtConRetencion, ItemText::isBlank(f.txtConRetencion),
         u"Ingrese cantidad sujeto a retención."},
        {TxtMontoRetenido, ItemText::isBlank(f.txtMontoRetenido), u"Ingrese el monto retenido."},
    };
    for (const Check &c : checks) {
        if (c.empty) {
            // refuse shows nothing when the session has no message sink, but the input is still
            // returned for the focus.
            refuse(QString::fromUtf16(c.message));
            return c.input;
        }
    }
    return std::nullopt;
}

NoDomicEditor::Outcome NoDomicEditor::aceptar(const Fields &f)
{
    // A failed check keeps the editor open with the focus on the empty input; otherwise the mode
    // picks the write.
    if (const auto empty = valida(f))
        return {false, empty};
    return m_modify ? modificar(f) : agregar(f);
}

namespace {

// The columns that Aceptar writes in both modes, then the control code.
void setRowValues(TableRow &row, const NoDomicEditor::Fields &f)
{
    row.setValue(QStringLiteral("beneficiario"), f.TxtBeneficiario);
    row.setValue(QStringLiteral("cod_pais"), ItemText::mid(f.cboPais, 1, 4));
    row.setValue(QStringLiteral("direccion"), f.txtDireccion);
    row.setValue(QStringLiteral("No_retencion"), AmountFormat::normalize(f.txtSinRetencion));
    row.setValue(QStringLiteral("retencion"), AmountFormat::normalize(f.txtConRetencion));
    row.setValue(QStringLiteral("mto_retenido"), AmountFormat::normalize(f.txtMontoRetenido));
    // The control code is computed from the row as it stands, so it comes last and covers the key
    // columns that agregar sets first.
    row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 7));
}

} // namespace

NoDomicEditor::Outcome NoDomicEditor::agregar(const Fields &f)
{
    ExpenseLossWrite w(m_s);
    // Any SEMANA; the document texts compare without case, as the keys do.
    const std::optional<QList<TableRow>> found = w.find(
        QStringLiteral("F935NODOMIC"),
        RowKey + QStringLiteral(" AND TIPO_DOC = ? COLLATE NOCASE AND NRO_DOC = ? COLLATE NOCASE"),
        {m_s.gsRucAnexo, m_s.gsPeriodo, m_s.gsFormulario, f.txtTipoDoc, f.txtNumDoc});
    // A failed read returns the default Outcome: the editor stays open and no input gets the
    // focus.
    if (!found)
        return {};
    if (!found->isEmpty()) {
        refuse(QStringLiteral("Ya se registró el gasto."));
        // A duplicate document is refused with the focus on the first input.
        return {false, TxtBeneficiario};
    }
    // The key columns go in before setRowValues, so that the control code computed there includes
    // them.
    TableRow row = m_s.gdbBase.newRow(QStringLiteral("F935NODOMIC"));
    row.setValue(QStringLiteral("doc_id_d"), m_s.gsRucAnexo);
    row.setValue(QStringLiteral("Tip_Doc_d"), 6);
    row.setValue(QStringLiteral("periodo"), m_s.gsPeriodo);
    row.setValue(QStringLiteral("Formulario"), m_s.gsFormulario);
    row.setValue(QStringLiteral("Semana"), 0);
    row.setValue(QStringLiteral("Tipo_doc"), f.txtTipoDoc);
    row.setValue(QStringLiteral("nro_doc"), f.txtNumDoc);
    setRowValues(row, f);
    // A failed insert leaves the editor open, like a failed read.
    if (!w.insert(row))
        return {};
    return {true, std::nullopt};
}

NoDomicEditor::Outcome NoDomicEditor::modificar(const Fields &f)
{
    ExpenseLossWrite w(m_s);
    // The key is the type and number handed over in gsDatoAnexo1/2, not the fields. The comparison
    // keeps letter case and asks for SEMANA 0, unlike the duplicate check in agregar.
    const std::optional<QList<TableRow>> found = w.find(
        QStringLiteral("F935NODOMIC"),
        RowKey + QStringLiteral(" AND SEMANA = 0 AND TIPO_DOC = ? AND NRO_DOC = ?"),
        {m_s.gsRucAnexo, m_s.gsPeriodo, m_s.gsFormulario, m_s.gsDatoAnexo1, m_s.gsDatoAnexo2});
    if (!found)
        return {};
    // A row deleted since the list was read is not written again.
    if (!found->isEmpty()) {
        TableRow row = found->first();
        setRowValues(row, f);
        if (!w.update(row))
            return {};
    }
    // The editor closes even when no row was found to change.
    return {true, std::nullopt};
}
