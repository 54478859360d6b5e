/*
 * Registers three dialog builders with the factory, each under its form name. frmReinver and
 * frmBienes each get a launcher that opens the next form (frmBienes, then frmProveedor) through
 * ModObjetos::AbreBienesProveedor. frmProveedor is built with no launcher.
 */
#include "reinvestmentdialogs.h"

#include "dialogfactory.h"
#include "frmbienes.h"
#include "frmproveedor.h"
#include "frmreinver.h"
#include "modobjetos.h"

void registerReinvestmentDialogs(DialogFactory &factory)
{
    factory.add(QStringLiteral("frmReinver"), [](const DialogContext &c) {
        // Only the registry's address is captured, not the context, because the launcher is called
        // after this builder has returned.
        ModObjetos *objetos = &c.objetos;
        auto *dialog = new frmReinver(c.session, {}, c.parent);
        // The suppliers dialog gets this dialog's RUC, sent-copy flag and
        // copy number as they are when it opens.
        dialog->rules().setAbreBienes([objetos, dialog](int iAccion, const QString &sActivoFijo) {
            // From frmReinver no supplier document is passed: an empty number and type 0, together
            // with the asset type the rules hand over.
            objetos->AbreBienesProveedor(dialog->sRuc(), iAccion, QStringLiteral("frmBienes"),
                                         QString(), sActivoFijo, 0, dialog->bHistorico(),
                                         dialog->sCorrel(), {});
        });
        return std::unique_ptr<QDialog>(dialog);
    });
    factory.add(QStringLiteral("frmBienes"), [](const DialogContext &c) {
        ModObjetos *objetos = &c.objetos;
        auto *dialog = new frmBienes(c.session, {}, c.parent);
        dialog->rules().setAbreProveedor([objetos, dialog](int iAccion, const QString &sActivoFijo,
                                                           int nTipDocProv, const QString &sDocProv,
                                                           const QString &sTipoIngreso) {
            // From frmBienes the supplier's document type and number are passed on, and the income
            // type goes in the trailing list argument.
            objetos->AbreBienesProveedor(dialog->sRuc(), iAccion, QStringLiteral("frmProveedor"),
                                         sDocProv, sActivoFijo, nTipDocProv, dialog->bHistorico(),
                                         dialog->sCorrel(), {sTipoIngreso});
        });
        return std::unique_ptr<QDialog>(dialog);
    });
    factory.add(QStringLiteral("frmProveedor"), [](const DialogContext &c) {
        return std::make_unique<frmProveedor>(c.session, c.parent);
    });
}
