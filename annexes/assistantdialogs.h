#pragma once

class DialogFactory;

// Registers the assistants of boxes 128, 103 and 105 ("FrmAnexo128",
// "FrmAnexo103", "FrmAnexo105"), which AbreAnexo opens from their boxes.
void registerAssistantDialogs(DialogFactory &factory);
