#pragma once

#include "boxmodel.h"
#include "claseutil.h"
#include "declarationform.h"
#include "identificationcontrols.h"
#include "itemlist.h"
#include "recordingformview.h"
#include "recordingmessagesink.h"
#include "session.h"
#include "testworkspace.h"

#include <QDate>
#include <QStringList>
#include <QTest>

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

// The declaration form's rules without its window on a fresh demo
// workspace, with recorders for messages and for what the rules do to the
// window. The utility object's clock stands on 15/03/2002.
struct IdentificationFixture
{
    using Control = FormControls::Control;

    static QDate today() { return QDate(2002, 3, 15); }

    IdentificationFixture() : form(ws.session()), model(form.model())
    {
        ws.session().goUtil->setToday([] { return today(); });
        ws.session().busy = &ws.busy;
        model.setView(&view);
    }

    // A new declaration, as the menu opens it: the lists filled, nothing
    // chosen.
    void openNew()
    {
        session().giOpcion = 0;
        state().iAccion = 0;
        form.Form_Load();
    }

    Session &session() { return ws.session(); }
    FormState &state() { return model.state(); }
    FormControls &controls() { return form.controls(); }
    Identification &rules() { return form.identification(); }
    const Control &control(const QString &name) { return form.controls().control(name); }
    QString text(const QString &name) { return form.controls().text(name); }
    ItemList &list(const QString &name) { return *form.controls().list(name); }
    RecordingMessageSink &messages() { return ws.messages; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &m : ws.messages.shown)
            texts << m.text;
        return texts;
    }

    static DeclarationForm::Question question(const QString &option)
    {
        DeclarationForm::Question q{};
        if (!DeclarationForm::questionOf(option, &q))
            qFatal("no question %s", qPrintable(option));
        return q;
    }
    // A click on a button of an option pair ("OptZona", 1).
    void click(const QString &option, int index) { form.Opt_Click(question(option), index); }
    void deselect(const QString &option) { form.setAnswer(question(option), -1); }
    OptionPair &pair(const QString &option) { return form.pair(question(option)); }
    QString &flag(const QString &option) { return form.flag(question(option)); }

    // The index of the first item of a list whose leading characters are `code`.
    int itemIndex(const QString &listName, const QString &code)
    {
        ItemList &l = list(listName);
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
        list(listName).setCurrentIndex(index);
    }

    TestWorkspace ws;
    RecordingFormView view;
    DeclarationForm form;
    BoxModel &model;
};
