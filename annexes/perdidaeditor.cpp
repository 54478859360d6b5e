/*
 * Holds the screenless rules for adding a F935PTCEA row or changing its amount. activation gives
 * the boxes their first texts from the session. leaveYear and aceptar both read the year through
 * yearValue. aceptar checks the year and the amount and then runs agregar or modificar, which both
 * find the row through ExpenseLossWrite by the declaration key plus the year. The mode is fixed in
 * the constructor from gsAccionAnexo.
 */
#include "perdidaeditor.h"

#include "amountformat.h"
#include "controlcode.h"
#include "expenselosswrite.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

// The final "0" place makes a zero amount show as "0" instead of an empty box.
const QString StoredPattern = QStringLiteral("###########0");
const QString YearRefused = QStringLiteral("El año no es válido.");

const QString RowKey = QStringLiteral(
    "DOC_ID_D = ? AND TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND ANHO = ?");

} // namespace

QString PerdidaEditor::caption()
{
    return QStringLiteral("Pérdida tributaria compensable de Ejercicios anteriores");
}

PerdidaEditor::PerdidaEditor(Session &s) : m_s(s), m_modify(s.gsAccionAnexo == u"1") {}

PerdidaEditor::Initial PerdidaEditor::activation() const
{
    if (!m_modify)
        return {};
    // In modify mode the focus goes to the amount, since the year box is disabled.
    return {m_s.gsDatoAnexo1, AmountFormat::formatText(m_s.gsDatoAnexo2, StoredPattern),
            TxtImporte};
}

// Reading stops at the first character that is not a digit: "1998" gives 1998, "19__" gives 19,
// and "_998" gives 0.
int PerdidaEditor::yearValue(const QString &maskText)
{
    int value = 0;
    for (QChar c : maskText) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

void PerdidaEditor::refuse(const QString &text)
{
    if (m_s.messages)
        m_s.messages->show(text, caption(), MessageSink::Icon::Critical);
}

bool PerdidaEditor::leaveYear(const QString &maskText)
{
    // A year still being typed is let through; Aceptar refuses it.
    if (maskText.contains(Prompt))
        return true;
    // Leaving the box accepts the year of the declaration itself (2001),
    // which Aceptar then refuses.
    const int year = yearValue(maskText);
    if (year >= 1950 && year <= 2001)
        return true;
    refuse(YearRefused);
    return false;
}

QString PerdidaEditor::amountOnFocus(const QString &text)
{
    return AmountFormat::formatText(text, StoredPattern);
}

QString PerdidaEditor::amountOnLeave(const QString &text)
{
    return AmountFormat::formatText(text, AmountFormat::Plain);
}

PerdidaEditor::Outcome PerdidaEditor::aceptar(const QString &maskText, const QString &importe)
{
    const int year = yearValue(maskText);
    // An incomplete year fails here too: "19__" reads as 19, which is below 1950.
    if (year < 1950 || year > 2000) {
        refuse(YearRefused);
        return {false, MkeAnho};
    }
    if (ItemText::isBlank(importe)) {
        refuse(QStringLiteral("Ingrese el Importe de la pérdida consignada en la DDJJ Anual"));
        return {false, TxtImporte};
    }
    // Separators are removed first, then the leading number is taken as the stored amount.
    const double amount = AmountFormat::leadingNumber(AmountFormat::normalize(importe));
    return m_modify ? modificar(amount) : agregar(maskText, amount);
}

PerdidaEditor::Outcome PerdidaEditor::agregar(const QString &anho, double importe)
{
    ExpenseLossWrite w(m_s);
    // The year text is used as typed; after the check in aceptar it holds four digits.
    const std::optional<QList<TableRow>> found =
        w.find(QStringLiteral("F935PTCEA"), RowKey,
               {m_s.gsRucAnexo, m_s.gsPeriodo, m_s.gsFormulario, anho});
    if (!found)
        return {};
    if (!found->isEmpty()) {
        refuse(QStringLiteral("Ya se registro importe para el año ") + anho);
        return {false, MkeAnho};
    }
    TableRow row = m_s.gdbBase.newRow(QStringLiteral("F935PTCEA"));
    row.setValue(QStringLiteral("DOC_ID_D"), m_s.gsRucAnexo);
    row.setValue(QStringLiteral("TIP_DOC_D"), 6);
    row.setValue(QStringLiteral("PERIODO"), m_s.gsPeriodo);
    row.setValue(QStringLiteral("FORMULARIO"), m_s.gsFormulario);
    row.setValue(QStringLiteral("Anho"), anho);
    row.setValue(QStringLiteral("Importe"), importe);
    // The control code is computed after every other column is set, so that it covers them.
    row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 5));
    if (!w.insert(row))
        return {};
    return {true, std::nullopt};
}

PerdidaEditor::Outcome PerdidaEditor::modificar(double importe)
{
    ExpenseLossWrite w(m_s);
    // The key is the year handed over in gsDatoAnexo1, not the year box's text.
    const std::optional<QList<TableRow>> found =
        w.find(QStringLiteral("F935PTCEA"), RowKey,
               {m_s.gsRucAnexo, m_s.gsPeriodo, m_s.gsFormulario, m_s.gsDatoAnexo1});
    if (!found)
        return {};
    // A row deleted since the list was read is not written again.
    if (!found->isEmpty()) {
        TableRow row = found->first();
        row.setValue(QStringLiteral("Importe"), importe);
        // The control code is computed again because Importe has changed.
        row.setValue(QStringLiteral("cNumero"), CalculaNumeroControl(row, 5));
        if (!w.update(row))
            return {};
    }
    // The editor closes even when the year's row was not found.
    return {true, std::nullopt};
}
