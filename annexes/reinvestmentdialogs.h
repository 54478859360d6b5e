#pragma once

class DialogFactory;

// Registers the reinvestment dialogs behind box 112: frmReinver (asset
// types), frmBienes (suppliers of one type) and frmProveedor (one
// supplier). Each opens the next through the launchers of its context.
void registerReinvestmentDialogs(DialogFactory &factory);
