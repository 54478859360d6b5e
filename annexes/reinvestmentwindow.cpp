/*
 * Gives the reinvestment dialogs their shared window behaviour, plus small widget helpers for
 * their boxes and button rows. A subclass builds its controls, wires its list grid through
 * setUpListGrid, registers that grid with setGridWeights and calls placeWindow. load runs once, on
 * the first show. The grid's columns are spread again on every resize through the event filter,
 * and fitGrid may widen the window once it is placed. m_syncing keeps row changes made by code
 * from being reported back as moves by the user.
 */
#include "reinvestmentwindow.h"

#include "ayuda.h"
#include "dialogplacement.h"
#include "session.h"
#include "windowhelpers.h"

#include <QAbstractProxyModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

// Starts from the box's own palette so the other roles it already set stay; without a style, a
// default QPalette supplies the ordinary colours.
void setGreyBackground(QLineEdit *box, bool grey)
{
    QPalette palette = box->palette();
    const QPalette standard = box->style() ? box->style()->standardPalette() : QPalette();
    palette.setColor(QPalette::Base,
                     grey ? QColor::fromRgb(LightGreyRgb) : standard.color(QPalette::Base));
    // The style's grey text of a disabled box would vanish on the grey.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     grey ? QColor(0x50, 0x50, 0x50)
                          : standard.color(QPalette::Disabled, QPalette::Text));
    box->setPalette(palette);
}

void showFromStart(QLineEdit *box, const QString &text)
{
    // Only a changed text is set; the cursor goes to position 0 either way, so the start of the
    // text shows.
    if (box->text() != text)
        box->setText(text);
    box->setCursorPosition(0);
}

QHBoxLayout *addListActions(QWidget *window, QList<QPushButton *> &buttons,
                            const std::function<void(int index)> &click)
{
    auto *row = new QHBoxLayout;
    const QStringList captions{QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"),
                               QStringLiteral("&Eliminar"), QStringLiteral("&Salir")};
    // The leading stretch pushes the four buttons to the right edge of the row.
    row->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions.at(i), window);
        button->setObjectName(QStringLiteral("cmdAccion%1").arg(i));
        // Not auto-default, so Enter in another control presses none of them; keyPressEvent
        // presses only a focused button.
        button->setAutoDefault(false);
        button->setMinimumWidth(Twips::toPixels(1215));
        // i is captured by value, so each button reports its own index, from 0 for "&Nuevo" to 3
        // for "&Salir".
        QObject::connect(button, &QPushButton::clicked, window, [click, i] { click(i); });
        buttons.append(button);
        row->addWidget(button);
    }
    return row;
}

void setUpTotalBox(QLineEdit *box)
{
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    setGreyBackground(box, true);
}

ReinvestmentWindow::ReinvestmentWindow(Session &s, QWidget *parent)
    : ButtonCloseDialog(parent), m_s(s)
{}

void ReinvestmentWindow::setUpListGrid(QTableView *grid, QAbstractProxyModel *display,
                                       QAbstractItemModel *source,
                                       std::function<void(int row)> setCurrentRow,
                                       std::function<void()> modificar,
                                       std::function<void()> refresh)
{
    setUpReadOnlyGrid(grid);
    grid->verticalHeader()->hide();
    display->setSourceModel(source);
    grid->setModel(display);
    // Row changes made by showCurrentRow arrive while m_syncing is true and are dropped, so
    // setCurrentRow sees only the user's moves.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, setCurrentRow = std::move(setCurrentRow)](const QModelIndex &current) {
                if (!m_syncing)
                    setCurrentRow(current.row());
            });
    connect(grid, &QTableView::doubleClicked, this,
            [modificar = std::move(modificar)] { modificar(); });
    // The reset is watched on the proxy, which is the model the grid shows.
    connect(display, &QAbstractItemModel::modelReset, this,
            [refresh = std::move(refresh)] { refresh(); });
}

void ReinvestmentWindow::showCurrentRow(QTableView *grid, int row, int column)
{
    // A negative row, a row past the end (row 5 in a grid of 5 rows) or a grid without a model
    // leaves the current index as it is.
    if (row < 0 || !grid->model() || row >= grid->model()->rowCount())
        return;
    // The flag brackets setCurrentIndex because the selection model emits currentRowChanged inside
    // that call.
    m_syncing = true;
    grid->setCurrentIndex(grid->model()->index(row, column));
    m_syncing = false;
}

void ReinvestmentWindow::setGridWeights(QTableView *grid, const QHash<int, int> &weights)
{
    // Only one grid per window is fitted; a later call replaces the earlier grid and its weights.
    m_fitGrid = grid;
    m_weights = weights;
    grid->installEventFilter(this);
}

void ReinvestmentWindow::fitGrid()
{
    if (!m_fitGrid)
        return;
    // A hidden window has not been laid out yet, so the grid's width would not be final; laying it
    // out first gives spreadGridColumns the real width.
    if (!isVisible())
        layOutWindow(this);
    // A positive lack is the room the columns miss, which goes to widenWindow; before placeWindow
    // has run, the window keeps its size.
    const int lack = spreadGridColumns(m_fitGrid, m_weights);
    if (lack <= 0 || !m_placed)
        return;
    // After widening, the layout and the columns are worked out again for the new width, then the
    // window is centred on the main window again.
    widenWindow(this, lack);
    layOutWindow(this);
    spreadGridColumns(m_fitGrid, m_weights);
    placeOnMainWindow(this);
}

bool ReinvestmentWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The columns follow every resize of the grid; the event is still passed on and never consumed
    // here.
    if (watched == m_fitGrid && event->type() == QEvent::Resize)
        spreadGridColumns(m_fitGrid, m_weights);
    return ButtonCloseDialog::eventFilter(watched, event);
}

void ReinvestmentWindow::setVisible(bool visible)
{
    // load runs before the window first appears and only on the first show; hiding and showing
    // again does not load again.
    if (visible && !isVisible() && !m_loaded) {
        m_loaded = true;
        load();
    }
    QDialog::setVisible(visible);
}

void ReinvestmentWindow::placeWindow(int widthTwips, int heightTwips)
{
    // The layout may need more room than the measures the window was drawn
    // with in another system font; it never gets less.
    const QSize wanted(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
    // expandedTo keeps the larger of each dimension: 400×300 wanted against a hint of 420×280
    // gives 420×300.
    setFixedSize(wanted.expandedTo(minimumSizeHint()));
    // m_placed must be set before fitGrid, or a grid short of room could not widen the window.
    m_placed = true;
    // The list's columns may ask for more room than the measures give.
    fitGrid();
    // On the main window, also when opened from another reinvestment dialog.
    placeOnMainWindow(this);
}

void ReinvestmentWindow::closeBySalir()
{
    closeThrough(Accepted);
}

void ReinvestmentWindow::keyPressEvent(QKeyEvent *event)
{
    // F1 is consumed only when the help shows; otherwise it falls through to the handling below.
    if (event->key() == Qt::Key_F1 && Ayuda().muestraAyudaVentana(*this, m_s.helpFile))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused but disabled button still consumes Enter without a click.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            if (button->isEnabled())
                button->click();
            return;
        }
        // No default button: Enter elsewhere presses nothing.
        return;
    }
    QDialog::keyPressEvent(event);
}
