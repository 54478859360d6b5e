/*
 * Hands annex dialogs to CentraFormulario for placement.
 */
#include "dialogplacement.h"

#include "windowhelpers.h"

#include <QWidget>

void placeOnMainWindow(QWidget *dialog)
{
    CentraFormulario(dialog);
}
