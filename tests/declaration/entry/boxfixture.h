#pragma once

#include "boxmodel.h"
#include "claseutil.h"
#include "inifile.h"
#include "recordingformview.h"
#include "recordingmessagesink.h"
#include "session.h"

#include <QStringList>

// A box model on a session without a database, with recorders for messages
// and for what the rules do to the form.
struct BoxFixture
{
    // The statement formulas only: the tax, credit and advance-payment
    // formulas read the database and write the boxes the dispatch rules are
    // tested on; their own tests run them on a demo workspace.
    static Formulas statementFormulas()
    {
        Formulas f = Formulas::standard();
        f.Calcular106y107 = nullptr;
        f.Calcular110y111 = nullptr;
        f.Calcular113 = nullptr;
        f.Calcular151 = nullptr;
        f.Calcular152 = nullptr;
        f.Calcular153 = nullptr;
        f.Calcular500 = nullptr;
        f.Calcular504 = nullptr;
        f.CalcularMax124 = nullptr;
        f.Calcular505_138y139 = nullptr;
        f.Calcular146 = nullptr;
        f.Calcular128_131 = nullptr;
        f.Calcular103105 = nullptr;
        return f;
    }

    explicit BoxFixture(Formulas formulas = statementFormulas())
        : session(IniFile(QString())), model(session, std::move(formulas))
    {
        session.messages = &messages;
        session.goUtil = std::make_unique<ClaseUtil>(&messages);
        session.gsPeriodo = QStringLiteral("2001");
        session.gsFormulario = QStringLiteral("0935");
        model.setView(&view);
    }

    // Writes "box=text" entries in order, as typing or a load would.
    void enter(const QStringList &entries)
    {
        for (const QString &e : entries) {
            const qsizetype eq = e.indexOf(u'=');
            model.setText(e.left(eq).toInt(), e.mid(eq + 1));
        }
    }

    RecordingMessageSink messages;
    RecordingFormView view;
    Session session;
    BoxModel model;
};
