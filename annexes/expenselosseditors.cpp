/*
 * Adds the two grid editors to the dialog factory under their class names; each lambda builds a
 * new editor from the context's session and parent.
 */
#include "expenselosseditors.h"

#include "dialogfactory.h"
#include "frmnodomic.h"
#include "frmperdidaejercant.h"

void registerExpenseLossEditors(DialogFactory &factory)
{
    factory.add(QStringLiteral("frmNoDomic"), [](const DialogContext &c) {
        return std::make_unique<frmNoDomic>(c.session, c.parent);
    });
    factory.add(QStringLiteral("frmPerdidaEjercAnt"), [](const DialogContext &c) {
        return std::make_unique<frmPerdidaEjercAnt>(c.session, c.parent);
    });
}
