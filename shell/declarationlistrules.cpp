/*
 * Runs one declaration list window: from the window kind and its mode it picks the rows' source,
 * texts and columns, loads the rows into m_model and tracks the current row on the status bar.
 * load() runs on the first show and activate() on each show. Each action works on the current row
 * and reads the rows again afterwards. m_lPosicionFila holds the row that a reload at activation
 * goes back to. m_windowEnabled decides whether a row change writes to the status bar.
 */
#include "declarationlistrules.h"

#include "barraestado.h"
#include "declarationdelete.h"
#include "gridquery.h"
#include "lookups.h"
#include "session.h"

#include <QSqlRecord>

namespace {

const QString kTitleEliminar = QStringLiteral("Eliminar Declaraciones");
const QString kTitleEliminarEnviadas = QStringLiteral("Eliminar Declaraciones Enviadas");
const QString kRegistradas = QStringLiteral("Declaraciones Registradas");
const QString kEnviadas = QStringLiteral("Declaraciones Enviadas");
const QString kLabelEliminar = QStringLiteral("Seleccione la Declaración que desea eliminar :");
const QString kLabelImprimir = QStringLiteral("Seleccione la Declaración que desea imprimir :");

} // namespace

DeclarationListRules::DeclarationListRules(Session &s, Window window, Launchers launchers)
    : m_s(s), m_window(window), m_launchers(std::move(launchers))
{}

// The print list shows sent copies whenever its mode is not zero.
bool DeclarationListRules::historico() const
{
    switch (m_window) {
    case Window::ContAbrir:
        return false;
    case Window::ContAbrirEnv:
        return true;
    case Window::TipPrnR:
        return m_mode != 0;
    }
    return false;
}

// The order of the action captions gives the index that action() receives. In the print list,
// index 0 ("&Preliminar") becomes imprimir(1) and index 1 becomes imprimir(2).
DeclarationListRules::Texts DeclarationListRules::texts() const
{
    switch (m_window) {
    case Window::ContAbrir:
        if (m_mode == 1) {
            return {QStringLiteral("Modificar Declaraciones"),
                    kRegistradas,
                    QStringLiteral("Seleccione la Declaración que desea modificar :"),
                    {QStringLiteral("&Modificar")}};
        }
        if (m_mode == 3)
            return {kTitleEliminar, kRegistradas, kLabelEliminar, {QStringLiteral("&Eliminar")}};
        break;
    case Window::ContAbrirEnv:
        if (m_mode == 1) {
            return {QStringLiteral("Registrar número de orden"),
                    kEnviadas,
                    QStringLiteral("Seleccione la Declaración en la que desea registrar el "
                                   "número de orden asignado por KESTA :"),
                    {QStringLiteral("&Registrar")}};
        }
        if (m_mode == 3)
            return {
                kTitleEliminarEnviadas, kEnviadas, kLabelEliminar, {QStringLiteral("&Eliminar")}};
        break;
    case Window::TipPrnR:
        return {historico() ? QStringLiteral("Imprimir Declaraciones Enviadas")
                            : QStringLiteral("Imprimir Declaraciones"),
                historico() ? kEnviadas : kRegistradas,
                kLabelImprimir,
                {QStringLiteral("&Preliminar"), QStringLiteral("&Imprimir")}};
    }
    // A mode no menu sets: the window offers no action.
    return {};
}

// Captions and hidden flags are listed by column position. loadRows sets them as headers, and the
// dialog hides the columns that are flagged.
QList<DeclarationListRules::GridColumn> DeclarationListRules::columns() const
{
    QList<GridColumn> columns{{QStringLiteral("RUC"), false},
                              {QStringLiteral("Razón Social"), false},
                              {QStringLiteral("Periodo"), false},
                              {QStringLiteral("Formulario"), false}};
    switch (source()) {
    case DeclarationList::Source::Saved:
        columns.append({QString(), false}); // the state pictures
        break;
    case DeclarationList::Source::Sent: {
        const bool printList = m_window == Window::TipPrnR;
        columns.append({printList ? QStringLiteral("N.Orden") : QStringLiteral("N. Orden"), false});
        columns.append({QStringLiteral("Fecha Env."), false});
        columns.append({QStringLiteral("Control"), false});
        // The copy number shows in the print list only.
        columns.append({printList ? QStringLiteral("Corr") : QStringLiteral("Correl"), !printList});
        break;
    }
    case DeclarationList::Source::SavedForPrint:
        break;
    }
    return columns;
}

DeclarationList::Source DeclarationListRules::source() const
{
    switch (m_window) {
    case Window::ContAbrir:
        return DeclarationList::Source::Saved;
    case Window::ContAbrirEnv:
        return DeclarationList::Source::Sent;
    case Window::TipPrnR:
        return historico() ? DeclarationList::Source::Sent : DeclarationList::Source::SavedForPrint;
    }
    return DeclarationList::Source::Saved;
}

