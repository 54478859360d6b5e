/*
 * Builds help page paths beside the help file and opens them through a replaceable opener,
 * reporting failures through an optional message sink. muestraContexto is the one path that checks
 * the page, opens it and tells the user what went wrong; the other two entry points go through it.
 */
#include "ayuda.h"

#include "messagesink.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QObject>

Ayuda::Ayuda(Opener opener, MessageSink *messages) : m_messages(messages)
{
    setOpener(std::move(opener));
}

void Ayuda::setOpener(Opener opener)
{
    // An empty opener is replaced by one that calls QDesktopServices::openUrl, so m_opener is
    // never empty when muestraContexto calls it.
    m_opener = opener ? std::move(opener)
                      : Opener([](const QUrl &url) { return QDesktopServices::openUrl(url); });
}

QString Ayuda::pagina(const QString &helpFile, int context)
{
    const QString folder = QFileInfo(helpFile).absolutePath();
    // A context of 0 or below gives "index"; a help file in folder D with context 12 gives
    // D/help/12.html.
    const QString topic = context > 0 ? QString::number(context) : QStringLiteral("index");
    return folder + QStringLiteral("/help/") + topic + QStringLiteral(".html");
}

QString Ayuda::sinPagina(const QString &page)
{
    return QStringLiteral("No se encuentra la ayuda de este tema:\n") +
           QDir::toNativeSeparators(page);
}

QString Ayuda::noSeAbre(const QString &page)
{
    return QStringLiteral("No se puede abrir la ayuda de este tema:\n") +
           QDir::toNativeSeparators(page);
}

void Ayuda::tell(const QString &text) const
{
    if (m_messages)
        m_messages->show(text, Titulo, MessageSink::Icon::Information);
}

bool Ayuda::muestraContenido(const QString &helpFile) const
{
    return muestraContexto(helpFile, 0);
}

bool Ayuda::muestraContexto(const QString &helpFile, int context) const
{
    const QString page = pagina(helpFile, context);
    // An empty help file path counts as missing, whatever page pagina built from it.
    if (helpFile.isEmpty() || !QFileInfo(page).isFile()) {
        tell(sinPagina(page));
        return false;
    }
    if (!m_opener(QUrl::fromLocalFile(page))) {
        tell(noSeAbre(page));
        return false;
    }
    return true;
}

bool Ayuda::muestraAyudaVentana(const QObject &window, const QString &helpFile) const
{
    const int context = window.property("helpContextId").toInt();
    // The result of muestraContexto is dropped, so the key counts as handled even when no page
    // opens.
    muestraContexto(helpFile, context > 0 ? context : 0);
    return true;
}
