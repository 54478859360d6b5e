/*
 * Handles the keys, mouse clicks and scroll bars of the box fields. The constructor declares the
 * scroll bars and frames it uses when the form has not, and ties each scroll bar's change to
 * showing one of its two frames. TxtValor_KeyPress first checks for annex keys on 103, 105, 112
 * and 128. Those open a dialog through m_annex and write its total into the box. Enter on other
 * boxes may ask m_confirm about adjustable boxes, then jumps to another page or to the next
 * control. Every key finally goes to BoxEntry::filterKey, whose result the method returns.
 */
#include "boxnavigation.h"

#include "boxentry.h"
#include "boxmodel.h"

namespace {

// Compares character codes, so only the ASCII digits '0'..'9' match.
bool isDigitKey(int keyAscii)
{
    return keyAscii >= '0' && keyAscii <= '9';
}

// An existing control keeps its design, and value defaults to 0.
void declare(FormControls &c, const QString &name, bool visible, int value = 0)
{
    if (c.contains(name))
        return;
    FormControls::Control design;
    design.visible = visible;
    design.value = value;
    c.add(name, design);
}

// The text a dialog's total becomes in its box: a number in its shortest
// form ("65381"), a text as returned.
QString totalText(const QVariant &total)
{
    // 'g' with 15 significant digits drops trailing zeros and the point: 65381.0 gives "65381" and
    // 12.5 gives "12.5".
    if (total.typeId() == QMetaType::Double)
        return QString::number(total.toDouble(), 'g', 15);
    return total.toString();
}

} // namespace

BoxNavigation::BoxNavigation(BoxModel &model, BoxEntry &entry) : m_model(model), m_entry(entry)
{
    FormControls &c = m_model.controls();
    declare(c, QStringLiteral("VScroll1"), true, 1);
    declare(c, QStringLiteral("VScroll2"), true, 1);
    declare(c, QStringLiteral("Frame26"), true);
    declare(c, QStringLiteral("Frame34"), false);
    declare(c, QStringLiteral("Frame35"), true);
    declare(c, QStringLiteral("Frame36"), false);
    c.setChangeHandler(QStringLiteral("VScroll1"), [this] { VScroll1_Change(); });
    c.setChangeHandler(QStringLiteral("VScroll2"), [this] { VScroll2_Change(); });
}

int BoxNavigation::adjustmentBox(int box)
{
    // Boxes from 400 up fold to the historical number: 403 and 303 both give 303.
    const int historical = box >= 400 ? box - 100 : box;
    switch (historical) {
    case 300:
    case 301:
    case 302:
    case 303:
    case 304:
    case 315:
    case 331:
    case 332:
    case 333:
    case 335:
    case 336:
    case 337:
    case 338:
    case 339:
    case 341:
        return (box >= 300 && box < 500) ? historical : 0;
    default:
        return 0;
    }
}

BoxNavigation::PageJump BoxNavigation::pageJump(int box)
{
    // Enter on the last box of a page goes to the other page. Example: 415 sets VScroll1 to 15 and
    // focuses 316.
    switch (box) {
    case 415:
        return {316, QStringLiteral("VScroll1"), 15};
    case 429:
        return {300, QStringLiteral("VScroll1"), 1};
    case 441:
        return {344, QStringLiteral("VScroll2"), 15};
    case 455:
        return {331, QStringLiteral("VScroll2"), 1};
    default:
        return {};
    }
}

bool BoxNavigation::opensAnnex(int box, int keyAscii)
{
    switch (box) {
    case 103:
    case 105:
        // 103 and 105 open only on Enter. 112 and 128 also open on Backspace or any digit, so
        // typing into them opens the dialog.
        return keyAscii == Enter;
    case 112:
    case 128:
        return keyAscii == Enter || keyAscii == Backspace || isDigitKey(keyAscii);
    default:
        return false;
    }
}

bool BoxNavigation::reinvestmentAllowed() const
{
    const FormState &s = m_model.state();
    // Any of these options blocks the 112 dialog. The box must also be enabled and not light grey.
    if (s.OptTipoCont.is(1) || s.OptConvEstab.is(1) || s.OptAgraria.is(1) || s.OptDomiciliado.is(0))
        return false;
    const BoxStore &boxes = m_model.boxes();
    return boxes.isEnabled(112) && boxes.backColor(112) != BoxColor::LightGrey;
}

