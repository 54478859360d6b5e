/*
 * Reads the departments (list 030), provinces (list 031) and districts (list 001) from PARAM and
 * offers them as three cascading lists. Choosing a department fills the provinces whose code
 * begins with its two characters. Choosing a province fills the districts that share its first
 * four characters, and choosing a district sets the code. Each list holds only districts that pass
 * offered(). Changing the Amazon selector or mask refills the departments and re-chooses the
 * current code if it is still on offer. Every change of choice emits changed().
 */
#include "ubigeopicker.h"

#include "itemtext.h"
#include "modcombo.h"
#include "session.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

// Entries of one PARAM list as (key, trimmed name of the given length).
DbError readNames(Session &s, const QString &list, int length,
                  QList<QPair<QString, QString>> *names)
{
    DbError e;
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral("SELECT Argumento, Funcion FROM PARAM WHERE Numero = ? ORDER BY Argumento"),
        {list}, &e);
    // Reading stops at the first error. Each name is cut to `length` characters from position 1
    // and trimmed, while the key is kept as read; nameOf trims keys when it matches them.
    while (!e.isError() && q.next()) {
        names->append({q.value(0).toString(),
                       ItemText::trim(ItemText::mid(q.value(1).toString(), 1, length))});
    }
    return e;
}

// Items ordered by name, then code.
void fill(ItemList &list, QList<QPair<QString, QString>> entries)
{
    // Equal names fall back to code order, so two districts both named "Centro" list by code.
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    list.clear();
    for (const auto &[code, name] : entries)
        list.addItem(ItemText::parameter(code, name));
}

} // namespace

UbigeoPicker::UbigeoPicker(QObject *parent) : QObject(parent)
{
    connect(&m_departamentos, &ItemList::selected, this, &UbigeoPicker::departmentChosen);
    connect(&m_provincias, &ItemList::selected, this, &UbigeoPicker::provinceChosen);
    connect(&m_distritos, &ItemList::selected, this, &UbigeoPicker::districtChosen);
}

DbError UbigeoPicker::carga(Session &s)
{
    // All three lists are cleared first, so a repeated carga replaces the data instead of adding
    // to it.
    m_districts.clear();
    m_departmentNames.clear();
    m_provinceNames.clear();
    DbError e = readNames(s, QStringLiteral("030"), 25, &m_departmentNames);
    if (!e.isError())
        e = readNames(s, QStringLiteral("031"), 30, &m_provinceNames);
    if (e.isError())
        return e;
    QSqlQuery q = s.gdbBase.select(
        QStringLiteral(
            "SELECT Argumento, Funcion FROM PARAM WHERE Numero = '001' ORDER BY Argumento"),
        {}, &e);
    if (e.isError())
        return e;
    while (q.next()) {
        const QString code = ItemText::trim(q.value(0).toString());
        const QString f = q.value(1).toString();
        // A Funcion shorter than ZonePosition gives a blank zone, which offered() excludes under
        // the selector "A".
        const QString zone = ItemText::mid(f, ZonePosition, 1);
        m_districts.append({code, ItemText::trim(ItemText::mid(f, 1, 30)),
                            zone.isEmpty() ? QChar(u' ') : zone.at(0)});
    }
    refill();
    return {};
}

bool UbigeoPicker::offered(const District &d) const
{
    // For example, with selector "A" and mask "0100000000", zone '2' reads mask character 2 ('1')
    // and is offered, while zone '1' reads '0' and is not. Zone '0', a blank or a non-digit is
    // never offered. A zone beyond the mask's length is also excluded, such as zone '3' with the
    // mask "01".
    if (m_selamazonia != u"A")
        return true;
    if (!d.zone.isDigit() || d.zone == u'0')
        return false;
    const int zone = d.zone.digitValue();
    return zone <= m_regionamazonia.size() && m_regionamazonia.at(zone - 1) == u'1';
}

