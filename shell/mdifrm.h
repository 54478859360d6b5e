#pragma once

#include <QMainWindow>

struct Session;
class QMdiArea;

// The main window.
class MDIFrm : public QMainWindow
{
    Q_OBJECT

  public:
    explicit MDIFrm(Session &session, QWidget *parent = nullptr);

    // The window's load: finishes the program's start-up. False when the
    // program must end.
    bool load();

  private:
    Session &m_session;
    QMdiArea *m_area;
};
