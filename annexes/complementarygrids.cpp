/*
 * As SSTab4 gains focus, moves the form's default button and help topic to the loss or expense
 * grid, reading rows only for the sub-tab shown.
 */
#include "complementarygrids.h"

#include "expenselosshost.h"
#include "nodomicpanel.h"
#include "perdidapanel.h"

void complementaryGridsGotFocus(int currentSubTab, NoDomicPanel &noDomic, PerdidaPanel &perdida,
                                ExpenseLossHost &host)
{
    // Clearing both first leaves at most one "&Nuevo" as the default afterwards.
    noDomic.setDefaultButton(false);
    perdida.setDefaultButton(false);
    if (currentSubTab == 2) {
        perdida.consulta();
        perdida.setDefaultButton(true);
        host.setHelpContext(1038);
    } else if (currentSubTab == 3) {
        noDomic.consulta();
        noDomic.setDefaultButton(true);
        host.setHelpContext(1033);
    }
}
