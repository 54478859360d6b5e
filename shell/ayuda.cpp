#include "ayuda.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>

Ayuda::Ayuda(Opener opener)
{
    setOpener(std::move(opener));
}

void Ayuda::setOpener(Opener opener)
{
    m_opener = opener ? std::move(opener)
                      : Opener([](const QUrl &url) { return QDesktopServices::openUrl(url); });
}

QString Ayuda::pagina(const QString &helpFile, int context)
{
    const QString folder = QFileInfo(helpFile).absolutePath();
    const QString topic = context > 0 ? QString::number(context) : QStringLiteral("index");
    return folder + QStringLiteral("/help/") + topic + QStringLiteral(".html");
}

bool Ayuda::muestraContenido(const QString &helpFile) const
{
    return muestraContexto(helpFile, 0);
}

bool Ayuda::muestraContexto(const QString &helpFile, int context) const
{
    if (helpFile.isEmpty())
        return false;
    const QString page = pagina(helpFile, context);
    if (!QFileInfo(page).isFile())
        return false;
    return m_opener(QUrl::fromLocalFile(page));
}

bool Ayuda::muestraAyudaVentana(const QObject &window, const QString &helpFile) const
{
    const int context = window.property("helpContextId").toInt();
    if (context <= 0)
        return false;
    muestraContexto(helpFile, context);
    return true;
}
