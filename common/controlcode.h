#pragma once

#include "tablerow.h"

#include <QString>

// The six-digit control code that every row the program adds or edits
// carries in its last column, cNumero: three digits from the row's leading
// `iCampos` columns (their numeric values added) and three from the columns
// after them but the last (their characters weighted by position).
QString CalculaNumeroControl(const TableRow &rsRegistro, int iCampos);

// The text of one column value as the control code reads it.
QString controlText(const QVariant &value);
