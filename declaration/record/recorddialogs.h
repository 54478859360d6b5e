#pragma once

class DialogFactory;

// Registers the declaration form (Frm935), opened by AbreDeclaracion.
void registerRecordDialogs(DialogFactory &factory);
