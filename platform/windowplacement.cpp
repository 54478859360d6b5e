#include "windowplacement.h"

#include <algorithm>

QPoint WindowPlacement::frameCorner(QPoint wanted, QSize client, QMargins decoration, QRect area)
{
    const int width = decoration.left() + client.width() + decoration.right();
    const int height = decoration.top() + client.height() + decoration.bottom();
    // Past the right and bottom edges first: the left and top edges win
    // where the frame is larger than the area.
    const int left = std::max(area.left(), std::min(wanted.x(), area.x() + area.width() - width));
    const int top = std::max(area.top(), std::min(wanted.y(), area.y() + area.height() - height));
    return {left, top};
}
