#include "dialogplacement.h"

#include "windowhelpers.h"

#include <QScreen>
#include <QWidget>

void placeOnMainWindow(QWidget *dialog)
{
    CentraFormulario(dialog);
    const QScreen *screen =
        dialog->parentWidget() ? dialog->parentWidget()->screen() : dialog->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect frame = dialog->frameGeometry();
    frame.moveRight(qMin(frame.right(), room.right()));
    frame.moveBottom(qMin(frame.bottom(), room.bottom()));
    frame.moveLeft(qMax(frame.left(), room.left()));
    frame.moveTop(qMax(frame.top(), room.top()));
    dialog->move(frame.topLeft());
}
