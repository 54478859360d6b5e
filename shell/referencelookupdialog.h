#pragma once

#include "referencelookup.h"

#include <QDialog>
#include <QSqlQueryModel>

class QLabel;
class QPushButton;
class QTableView;
struct Session;

// A read-only list of reference data in the grid grdBancos with the button
// "&Salir". The rows are read once, when the dialog is first shown; an
// empty list leaves the grid disabled.
class ReferenceLookupDialog : public QDialog
{
    Q_OBJECT

  public:
    QTableView *grdBancos() const { return m_grid; }
    QPushButton *cmdSalir() const { return m_salir; }
    QLabel *heading() const { return m_heading; }
    QSqlQueryModel *model() { return &m_model; }

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    ReferenceLookupDialog(Session &s, QWidget *parent);

    // What the dialog lists, decided when it loads; false for none.
    virtual bool kind(ReferenceLookup::Kind *kind) const = 0;
    virtual QSize sizeTwips() const = 0;
    // The help topic set when the dialog is activated; 0 for none.
    virtual int helpContext() const { return 0; }

    Session &m_s;

  private:
    void load();

    QSqlQueryModel m_model;
    QLabel *m_heading;
    QTableView *m_grid;
    QPushButton *m_salir;
    bool m_loaded = false;
};
