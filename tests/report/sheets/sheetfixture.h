#pragma once

#include "claseutil.h"
#include "reportform.h"
#include "session.h"

#include <QStringList>
#include <memory>

// A report form with no database, for sheets that print only box values:
// set the boxes with form.sValorCasilla.set(n, text), run the builder, and
// compare `commands` (every command in its spool-line form, "Cabecera|4|"
// included) with a reference file through QVERIFY_GOLDEN. The form is in
// preview mode with the ordinary size 8, as a report run leaves it.
struct SheetFixture
{
    Session session{IniFile(QString())};
    std::unique_ptr<ReportForm> formPtr;
    QStringList commands;

    SheetFixture()
    {
        session.goUtil = std::make_unique<ClaseUtil>();
        formPtr = std::make_unique<ReportForm>(session);
        formPtr->iTamaLetra = 8;
        formPtr->sDestino = ReportForm::Picprevia;
        formPtr->setCommandTap([this](const QString &line) { commands << line; });
    }
    ReportForm &form() { return *formPtr; }
};
