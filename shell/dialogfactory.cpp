/*
 * Keeps the table of dialog creators by name and registers the shell's own dialogs. names()
 * returns the names sorted, and create() returns null both for an unknown name and for a name
 * whose creator is empty, so callers need only one check.
 */
#include "dialogfactory.h"

#include "frmacercade.h"
#include "listdialogs.h"

void DialogFactory::add(const QString &name, Creator creator)
{
    m_creators.insert(name, std::move(creator));
}

bool DialogFactory::contains(const QString &name) const
{
    return m_creators.contains(name);
}

QStringList DialogFactory::names() const
{
    QStringList list = m_creators.keys();
    list.sort();
    return list;
}

std::unique_ptr<QDialog> DialogFactory::create(const QString &name,
                                               const DialogContext &context) const
{
    const auto it = m_creators.constFind(name);
    if (it == m_creators.constEnd() || !*it)
        return nullptr;
    return (*it)(context);
}

void registerShellDialogs(DialogFactory &factory)
{
    factory.add(QStringLiteral("frmAcercade"), [](const DialogContext &c) {
        return std::make_unique<frmAcercade>(c.session, c.parent);
    });
    registerListDialogs(factory);
}
