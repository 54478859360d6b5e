#include "partnertable.h"

#include "boxmodel.h"
#include "claseutil.h"
#include "dateformat.h"
#include "declarationchecks.h"
#include "formcontrols.h"
#include "identificationcontrols.h"
#include "itemlist.h"
#include "itemtext.h"
#include "session.h"

namespace {

using IC = IdentificationControls;

// The first item of a list that matches; -1 none.
int firstMatching(const ItemList &list, const std::function<bool(const QString &)> &matches)
{
    for (int i = 0; i < list.count(); ++i) {
        if (matches(list.item(i)))
            return i;
    }
    return -1;
}

// The maximum document-number length of a document-type item: the whole
// number in characters 68-69; blank (or no number) gives 0, no limit.
int documentLength(const QString &item)
{
    return ItemText::trim(ItemText::documentLength(item)).toInt();
}

// A "dd/mm/yyyy" box text as "yyyymmdd", placeholders kept.
QString sortable(const QString &masked)
{
    return ItemText::mid(masked, 7, 4) + ItemText::mid(masked, 4, 2) + ItemText::mid(masked, 1, 2);
}

} // namespace

PartnerTable::PartnerTable(BoxModel &model, FormControls &controls, Lists lists)
    : m_model(model), m_controls(controls), m_lists(std::move(lists))
{
    for (int n = 1; n <= 10; ++n)
        m_controls.setChangeHandler(QStringLiteral("MaskEdBox%1").arg(n),
                                    [this, n] { dateChanged(n); });
}

void PartnerTable::emptyCountry(int row)
{
    const int k = row - 1;
    ItemList &country = m_lists(IC::country(row));
    country.clear();
    m_controls.setEnabled(IC::country(row), false);
    m_controls.setText(IC::countryName(row), QString());
    // A partner without a country of residence carries no country code: a
    // code left from an earlier choice would be saved and printed.
    m_model.setText(260 + k, QString());
}

void PartnerTable::partnerTypeChosen(int row)
{
    const int k = row - 1;
    ItemList &types = m_lists(IC::partnerType(row));
    if (types.currentIndex() < 0)
        return;
    const QString code = ItemText::mid(types.currentText(), 1, 2);
    m_model.setText(240 + k, code);

    const QString docList = IC::documentType(row);
    ItemList &documents = m_lists(docList);
    const auto refillCountries = [&] {
        m_controls.setEnabled(IC::country(row), true);
        ItemList &country = m_lists(IC::country(row));
        if (m_fillCountries)
            m_fillCountries(country);
    };

    if (code == u"02") {
        // A company partner is identified by its RUC.
        const int ruc = firstMatching(
            documents, [](const QString &item) { return ItemText::mid(item, 1, 2) == u"06"; });
        if (ruc >= 0)
            documents.setCurrentIndex(ruc);
        m_controls.setLocked(docList, true);
        m_controls.setEnabled(docList, true);
        emptyCountry(row);
    } else if (code == u"04") {
        const int blank = firstMatching(documents, [](const QString &item) {
            return ItemText::isBlank(ItemText::mid(item, 1, 2));
        });
        if (blank >= 0)
            documents.setCurrentIndex(blank);
        m_controls.setLocked(docList, true);
        m_controls.setEnabled(docList, false);
        refillCountries();
    } else {
        m_controls.setLocked(docList, false);
        m_controls.setEnabled(docList, true);
        if (code == u"03")
            refillCountries();
        else
            emptyCountry(row);
    }
    m_model.state().AlgunCambio = true;
}

void PartnerTable::documentTypeChosen(int row)
{
    const int k = row - 1;
    ItemList &documents = m_lists(IC::documentType(row));
    if (documents.currentIndex() < 0)
        return;
    const QString item = documents.currentText();
    FormState &s = m_model.state();
    s.CmbTipDoc[size_t(k)] = item;

    m_model.setText(245 + k, ItemText::mid(item, 1, 2));
    // Typing only: a number already there is not shortened.
    m_model.boxes().setMaxLength(250 + k, documentLength(item));
    if (ItemText::isBlank(m_model.text(245 + k))) {
        m_model.boxes().setEnabled(250 + k, false);
        m_model.setText(250 + k, QString());
    } else {
        m_model.boxes().setEnabled(250 + k, true);
    }

    const QString type = m_model.text(240 + k);
    const QString docList = IC::documentType(row);
    m_controls.setLocked(docList, type == u"02" || type == u"04");
    m_controls.setEnabled(docList, type != u"04");

    // Only a national identity document goes with a birth date.
    if (ItemText::trim(m_model.text(245 + k)) == u"01") {
        m_controls.setEnabled(IC::birthDate(row), true);
    } else {
        m_controls.setText(IC::birthDate(row), IC::EmptyDate);
        m_controls.setEnabled(IC::birthDate(row), false);
    }
    s.AlgunCambio = true;
}

