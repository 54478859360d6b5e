#pragma once

class DialogFactory;

// Registers the editors behind the declaration form's expense and loss
// grids: "frmNoDomic" and "frmPerdidaEjercAnt". They take their row from
// the session's hand-over values, so they are opened with the plain launch
// protocol (ModObjetos::abreDialogo) and no properties.
void registerExpenseLossEditors(DialogFactory &factory);
