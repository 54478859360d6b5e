#pragma once

#include <QtGlobal>

class BoxModel;

// The financial-statement totals: balance sheet at historical (300-358) and
// adjusted (400-458) values, and the income statement (461-493), whose
// result before tax goes to boxes 100 and 101.
void Calcular330(BoxModel &m);
void Calcular430(BoxModel &m);
void Calcular342(BoxModel &m);
void Calcular442(BoxModel &m);
void Calcular356(BoxModel &m);
void Calcular456(BoxModel &m);
void Calcular358(BoxModel &m);
void Calcular458(BoxModel &m);
void Calcular463(BoxModel &m);
void Calcular466y467(BoxModel &m);
void Calcular470y471(BoxModel &m);
void Calcular484y485(BoxModel &m);
void Calcular487y489(BoxModel &m);
void Calcular492y493(BoxModel &m);

// A profit/loss pair: x >= 0 writes x in plain form into the profit box and
// "(0)" into the loss box; x < 0 writes "0" and |x| in parentheses. Profit
// box first.
void writePair(BoxModel &m, int profitBox, int lossBox, qint64 x);
