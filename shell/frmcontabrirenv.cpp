/*
 * Binds the sent-copies window to the shared list dialog with the ContAbrirEnv rules and adds
 * nothing else.
 */
#include "frmcontabrirenv.h"

FrmContAbrirEnv::FrmContAbrirEnv(Session &s, DeclarationListRules::Launchers launchers,
                                 QWidget *parent)
    : DeclarationListDialog(s, DeclarationListRules::Window::ContAbrirEnv, std::move(launchers),
                            parent)
{}
