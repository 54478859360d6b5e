#pragma once

#include "reportform.h"
#include "session.h"
#include "testworkspace.h"

#include <QStringList>
#include <QVariantList>

// A report form on a fresh demo workspace, placed as the report run leaves
// it when the annexes begin: the saved declaration of 20451872363 (or the
// sent copy 01 of 20336518297), preview mode, size 8, and a last
// declaration sheet of 4. Every command the builders send is kept in
// `commands` in its spool-line form.
struct AnnexFixture
{
    TestWorkspace workspace;
    Session &session;
    ReportForm form;
    QStringList commands;

    AnnexFixture() : session(workspace.session()), form(session)
    {
        form.sRuc = QStringLiteral("20451872363");
        form.sPeriodo = QStringLiteral("2001");
        form.sFormulario = QStringLiteral("0935");
        form.iTamaLetra = 8;
        form.iUltHoja = 4;
        form.sDestino = ReportForm::Picprevia;
        form.setCommandTap([this](const QString &line) { commands << line; });
    }

    void useSentCopy()
    {
        form.sRuc = QStringLiteral("20336518297");
        form.bHistorico = true;
        form.sCorrel = QStringLiteral("01");
    }

    DbError exec(const QString &sql, const QVariantList &params = {})
    {
        return session.gdbBase.exec(sql, params);
    }

    // One annex box row of the declaration (DET, or HDET of the copy).
    DbError setBox(const QString &casilla, const QVariant &valor)
    {
        if (form.bHistorico)
            return exec(QStringLiteral("INSERT OR REPLACE INTO HDET (Tip_Doc_d, doc_id_d, periodo,"
                                       " Formulario, Correl, Casilla, i_valor, idcasilla, estado)"
                                       " VALUES (6, ?, '2001', '0935', ?, ?, ?, '01', 0)"),
                        {form.sRuc, form.sCorrel, casilla, valor});
        return exec(QStringLiteral("INSERT OR REPLACE INTO DET (doc_id_d, Tip_Doc_d, periodo,"
                                   " Formulario, Casilla, i_valor, idcasilla)"
                                   " VALUES (?, 6, '2001', '0935', ?, ?, '01')"),
                    {form.sRuc, casilla, valor});
    }

    // A reinvestment supplier of the saved declaration.
    DbError addSupplier(const QString &codBien, const QVariant &tipDoc, const QVariant &docId,
                        const QVariant &nombre, const QVariant &indDomic, const QVariant &codPais,
                        const QVariant &adquisic, const QVariant &acogim)
    {
        return exec(
            QStringLiteral("INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo,"
                           " Formulario, cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov,"
                           " des_nom_razon, ind_domic, cod_pais, mto_adquisic,"
                           " mto_acogim, cNumero)"
                           " VALUES (6, ?, '2001', '0935', ?, ?, ?, 'DOC', ?, ?, ?, ?, ?,"
                           " '000000')"),
            {form.sRuc, codBien, tipDoc, docId, nombre, indDomic, codPais, adquisic, acogim});
    }

    // `count` domiciled suppliers with RUCs of one asset type, the amounts
    // taken falling from `from` by 1000 each.
    DbError addSuppliers(const QString &codBien, int count, qint64 from, int firstNumber = 1)
    {
        for (int i = 0; i < count; ++i) {
            const int k = firstNumber + i;
            const qint64 acogim = from - 1000 * i;
            const DbError e =
                addSupplier(codBien, 6, QStringLiteral("20%1").arg(k, 9, 10, QLatin1Char('0')),
                            QStringLiteral("PROVEEDOR %1 S.A.").arg(k, 3, 10, QLatin1Char('0')), 1,
                            QVariant(), QString::number(acogim + 500), QString::number(acogim));
            if (e.isError())
                return e;
        }
        return {};
    }

    // One advance-payment month of the saved declaration.
    DbError setMonth(const QString &perPag, const QVariantList &amounts, const QVariant &factor,
                     const QString &tipoAsist = QStringLiteral("4"))
    {
        return exec(QStringLiteral("INSERT OR REPLACE INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO,"
                                   " FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r,"
                                   " TIPO_ASIST, FACTOR, cNumero)"
                                   " VALUES (?, 6, '2001', '0935', ?, ?, ?, ?, ?, ?, ?, '000000')"),
                    {form.sRuc, perPag, amounts.value(0), amounts.value(1), amounts.value(2),
                     amounts.value(3), tipoAsist, factor});
    }

    // Commands of sheet `sheet` of the "pPos" lines only, as "x|y|text".
    QStringList textsOn(int sheet) const
    {
        QStringList out;
        for (const QString &line : commands) {
            const QStringList p = line.split(u'|');
            if (p.value(0) == u"pPos" && p.value(6).toInt() == sheet)
                out << p.value(1) + u'|' + p.value(2) + u'|' + p.value(3);
        }
        return out;
    }
};
