/*
 * Converts between a form control with its index and the name the form gives it, in both
 * directions, using one table of base names and naming styles. name() looks up the control's entry
 * and builds the name from it. fromName() parses a name back by trying the table entries in order
 * and taking the first one that matches.
 */
#include "validationform.h"

#include <array>

namespace {

// How each control's name is written: plain, with its number appended, or
// with its index in parentheses (control arrays).
enum class Naming
{
    Plain,
    Numbered,
    Indexed
};

struct ControlName
{
    FormControl control;
    const char *name;
    Naming naming;
};

// fromName returns at the first entry that matches, so the order of entries decides which one wins
// when two could match.
constexpr std::array<ControlName, 22> kNames = {{
    {FormControl::CmbRuc, "CmbRuc", Naming::Plain},
    {FormControl::TxtNumRuc, "TxtNumRuc", Naming::Plain},
    {FormControl::TxtTelefono, "TxtTelefono", Naming::Plain},
    {FormControl::MkePeriodo, "MkePeriodo", Naming::Plain},
    {FormControl::TxtBaseLegal, "TxtBaseLegal", Naming::Plain},
    {FormControl::TxtNumOrdenF2119, "TxtNumOrdenF2119", Naming::Plain},
    {FormControl::TxtNumOrdenF2305, "TxtNumOrdenF2305", Naming::Plain},
    {FormControl::TxtUbigeo, "TxtUbigeo", Naming::Plain},
    {FormControl::TxtOfReg, "TxtOfReg", Naming::Plain},
    {FormControl::TxtFicha, "TxtFicha", Naming::Plain},
    {FormControl::TxtFolio, "TxtFolio", Naming::Plain},
    {FormControl::TxtAsiento, "TxtAsiento", Naming::Plain},
    {FormControl::TxtActFijAmazonia, "TxtActFijAmazonia", Naming::Plain},
    {FormControl::OptAgraria, "OptAgraria", Naming::Indexed},
    {FormControl::OptTipoCont, "OptTipoCont", Naming::Indexed},
    {FormControl::OptConvEstab, "OptConvEstab", Naming::Indexed},
    {FormControl::Frame21, "Frame21", Naming::Plain},
    {FormControl::cboTipoSocio, "cboTipoSocio", Naming::Numbered},
    {FormControl::TxtAccion, "TxtAccion", Naming::Indexed},
    {FormControl::CmbTipDoc, "CmbTipDoc", Naming::Numbered},
    {FormControl::cboPais, "cboPais", Naming::Numbered},
    {FormControl::MaskEdBox, "MaskEdBox", Naming::Numbered},
}};

} // namespace

QString ControlRef::name() const
{
    for (const ControlName &n : kNames) {
        if (n.control != control)
            continue;
        const QString base = QString::fromLatin1(n.name);
        switch (n.naming) {
        case Naming::Plain:
            return base;
        case Naming::Numbered:
            return base + QString::number(index);
        case Naming::Indexed:
            // For example, TxtAccion with index 12 becomes "TxtAccion(12)", and MaskEdBox with
            // index 3 becomes "MaskEdBox3".
            return base + u'(' + QString::number(index) + u')';
        }
    }
    // A control with no entry in the table gets the empty name.
    return QString();
}

bool ControlRef::fromName(const QString &name, ControlRef *ref)
{
    for (const ControlName &n : kNames) {
        const QString base = QString::fromLatin1(n.name);
        if (n.naming == Naming::Plain) {
            if (name == base) {
                *ref = {n.control, -1};
                return true;
            }
            continue;
        }
        if (!name.startsWith(base))
            continue;
        // What follows the base: "3" for "MaskEdBox3", "(12)" for "TxtAccion(12)", which has its
        // parentheses stripped before parsing.
        const QString rest = name.mid(base.size());
        bool ok = false;
        int index = -1;
        if (n.naming == Naming::Numbered)
            index = rest.toInt(&ok);
        else if (rest.startsWith(u'(') && rest.endsWith(u')'))
            index = rest.mid(1, rest.size() - 2).toInt(&ok);
        // An empty or non-numeric rest, such as "MaskEdBox" alone or "TxtAccion12", leaves ok
        // false, so the search goes on. If nothing matches, *ref is left unchanged.
        if (ok) {
            *ref = {n.control, index};
            return true;
        }
    }
    return false;
}
