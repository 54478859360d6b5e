#pragma once

class DialogFactory;

// Registers the declaration lists (FrmContAbrir, FrmContAbrirEnv,
// FrmTipPrnR), the reference lookups (FrmConsFac, FrmConsultas) and the
// location dialog (frmUbigeo). The lists hand their rows to the launchers
// of the dialog's context.
void registerListDialogs(DialogFactory &factory);
