/*
 * Provides field checks and keystroke filters for forms: a RUC check digit, an order-number check,
 * padding, age from a dd/MM/yyyy date, and key filters that return the accepted key, possibly
 * upper-cased, or 0 to refuse it. The shown methods use only the message sink and the m_today
 * clock from the object's state. ValidaNumeroOrden builds on orderCheck.
 */
#include "claseutil.h"

#include "messagesink.h"

namespace {

constexpr int Backspace = 8;

bool allDigits(const QString &s)
{
    // An empty string does not count as all digits, so blank input fails every check built on this
    // one.
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

// m_today supplies the date that CalculaEdad counts from, and defaults to the current date.
ClaseUtil::ClaseUtil(MessageSink *messages)
    : m_messages(messages), m_today([] { return QDate::currentDate(); })
{
}

bool ClaseUtil::ValidaRuc(const QString &numero) const
{
    const QString ruc = numero.trimmed();
    if (ruc.size() != 11 || !allDigits(ruc))
        return false;
    const QString prefix = ruc.left(2);
    if (prefix != u"10" && prefix != u"15" && prefix != u"17" && prefix != u"20")
        return false;
    static const int weights[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += (ruc[i].unicode() - u'0') * weights[i];
    // 11 - sum % 11 ranges from 1 to 11, and the two-digit results fold to one digit: a remainder
    // of 1 gives 10 and becomes 0, and a remainder of 0 gives 11 and becomes 1.
    int check = 11 - sum % 11;
    if (check == 10)
        check = 0;
    else if (check == 11)
        check = 1;
    return ruc[10].unicode() - u'0' == check;
}

QString ClaseUtil::RellenaDerecha(const QString &texto, int width) const
{
    // The text is never truncated: text already at or past width, or a width below 1, comes back
    // unchanged.
    if (width < 1 || texto.size() >= width)
        return texto;
    return texto.leftJustified(width, u' ');
}

QString ClaseUtil::RellenaIzquierda(const QString &texto, int width) const
{
    if (width < 1 || texto.size() >= width)
        return texto;
    return texto.rightJustified(width, u' ');
}

int ClaseUtil::CalculaEdad(const QString &fecha) const
{
    const QDate birth = QDate::fromString(fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!birth.isValid())
        return -1;
    const QDate today = m_today();
    int years = today.year() - birth.year();
    // The year is counted only once the birthday is reached; text that does not parse as
    // dd/MM/yyyy gives -1.
    if (today.month() < birth.month()
        || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    return years;
}

// The int parameters are ignored; any non-empty trimmed text made of printable characters passes.
bool ClaseUtil::ValidaDocGeneral(const QString &numero, int, int) const
{
    const QString n = numero.trimmed();
    if (n.isEmpty())
        return false;
    for (QChar c : n) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

// Returning 0 drops the key; digits and backspace pass unchanged.
int ClaseUtil::FiltraNumero(int keyAscii, int, int, int) const
{
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == Backspace)
        return keyAscii;
    return 0;
}

int ClaseUtil::FiltraAlfanumerico(int keyAscii, int, int) const
{
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return keyAscii - 'a' + 'A';
    if ((keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= '0' && keyAscii <= '9')
        || keyAscii == Backspace)
        return keyAscii;
    return 0;
}

bool ClaseUtil::ValidaDocTipoDato(const QString &numero, int, int, int) const
{
    return allDigits(numero.trimmed());
}

// The check part of an order number: the decimal number formed by the
// control number's digits followed by the first part's value (leading zeros
// dropped), taken modulo 97, as two digits. Both parts are digits only and
// the first part is above zero.
QString ClaseUtil::orderCheck(const QString &control, const QString &parte1)
{
    QString digits;
    for (QChar c : control) {
        if (c.isDigit())
            digits += c;
    }
    const QString p1 = parte1.trimmed();
    if (digits.isEmpty() || !allDigits(p1))
        return {};
    QString value = p1;
    // Leading zeros are dropped, so "007" becomes "7"; an all-zero part shrinks to "0" and is
    // refused.
    while (value.size() > 1 && value.startsWith(u'0'))
        value.remove(0, 1);
    if (value == u"0")
        return {};
    int remainder = 0;
    // Taking the remainder digit by digit keeps it below 97 however long the input is: control
    // "12" with part "007" gives "127", the remainder runs 1, 12, 30, and the result is "30".
    for (QChar c : digits + value)
        remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
    return QStringLiteral("%1").arg(remainder, 2, 10, QLatin1Char('0'));
}

bool ClaseUtil::ValidaNumeroOrden(const QString &control, const QString &parte1,
                                  const QString &parte2) const
{
    const QString check = orderCheck(control, parte1);
    // An empty check, meaning bad parts, never matches, not even an empty parte2.
    return !check.isEmpty() && parte2.trimmed() == check;
}

int ClaseUtil::NormalizaTecla(int keyAscii) const
{
    // The listed codes fold to a bare capital letter; other keys then follow FiltraAlfanumerico's
    // rules, with the blank also allowed.
    switch (keyAscii) {
    case 0xE1: case 0xC1: return 'A'; // á Á
    case 0xE9: case 0xC9: return 'E';
    case 0xED: case 0xCD: return 'I';
    case 0xF3: case 0xD3: return 'O';
    case 0xFA: case 0xDA: case 0xFC: case 0xDC: return 'U';
    case 0xF1: case 0xD1: return 'N'; // ñ Ñ
    default: break;
    }
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return keyAscii - 'a' + 'A';
    if ((keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= '0' && keyAscii <= '9')
        || keyAscii == ' ' || keyAscii == Backspace)
        return keyAscii;
    return 0;
}

void ClaseUtil::MuestraMensaje(const QString &texto, const QString &titulo, int, int, int) const
{
    // With no sink nothing is shown; the icon is always Information, and the int parameters are
    // ignored.
    if (m_messages)
        m_messages->show(texto, titulo, MessageSink::Icon::Information);
}

int ClaseUtil::FiltraNombre(int keyAscii, int) const
{
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return keyAscii - 'a' + 'A';
    if ((keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= '0' && keyAscii <= '9')
        || keyAscii == ' ' || keyAscii == '.' || keyAscii == '&' || keyAscii == '-'
        || keyAscii == Backspace)
        return keyAscii;
    // Accented letters are left for NormalizaTecla, which callers run next.
    if (NormalizaTecla(keyAscii) != 0)
        return QChar(keyAscii).toUpper().unicode();
    // Reached only when NormalizaTecla also refuses the key; the codes it accepts beyond the lists
    // above are returned through QChar::toUpper, not as the letter it folds them to.
    return 0;
}
