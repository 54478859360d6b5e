/*
 * Supplies the display layer and widgets of the expense and loss grids. A proxy model reformats
 * cell text through a caller's rule and draws a marker in the current row's header, and a setup
 * routine configures the table view. Builders make the button rows under grids and in editors.
 * Both rows share one helper that names the buttons, sizes them in twips and sends each click to a
 * single callback with the button's index.
 */
#include "expenselossgrid.h"

#include "windowhelpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

ExpenseLossGridModel::ExpenseLossGridModel(Display display, QList<int> rightAligned,
                                           QObject *parent)
    : QIdentityProxyModel(parent), m_display(std::move(display)),
      m_rightAligned(std::move(rightAligned))
{}

void ExpenseLossGridModel::setCurrentRow(int row)
{
    // An unchanged row returns early so no header signal fires; otherwise both the old and the new
    // row are repainted.
    if (row == m_current)
        return;
    const int before = m_current;
    m_current = row;
    const int rows = rowCount();
    // Rows out of range, including -1 for none, emit nothing; e.g. moving from -1 to 0 repaints
    // only section 0.
    if (before >= 0 && before < rows)
        emit headerDataChanged(Qt::Vertical, before, before);
    if (row >= 0 && row < rows)
        emit headerDataChanged(Qt::Vertical, row, row);
}

QVariant ExpenseLossGridModel::data(const QModelIndex &index, int role) const
{
    // The edit role gets the same display text, and the rule always receives the source's
    // DisplayRole value for that column.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_display(index.column(), QIdentityProxyModel::data(index, Qt::DisplayRole));
    if (role == Qt::TextAlignmentRole) {
        if (m_rightAligned.contains(index.column()))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant ExpenseLossGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the current section shows the triangle; every other row header gets an empty string, so
    // no row numbers appear.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section == m_current ? QStringLiteral("\u25B6") : QString();
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter | Qt::TextWordWrap);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

void setUpExpenseLossGrid(QTableView *grid, int headingLines)
{
    setUpReadOnlyGrid(grid);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView *top = grid->horizontalHeader();
    top->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    top->setSectionResizeMode(QHeaderView::Interactive);
    top->setHighlightSections(false);
    const QFontMetrics metrics(top->font());
    // The height fits `headingLines` text lines plus 8 pixels of margin; e.g. two lines at
    // 15-pixel spacing give 38.
    top->setFixedHeight(metrics.lineSpacing() * headingLines + 8);
    QHeaderView *side = grid->verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setDefaultAlignment(Qt::AlignCenter);
    // The 285-twip fixed width keeps the selector column narrow.
    side->setFixedWidth(Twips::toPixels(285));
    side->setHighlightSections(false);
}

namespace {

// A row of buttons 1215 twips wide, named `name`_0, _1, ..., that never
// press through Enter in another control; Enter on a focused button presses
// that button.
QHBoxLayout *buttonRow(QWidget *parent, const QString &name, const QStringList &captions,
                       QPushButton **buttons, const std::function<void(int index)> &click)
{
    auto *row = new QHBoxLayout;
    for (int i = 0; i < captions.size(); ++i) {
        buttons[i] = new QPushButton(captions.at(i), parent);
        // The index becomes the suffix, e.g. cmdAccion_0 and cmdAccion_1.
        buttons[i]->setObjectName(name + QStringLiteral("_%1").arg(i));
        buttons[i]->setFixedWidth(Twips::toPixels(1215));
        // Turning off auto-default stops a focused button from becoming the dialog's default for
        // Enter.
        buttons[i]->setAutoDefault(false);
        pressOnEnter(buttons[i]);
        // `click` is captured by value, so the caller's function object need not outlive this
        // call.
        QObject::connect(buttons[i], &QPushButton::clicked, parent, [click, i] { click(i); });
        row->addWidget(buttons[i]);
    }
    return row;
}

} // namespace

QHBoxLayout *addListButtons(QWidget *panel, const QString &name, QPushButton *(&buttons)[3],
                            const std::function<void(int index)> &click)
{
    // Only "&Nuevo" is ever the form's default (while its sub-tab is shown).
    QHBoxLayout *row = buttonRow(
        panel, name,
        {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")},
        buttons, click);
    row->addStretch();
    return row;
}

QHBoxLayout *addActionButtons(QWidget *dialog, QPushButton *(&buttons)[2],
                              const std::function<void(int index)> &click)
{
    QHBoxLayout *row =
        buttonRow(dialog, QStringLiteral("cmdAccion"),
                  {QStringLiteral("&Aceptar"), QStringLiteral("&Salir")}, buttons, click);
    // Stretches on both sides centre the two buttons.
    row->insertStretch(0);
    row->addStretch();
    return row;
}
