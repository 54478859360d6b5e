#include "validationdialogs.h"

#include "dialogfactory.h"
#include "frmconsist.h"

// Registers FrmConsist by name; each request builds a new one from the context's session and
// parent.
void registerValidationDialogs(DialogFactory &factory)
{
    factory.add(QStringLiteral("FrmConsist"), [](const DialogContext &c) {
        return std::make_unique<FrmConsist>(c.session, c.parent);
    });
}
