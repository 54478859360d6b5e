#pragma once

#include "reportform.h"
#include "reportprinter.h"
#include "session.h"
#include "testworkspace.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

// A report form on a fresh demo workspace, set up as the print list sets it
// for the saved declaration of 20451872363. Every command the interface
// carries out is kept in `commands`; prints go to a PDF in the report
// folder, never to a real printer.
struct ReportFixture
{
    TestWorkspace workspace;
    Session &session;
    ReportForm form;
    QStringList commands;

    ReportFixture() : session(workspace.session()), form(session)
    {
        form.iOpcion = 1;
        form.sRuc = QStringLiteral("20451872363");
        form.sRaSoc = QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C.");
        form.sPeriodo = QStringLiteral("2001");
        form.sFormulario = QStringLiteral("0935");
        form.sCodReporte = QStringLiteral("TQD001");
        form.setCommandTap([this](const QString &line) { commands << line; });
        form.setPrinterFactory([this] {
            return std::make_unique<ReportPrinter>(ReportPrinter::Output::PdfFile,
                                                   session.gsRutaRpt);
        });
    }

    // The sent copy 01 of 20336518297.
    void useSentCopy()
    {
        form.sRuc = QStringLiteral("20336518297");
        form.sRaSoc = QStringLiteral("DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.");
        form.bHistorico = true;
        form.sCorrel = QStringLiteral("01");
        form.sControl = QStringLiteral("4820017356");
    }

    QString reportFolder() const { return session.gsRutaRpt; }
    QStringList spoolFiles() const
    {
        return QDir(session.gsRutaRpt)
            .entryList({QStringLiteral("*.PRN")}, QDir::Files, QDir::Name);
    }
    QStringList pdfFiles() const
    {
        return QDir(session.gsRutaRpt)
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
    int spoolRows()
    {
        return session.gdbBase.scalar(QStringLiteral("SELECT COUNT(*) FROM SPOOL")).toInt();
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
