#pragma once

#include "assistantdialogs.h"
#include "dialogfactory.h"
#include "modobjetos.h"
#include "testworkspace.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// The assistants as the declaration form opens them: a demo workspace, the
// dialog registry with the assistants, and the launcher. `whileOpen` runs
// on the modal dialog once it is up; a dialog it leaves open is cancelled,
// so that a failing check never leaves the test waiting.
struct AssistantLaunch
{
    AssistantLaunch() : s(ws.session())
    {
        registerAssistantDialogs(factory);
        objetos = std::make_unique<ModObjetos>(s, factory);
    }

    QVariant open(const QString &key, const QString &ruc, int iAccion, bool historico,
                  const QString &correl, const std::function<void(QDialog &)> &whileOpen,
                  const QString &s481 = {}, const QString &s483 = {})
    {
        ran = false;
        QTimer::singleShot(0, qApp, [this, whileOpen] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (QTest::qWaitForWindowActive(dialog)) {
                whileOpen(*dialog);
                ran = true;
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        return objetos->AbreAnexo(ruc, iAccion, key, s481, s483, historico, correl, {});
    }

    TestWorkspace ws;
    Session &s;
    DialogFactory factory;
    std::unique_ptr<ModObjetos> objetos;
    bool ran = false;
};

// Enter in the focused control, then the queued Tab it may send.
inline void pressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}
