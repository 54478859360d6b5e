/*
 * Converts between an amount box's texts and its whole value using AmountFormat's editing and
 * display patterns, clamping parsed amounts through ExactDecimal; the key filter delegates to the
 * utility's number filter.
 */
#include "annexamountbox.h"

#include "amountformat.h"
#include "claseutil.h"
#include "exactdecimal.h"

QString AnnexAmountBox::editingText(const QString &text)
{
    return AmountFormat::formatText(text, EditingPattern);
}

QString AnnexAmountBox::displayText(const QString &text)
{
    return AmountFormat::formatText(text, DisplayPattern);
}

qint64 AnnexAmountBox::value(const QString &text)
{
    return ExactDecimal::clampAmount(AmountFormat::amount(text));
}

QString AnnexAmountBox::display(qint64 value)
{
    return AmountFormat::format(value, DisplayPattern);
}

int AnnexAmountBox::filterKey(const ClaseUtil &util, int keyAscii)
{
    return util.FiltraNumero(keyAscii, 0, 0, 0);
}
