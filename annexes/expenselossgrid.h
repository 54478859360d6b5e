#pragma once

#include <QIdentityProxyModel>
#include <functional>

class QHBoxLayout;
class QPushButton;
class QTableView;

// What the grids of expenses and losses show of their query model: each
// cell's text through the list's display rule, amounts right-aligned where
// asked, and record selectors (a mark on the current row, no numbers).
class ExpenseLossGridModel : public QIdentityProxyModel
{
    Q_OBJECT

  public:
    using Display = std::function<QString(int column, const QVariant &value)>;

    ExpenseLossGridModel(Display display, QList<int> rightAligned, QObject *parent = nullptr);

    void setCurrentRow(int row);

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    Display m_display;
    QList<int> m_rightAligned;
    int m_current = -1;
};

// Sets up a grid of the declaration form: whole rows highlighted, one at a
// time, no typing into cells, record selectors shown, column headings of
// `headingLines` lines (long captions wrap).
void setUpExpenseLossGrid(QTableView *grid, int headingLines);

// The row of buttons under such a grid, left to right "&Nuevo",
// "&Modificar" and "&Eliminar" (named `name`_0 to _2); a click runs
// `click` with the button's index. None is pressed by Enter in another
// control: the form makes "&Nuevo" its default while the sub-tab shows.
QHBoxLayout *addListButtons(QWidget *panel, const QString &name, QPushButton *(&buttons)[3],
                            const std::function<void(int index)> &click);

// The editors' buttons "&Aceptar" and "&Salir" (named cmdAccion_0 and _1),
// centred in their row; neither is a default of its own, Enter on a focused
// one presses it. A click runs `click` with the button's index.
QHBoxLayout *addActionButtons(QWidget *dialog, QPushButton *(&buttons)[2],
                              const std::function<void(int index)> &click);
