#pragma once

#include <QDate>
#include <QString>
#include <functional>

class MessageSink;

// The family's utility object (goUtil): text justification, document
// checks, key filters and a message box, created once at start-up.
// Key codes are the character codes of the keys typed (8 Backspace,
// 13 Enter); a filter returns the code to use, 0 to drop it.
class ClaseUtil
{
  public:
    explicit ClaseUtil(MessageSink *messages = nullptr);

    // The clock CalculaEdad measures ages against; today by default.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // Today's date by that clock, for the checks that measure against it.
    QDate today() const { return m_today(); }

    // 11 digits, first two 10, 15, 17 or 20, the last a modulo-11 check
    // digit over the first ten (weights 5,4,3,2,7,6,5,4,3,2).
    bool ValidaRuc(const QString &numero) const;
    // Left-aligned in `width` characters; a longer text, or a width below 1,
    // gives the text unchanged.
    QString RellenaDerecha(const QString &texto, int width) const;
    // Right-aligned in `width` characters; same rule for a longer text.
    QString RellenaIzquierda(const QString &texto, int width) const;
    // Whole years from a "dd/mm/yyyy" birth date to today; -1 for a text
    // that is not such a date.
    int CalculaEdad(const QString &fecha) const;
    // Document of a type checked by length only: any printable text.
    bool ValidaDocGeneral(const QString &numero, int = 0, int = 0) const;
    int FiltraNumero(int keyAscii, int = 0, int = 0, int = 0) const;
    int FiltraAlfanumerico(int keyAscii, int = 0, int = 0) const;
    // Document of a type with typed content: digits only.
    bool ValidaDocTipoDato(const QString &numero, int = 0, int = 0, int = 0) const;
    // Whether an order number (two parts) belongs to a sent declaration
    // with the given control number; see the .cpp for the rule.
    bool ValidaNumeroOrden(const QString &control, const QString &parte1,
                           const QString &parte2) const;
    int NormalizaTecla(int keyAscii) const;
    void MuestraMensaje(const QString &texto, const QString &titulo, int = 1, int = 1,
                        int = 1) const;
    int FiltraNombre(int keyAscii, int = 0) const;

    // The check part that ValidaNumeroOrden expects (two digits), or the
    // empty text when the control number or first part is unusable.
    static QString orderCheck(const QString &control, const QString &parte1);

  private:
    MessageSink *m_messages;
    std::function<QDate()> m_today;
};
