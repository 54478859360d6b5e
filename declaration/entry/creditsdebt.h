#pragma once

#include <QString>

class BoxModel;

// The credits page and the debt page: the subtotals after the credits
// without refund (500, 504), the cap of box 124, the balance against the
// credits with refund (138 in favour of the taxpayer, 139 of the treasury),
// the debt boxes that only make sense when something is owed (140, 141,
// 145), the total tax debt (505) and its balance (146).
void Calcular500(BoxModel &m);
void Calcular504(BoxModel &m);
void CalcularMax124(BoxModel &m);
void Calcular505_138y139(BoxModel &m);
void Calcular146(BoxModel &m);

// The validations' test of box 124: True within the cap; otherwise
// gsMensaje gets the finding and the result is False. Shows nothing.
bool ValidarMax124(BoxModel &m);

// The cap of box 124 from |110|, |108| and |113|: the whole part of
// (|110| × 0.1) × (|113| / (|110| + |108|)), 0 when the divisor is 0.
// Evaluated in double precision in exactly that order, as the tax agency's
// own check does, so the cap can fall one sol below the exact value: for
// 110 = 88,119 and 113 = 64,510 it is 6,450, not 6,451.
qint64 capOf124(qint64 magnitude110, qint64 magnitude108, qint64 magnitude113);

// The message of CalcularMax124 and the finding of ValidarMax124.
QString max124Message(qint64 cap);
QString max124Finding(qint64 cap);
