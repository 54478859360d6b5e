#pragma once

#include <QDate>
#include <functional>

class BoxModel;
class ValidationForm;

// The "&Validar" button of the declaration form (CmdValidar): the full
// validation, the notices on the amount paid against the final balance,
// the contributor and cheque checks, then the findings dialog when the
// validation found inconsistencies, or the message that there are none.
// A completed run sets giEstadoDecl to 2.
//
// The form calls it from the button's click; `today` is the clock of the
// partners' dates (today when not given).
void CmdValidar_Click(BoxModel &m, ValidationForm &form, std::function<QDate()> today = {});