void PartnerTable::countryChosen(int row)
{
    const int k = row - 1;
    ItemList &country = m_lists(IC::country(row));
    if (country.currentIndex() < 0)
        return;
    const QString item = country.currentText();
    m_model.setText(260 + k, ItemText::mid(item, 1, 4));
    // The name box shows the name cut to its 25 characters.
    m_controls.setText(IC::countryName(row), ItemText::trim(item.mid(4)).left(25));
    m_model.state().AlgunCambio = true;
}

void PartnerTable::legalRepDocumentTypeChosen()
{
    ItemList &documents = m_lists(QStringLiteral("cboTipDocRepLegal"));
    if (documents.currentIndex() < 0)
        return;
    const QString item = documents.currentText();
    FormState &s = m_model.state();
    s.cboTipDocRepLegal = item;
    m_model.setText(225, ItemText::mid(item, 1, 2));
    m_model.boxes().setMaxLength(226, documentLength(item));
    s.AlgunCambio = true;
}

void PartnerTable::dateChanged(int maskBox)
{
    FormState &s = m_model.state();
    const bool birth = maskBox <= 5;
    const int row = birth ? maskBox : maskBox - 5;
    const QString name = QStringLiteral("MaskEdBox%1").arg(maskBox);
    const QString text = m_controls.text(name);
    if (text.contains(u'_')) {
        s.AlgunCambio = true;
        return;
    }

    const auto refuse = [&](const QString &message) {
        // A stored pair refused while the form loads is reported, but the
        // form is not shown yet: no tab or focus moves (the form opens on
        // the identification tab as always).
        if (!s.bCargando)
            m_model.setTab(TabControl::SSTab1, 5);
        m_model.message(message, MessageSink::Icon::Critical);
        if (!s.bCargando)
            m_model.setFocusControl(name);
    };

    Session &session = m_model.session();
    const QDate today = session.goUtil ? session.goUtil->today() : QDate::currentDate();
    if (!DeclarationChecks::ValidaPer(text, today) || !EsFecha(text)) {
        refuse(QStringLiteral("La Fecha no es Válida."));
        return;
    }

    const QString joining = sortable(m_controls.text(IC::joiningDate(row)));
    const QString birthText = sortable(m_controls.text(IC::birthDate(row)));
    const QString other = birth ? joining : birthText;
    if (other != QStringLiteral("________") && birthText > joining) {
        refuse(QStringLiteral("La Fecha en que se constituye como socio no puede ser menor que "
                              "la fecha de nacimiento."));
        return;
    }

    if (birth && session.goUtil && session.goUtil->CalculaEdad(text) < 18)
        m_model.message(QStringLiteral("El socio que está registrando es menor de edad"),
                        MessageSink::Icon::Information);
    s.AlgunCambio = true;
}

bool PartnerTable::groupPlaces(int value, int (&left)[5])
{
    static const int places[4][5] = {
        {0, 3120, 4740, -1, -1},
        {-1, 0, 1635, -1, -1},
        {-1, -1, 0, 3870, 4870},
        {-1, -1, -1, 0, 1000},
    };
    if (value < 1 || value > 4)
        return false;
    for (int g = 0; g < 5; ++g)
        left[g] = places[value - 1][g];
    return true;
}

void PartnerTable::HScrollSocios_Change(int value)
{
    m_controls.setValue(QStringLiteral("HScrollSocios"), value);
    int left[5];
    if (!groupPlaces(value, left))
        return;
    for (int g = 0; g < 5; ++g) {
        const QString group = IC::columnGroup(g + 1);
        if (left[g] < 0) {
            m_controls.setVisible(group, false);
        } else {
            m_controls.setLeft(group, left[g]);
            m_controls.setVisible(group, true);
        }
    }
}
