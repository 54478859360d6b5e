#pragma once

#include <QMargins>
#include <functional>

class QPoint;
class QWidget;

// Puts a top-level window with its frame's corner at `wanted`, or as near
// as keeps the whole frame, title bar included, within the free area of
// its screen (WindowPlacement::frameCorner). The frame is the one the
// window manager draws: before the manager has framed the window, the
// frame of a window it has framed already (the window's parent, else
// another of the program's) stands in for it, since the manager frames
// them alike; once the manager has framed it, the window is placed again
// from `wanted` with its own frame counted.
void placeFrameOnScreen(QWidget *window, const QPoint &wanted);
// The same from where the window's frame stands now: a window that Qt or
// the window's own rules have placed, or one that has grown.
void keepFrameOnScreen(QWidget *window);

// The pieces of that placement, for a window that places itself by rules
// of its own (the preview, sized to the room below its corner):
// What the window manager's frame adds around the client area; nothing
// before the manager has framed the window.
QMargins frameMargins(const QWidget *window);
// Moves the window so that its frame's corner stands at `corner`, also
// before the manager has framed it.
void moveFrameTo(QWidget *window, const QPoint &corner);
// Runs `then` once the manager has framed the window (it reports the
// window's first place and size with a frame around it), in place of what
// an earlier call left waiting; an empty `then` waits for nothing.
void whenFramed(QWidget *window, std::function<void()> then);
