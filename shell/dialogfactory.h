#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class ModObjetos;
struct Session;

// What a dialog gets when it is created: the session (database, utility
// object, process-wide values), the launchers to open further dialogs, and
// the window it is shown over.
struct DialogContext
{
    Session &session;
    ModObjetos &objetos;
    QWidget *parent;
};

// The one registry of the program's dialogs, by their form names ("Frm935",
// "FrmAnexo128", "frmReinver", "FrmContAbrir", ...), compared exactly. A
// dialog joins by registering a creator here, at start-up; the launchers
// and menus find it by name and never name its class.
//
// A dialog's public properties are Qt properties under the form's own names
// (sRuc, iAccion, bHistorico, dTotal, sRetorno, ...); the launcher writes
// them in a fixed order before the modal show and reads the result after
// it, then deletes the instance, so a dialog must not delete itself on
// close.
class DialogFactory
{
  public:
    using Creator = std::function<std::unique_ptr<QDialog>(const DialogContext &)>;

    // Registers (or replaces) the creator of a dialog.
    void add(const QString &name, Creator creator);
    bool contains(const QString &name) const;
    QStringList names() const;
    // A new instance; null when no such dialog is registered.
    std::unique_ptr<QDialog> create(const QString &name, const DialogContext &context) const;

  private:
    QHash<QString, Creator> m_creators;
};

// Registers the dialogs of the shell itself (the about box).
void registerShellDialogs(DialogFactory &factory);
