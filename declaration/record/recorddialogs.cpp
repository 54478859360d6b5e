/*
 * Maps the name "Frm935" to a builder that creates the form from the context's session, objects
 * and parent.
 */
#include "recorddialogs.h"

#include "dialogfactory.h"
#include "frm935.h"

void registerRecordDialogs(DialogFactory &factory)
{
    factory.add(QStringLiteral("Frm935"), [](const DialogContext &c) {
        return std::make_unique<Frm935>(c.session, c.objetos, c.parent);
    });
}
