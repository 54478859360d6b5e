#pragma once

#include <QString>

// The search for the family's host program among the desktop's top-level
// windows. The real search walks X11; tests pass a fake.
class HostWindows
{
  public:
    virtual ~HostWindows() = default;
    // True when a visible top-level window whose whole title equals sApp
    // exactly (case-sensitive) exists.
    virtual bool CorreApp(const QString &sApp) = 0;
};

// X11 top-level windows: _NET_CLIENT_LIST where a window manager provides
// it, else the root's children and their first-level children. A window
// counts when it is viewable or iconified (WM_STATE IconicState: a minimised
// window is still open); a withdrawn one does not. Its title is
// _NET_WM_NAME (UTF-8) or WM_NAME.
// Without an X11 display no host is found.
class cWindows : public HostWindows
{
  public:
    explicit cWindows(QString display = {});
    bool CorreApp(const QString &sApp) override;

  private:
    QString m_display;
};
