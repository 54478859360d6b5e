#pragma once

class QWidget;

// Centres an annex dialog on the main window (CentraFormulario) and then
// keeps it whole on the screen: a dialog wider or taller than the main
// window would otherwise reach past the screen's edge, its left part (the
// first column, the asset type's code) out of reach.
void placeOnMainWindow(QWidget *dialog);
