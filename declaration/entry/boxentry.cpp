/*
 * Switches each box between an editing form when it gains focus and a display form when it loses
 * it, sets its typing length and filters its keys, all through the BoxModel's box store and texts.
 * Both focus handlers test the locked flag first, then single boxes before the bracketed, RUC,
 * registration, document-number and percentage groups; every other box gets the default amount
 * forms. Document-number boxes take their length and letter rule from the document type chosen in
 * the form state, read again at each focus change.
 */
#include "boxentry.h"

#include "amountformat.h"
#include "boxmodel.h"
#include "itemtext.h"

namespace {

// Key code that passes every box's filter.
constexpr int Backspace = 8;

// Single section with no "0" place: a negative number gets a leading minus, which the bracketed
// focus path then drops.
const QString twelveDigits = QStringLiteral("############");
const QString rucPattern = QStringLiteral("########");
const QString percentPattern = QStringLiteral("###");

// The document-type item behind a document-number box.
QString documentItem(const FormState &state, int box)
{
    if (box == 226)
        return state.cboTipDocRepLegal;
    if (box >= 250 && box <= 254)
        return state.CmbTipDoc[size_t(box - 250)];
    // Any other box has no document type, so its length reads 0 and letters are allowed.
    return QString();
}

bool isUpperLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool BoxEntry::isBracketed(int box)
{
    switch (box) {
    case 101:
    case 105:
    case 107:
    case 108:
    case 111:
    case 114:
    case 123:
    case 124:
    case 125:
    case 127:
    case 128:
    case 129:
    case 136:
    case 138:
    case 141:
    case 144:
    case 150:
    case 152:
    case 303:
    case 326:
    case 328:
    case 353:
    case 355:
    case 403:
    case 426:
    case 428:
    case 453:
    case 455:
    case 462:
    case 464:
    case 467:
    case 468:
    case 469:
    case 471:
    case 472:
    case 478:
    case 480:
    case 483:
    case 485:
    case 486:
    case 489:
    case 490:
    case 493:
        return true;
    default:
        return false;
    }
}

bool BoxEntry::isRucBox(int box)
{
    return box == 208 || box == 231 || box == 232;
}

bool BoxEntry::isRegistrationBox(int box)
{
    return box == 211 || box == 212 || box == 225;
}

bool BoxEntry::isDocumentNumberBox(int box)
{
    return box == 226 || (box >= 250 && box <= 254);
}

bool BoxEntry::isPercentageBox(int box)
{
    return box >= 265 && box <= 269;
}

int BoxEntry::documentLength(int box) const
{
    // The leading number of the type's length text, truncated; a text with no leading number gives
    // 0.
    return int(
        AmountFormat::leadingNumber(ItemText::documentLength(documentItem(m_model.state(), box))));
}

bool BoxEntry::documentAllowsLetters(int box) const
{
    // A data-type text whose leading number is 0, or that has no leading number, allows letters.
    return AmountFormat::leadingNumber(
               ItemText::documentDataType(documentItem(m_model.state(), box))) == 0;
}

void BoxEntry::setDocumentLengths()
{
    // Sets all six boxes at once, not only the focused one.
    for (int b : {226, 250, 251, 252, 253, 254})
        m_model.boxes().setMaxLength(b, documentLength(b));
}

void BoxEntry::TxtValor_GotFocus(int box)
{
    BoxStore &boxes = m_model.boxes();
    if (boxes.isLocked(box))
        return;
    // 12 is the default; the branches below raise it for some boxes and lower it for others.
    boxes.setMaxLength(box, 12);
    const QString text = m_model.text(box);
    if (box == 103) {
        boxes.setMaxLength(box, 15);
        m_model.setText(box, AmountFormat::formatText(text, AmountFormat::Stored));
    } else if (box == 112 || box == 137) {
        // Box 137 takes a single key, which filterKey limits to 1 or 2; its text is left as it is.
        boxes.setMaxLength(box, box == 137 ? 1 : 12);
    } else if (box == 113) {
        boxes.setMaxLength(box, 17);
        m_model.setText(box, AmountFormat::formatText(text, AmountFormat::Stored));
    } else if (isBracketed(box)) {
        if (box == 128 || box == 152)
            boxes.setMaxLength(box, 17);
        // These four are rewritten even when empty, so an empty box becomes "0"; other bracketed
        // boxes that are empty stay empty.
        const bool alwaysRewritten = box == 101 || box == 107 || box == 111 || box == 138;
        if (!alwaysRewritten && text.trimmed().isEmpty())
            return;
        // Example: "(1,234)" formats as "-1234", reads -1234 and is stored as its magnitude
        // "1234"; the sign shows only as the parentheses.
        const qint64 n = AmountFormat::leadingAmount(AmountFormat::formatText(text, twelveDigits));
        m_model.setText(box, AmountFormat::format(n < 0 ? -n : n, AmountFormat::Stored));
    } else if (isRucBox(box)) {
        boxes.setMaxLength(box, 11);
        m_model.setText(box, AmountFormat::formatText(text, rucPattern));
    } else if (isRegistrationBox(box)) {
        // free text, kept as it is
    } else if (isDocumentNumberBox(box)) {
        setDocumentLengths();
        // No document type chosen, or a type with no length, leaves 0, which is replaced by 8.
        if (boxes.maxLength(box) == 0)
            boxes.setMaxLength(box, 8);
    } else if (isPercentageBox(box)) {
        boxes.setMaxLength(box, 3);
        m_model.setText(box, AmountFormat::formatText(text, percentPattern));
    } else {
        m_model.setText(box, AmountFormat::formatText(text, AmountFormat::Stored));
    }
}

void BoxEntry::TxtValor_LostFocus(int box)
{
    BoxStore &boxes = m_model.boxes();
    if (boxes.isLocked(box))
        return;
    const QString text = m_model.text(box);
    // A disabled box takes the signed form, negatives in parentheses, before any per-box rule
    // applies.
    if (!boxes.isEnabled(box)) {
        boxes.setMaxLength(box, 18);
        m_model.setText(box, AmountFormat::formatText(text, AmountFormat::Signed));
    } else if (box == 138) {
        boxes.setMaxLength(box, 17);
        m_model.setText(box, AmountFormat::loss(AmountFormat::leadingAmount(text)));
    } else if (isBracketed(box)) {
        boxes.setMaxLength(box, 17);
        // Example: "1234" becomes "(1,234)"; an empty text stays empty.
        if (!text.trimmed().isEmpty())
            m_model.setText(
                box, AmountFormat::format(AmountFormat::leadingAmount(text), AmountFormat::Loss));
    } else if (box == 153) {
        // Box 153 gets grouped digits but keeps the length it already had.
        m_model.setText(box, AmountFormat::formatText(text, AmountFormat::Plain));
    } else if (isRucBox(box)) {
        boxes.setMaxLength(box, 11);
        m_model.setText(box, AmountFormat::formatText(text, rucPattern));
    } else if (isRegistrationBox(box)) {
        // free text, kept as it is
    } else if (isDocumentNumberBox(box)) {
        setDocumentLengths();
    } else if (isPercentageBox(box)) {
        boxes.setMaxLength(box, 3);
        m_model.setText(box, AmountFormat::formatText(text, percentPattern));
    } else {
        boxes.setMaxLength(box, 15);
        m_model.setText(box, AmountFormat::formatText(text, AmountFormat::Plain));
    }
}

int BoxEntry::filterKey(int box, int keyAscii)
{
    const QChar key = QChar(char16_t(keyAscii));
    int result = 0;
    // Backspace is tested first, so it passes in every box, 137 included.
    if (keyAscii == Backspace) {
        result = keyAscii;
    } else if (box == 137) {
        result = (key == u'1' || key == u'2') ? keyAscii : 0;
    } else if (isRegistrationBox(box)) {
        const QChar upper = key.toUpper();
        const bool kept = isUpperLetter(upper) || isDigit(upper) || upper == u'-' ||
                          upper == u'.' || upper == u'/' || upper == u' ';
        // The key comes back uppercased: 'a' (97) returns 'A' (65).
        result = kept ? upper.unicode() : 0;
    } else if (isDocumentNumberBox(box)) {
        const QChar upper = key.toUpper();
        const bool kept = isDigit(upper) || (documentAllowsLetters(box) && isUpperLetter(upper));
        result = kept ? upper.unicode() : 0;
    } else {
        result = isDigit(key) ? keyAscii : 0;
    }
    // Set for dropped keys and Backspace too.
    m_model.state().AlgunCambio = true;
    return result;
}