int DeclarationListRules::helpContext() const
{
    switch (m_window) {
    case Window::ContAbrir:
        return 1019;
    case Window::ContAbrirEnv:
        return 1020;
    case Window::TipPrnR:
        return 0;
    }
    return 0;
}

// An index outside the model gives an empty list, so every value read from it is a null QVariant.
QVariantList DeclarationListRules::row(int index) const
{
    QVariantList values;
    if (index < 0 || index >= m_model.rowCount())
        return values;
    const QSqlRecord record = m_model.record(index);
    for (int i = 0; i < record.count(); ++i)
        values.append(record.value(i));
    return values;
}

// The statement is kept in m_s.gsSql before it runs. If reading the user type fails, no query
// runs. The headers are set even after an error; the error is then shown and false is returned,
// which reload ignores.
bool DeclarationListRules::loadRows()
{
    DbError e;
    const bool all = TipoUsuario(m_s, &e) == QLatin1String("0");
    if (!e.isError()) {
        m_s.gsSql = DeclarationList::sql(source(), all);
        e = loadGridQuery(m_s.gdbBase, m_model, m_s.gsSql, DeclarationList::params(m_s, all));
    }
    const QList<GridColumn> grid = columns();
    for (int i = 0; i < grid.size() && i < m_model.columnCount(); ++i)
        m_model.setHeaderData(i, Qt::Horizontal, grid.at(i).caption);
    if (e.isError()) {
        showError(e);
        return false;
    }
    return true;
}

// m_current is cleared first, so an empty result leaves no current row. Example: remembered row 5
// and three rows left gives qMin(5, 2), which is row 2.
void DeclarationListRules::reload(bool moveToRemembered)
{
    loadRows();
    m_current = -1;
    if (rowCount() == 0) {
        // No row is current: the status bar no longer names a contributor
        // (the one just deleted, in particular).
        if (m_windowEnabled)
            showContributor(QString(), QString());
        return;
    }
    // After a refresh the first row is current; a reload at activation goes
    // back to the remembered row (the last one when the list got shorter).
    setCurrentRow(moveToRemembered ? qMin(m_lPosicionFila, rowCount() - 1) : 0);
}

void DeclarationListRules::load()
{
    // Only the sent list takes its mode from m_s.giOpcion, and it does so at each load.
    if (m_window == Window::ContAbrirEnv)
        m_mode = m_s.giOpcion;
    // The print list loads without a busy indicator.
    BusyScope busy(m_window == Window::TipPrnR ? nullptr : m_s.busy);
    switch (m_window) {
    case Window::ContAbrir:
        pCargadatos();
        break;
    case Window::ContAbrirEnv:
    case Window::TipPrnR:
        reload(false);
        // A list that is empty at load has its grid disabled; the print list's activate() then no
        // longer reloads.
        if (rowCount() == 0)
            m_gridEnabled = false;
        break;
    }
}

void DeclarationListRules::activate()
{
    switch (m_window) {
    case Window::ContAbrir:
        pCargadatos();
        break;
    case Window::ContAbrirEnv:
        reload(true);
        break;
    case Window::TipPrnR:
        if (m_gridEnabled)
            reload(true);
        break;
    }
}

// An out-of-range row, including -1 or any row of an empty list, is ignored. A valid row becomes
// current even while the window is disabled, but the status bar is left unchanged.
void DeclarationListRules::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_current = row;
    if (!m_windowEnabled)
        return;
    const QVariantList values = this->row(row);
    showContributor(values.value(DeclarationList::Ruc).toString().trimmed(),
                    values.value(DeclarationList::Nombre).toString().trimmed());
}

void DeclarationListRules::showContributor(const QString &ruc, const QString &name)
{
    if (m_window == Window::ContAbrirEnv) {
        // The sent list writes the status bar's fields itself.
        m_s.barraEstado.setNumdoc(ruc);
        m_s.barraEstado.setRazonsocial(name);
        m_s.barraEstado.setFormulario(m_s.gsFormulario);
        m_s.barraEstado.setPeriodo_ejercicio(m_s.gsPeriodo);
    } else {
        ActualizaBarraEstado(m_s, ruc, name, m_s.gsPeriodo, m_s.gsFormulario);
    }
}

// The busy state is cleared before the message. The sent list shows the description, a newline, a
// space and the number; the other lists show the number first, then the description.
void DeclarationListRules::showError(const DbError &e)
{
    if (m_s.busy)
        m_s.busy->setBusy(false);
    if (!m_s.messages)
        return;
    const QString text = m_window == Window::ContAbrirEnv
                             ? e.description + u'\n' + u' ' + QString::number(e.number)
                             : QString::number(e.number) + u'\n' + e.description;
    m_s.messages->show(text, QStringLiteral("Error"), MessageSink::Icon::None);
}

