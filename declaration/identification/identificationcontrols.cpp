#include "identificationcontrols.h"

#include "formcontrols.h"
#include "questions.h"
#include "textfields.h"

namespace {

using Kind = FormControls::Kind;

ControlState disabled(quint32 color = BoxColor::White)
{
    ControlState s;
    s.enabled = false;
    s.backColor = color;
    return s;
}

} // namespace

QString IdentificationControls::partnerType(int row)
{
    return QStringLiteral("cboTipoSocio%1").arg(239 + row);
}

QString IdentificationControls::documentType(int row)
{
    return QStringLiteral("CmbTipDoc%1").arg(244 + row);
}

QString IdentificationControls::country(int row)
{
    return QStringLiteral("cboPais%1").arg(259 + row);
}

QString IdentificationControls::countryName(int row)
{
    return QStringLiteral("txtPais(%1)").arg(row - 1);
}

QString IdentificationControls::birthDate(int row)
{
    return QStringLiteral("MaskEdBox%1").arg(row);
}

QString IdentificationControls::joiningDate(int row)
{
    return QStringLiteral("MaskEdBox%1").arg(row + 5);
}

QString IdentificationControls::names(int row)
{
    return QStringLiteral("TxtAccion(%1)").arg(row + 9);
}

QString IdentificationControls::columnGroup(int group)
{
    return QStringLiteral("fraSoc%1").arg(group, 2, 10, QChar(u'0'));
}

void IdentificationControls::addTo(FormControls &c)
{
    // The box pages that a refused contributor hides until a tab is entered
    // again.
    for (const char *page : {"frame1(1)", "frame1(2)", "frame1(4)", "frame1(5)"})
        c.add(QString::fromLatin1(page), Kind::Frame);

    // Frames of the identification sub-tabs and of the accountant.
    for (const char *frame :
         {"Frame11", "Frame17", "fraNOrden", "Frame8", "Frame12", "Frame14", "Frame15", "Frame19",
          "Frame21", "Frame20", "Frame23", "Frame22", "Frame28", "Frame29", "Frame6"})
        c.add(QString::fromLatin1(frame), Kind::Frame);

    // Question labels. Those of the exoneration's legal basis and order
    // number and of the agreement's order number start disabled with their
    // boxes.
    for (int n : {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 28}) {
        ControlState s;
        s.enabled = !(n == 28 || n == 15 || n == 5);
        c.add(QStringLiteral("Label1(%1)").arg(n), Kind::Label, s);
    }
    for (const char *label : {"Label10", "lblCE(0)", "lblCE(1)", "lblCE(2)"})
        c.add(QString::fromLatin1(label), Kind::Label);

    // The option buttons, every one enabled.
    for (const QuestionInfo &q : Questions::all()) {
        c.add(Questions::button(q.question, 0), Kind::Option);
        c.add(Questions::button(q.question, 1), Kind::Option);
    }

    // The single text boxes.
    for (const TextField &f : TextFields::all()) {
        ControlState s = f.startsGrey ? disabled(BoxColor::LightGrey) : ControlState{};
        s.maxLength = f.maxLength;
        if (f.control == u"txtTotalNoSujeto")
            s.backColor = ControlColor::ButtonFace;
        c.add(f.control, Kind::Text, s);
    }
    // The contributor's name is never typed; the location code is chosen in
    // its dialog, never typed.
    c.add(QStringLiteral("TxtRazon"), Kind::Text, disabled());
    c.add(QStringLiteral("TxtUbigeo"), Kind::Text, disabled(BoxColor::LightGrey));

    ControlState date;
    date.text = EmptyDate;
    c.add(QStringLiteral("MkePeriodo"), Kind::Date, date);
    for (int row = 1; row <= 5; ++row) {
        c.add(birthDate(row), Kind::Date, date);
        c.add(joiningDate(row), Kind::Date, date);
    }

    // The location button opens only once a zone is chosen.
    c.add(QStringLiteral("CmdZona1"), Kind::Button, disabled());
    c.add(QStringLiteral("cmdCancelar"), Kind::Button);

    // Pick lists.
    c.add(QStringLiteral("CmbRuc"), Kind::List);
    c.add(QStringLiteral("CmbZona"), Kind::List);
    c.add(QStringLiteral("cboTipDocRepLegal"), Kind::List);
    for (int row = 1; row <= 5; ++row) {
        c.add(partnerType(row), Kind::List);
        c.add(documentType(row), Kind::List);
        c.add(country(row), Kind::List);
        ControlState name = disabled(ControlColor::ButtonFace);
        name.maxLength = 25;
        c.add(countryName(row), Kind::Text, name);
    }

    // The partners' column groups at their design places, the scroll bar at 1.
    const int designLeft[] = {-60, 3120, 4740, 8580, 9600};
    for (int group = 1; group <= 5; ++group) {
        ControlState s;
        s.left = designLeft[group - 1];
        c.add(columnGroup(group), Kind::Frame, s);
    }
    ControlState scroll;
    scroll.value = 1;
    c.add(QStringLiteral("HScrollSocios"), Kind::Scroll, scroll);
}
