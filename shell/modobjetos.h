#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

class DialogFactory;
class QDialog;
class QWidget;
struct Session;

// The launchers of the program's dialogs. Each creates a new instance
// through the dialog registry, sets its public properties in a fixed order,
// shows it modally (or, for the report, prints it), reads its result and
// deletes the instance before it returns. A dialog that is not registered
// yet opens nothing: the user is told that the option is not available
// and the launcher returns an empty value.
class ModObjetos
{
  public:
    ModObjetos(Session &s, const DialogFactory &factory, QWidget *parent = nullptr);

    void setParentWidget(QWidget *parent) { m_parent = parent; }

    // The annex dialog of a box by its key: "frmanexo131" (box 128),
    // "frmAnexo103", "frmAnexo105" give its dTotal (a double),
    // "frmanexo112" its sRetorno (text). Any other key, compared with case,
    // opens nothing and gives an invalid (empty) value.
    QVariant AbreAnexo(const QString &sRuc, int iAccion, const QString &sForma,
                       const QString &sCasilla481, const QString &sCasilla483, bool bHistorico,
                       const QString &sCorrel, const QString &sTotMax);
    // The print list of saved (False) or sent (True) declarations.
    void AbreImpresion(bool bHistorico);
    // The declaration form: iAccion 0 new, 1 open; for 1, aDatos holds RUC,
    // name and the sent-copy flag, and for a sent copy also the copy number
    // and the control number.
    void AbreDeclaracion(int iAccion, const QVariantList &aDatos);
    // The report: iOpcion 1 previews, any other value prints at once without
    // a window; aDatos holds RUC, name, period, form, copy number, order
    // number, control number.
    void AbreVistaPrevia(int iOpcion, bool bAnexo, bool bHistorico, const QVariantList &aDatos);
    // The reinvestment dialogs "frmBienes" and "frmProveedor"; their
    // sRetorno, "" for any other name.
    QString AbreBienesProveedor(const QString &sRuc, int iAccion, const QString &sForma,
                                const QString &sDocProv, const QString &sActivoFijo,
                                int nTipDocProv, bool bHistorico, const QString &sCorrel,
                                const QVariantList &aDatos);

    // The launch protocol for any registered dialog: create, `setUp` (sets
    // the public properties), show modally or print (the report's
    // pImprimir), read `result` when given, delete. Returns the result, or
    // an invalid value when the dialog is not available.
    enum class Show
    {
        Modal,
        Print
    };
    using SetUp = std::function<void(QDialog &)>;
    QVariant abreDialogo(const QString &name, const SetUp &setUp = {},
                         const QByteArray &result = {}, Show show = Show::Modal);

    // What the user is told about a dialog that is not available yet.
    static QString notAvailableText(const QString &name);

  private:
    Session &m_session;
    const DialogFactory &m_factory;
    QPointer<QWidget> m_parent;
};