void BoxNavigation::openAnnex(int box)
{
    const FormState &s = m_model.state();
    QString key;
    QString a;
    QString b;
    QString limit;
    switch (box) {
    case 128:
        key = QStringLiteral("frmanexo131");
        a = m_model.text(481);
        b = m_model.text(483);
        break;
    case 112:
        key = QStringLiteral("frmanexo112");
        // For 112 both passed values are "0" and the limit is box 110's text. The other boxes pass
        // an empty limit.
        a = QStringLiteral("0");
        b = QStringLiteral("0");
        limit = m_model.text(110);
        break;
    case 103:
        key = QStringLiteral("frmAnexo103");
        a = m_model.text(106);
        b = m_model.text(108);
        break;
    case 105:
        key = QStringLiteral("frmAnexo105");
        a = m_model.text(106);
        b = m_model.text(108);
        break;
    default:
        return;
    }
    // Without a dialog callback nothing happens and the box keeps its text.
    if (!m_annex)
        return;
    const QVariant total = m_annex(s.sRuc, s.iAccion, key, a, b, s.bHistorico, s.sCorrel, limit);
    // A dialog that could not be opened returns nothing: the box keeps its
    // text rather than being emptied.
    if (!total.isValid())
        return;
    // setText reruns the dispatch for the box. Pending events are processed after the write and
    // after the focus move, and then the focus moves on as Enter would.
    m_model.setText(box, totalText(total));
    m_model.processEvents();
    m_model.setFocus(box);
    m_model.processEvents();
    m_model.nextControl();
    // Calcular113 is rerun here because the dispatch branch for 112 runs only Calcular151.
    if (box == 112)
        m_model.Calcular113();
}

int BoxNavigation::TxtValor_KeyPress(int box, int keyAscii)
{
    if (opensAnnex(box, keyAscii)) {
        // A blocked 112 key falls through to filterKey like any other key.
        if (box != 112 || reinvestmentAllowed()) {
            openAnnex(box);
            // The dialog's total is the box's text: the key that opened the
            // dialog marks the change but is not typed after it.
            m_entry.filterKey(box, keyAscii);
            return 0;
        }
    } else if (keyAscii == Enter && box != 113 && box != 152) {
        const int historical = adjustmentBox(box);
        // A refused confirmation consumes the key without filtering it. Without a confirm
        // callback, Enter goes on.
        if (historical != 0 && m_confirm && !m_confirm(historical))
            return 0;
        const PageJump jump = pageJump(box);
        if (jump.box != 0) {
            // The scroll bar is set before the focus moves to the target box on the other page.
            m_model.controls().setValue(jump.scrollBar, jump.value);
            m_model.setFocus(jump.box);
        } else {
            m_model.nextControl();
        }
    }
    return m_entry.filterKey(box, keyAscii);
}

void BoxNavigation::TxtValor_KeyDown(int box, int keyCode, int shift)
{
    Q_UNUSED(box);
    // Acts only when the shift state equals ShiftMask exactly.
    if (keyCode == KeyInsert && shift == ShiftMask)
        m_model.clearClipboard();
}

void BoxNavigation::TxtValor_MouseDown(int box, int button)
{
    Q_UNUSED(box);
    if (button == RightButton)
        m_model.clearClipboard();
}

void BoxNavigation::showPage(const QString &bar, const QString &first, const QString &second)
{
    FormControls &c = m_model.controls();
    // A scroll value of 1 shows the first frame; any other value shows the second one, such as the
    // 15 set by a page jump.
    const bool firstPage = c.value(bar) == 1;
    c.setVisible(first, firstPage);
    c.setVisible(second, !firstPage);
}

void BoxNavigation::VScroll1_Change()
{
    showPage(QStringLiteral("VScroll1"), QStringLiteral("Frame26"), QStringLiteral("Frame34"));
}

void BoxNavigation::VScroll2_Change()
{
    showPage(QStringLiteral("VScroll2"), QStringLiteral("Frame35"), QStringLiteral("Frame36"));
}
