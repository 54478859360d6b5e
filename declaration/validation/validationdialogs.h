#pragma once

class DialogFactory;

// Registers the findings dialog "FrmConsist", which the declaration form
// opens after a validation with findings.
void registerValidationDialogs(DialogFactory &factory);
