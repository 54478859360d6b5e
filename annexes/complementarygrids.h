#pragma once

class ExpenseLossHost;
class NoDomicPanel;
class PerdidaPanel;

// The part of the declaration form's SSTab4 GotFocus that concerns the two
// grids: neither "&Nuevo" stays the default button; then, with sub-tab 2
// (losses) current, the loss grid reads the declaration's rows, its
// "&Nuevo" becomes the default button and the help topic is 1038; with
// sub-tab 3 (non-domiciled expenses) current, the same for the expense
// grid with topic 1033. Other sub-tabs leave the grids as they are.
void complementaryGridsGotFocus(int currentSubTab, NoDomicPanel &noDomic, PerdidaPanel &perdida,
                                ExpenseLossHost &host);
