/*
 * Registers the declaration-list, reference-lookup and location dialogs with the factory under
 * their form names. The three list windows get launchers built from the context's ModObjetos, so
 * opening a declaration or a preview from a row goes through that object. The lookup and location
 * dialogs need only the session and the parent.
 */
#include "listdialogs.h"

#include "dialogfactory.h"
#include "frmconsfac.h"
#include "frmconsultas.h"
#include "frmcontabrir.h"
#include "frmcontabrirenv.h"
#include "frmtipprnr.h"
#include "frmubigeo.h"
#include "modobjetos.h"

namespace {

DeclarationListRules::Launchers launchersOf(const DialogContext &c)
{
    // The address is captured rather than the reference, because the lambdas outlive this call;
    // the ModObjetos must outlive the dialog.
    ModObjetos *objetos = &c.objetos;
    DeclarationListRules::Launchers l;
    l.abreDeclaracion = [objetos](int iAccion, const QVariantList &aDatos) {
        objetos->AbreDeclaracion(iAccion, aDatos);
    };
    l.abreVistaPrevia = [objetos](int iOpcion, bool bAnexo, bool bHistorico,
                                  const QVariantList &aDatos) {
        objetos->AbreVistaPrevia(iOpcion, bAnexo, bHistorico, aDatos);
    };
    return l;
}

} // namespace

void registerListDialogs(DialogFactory &factory)
{
    // A new set of launchers is built for each dialog instance.
    factory.add(QStringLiteral("FrmContAbrir"), [](const DialogContext &c) {
        return std::make_unique<FrmContAbrir>(c.session, launchersOf(c), c.parent);
    });
    factory.add(QStringLiteral("FrmContAbrirEnv"), [](const DialogContext &c) {
        return std::make_unique<FrmContAbrirEnv>(c.session, launchersOf(c), c.parent);
    });
    factory.add(QStringLiteral("FrmTipPrnR"), [](const DialogContext &c) {
        return std::make_unique<FrmTipPrnR>(c.session, launchersOf(c), c.parent);
    });
    factory.add(QStringLiteral("FrmConsFac"), [](const DialogContext &c) {
        return std::make_unique<FrmConsFac>(c.session, c.parent);
    });
    factory.add(QStringLiteral("FrmConsultas"), [](const DialogContext &c) {
        return std::make_unique<FrmConsultas>(c.session, c.parent);
    });
    factory.add(QStringLiteral("frmUbigeo"), [](const DialogContext &c) {
        return std::make_unique<frmUbigeo>(c.session, c.parent);
    });
}
