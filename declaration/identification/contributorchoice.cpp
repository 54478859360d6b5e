#include "contributorchoice.h"

#include "barraestado.h"
#include "boxmodel.h"
#include "formcontrols.h"
#include "identificationgate.h"
#include "itemlist.h"
#include "itemtext.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

const QString kTxtRazon = QStringLiteral("TxtRazon");
const QString kCmbRuc = QStringLiteral("CmbRuc");

// The name part of a contributor item: characters 16 to 65 (for an
// 11-digit RUC, the last three of the seven blanks and the name).
QString namePart(const QString &item)
{
    return ItemText::mid(item, 16, 50);
}

} // namespace

ContributorChoice::ContributorChoice(BoxModel &model, FormControls &controls, ItemList &cmbRuc)
    : m_model(model), m_controls(controls), m_cmbRuc(cmbRuc)
{
    m_lookup = [this](const QString &ruc, DbError *error) {
        return declarationExists(m_model.session(), ruc, error);
    };
    m_controls.setChangeHandler(kTxtRazon, [this] { TxtRazon_Change(); });
}

void ContributorChoice::setBoxLoading(std::function<bool()> load, std::function<void()> emptyAll)
{
    m_load = std::move(load);
    m_emptyAll = std::move(emptyAll);
}

bool ContributorChoice::declarationExists(Session &s, const QString &ruc, DbError *error)
{
    const QVariant found = s.gdbBase.scalar(
        QStringLiteral("SELECT 1 FROM CAB WHERE DOC_ID_D = ? AND TIP_DOC_D = ? AND PERIODO = ? "
                       "AND FORMULARIO = ? LIMIT 1"),
        {ruc, 6, s.gsPeriodo, s.gsFormulario}, error);
    return found.isValid();
}

void ContributorChoice::TxtRazon_Change()
{
    const bool found = m_load && m_load();
    if (!found && m_emptyAll)
        m_emptyAll();
}

void ContributorChoice::CmbRuc_Click()
{
    if (m_cmbRuc.currentIndex() < 0)
        return;
    const QString item = m_cmbRuc.currentText();
    FormState &s = m_model.state();
    Session &session = m_model.session();

    const auto narrow = [this] {
        m_controls.setWidth(kCmbRuc, 1370);
        m_controls.setDropDownChars(kCmbRuc, 45);
    };
    if (s.iAccion != 0) {
        m_controls.setText(kTxtRazon, namePart(item));
        narrow();
        return;
    }

    // The contributor is looked up before the name is set, so that the
    // load the name runs looks for the contributor just picked (or, after a
    // refusal, for none), never for the one picked before.
    const QString ruc = ItemText::trim(item.left(11));
    DbError error;
    const bool exists = m_lookup(ruc, &error);
    if (error.isError()) {
        // Not knowing whether the declaration exists, the pick is undone:
        // the identification check then asks for a contributor again.
        showSqlError(session, error);
        m_cmbRuc.setCurrentIndex(-1);
        return;
    }

    s.sRuc = exists ? QString() : ruc;
    m_controls.setText(kTxtRazon, namePart(item));
    narrow();
    if (!exists) {
        s.sNuevaDecl = QStringLiteral("S");
        m_model.setFocusControl(QStringLiteral("TxtTelefono"));
        ActualizaBarraEstado(session, ruc, m_controls.text(kTxtRazon).trimmed(), session.gsPeriodo,
                             session.gsFormulario);
        s.AlgunCambio = true;
        return;
    }
    m_model.setTab(TabControl::SSTab1, 0);
    s.sNuevaDecl = QStringLiteral("N");
    for (const char *page : {"frame1(1)", "frame1(2)", "frame1(4)", "frame1(5)"})
        m_controls.setVisible(QString::fromLatin1(page), false);
    m_model.message(IdentificationGate::YaExiste, MessageSink::Icon::Critical);
    m_model.setFocusControl(kCmbRuc);
}
