#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class MessageSink;
class QObject;

// The help layer. The program keeps the help file's path and the windows'
// context numbers; a topic is shown as a page beside the help file:
// "<help file's folder>/help/<context>.html", the contents as
// "<help file's folder>/help/index.html", opened with the desktop's
// browser. A page that does not exist, or that cannot be opened, is told
// to the user in a short message (when a message sink is given).
class Ayuda
{
  public:
    using Opener = std::function<bool(const QUrl &)>;

    // The desktop's browser by default.
    explicit Ayuda(Opener opener = {}, MessageSink *messages = nullptr);

    void setOpener(Opener opener);
    void setMessages(MessageSink *messages) { m_messages = messages; }

    // The page of a context number (0 or less: the contents).
    static QString pagina(const QString &helpFile, int context);
    // What the user is told when a page is missing or cannot be opened.
    static QString sinPagina(const QString &page);
    static QString noSeAbre(const QString &page);
    static inline const QString Titulo = QStringLiteral("Ayuda");

    // Opens the page; false (after the message) when there is none or it
    // cannot be opened.
    bool muestraContenido(const QString &helpFile) const;
    bool muestraContexto(const QString &helpFile, int context) const;
    // F1 in a window: the topic of its "helpContextId" property, which the
    // window sets when it is activated, or the contents when it has none.
    // Always takes the key: true.
    bool muestraAyudaVentana(const QObject &window, const QString &helpFile) const;

  private:
    void tell(const QString &text) const;

    Opener m_opener;
    MessageSink *m_messages = nullptr;
};
