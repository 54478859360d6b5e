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
    explicit BoxFixture(Formulas formulas = Formulas::standard())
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
