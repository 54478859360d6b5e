#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the programs put a window of theirs, whoever places it (a list or
// a lookup centred on the main window, an annex dialog, the declaration
// form, the preview at its corner, a message box): one rule, apart from
// any window. Pixels. A window's place is its frame's outer corner, title
// bar included, as the window manager draws the frame.
namespace WindowPlacement {

// The frame's corner of a window whose client area is `client` and whose
// frame adds `decoration` around it (the borders, the title bar in the
// top), wanted at `wanted`, within the free area `area` (the screen less
// its panels): `wanted` wherever the whole frame fits there; else moved
// left and up until it ends inside the area, then right and down to the
// area's left and top edges, so that a frame larger than the area keeps
// its title bar on the screen, where the window is moved and closed.
QPoint frameCorner(QPoint wanted, QSize client, QMargins decoration, QRect area);

} // namespace WindowPlacement