QStringList UbigeoPicker::offeredCodes() const
{
    QStringList codes;
    for (const District &d : m_districts) {
        if (offered(d))
            codes << d.code;
    }
    return codes;
}

QString UbigeoPicker::nameOf(const QList<QPair<QString, QString>> &names, const QString &code) const
{
    for (const auto &[key, name] : names) {
        if (ItemText::trim(key) == code)
            return name;
    }
    return {};
}

void UbigeoPicker::refill()
{
    // The chosen code is saved before the lists are emptied. setCodigoubigeo then restores it only
    // if it is still on offer, and otherwise leaves nothing chosen.
    const QString keep = m_codigo;
    QList<QPair<QString, QString>> departments;
    QStringList seen;
    for (const District &d : m_districts) {
        const QString code = d.code.left(2);
        // A department appears once, at its first offered district. Its name is empty when list
        // 030 has no matching key.
        if (offered(d) && !seen.contains(code)) {
            seen << code;
            departments.append({code, nameOf(m_departmentNames, code)});
        }
    }
    fill(m_departamentos, departments);
    m_provincias.clear();
    m_distritos.clear();
    m_codigo.clear();
    setCodigoubigeo(keep);
}

void UbigeoPicker::departmentChosen(int index)
{
    const QString department = ItemText::key(m_departamentos.item(index), ItemText::KeyWidth);
    QList<QPair<QString, QString>> provinces;
    QStringList seen;
    for (const District &d : m_districts) {
        const QString code = d.code.left(4);
        // An index of -1 (a cleared list) fills no provinces.
        if (index >= 0 && offered(d) && d.code.left(2) == department && !seen.contains(code)) {
            seen << code;
            provinces.append({code, nameOf(m_provinceNames, code)});
        }
    }
    fill(m_provincias, provinces);
    // A new department invalidates the district list and the chosen code below it.
    m_distritos.clear();
    m_codigo.clear();
    emit changed();
}

void UbigeoPicker::provinceChosen(int index)
{
    const QString province = ItemText::key(m_provincias.item(index), ItemText::KeyWidth);
    QList<QPair<QString, QString>> districts;
    for (const District &d : m_districts) {
        if (index >= 0 && offered(d) && d.code.left(4) == province)
            districts.append({d.code, d.name});
    }
    fill(m_distritos, districts);
    m_codigo.clear();
    emit changed();
}

void UbigeoPicker::districtChosen(int index)
{
    // An index of -1 leaves the code empty.
    m_codigo = index < 0 ? QString() : ItemText::key(m_distritos.item(index), ItemText::KeyWidth);
    emit changed();
}

void UbigeoPicker::setRegionamazonia(const QString &mask)
{
    m_regionamazonia = mask;
    refill();
}

void UbigeoPicker::setZonafrontera(const QString &mask)
{
    m_zonafrontera = mask;
    // The frontier mask and selector only notify. They do not refill any list because offered()
    // does not read them.
    emit changed();
}

void UbigeoPicker::setSelamazonia(const QString &selector)
{
    m_selamazonia = selector;
    refill();
}

void UbigeoPicker::setSelfrontera(const QString &selector)
{
    m_selfrontera = selector;
    emit changed();
}

void UbigeoPicker::setCodigoubigeo(const QString &code)
{
    const QString wanted = ItemText::trim(code);
    // The code is trimmed first, so a code padded with blanks still matches an offered code.
    const bool onOffer = !wanted.isEmpty() && offeredCodes().contains(wanted);
    if (!onOffer) {
        m_departamentos.setCurrentIndex(-1); // empties the other lists and the code
        return;
    }
    // The levels are chosen from the top down because each list is filled by the choice above it;
    // the provinces exist only once the department is chosen.
    UbicaCombo(m_departamentos, wanted.left(2), ItemText::KeyWidth);
    UbicaCombo(m_provincias, wanted.left(4), ItemText::KeyWidth);
    UbicaCombo(m_distritos, wanted, ItemText::KeyWidth);
}
