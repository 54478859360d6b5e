#pragma once

class QWidget;

// Shows a top-level window and returns once the window system has exposed
// it and its first paint has been handed to the screen, so that slow work
// that follows on the same thread (the logon) does not leave an empty
// frame behind. Input that arrives meanwhile waits for the event loop.
// False when the window was not painted within `timeoutMs` (a window system
// that never exposes it) or was closed before its first paint.
//
// With QV_PAINTED_CLOCK set in the environment, a painted window also
// writes "painted <nanoseconds>" on standard error, read on the
// monotonic clock: the start-up benchmark's mark.
bool showPainted(QWidget *window, int timeoutMs = 2000);
