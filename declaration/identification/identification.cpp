#include "identification.h"

#include "boxmodel.h"
#include "identificationcontrols.h"
#include "identificationgate.h"
#include "itemlist.h"
#include "itemtext.h"
#include "modcombo.h"
#include "modfuncionesgenerales.h"
#include "session.h"

namespace {

using IC = IdentificationControls;

constexpr int Enter = 13;

bool isPartnerList(const QString &name)
{
    return name.startsWith(u"cboTipoSocio") || name.startsWith(u"CmbTipDoc") ||
           name.startsWith(u"cboPais");
}

// The row (1 to 5) of a partner list by its box number.
int rowOf(const QString &name, const QString &prefix, int firstBox)
{
    return name.mid(prefix.size()).toInt() - firstBox + 1;
}

DbError fillCountries(Session &s, ItemList &list)
{
    return CargaComboParam(s, list, QStringLiteral("976"), QStringLiteral("*"), 40, 1, true);
}

// Selects the item a stored code names. An empty code, or one that no item
// carries, leaves the list as it was: no other item is ever taken for it.
void selectStored(ItemList &list, const QString &stored, int length)
{
    if (ItemText::trim(stored).isEmpty())
        return;
    UbicaCombo(list, stored, length);
}

} // namespace

QStringList Identification::listNames()
{
    QStringList names = {QStringLiteral("CmbRuc"), QStringLiteral("CmbZona"),
                         QStringLiteral("cboTipDocRepLegal")};
    for (int row = 1; row <= 5; ++row)
        names << IC::partnerType(row) << IC::documentType(row) << IC::country(row);
    return names;
}

QHash<QString, ItemList *> Identification::makeLists(Identification *owner)
{
    QHash<QString, ItemList *> lists;
    for (const QString &name : listNames())
        lists.insert(name, new ItemList(owner));
    return lists;
}

Identification::Identification(BoxModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_controls(model.state()), m_lists(makeLists(this)),
      m_answers(model, m_controls), m_contributor(model, m_controls, *m_lists.value("CmbRuc")),
      m_partners(model, m_controls,
                 [this](const QString &name) -> ItemList & { return list(name); })
{
    IdentificationControls::addTo(m_controls);
    m_answers.applyDesignAnswers();
    // A sent copy's order number marks the declaration changed as it is
    // typed, whatever the keys.
    for (const char *part : {"TxtNumOrdenE(0)", "TxtNumOrdenE(1)"})
        m_controls.setChangeHandler(QString::fromLatin1(part),
                                    [this] { m_model.state().AlgunCambio = true; });
    m_partners.setCountryFiller([this](ItemList &countries) {
        const DbError error = fillCountries(m_model.session(), countries);
        if (error.isError())
            showSqlError(m_model.session(), error);
    });

    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        const QString name = it.key();
        ItemList *list = it.value();
        // The list control's text is the chosen item's, as the validations
        // read it; emptying or refilling the list drops the choice.
        connect(list, &ItemList::modelReset, this,
                [this, name, list] { m_controls.setText(name, list->currentText()); });
        connect(list, &ItemList::selected, this, [this, name, list] {
            m_controls.setText(name, list->currentText());
            listChosen(name);
        });
    }
}

ItemList &Identification::list(const QString &name)
{
    ItemList *l = m_lists.value(name);
    Q_ASSERT_X(l, "Identification::list", qPrintable(name));
    return *l;
}

void Identification::listChosen(const QString &name)
{
    if (name == u"CmbRuc") {
        m_contributor.CmbRuc_Click();
    } else if (name == u"CmbZona") {
        // The accountant's registration zone: the department code ends the item.
        const ItemList &zones = list(name);
        if (zones.currentIndex() < 0)
            return;
        m_model.setText(209, zones.currentText().right(2));
        m_model.state().AlgunCambio = true;
    } else if (name == u"cboTipDocRepLegal") {
        m_partners.legalRepDocumentTypeChosen();
    } else if (name.startsWith(u"cboTipoSocio")) {
        m_partners.partnerTypeChosen(rowOf(name, QStringLiteral("cboTipoSocio"), 240));
    } else if (name.startsWith(u"CmbTipDoc")) {
        m_partners.documentTypeChosen(rowOf(name, QStringLiteral("CmbTipDoc"), 245));
    } else if (name.startsWith(u"cboPais")) {
        m_partners.countryChosen(rowOf(name, QStringLiteral("cboPais"), 260));
    }
}

