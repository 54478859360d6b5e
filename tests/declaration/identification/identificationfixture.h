#pragma once

#include "boxmodel.h"
#include "claseutil.h"
#include "identification.h"
#include "identificationcontrols.h"
#include "itemlist.h"
#include "recordingformview.h"
#include "recordingmessagesink.h"
#include "session.h"
#include "testworkspace.h"

#include <QDate>
#include <QStringList>
#include <QTest>
#include <memory>

// Records the formulas the answers run, by name, in order.
struct FormulaLog
{
    QStringList calls;
    Formulas formulas()
    {
        Formulas f;
        const auto log = [this](const char *name) {
            return [this, name](BoxModel &) { calls.append(QString::fromLatin1(name)); };
        };
        f.Calcular113 = log("113");
        f.Calcular152 = log("152");
        f.Calcular153 = log("153");
        f.Calcular505_138y139 = log("505");
        return f;
    }
};

// A declaration form's identification on a fresh demo workspace: the box
// model with the given formulas, the identification rules, recorders for
// messages and for what the rules do to the form. The utility object's clock
// stands on 15/03/2002.
struct IdentificationFixture
{
    static QDate today() { return QDate(2002, 3, 15); }

    explicit IdentificationFixture(Formulas formulas = Formulas::standard())
        : model(ws.session(), std::move(formulas)), id(model)
    {
        ws.session().goUtil->setToday([] { return today(); });
        ws.session().busy = &ws.busy;
        model.setView(&view);
    }

    Session &session() { return ws.session(); }
    FormState &state() { return model.state(); }
    FormControls &controls() { return id.controls(); }
    const ControlState control(const QString &name) { return model.state().control(name); }
    QString text(const QString &name) { return id.controls().text(name); }
    RecordingMessageSink &messages() { return ws.messages; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &m : ws.messages.shown)
            texts << m.text;
        return texts;
    }

    // The index of the first item of a list whose leading characters are `code`.
    int itemIndex(const QString &listName, const QString &code)
    {
        ItemList &l = id.list(listName);
        for (int i = 0; i < l.count(); ++i) {
            if (l.item(i).startsWith(code))
                return i;
        }
        return -1;
    }
    // Chooses that item, as a click on it does.
    void choose(const QString &listName, const QString &code)
    {
        const int index = itemIndex(listName, code);
        QVERIFY2(index >= 0, qPrintable(listName + u' ' + code));
        id.list(listName).setCurrentIndex(index);
    }

    TestWorkspace ws;
    RecordingFormView view;
    BoxModel model;
    Identification id;
};
