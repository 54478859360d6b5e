#include "mdifrm.h"

#include "session.h"
#include "startup.h"

#include <QMdiArea>

MDIFrm::MDIFrm(Session &session, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_area(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral(
        "935 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2001 - v 1.1"));
    // No minimize or maximize boxes on the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setCentralWidget(m_area);
}

bool MDIFrm::load()
{
    MainWindowLoad window;
    window.placeAndShow = [this] {
        resize(648, 488);
        show();
    };
    return CargaPrincipal(m_session, window);
}
