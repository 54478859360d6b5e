/*
 * Binds the saved-declarations window to its rules; pCargadatos reloads through the rules and then
 * redraws the view.
 */
#include "frmcontabrir.h"

FrmContAbrir::FrmContAbrir(Session &s, DeclarationListRules::Launchers launchers, QWidget *parent)
    : DeclarationListDialog(s, DeclarationListRules::Window::ContAbrir, std::move(launchers),
                            parent)
{}

void FrmContAbrir::pCargadatos()
{
    rules().pCargadatos();
    refreshView();
}
