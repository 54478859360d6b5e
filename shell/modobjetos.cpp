/*
 * Opens the program's dialogs by their registry name and carries values in and out of them.
 * `abreDialogo` asks the `DialogFactory` for a new instance over the active modal window or the
 * main window. A caller-supplied step sets its properties, and the dialog is then run with
 * `exec()` or printed through `pImprimir`. One named property is read back before the owning
 * `unique_ptr` deletes the instance on return. The specific launchers turn a form key and their
 * arguments into a dialog name, a property set and a converted result. A name the factory cannot
 * create shows a notice and yields an invalid value.
 */
#include "modobjetos.h"

#include "dialogfactory.h"
#include "session.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QPointer>

namespace {

// A value the reinvestment dialogs hold as a byte (their iAccion,
// nTipDocProv). It travels as a number, so a dialog may declare the
// property with any integer type; the callers pass modes and document
// types, which fit a byte.
QVariant byteValue(int value)
{
    // The assertion is active only in debug builds; a release build passes any int through
    // unchanged.
    Q_ASSERT(value >= 0 && value <= 255);
    return QVariant(int(value));
}

} // namespace

ModObjetos::ModObjetos(Session &s, const DialogFactory &factory, QWidget *parent)
    : m_session(s), m_factory(factory), m_parent(parent)
{}

QString ModObjetos::notAvailableText(const QString &name)
{
    return QStringLiteral("Esta opción aún no está disponible (%1).").arg(name);
}

QVariant ModObjetos::abreDialogo(const QString &name, const SetUp &setUp, const QByteArray &result,
                                 Show show)
{
    // A dialog opened from another modal dialog is shown over that one.
    QWidget *over = QApplication::activeModalWidget();
    if (!over)
        over = m_parent;
    // The factory receives the session, this launcher by reference and the parent; a null result
    // means the name is not registered.
    std::unique_ptr<QDialog> dialog = m_factory.create(name, {m_session, *this, over});
    if (!dialog) {
        // With no message sink the notice is skipped, but the invalid return value is the same.
        if (m_session.messages) {
            m_session.messages->show(notAvailableText(name),
                                     QStringLiteral("Declaración Pago Anual Impuesto a la Renta"),
                                     MessageSink::Icon::Information);
        }
        return {};
    }
    // The launcher owns the instance and releases it itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // `setUp` runs before `exec()` or printing, so every property is in place before the dialog
    // shows or prints.
    if (setUp)
        setUp(*dialog);
    if (show == Show::Print) {
        // Print mode never shows the dialog; the call runs directly on this thread before
        // returning.
        const bool invoked = QMetaObject::invokeMethod(dialog.get(), "pImprimir");
        Q_ASSERT_X(invoked, "ModObjetos", "the report dialog has no pImprimir()");
        Q_UNUSED(invoked);
    } else {
        // `exec()` runs an event loop in which `over` may be destroyed, and the `QPointer` then
        // becomes null so it is not touched.
        const QPointer<QWidget> back(over);
        dialog->exec();
        // The window the dialog stood over is active again at once, also
        // where no window manager hands the activation back: its keys work
        // without a click first, and its own activation runs now.
        if (back && back->isVisible())
            back->activateWindow();
    }
    // The result is read after `exec()` and before the dialog is deleted. An empty result name, or
    // a property the dialog lacks, gives an invalid `QVariant`.
    return result.isEmpty() ? QVariant() : dialog->property(result.constData());
}

QVariant ModObjetos::AbreAnexo(const QString &sRuc, int iAccion, const QString &sForma,
                               const QString &sCasilla481, const QString &sCasilla483,
                               bool bHistorico, const QString &sCorrel, const QString &sTotMax)
{
    // The key is compared with case, so "frmanexo131" opens "FrmAnexo128" and "FrmAnexo131" opens
    // nothing.
    if (sForma == u"frmanexo131" || sForma == u"frmAnexo103") {
        const QString name = sForma == u"frmanexo131" ? QStringLiteral("FrmAnexo128")
                                                      : QStringLiteral("FrmAnexo103");
        const QVariant total = abreDialogo(
            name,
            [&](QDialog &d) {
                d.setProperty("sRuc", sRuc);
                d.setProperty("iAccion", iAccion);
                d.setProperty("sCasilla481", sCasilla481);
                d.setProperty("sCasilla483", sCasilla483);
                d.setProperty("bHistorico", bHistorico);
                d.setProperty("sCorrel", sCorrel);
            },
            "dTotal");
        // Invalid when nothing opened or no `dTotal` was set; otherwise the total is converted to
        // double, and text that is not a number becomes 0.0.
        return total.isValid() ? QVariant(total.toDouble()) : QVariant();
    }
    if (sForma == u"frmAnexo105") {
        const QVariant total = abreDialogo(
            QStringLiteral("FrmAnexo105"),
            [&](QDialog &d) {
                d.setProperty("sRuc", sRuc);
                d.setProperty("iAccion", iAccion);
                d.setProperty("bHistorico", bHistorico);
                d.setProperty("sCorrel", sCorrel);
            },
            "dTotal");
        return total.isValid() ? QVariant(total.toDouble()) : QVariant();
    }
    if (sForma == u"frmanexo112") {
        const QVariant text = abreDialogo(
            QStringLiteral("frmReinver"),
            [&](QDialog &d) {
                d.setProperty("sRuc", sRuc);
                // Only the reinvestment dialogs receive `iAccion` through `byteValue`; the annex
                // dialogs above receive a plain int.
                d.setProperty("iAccion", byteValue(iAccion));
                d.setProperty("bHistorico", bHistorico);
                d.setProperty("sCorrel", sCorrel);
                d.setProperty("sTotMax", sTotMax);
            },
            "sRetorno");
        return text.isValid() ? QVariant(text.toString()) : QVariant();
    }
    return {};
}