DbError Identification::pCargaZona()
{
    ItemList &zones = list(QStringLiteral("CmbZona"));
    zones.clear();
    DbError error;
    Session &s = m_model.session();
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = '030' ORDER BY rowid"),
        {}, &error);
    if (error.isError())
        return error;
    while (q.next())
        zones.addItem(ItemText::mid(q.value(1).toString(), 1, 15) + QString(100, u' ') +
                      q.value(0).toString());
    return {};
}

DbError Identification::cargaListas()
{
    Session &s = m_model.session();
    QList<DbError> errors;
    for (int row = 1; row <= 5; ++row) {
        errors << CargaComboParam(s, list(IC::partnerType(row)), QStringLiteral("978"),
                                  QStringLiteral("*"), 30, 1, true);
        errors << fillCountries(s, list(IC::country(row)));
        errors << CargaComboTipDoc(s, list(IC::documentType(row)), 52, true);
        m_controls.setDropDownChars(IC::partnerType(row), 40);
        m_controls.setDropDownChars(IC::country(row), 40);
        m_controls.setDropDownChars(IC::documentType(row), 40);
    }
    errors << CargaComboTipDocAbrev(s, list(QStringLiteral("cboTipDocRepLegal")), 82, true);
    m_controls.setDropDownChars(QStringLiteral("cboTipDocRepLegal"), 15);
    errors << pCargaZona();
    for (const DbError &e : errors) {
        if (e.isError())
            return e;
    }
    return {};
}

void Identification::restoreLists()
{
    // The accountant's zone: the item ending with the stored code.
    const QString zone = ItemText::trim(m_model.text(209));
    if (!zone.isEmpty()) {
        ItemList &zones = list(QStringLiteral("CmbZona"));
        for (int i = 0; i < zones.count(); ++i) {
            if (zones.item(i).right(2) == zone) {
                zones.setCurrentIndex(i);
                break;
            }
        }
    }
    selectStored(list(QStringLiteral("cboTipDocRepLegal")), m_model.text(225), 2);
    for (int row = 1; row <= 5; ++row)
        selectStored(list(IC::partnerType(row)), m_model.text(239 + row), 2);
    for (int row = 1; row <= 5; ++row)
        selectStored(list(IC::documentType(row)), m_model.text(244 + row), 2);
    for (int row = 1; row <= 5; ++row)
        selectStored(list(IC::country(row)), m_model.text(259 + row), 4);
}

Identification::Key Identification::keyPress(const QString &control, int key)
{
    FormState &s = m_model.state();
    if (const TextField *field = TextFields::find(control)) {
        const bool moveOn = key == Enter && field->enterMovesOn;
        int result = key;
        if (field->filter != TextField::Filter::None && m_model.session().goUtil)
            result = TextFields::filterKey(field->filter, key, *m_model.session().goUtil);
        if (field->marksChanges)
            s.AlgunCambio = true;
        return {result, moveOn};
    }
    if (control == u"MkePeriodo") {
        s.AlgunCambio = true;
        return {key, key == Enter};
    }
    if (isPartnerList(control) || control == u"CmbZona" || control.startsWith(u"MaskEdBox"))
        return {key, key == Enter};
    return {key, false};
}

bool Identification::rightButtonEmptiesClipboard(const QString &control)
{
    const TextField *field = TextFields::find(control);
    return field && field->rightButtonEmptiesClipboard;
}

void Identification::gotFocus(const QString &control)
{
    if (control.startsWith(u"TxtAccion("))
        m_controls.setMaxLength(control, 30);
}

void Identification::MuestraMarcos(bool visible)
{
    for (const char *page : {"frame1(1)", "frame1(2)", "frame1(4)", "frame1(5)"})
        m_controls.setVisible(QString::fromLatin1(page), visible);
}

bool Identification::SSTab1_Click(int tab)
{
    if (tab < 1 || tab > 5) {
        MuestraMarcos(true);
        return true;
    }
    MuestraMarcos(false);
    IdentificationGate gate(m_model);
    if (!gate.ValidaContForm1())
        return false;
    MuestraMarcos(true);
    return true;
}
