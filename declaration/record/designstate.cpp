/*
 * Sets up the form's design state on a BoxModel. It decides which boxes exist, which are locked,
 * greyed, coloured or limited in length, registers every named control with its starting
 * properties, selects the design answers and sets the starting visibility of two sub-tabs.
 * saveList is the ordered box list the save writes; exists is that list plus boxes 0-4.
 * textFields, dateFields and lists provide the names that applyTo registers. The small helpers
 * build the Control values that applyTo hands to FormControls::add.
 */
#include "designstate.h"

#include "boxmodel.h"

#include <QSet>

namespace {

using Control = FormControls::Control;

// Disabled with a light grey background; the default maxLength of 0 is the same value applyTo
// resets boxes to.
Control grey(int maxLength = 0)
{
    Control c;
    c.enabled = false;
    c.backColor = BoxColor::LightGrey;
    c.maxLength = maxLength;
    return c;
}

// Only a typing limit; every other property keeps the Control default.
Control limited(int maxLength)
{
    Control c;
    c.maxLength = maxLength;
    return c;
}

Control hidden()
{
    Control c;
    c.visible = false;
    return c;
}

Control disabled()
{
    Control c;
    c.enabled = false;
    return c;
}

// Scroll bars start at value 1.
Control scrollBar()
{
    Control c;
    c.value = 1;
    return c;
}

// The text of an untouched date mask; maskDate turns it into eight underscores.
const QString emptyDate = QStringLiteral("__/__/____");

// For example "Label1" and 4 give "Label1(4)".
QString indexed(const QString &name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

// Each name is registered as two controls, indexes 0 and 1, one for each option button.
const QStringList answerNames = {
    QStringLiteral("OptRectifica"),    QStringLiteral("OptDomiciliado"),
    QStringLiteral("OptTipoCont"),     QStringLiteral("OptConvEstab"),
    QStringLiteral("OptAgraria"),      QStringLiteral("OptLeyAmazonia"),
    QStringLiteral("OptUbicAmazonia"), QStringLiteral("OptDomFiscal"),
    QStringLiteral("OptZona"),
};

} // namespace

const QList<int> &DesignState::saveList()
{
    // The order is the order the save writes the rows, so some boxes appear out of numeric order
    // (328 before 326, 151 before 112).
    static const QList<int> list = {
        // Historical balance sheet (51).
        300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 318, 319, 321,
        322, 323, 324, 325, 327, 328, 326, 329, 330, 331, 332, 333, 335, 336, 337, 338, 339, 340,
        341, 342, 344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355, 356, 358,
        // Adjusted balance sheet (51).
        400, 401, 402, 403, 404, 405, 406, 407, 408, 410, 411, 413, 414, 415, 416, 418, 419, 421,
        422, 423, 424, 425, 427, 426, 428, 429, 430, 431, 432, 433, 435, 436, 437, 438, 439, 440,
        441, 442, 444, 445, 446, 447, 448, 449, 450, 452, 453, 454, 455, 456, 458,
        // Income statement (27).
        461, 462, 463, 464, 466, 467, 468, 469, 470, 471, 472, 473, 475, 476, 477, 478, 480, 481,
        483, 484, 485, 486, 487, 489, 490, 492, 493,
        // Tax, credits, debt and complementary information (72).
        100, 101, 103, 105, 106, 107, 108, 150, 151, 112, 110, 111, 113, 114, 500, 123, 124, 136,
        125, 504, 127, 128, 129, 137, 138, 139, 140, 505, 141, 144, 145, 146, 180, 208, 209, 211,
        212, 225, 226, 215, 230, 231, 232, 234, 235, 240, 241, 242, 243, 244, 245, 246, 247, 248,
        249, 250, 251, 252, 253, 254, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 152, 153};
    return list;
}

bool DesignState::exists(int box)
{
    // Built once, on the first call.
    static const QSet<int> boxes = [] {
        QSet<int> s(saveList().cbegin(), saveList().cend());
        // Boxes 0-4 exist on the form but are not part of the save list.
        for (int b = 0; b <= 4; ++b)
            s.insert(b);
        return s;
    }();
    return boxes.contains(box);
}

bool DesignState::isHidden(int box)
{
    // The boxes 209, 225, 240-249 and 260-264.
    return box == 209 || box == 225 || (box >= 240 && box <= 249) || (box >= 260 && box <= 264);
}

QStringList DesignState::textFields()
{
    QStringList names = {
        QStringLiteral("TxtNumRuc"),         QStringLiteral("TxtRazon"),
        QStringLiteral("TxtTelefono"),       QStringLiteral("TxtNumOrdenE(0)"),
        QStringLiteral("TxtNumOrdenE(1)"),   QStringLiteral("TxtBaseLegal"),
        QStringLiteral("TxtNumOrdenF2119"),  QStringLiteral("TxtNumOrdenF2305"),
        QStringLiteral("TxtActFijAmazonia"), QStringLiteral("TxtOfReg"),
        QStringLiteral("TxtFicha"),          QStringLiteral("TxtFolio"),
        QStringLiteral("TxtAsiento"),        QStringLiteral("TxtUbigeo"),
        QStringLiteral("TxtNombreA"),        QStringLiteral("TxtNombreN"),
        QStringLiteral("txtApellidoRL"),     QStringLiteral("txtNombreRL"),
        QStringLiteral("txtTotalNoSujeto"),  QStringLiteral("txtTotalSujeto"),
    };
    // TxtAccion(10) to TxtAccion(14) are the partner names that furtherBoxes splits into two boxes
    // each.
    for (int i = 10; i <= 14; ++i)
        names << indexed(QStringLiteral("TxtAccion"), i);
    for (int i = 0; i <= 4; ++i)
        names << indexed(QStringLiteral("txtPais"), i);
    return names;
}

QStringList DesignState::dateFields()
{
    QStringList names = {QStringLiteral("MkePeriodo")};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("MaskEdBox%1").arg(i);
    return names;
}

QStringList DesignState::lists()
{
    QStringList names = {QStringLiteral("CmbRuc"), QStringLiteral("CmbZona"),
                         QStringLiteral("cboTipDocRepLegal")};
    // Each partner row has three lists named after box numbers, from cboTipoSocio240, CmbTipDoc245
    // and cboPais260 for k=0 up to 244, 249 and 264 for k=4.
    for (int k = 0; k < 5; ++k) {
        names << QStringLiteral("cboTipoSocio%1").arg(240 + k)
              << QStringLiteral("CmbTipDoc%1").arg(245 + k)
              << QStringLiteral("cboPais%1").arg(260 + k);
    }
    return names;
}

void DesignState::applyTo(BoxModel &model)
{
    BoxStore &boxes = model.boxes();
    // Every box is reset first, so a box keeps nothing from an earlier state; a box not on the
    // form ends up disabled and locked.
    for (int box = 0; box < BoxStore::BoxCount; ++box) {
        // Boxes the form has no element for are never entered.
        const bool onForm = exists(box);
        boxes.setEnabled(box, onForm);
        boxes.setLocked(box, !onForm);
        boxes.setBackColor(box, BoxColor::White);
        boxes.setForeColor(box, BoxColor::Black);
        boxes.setMaxLength(box, 0);
    }
    // These boxes stay enabled but locked and light grey.
    for (int box :
         {100, 101, 106, 107, 110, 111, 138, 139, 146, 152, 153, 504, 505, 330, 342, 356, 358,
          430, 442, 456, 458, 463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493, 500}) {
        boxes.setLocked(box, true);
        boxes.setBackColor(box, BoxColor::LightGrey);
    }
    boxes.setForeColor(500, BoxColor::ButtonText);
    // Box 151 is locked like the others but keeps the button face colour.
    boxes.setLocked(151, true);
    boxes.setBackColor(151, BoxColor::ButtonFace);
    for (int box : {103, 105, 112, 128})
        boxes.setBackColor(box, BoxColor::Cyan);
    // Box 137 looks grey but stays unlocked, and takes one character.
    boxes.setBackColor(137, BoxColor::LightGrey);
    boxes.setMaxLength(137, 1);
    // These boxes are disabled rather than locked.
    for (int box : {230, 231, 232, 234, 235}) {
        boxes.setEnabled(box, false);
        boxes.setBackColor(box, BoxColor::LightGrey);
    }
    boxes.setEnabled(209, false);
    // Boxes 250 to 254 take at most 11 characters.
    for (int box = 250; box <= 254; ++box)
        boxes.setMaxLength(box, 11);
    boxes.setBackColor(150, BoxColor::WindowColor);

    FormControls &c = model.controls();
    // Buttons, tab controls and pages.
    for (const QString &name :
         {QStringLiteral("CmdValidar"), QStringLiteral("CmdGrabar"), QStringLiteral("cmdCancelar"),
          QStringLiteral("SSTab1"), QStringLiteral("SSTab2"), QStringLiteral("SSTab3"),
          QStringLiteral("SSTab4"), QStringLiteral("FormaDePagoZEL1"),
          QStringLiteral("grdPerdidaTributaria"), QStringLiteral("grdGastos")})
        c.add(name);
    for (int i = 0; i <= 2; ++i) {
        c.add(indexed(QStringLiteral("cmdPerdida"), i));
        c.add(indexed(QStringLiteral("cmdNoDomic"), i));
    }
    c.add(QStringLiteral("CmdZona1"), disabled());
    for (int i = 1; i <= 8; ++i)
        c.add(indexed(QStringLiteral("frame1"), i));
    for (const QString &name :
         {QStringLiteral("Frame11"), QStringLiteral("Frame17"), QStringLiteral("fraNOrden"),
          QStringLiteral("Frame8"),  QStringLiteral("Frame12"), QStringLiteral("Frame14"),
          QStringLiteral("Frame15"), QStringLiteral("Frame19"), QStringLiteral("Frame21"),
          QStringLiteral("Frame20"), QStringLiteral("Frame23"), QStringLiteral("Frame22"),
          QStringLiteral("Frame28"), QStringLiteral("Frame29"), QStringLiteral("Frame6"),
          QStringLiteral("Frame7"),  QStringLiteral("Frame25"), QStringLiteral("Frame5"),
          QStringLiteral("Frame26"), QStringLiteral("Frame35"), QStringLiteral("FraSoc00")})
        c.add(name);
    c.add(QStringLiteral("Frame34"), hidden());
    c.add(QStringLiteral("Frame36"), hidden());
    for (int i = 1; i <= 5; ++i)
        c.add(QStringLiteral("fraSoc0%1").arg(i));
    c.add(QStringLiteral("VScroll1"), scrollBar());
    c.add(QStringLiteral("VScroll2"), scrollBar());
    c.add(QStringLiteral("HScrollSocios"), scrollBar());

    // Labels whose state the answers change.
    for (int i : {4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 28})
        c.add(indexed(QStringLiteral("Label1"), i));
    c.add(QStringLiteral("Label10"));
    for (int i = 0; i <= 2; ++i)
        c.add(indexed(QStringLiteral("lblCE"), i));

    // Text fields: the typing limits of the design; the three order and
    // legal-basis fields of the exoneration and agreement start closed, and
    // the location code is never typed.
    for (const QString &name : textFields())
        c.add(name);
    // The fields registered plainly by the loop above are added again here with their design
    // limits or their grey state.
    c.add(QStringLiteral("TxtNumRuc"), limited(11));
    c.add(QStringLiteral("TxtTelefono"), limited(7));
    c.add(QStringLiteral("TxtNumOrdenE(0)"), limited(8));
    c.add(QStringLiteral("TxtNumOrdenE(1)"), limited(2));
    c.add(QStringLiteral("TxtBaseLegal"), grey(15));
    c.add(QStringLiteral("TxtNumOrdenF2119"), grey(8));
    c.add(QStringLiteral("TxtNumOrdenF2305"), grey(8));
    c.add(QStringLiteral("TxtActFijAmazonia"), limited(12));
    for (const QString &name :
         {QStringLiteral("TxtOfReg"), QStringLiteral("TxtFicha"), QStringLiteral("TxtFolio"),
          QStringLiteral("TxtAsiento"), QStringLiteral("TxtNombreA"), QStringLiteral("TxtNombreN"),
          QStringLiteral("txtApellidoRL"), QStringLiteral("txtNombreRL")})
        c.add(name, limited(15));
    c.add(QStringLiteral("TxtUbigeo"), grey());
    // The five country fields are disabled with the button face colour and take 25 characters; the
    // same Control is then reused, enabled and without the limit, for the two totals.
    Control face = disabled();
    face.backColor = BoxColor::ButtonFace;
    face.maxLength = 25;
    for (int i = 0; i <= 4; ++i)
        c.add(indexed(QStringLiteral("txtPais"), i), face);
    face.maxLength = 0;
    face.enabled = true;
    c.add(QStringLiteral("txtTotalNoSujeto"), face);
    c.add(QStringLiteral("txtTotalSujeto"), face);
    // The help fields are added only when absent, so one already registered is left as it is.
    if (!c.contains(QStringLiteral("TxtAyuda")))
        c.add(QStringLiteral("TxtAyuda"));
    if (!c.contains(QStringLiteral("TxtAyuda1")))
        c.add(QStringLiteral("TxtAyuda1"));

    // Every date field starts showing the empty mask.
    Control date;
    date.text = emptyDate;
    for (const QString &name : dateFields())
        c.add(name, date);

    for (const QString &name : answerNames) {
        c.add(indexed(name, 0));
        c.add(indexed(name, 1));
    }
    // Lists are registered through addList rather than add.
    for (const QString &name : lists())
        c.addList(name);

    // Answers selected at design: "No" in the rectifying, exoneration,
    // agreement and agrarian questions, "Domiciliado"; the Amazonía
    // questions unanswered. No flag is set: no click ran.
    FormState &s = model.state();
    s.OptRectifica.selected = 0;
    s.OptTipoCont.selected = 0;
    s.OptConvEstab.selected = 0;
    s.OptAgraria.selected = 0;
    s.OptDomiciliado.selected = 1;
    s.OptLeyAmazonia.selected = -1;
    s.OptUbicAmazonia.selected = -1;
    s.OptDomFiscal.selected = -1;
    s.OptZona.selected = -1;

    // The design answers (domiciled, "No" to the three regime questions) are
    // the ones that show the Amazonía sub-tab, so it starts visible: hidden,
    // a new declaration kept with those answers would get no rate and a tax
    // of 0 unless the user clicked an answer already selected. The
    // prior-year-loss sub-tab waits for an amount in box 108.
    model.setTabVisible(TabControl::SSTab2, 2, true);
    model.setTabVisible(TabControl::SSTab4, 2, false);
}
