#pragma once

#include "reportbuilders.h"
#include "reporterror.h"
#include "reportform.h"

#include <QStringList>

// Stand-ins for the sheet builders that keep to what the report run relies
// on: "Cabecera", 4 first; each later sheet begins with "pNuevaHoja" and
// draws a text (then a frame) on its own sheet index; sheet 5 sets iUltHoja
// and starts an overflow sheet before expense rows 7, 31, 55 and 79; the
// annexes place their sheets from iUltHoja. Each records its call.
struct RecordingBuilders
{
    QStringList calls;
    int expenseRows = 0;        // rows sheet 5 lists
    int annexIvExtraSheets = 0; // continuation sheets of annex IV
    QString failIn;             // a builder that fails after its first command
    ReportError failure{ReportError::PrinterError, QStringLiteral("Error de impresora")};

    static void sheet(ReportForm &f, int hoja, const QString &title)
    {
        f.pImpritext({QStringLiteral("pPos"), 300, 350, title, true, 9, hoja});
        f.pImpritext({QStringLiteral("pCuadro"), 150, 300, 11000, 570, hoja});
    }
    static void pageBreak(ReportForm &f) { f.pImpritext({QStringLiteral("pNuevaHoja")}); }

    void maybeFail(const QString &name)
    {
        if (failIn == name)
            throw failure;
    }

    ReportBuilders builders()
    {
        ReportBuilders b;
        b.pHoja1 = [this](ReportForm &f) {
            calls << QStringLiteral("pHoja1");
            f.pImpritext({QStringLiteral("Cabecera"), 4});
            maybeFail(QStringLiteral("pHoja1"));
            sheet(f, 0, QStringLiteral("Hoja 1"));
        };
        const QStringList middle = {QStringLiteral("pHoja2"), QStringLiteral("pHoja3"),
                                    QStringLiteral("pHoja4")};
        ReportBuilders::Sheet *targets[3] = {&b.pHoja2, &b.pHoja3, &b.pHoja4};
        for (int i = 0; i < 3; ++i) {
            const QString name = middle[i];
            *targets[i] = [this, name, i](ReportForm &f) {
                calls << name;
                pageBreak(f);
                maybeFail(name);
                sheet(f, i + 1, QStringLiteral("Hoja %1").arg(i + 2));
            };
        }
        b.pHoja5 = [this](ReportForm &f) {
            calls << QStringLiteral("pHoja5");
            f.iUltHoja = 4;
            pageBreak(f);
            maybeFail(QStringLiteral("pHoja5"));
            int hoja = 4;
            sheet(f, hoja, QStringLiteral("Hoja 5"));
            for (int row = 1; row <= expenseRows; ++row) {
                if (row == 7 || row == 31 || row == 55 || row == 79) {
                    pageBreak(f);
                    ++hoja;
                    f.iUltHoja = qint16(hoja);
                    sheet(f, hoja, QStringLiteral("Hoja 5, continuación"));
                }
            }
        };
        b.ReporteAnexos1 = [this](ReportForm &f) {
            calls << QStringLiteral("ReporteAnexos1");
            maybeFail(QStringLiteral("ReporteAnexos1"));
            sheet(f, f.iUltHoja + 1, QStringLiteral("Anexo I"));
            pageBreak(f);
            sheet(f, f.iUltHoja + 2, QStringLiteral("Anexo II"));
        };
        b.ReporteAnexos = [this](ReportForm &f, const QString &key) {
            calls << QStringLiteral("ReporteAnexos(%1)").arg(key);
            maybeFail(QStringLiteral("ReporteAnexos(%1)").arg(key));
            if (key == u"112") {
                pageBreak(f);
                int hoja = f.iUltHoja + 3;
                sheet(f, hoja, QStringLiteral("Anexo IV"));
                for (int k = 0; k < annexIvExtraSheets; ++k) {
                    pageBreak(f);
                    ++hoja;
                    ++f.iUltHoja;
                    sheet(f, hoja, QStringLiteral("Anexo IV, continuación"));
                }
            } else if (key == u"128") {
                pageBreak(f);
                sheet(f, f.iUltHoja + 4, QStringLiteral("Anexo V"));
            }
        };
        return b;
    }
};