// Indexes other than the window's actions do nothing, and so do modes other than 1 and 3.
void DeclarationListRules::action(int index)
{
    switch (m_window) {
    case Window::ContAbrir:
        if (index != 0)
            return;
        if (m_mode == 1)
            modificar();
        else if (m_mode == 3)
            eliminar();
        return;
    case Window::ContAbrirEnv:
        if (index != 0)
            return;
        if (m_mode == 1)
            registrar();
        else if (m_mode == 3)
            eliminarEnviada();
        return;
    case Window::TipPrnR:
        if (index == 0 || index == 1)
            imprimir(index + 1);
        return;
    }
}

// The launcher call returns only after the form has closed. The rows are then read again with the
// first row current, and activate() runs as it does on a show.
void DeclarationListRules::modificar()
{
    BusyScope busy(m_s.busy);
    if (rowCount() == 0 || m_current < 0)
        return;
    if (m_launchers.abreDeclaracion)
        m_launchers.abreDeclaracion(1, DeclarationList::itemsModificar(row(m_current)));
    // The declaration form has closed: back at the row it was opened from.
    m_lPosicionFila = m_current;
    if (m_s.busy)
        m_s.busy->setBusy(false);
    reload(false);
    activate();
}

// Nothing is deleted without a Yes, and the default answer is No. When no message sink exists, the
// delete is skipped as well.
void DeclarationListRules::eliminar()
{
    BusyScope busy(m_s.busy);
    if (rowCount() == 0 || m_current < 0)
        return;
    const QVariantList values = row(m_current);
    const QString question =
        QStringLiteral("¿Confirma que va a eliminar la declaración de\r\n\r\n") +
        values.value(DeclarationList::Nombre).toString().trimmed() + u'?';
    if (!m_s.messages || m_s.messages->show(question, kTitleEliminar, MessageSink::Icon::Question,
                                            MessageSink::Buttons::YesNo,
                                            MessageSink::Answer::No) != MessageSink::Answer::Yes) {
        return;
    }
    // The grid's query is released before the delete. The list is read again whether or not the
    // delete failed.
    releaseGridQuery(m_model);
    // The RUC is passed untrimmed, as it was listed.
    const DbError e = EliminaDeclaracion(m_s, values.value(DeclarationList::Ruc));
    if (e.isError())
        showError(e);
    reload(false);
}

void DeclarationListRules::registrar()
{
    BusyScope busy(m_s.busy);
    if (rowCount() == 0 || m_current < 0)
        return;
    // Disabled while the declaration form is open, so its row changes stay
    // out of the status bar.
    m_windowEnabled = false;
    // Unlike modificar, the row is remembered before the form opens.
    m_lPosicionFila = m_current;
    if (m_launchers.abreDeclaracion)
        m_launchers.abreDeclaracion(1, DeclarationList::itemsRegistrar(row(m_current)));
    m_windowEnabled = true;
    if (m_s.busy)
        m_s.busy->setBusy(false);
    reload(false);
    activate();
}

void DeclarationListRules::eliminarEnviada()
{
    BusyScope busy(m_s.busy);
    if (rowCount() == 0 || m_current < 0)
        return;
    const QVariantList values = row(m_current);
    if (!m_s.messages ||
        m_s.messages->show(QStringLiteral("¿Confirma que va a eliminar la declaración "
                                          "seleccionada?"),
                           kTitleEliminarEnviadas, MessageSink::Icon::Question,
                           MessageSink::Buttons::YesNo,
                           MessageSink::Answer::No) != MessageSink::Answer::Yes) {
        return;
    }
    releaseGridQuery(m_model);
    // The RUC and CORREL together select the single sent copy to delete.
    const DbError e = EliminaDeclaracionEnviada(m_s, values.value(DeclarationList::Ruc),
                                                values.value(DeclarationList::Correl));
    if (e.isError())
        showError(e);
    reload(false);
}

// There is no busy scope here. The row is remembered before the launcher runs, so the reload in
// activate() returns to it.
void DeclarationListRules::imprimir(int iOpcion)
{
    if (rowCount() == 0 || m_current < 0)
        return;
    m_lPosicionFila = m_current;
    if (m_launchers.abreVistaPrevia) {
        m_launchers.abreVistaPrevia(iOpcion, m_anexo, historico(),
                                    DeclarationList::itemsImprimir(row(m_current), historico()));
    }
    // A preview is a window: when it closes the list is activated again. A
    // direct print shows none.
    if (iOpcion == 1)
        activate();
}

// The query is released and no row is current. The status bar keeps the period and form number but
// loses the contributor: the sent list clears its own fields, and the other lists go through
// ActualizaBarraEstado with an empty RUC and name.
void DeclarationListRules::salir()
{
    releaseGridQuery(m_model);
    m_current = -1;
    if (m_window == Window::ContAbrirEnv)
        showContributor(QString(), QString());
    else
        ActualizaBarraEstado(m_s, QString(), QString(), m_s.gsPeriodo, m_s.gsFormulario);
}
