/*
 * Keeps the five partner rows consistent: the partner type fixes the document list's lock and
 * state and whether countries are listed, the document type decides whether a birth date may be
 * typed, and each completed date box is checked. Rows are read through boxes 239+row (type),
 * 244+row (document) and 259+row (country code), the same numbers the IdentificationControls names
 * carry.
 */
#include "partnertable.h"

#include "boxmodel.h"
#include "claseutil.h"
#include "dateformat.h"
#include "declarationchecks.h"
#include "identificationcontrols.h"
#include "itemlist.h"
#include "itemtext.h"
#include "modcombo.h"
#include "modfuncionesgenerales.h"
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

// A "dd/mm/yyyy" box text as "yyyymmdd", placeholders kept.
QString sortable(const QString &masked)
{
    // Positions 7 to 10, 4 to 5 and 1 to 2 turn "dd/mm/yyyy" into "yyyymmdd", so two such strings
    // compare in date order; an untouched box gives eight underscores.
    return ItemText::mid(masked, 7, 4) + ItemText::mid(masked, 4, 2) + ItemText::mid(masked, 1, 2);
}

} // namespace

PartnerTable::PartnerTable(BoxModel &model) : m_model(model)
{
    FormControls &c = m_model.controls();
    // Boxes 1 to 5 are birth dates and 6 to 10 joining dates; each handler is told its box number.
    for (int n = 1; n <= 10; ++n)
        c.setChangeHandler(QStringLiteral("MaskEdBox%1").arg(n), [this, n] { dateChanged(n); });
    c.setChangeHandler(QStringLiteral("HScrollSocios"), [this] { HScrollSocios_Change(); });
}

ItemList &PartnerTable::list(const QString &name)
{
    ItemList *l = m_model.controls().list(name);
    Q_ASSERT_X(l, "PartnerTable", qPrintable(name));
    return *l;
}

void PartnerTable::refillCountries(int row)
{
    m_model.controls().setEnabled(IC::country(row), true);
    Session &s = m_model.session();
    // The list is enabled before it is loaded; a failed load is reported and the list stays as the
    // load left it.
    const DbError error = CargaComboParam(s, list(IC::country(row)), QStringLiteral("976"),
                                          QStringLiteral("*"), 40, 1, true);
    if (error.isError())
        showSqlError(s, error);
}

void PartnerTable::emptyCountry(int row)
{
    FormControls &c = m_model.controls();
    list(IC::country(row)).clear();
    c.setEnabled(IC::country(row), false);
    c.setText(IC::countryName(row), QString());
    // A partner without a country of residence carries no country code: a
    // code left from an earlier choice would be saved and printed.
    m_model.setText(259 + row, QString());
}

void PartnerTable::partnerTypeChosen(int row)
{
    FormControls &c = m_model.controls();
    const QString code = m_model.text(239 + row);
    const QString docList = IC::documentType(row);
    ItemList &documents = list(docList);

    // "02" picks the first document coded "06" and locks the list enabled; "04" picks the first
    // blank-coded document and locks it disabled; with no such item the current pick stays. Only
    // "03" and "04" list countries; every other type empties them.
    if (code == u"02") {
        // A company partner is identified by its RUC.
        const int ruc = firstMatching(
            documents, [](const QString &item) { return ItemText::mid(item, 1, 2) == u"06"; });
        if (ruc >= 0)
            documents.setCurrentIndex(ruc);
        c.setLocked(docList, true);
        c.setEnabled(docList, true);
        emptyCountry(row);
    } else if (code == u"04") {
        const int blank = firstMatching(documents, [](const QString &item) {
            return ItemText::isBlank(ItemText::mid(item, 1, 2));
        });
        if (blank >= 0)
            documents.setCurrentIndex(blank);
        c.setLocked(docList, true);
        c.setEnabled(docList, false);
        refillCountries(row);
    } else {
        c.setLocked(docList, false);
        c.setEnabled(docList, true);
        if (code == u"03")
            refillCountries(row);
        else
            emptyCountry(row);
    }
}

void PartnerTable::documentTypeChosen(int row)
{
    FormControls &c = m_model.controls();
    const QString type = m_model.text(239 + row);
    const QString docList = IC::documentType(row);
    // Lock and enabled state are set again from the partner type, exactly as partnerTypeChosen
    // leaves them.
    c.setLocked(docList, type == u"02" || type == u"04");
    c.setEnabled(docList, type != u"04");

    // Only a national identity document goes with a birth date.
    if (ItemText::trim(m_model.text(244 + row)) == u"01") {
        c.setEnabled(IC::birthDate(row), true);
    } else {
        // Resetting the text before disabling runs the box's handler, which finds the mask blank
        // and only marks the change.
        c.setText(IC::birthDate(row), IC::EmptyDate);
        c.setEnabled(IC::birthDate(row), false);
    }
}

void PartnerTable::dateChanged(int maskBox)
{
    FormState &s = m_model.state();
    FormControls &c = m_model.controls();
    const bool birth = maskBox <= 5;
    // Example: box 7 is the joining date of row 2, whose birth date is box 2.
    const int row = birth ? maskBox : maskBox - 5;
    const QString name = QStringLiteral("MaskEdBox%1").arg(maskBox);
    const QString text = c.text(name);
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
            m_model.setFocus(name);
    };

    Session &session = m_model.session();
    // Without goUtil the system date is used.
    const QDate today = session.goUtil ? session.goUtil->today() : QDate::currentDate();
    if (!DeclarationChecks::ValidaPer(text, today) || !EsFecha(text)) {
        refuse(QStringLiteral("La Fecha no es Válida."));
        return;
    }

    const QString joining = sortable(c.text(IC::joiningDate(row)));
    const QString birthText = sortable(c.text(IC::birthDate(row)));
    const QString other = birth ? joining : birthText;
    // The order check is skipped while the row's other box is untouched; equal dates pass, since
    // only a birth string greater than the joining one is refused.
    if (other != QStringLiteral("________") && birthText > joining) {
        refuse(QStringLiteral("La Fecha en que se constituye como socio no puede ser menor que "
                              "la fecha de nacimiento."));
        return;
    }

    // The age notice only informs: the date is still accepted and the change marked; without
    // goUtil no age is checked.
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
    // Scroll values 1 to 4 pick a row of places; -1 marks a hidden group. Example: value 2 leaves
    // only groups 2 and 3 visible, at 0 and 1635.
    if (value < 1 || value > 4)
        return false;
    for (int g = 0; g < 5; ++g)
        left[g] = places[value - 1][g];
    return true;
}

void PartnerTable::HScrollSocios_Change()
{
    FormControls &c = m_model.controls();
    int left[5];
    // A value outside 1 to 4 changes nothing; here only the sign of each place is used, to show or
    // hide its group.
    if (!groupPlaces(c.value(QStringLiteral("HScrollSocios")), left))
        return;
    for (int g = 0; g < 5; ++g)
        c.setVisible(IC::columnGroup(g + 1), left[g] >= 0);
}
