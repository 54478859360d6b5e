#pragma once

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
