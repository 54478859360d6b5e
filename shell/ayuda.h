#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;

// The help layer. The program keeps the help file's path and the windows'
// context numbers; a topic is shown as a page beside the help file:
// "<help file's folder>/help/<context>.html", the contents as
// "<help file's folder>/help/index.html", opened with the desktop's
// browser. A page that does not exist opens nothing.
class Ayuda
{
  public:
    using Opener = std::function<bool(const QUrl &)>;

    // The desktop's browser by default.
    explicit Ayuda(Opener opener = {});

    void setOpener(Opener opener);

    // The page of a context number (0 or less: the contents).
    static QString pagina(const QString &helpFile, int context);

    // Opens the page; false when there is none or it cannot be opened.
    bool muestraContenido(const QString &helpFile) const;
    bool muestraContexto(const QString &helpFile, int context) const;
    // F1 in a window: the topic of its "helpContextId" property, which the
    // window sets when it is activated. False when the window has no topic,
    // so that the key goes on to it.
    bool muestraAyudaVentana(const QObject &window, const QString &helpFile) const;

  private:
    Opener m_opener;
};
