#pragma once

#include "dberror.h"

#include <QString>

class DeclarationForm;

// The order number that the agency gave a sent copy, typed in two parts
// (TxtNumOrdenE(0) and (1)) on the copy opened from the sent list: checked
// against the copy's control number, then its first part goes to NORDEN of
// the copy's header (HCAB) and its second part to the copy's box-806 row of
// HDET, both in one transaction.
class OrderNumber
{
  public:
    explicit OrderNumber(DeclarationForm &form);

    // "&Grabar" on a sent copy (the pointer already busy). A number that
    // does not belong to the copy is refused with its message and nothing
    // is written; a failed write is shown and nothing of it is stored. In
    // both cases the form stays open; true when the number was recorded,
    // the success message shown and the form closed.
    bool pGrabaNumeroOrden();

    // The two writes for the copy on the form: NORDEN from the leading
    // digits of the first part (Null for none or 0; nothing when the copy
    // has no header), and the box-806 row added, changed (with its control
    // code), removed (second part empty) or left absent.
    DbError write(const QString &firstPart, const QString &secondPart);

    // The number NORDEN takes from the first part: its leading digits, 0
    // when it has none.
    static qint64 leadingDigits(const QString &text);

  private:
    DeclarationForm &m_form;
};
