#pragma once

class QWidget;

// Centres an annex dialog on the main window (CentraFormulario), which
// keeps it whole on the screen with its frame: a dialog wider or taller
// than the main window would otherwise reach past the screen's edge, its
// left part (the first column, the asset type's code) out of reach, or
// below the taskbar, its buttons out of reach.
void placeOnMainWindow(QWidget *dialog);