void ModObjetos::AbreImpresion(bool bHistorico)
{
    // The list gets only the history flag and returns nothing to read.
    abreDialogo(QStringLiteral("FrmTipPrnR"),
                [&](QDialog &d) { d.setProperty("bHistorico", bHistorico); });
}

void ModObjetos::AbreDeclaracion(int iAccion, const QVariantList &aDatos)
{
    abreDialogo(QStringLiteral("Frm935"), [&](QDialog &d) {
        d.setProperty("iAccion", iAccion);
        // For `iAccion` 0 no data is read, which is why `mnuNueva_Click` can pass an empty list.
        if (iAccion == 1) {
            d.setProperty("sRuc", aDatos.value(0).toString());
            d.setProperty("sRazon", aDatos.value(1).toString());
            d.setProperty("bHistorico", aDatos.value(2).toBool());
        }
        // Read back from the form, as the form holds the flag.
        if (d.property("bHistorico").toBool()) {
            // `value()` past the end of `aDatos` gives an empty string, so short data still sets
            // the properties.
            d.setProperty("sCorrel", aDatos.value(3).toString());
            d.setProperty("sNumControl", aDatos.value(4).toString());
        }
    });
}

void ModObjetos::AbreVistaPrevia(int iOpcion, bool bAnexo, bool bHistorico,
                                 const QVariantList &aDatos)
{
    abreDialogo(
        QStringLiteral("frmVPrevia"),
        [&](QDialog &d) {
            d.setProperty("iOpcion", iOpcion);
            d.setProperty("bAnexo", bAnexo);
            d.setProperty("sRuc", aDatos.value(0).toString());
            d.setProperty("sRaSoc", aDatos.value(1).toString());
            d.setProperty("sPeriodo", aDatos.value(2).toString());
            d.setProperty("sFormulario", aDatos.value(3).toString());
            d.setProperty("bHistorico", bHistorico);
            // The order number (item 5) is not the report's business.
            if (bHistorico) {
                d.setProperty("sCorrel", aDatos.value(4).toString());
                // Item 6 is the control number; item 5, the order number, is never passed.
                d.setProperty("sControl", aDatos.value(6).toString());
            }
            d.setProperty("sCodReporte",
                          bAnexo ? QStringLiteral("TQD003") : QStringLiteral("TQD001"));
        },
        {}, iOpcion == 1 ? Show::Modal : Show::Print);
}

QString ModObjetos::AbreBienesProveedor(const QString &sRuc, int iAccion, const QString &sForma,
                                        const QString &sDocProv, const QString &sActivoFijo,
                                        int nTipDocProv, bool bHistorico, const QString &sCorrel,
                                        const QVariantList &aDatos)
{
    // The key itself is the registry name. Any other key, or a dialog that is unavailable, gives
    // an empty string.
    if (sForma == u"frmBienes") {
        return abreDialogo(
                   sForma,
                   [&](QDialog &d) {
                       d.setProperty("sActivoFijo", sActivoFijo);
                       d.setProperty("sRuc", sRuc);
                       d.setProperty("iAccion", byteValue(iAccion));
                       d.setProperty("bHistorico", bHistorico);
                       d.setProperty("sCorrel", sCorrel);
                   },
                   "sRetorno")
            .toString();
    }
    if (sForma == u"frmProveedor") {
        return abreDialogo(
                   sForma,
                   [&](QDialog &d) {
                       d.setProperty("nTipDocProv", byteValue(nTipDocProv));
                       d.setProperty("sDocProv", sDocProv);
                       d.setProperty("sActivoFijo", sActivoFijo);
                       d.setProperty("sRuc", sRuc);
                       d.setProperty("iAccion", byteValue(iAccion));
                       d.setProperty("bHistorico", bHistorico);
                       d.setProperty("sCorrel", sCorrel);
                       d.setProperty("sTipoIngreso", aDatos.value(0).toString());
                   },
                   "sRetorno")
            .toString();
    }
    return {};
}
