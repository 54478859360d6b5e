#pragma once

#include "declarationform.h"
#include "recordingformview.h"
#include "testworkspace.h"

#include <QSqlQuery>

// A declaration form without its window on a fresh demo workspace, with
// recorders for its messages and for what it does to the window.
struct FormFixture
{
    static constexpr const char *SavedRuc = "20451872363";
    static constexpr const char *SavedName = "CONSTRUCTORA LOS ANDES S.A.C.";
    static constexpr const char *SentRuc = "20336518297";
    static constexpr const char *SentName = "DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.";

    FormFixture() : session(workspace.session()), form(session) { form.model().setView(&view); }

    // Opens the form in a mode, as the launcher does, and runs its load.
    void openNew()
    {
        session.giOpcion = 0;
        form.state().iAccion = 0;
        form.Form_Load();
    }
    void openSaved()
    {
        session.giOpcion = 1;
        FormState &s = form.state();
        s.iAccion = 1;
        s.sRuc = QString::fromLatin1(SavedRuc);
        s.sRazon = QString::fromLatin1(SavedName);
        form.Form_Load();
    }
    void openSent()
    {
        session.giOpcion = 1;
        FormState &s = form.state();
        s.iAccion = 1;
        s.sRuc = QString::fromLatin1(SentRuc);
        s.sRazon = QString::fromLatin1(SentName);
        s.bHistorico = true;
        s.sCorrel = QStringLiteral("01");
        s.sNumControl = QStringLiteral("4820017356");
        form.Form_Load();
    }

    int count(const QString &sql, const QVariantList &params = {})
    {
        return session.gdbBase.scalar(sql, params).toInt();
    }

    TestWorkspace workspace;
    Session &session;
    RecordingFormView view;
    DeclarationForm form;
};
