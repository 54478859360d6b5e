/*
 * Registers three factory entries under the assistants' class names. Each lambda builds a new
 * dialog from the context's session and parent, so every request gets its own instance.
 */
#include "assistantdialogs.h"

#include "dialogfactory.h"
#include "frmanexo103.h"
#include "frmanexo105.h"
#include "frmanexo128.h"

void registerAssistantDialogs(DialogFactory &factory)
{
    factory.add(QStringLiteral("FrmAnexo128"), [](const DialogContext &c) {
        return std::make_unique<FrmAnexo128>(c.session, c.parent);
    });
    factory.add(QStringLiteral("FrmAnexo103"), [](const DialogContext &c) {
        return std::make_unique<FrmAnexo103>(c.session, c.parent);
    });
    factory.add(QStringLiteral("FrmAnexo105"), [](const DialogContext &c) {
        return std::make_unique<FrmAnexo105>(c.session, c.parent);
    });
}
