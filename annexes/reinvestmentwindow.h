#pragma once

#include "buttonclosedialog.h"

#include <QHash>
#include <functional>

class QAbstractItemModel;
class QAbstractProxyModel;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableView;
struct Session;

// A text box on the light grey background (C0C0C0), or back on the
// window's ordinary text background.
void setGreyBackground(QLineEdit *box, bool grey);
// A total below a grid: locked, grey, right-aligned, out of the tab order.
void setUpTotalBox(QLineEdit *box);
// Shows a text from its start (a long text with trailing blanks would
// otherwise show its end).
void showFromStart(QLineEdit *box, const QString &text);
// The buttons under a list of the reinvestment: cmdAccion0 "&Nuevo",
// cmdAccion1 "&Modificar", cmdAccion2 "&Eliminar" and cmdAccion3 "&Salir",
// right-aligned, appended to `buttons`; a click runs `click` with the
// button's index. None is pressed by Enter in another control.
QHBoxLayout *addListActions(QWidget *window, QList<QPushButton *> &buttons,
                            const std::function<void(int index)> &click);

// What the three reinvestment dialogs share as windows: a fixed frame
// without close, minimize or maximize boxes, so that "&Salir" is the only
// way out (Escape and the window manager's close do nothing); F1 shows the
// window's help topic; Enter on a focused button presses it. A dialog
// loads the first time it is shown, after the launcher has set its
// properties.
class ReinvestmentWindow : public ButtonCloseDialog
{
    Q_OBJECT

  public:
    void setVisible(bool visible) override;

  protected:
    ReinvestmentWindow(Session &s, QWidget *parent);

    // Builds the window's state from its properties; run once.
    virtual void load() = 0;
    // Closes the window through "&Salir".
    void closeBySalir();
    // Sets the window's fixed size (in twips) and centres it.
    void placeWindow(int widthTwips, int heightTwips);

    // A list window's grid over `display` (which shows `source`): read-only
    // without row numbers; the row the user moves to goes to
    // `setCurrentRow`, a double click acts as "&Modificar" and a reset of
    // the rows runs `refresh` (a reset forgets hidden columns and widths).
    void setUpListGrid(QTableView *grid, QAbstractProxyModel *display, QAbstractItemModel *source,
                       std::function<void(int row)> setCurrentRow, std::function<void()> modificar,
                       std::function<void()> refresh);
    // Makes the rules' current row the grid's, in `column`, without
    // reporting it back as the user's move.
    void showCurrentRow(QTableView *grid, int row, int column);
    // The columns of the window's list grid fill it in proportion to
    // `weights` (their design widths), each at least as wide as its caption
    // and its values need; they follow the grid's size from now on.
    void setGridWeights(QTableView *grid, const QHash<int, int> &weights);
    // Sizes the list grid's columns again (after its rows or hidden columns
    // changed). Once the window is placed, a grid whose columns do not fit
    // widens the window, as far as the screen holds it.
    void fitGrid();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void keyPressEvent(QKeyEvent *event) override;

    Session &m_s;

  private:
    bool m_loaded = false;
    bool m_syncing = false;
    bool m_placed = false;
    QTableView *m_fitGrid = nullptr;
    QHash<int, int> m_weights;
};
