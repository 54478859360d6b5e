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
    if (row == m_current)
        return;
    const int before = m_current;
    m_current = row;
    const int rows = rowCount();
    if (before >= 0 && before < rows)
        emit headerDataChanged(Qt::Vertical, before, before);
    if (row >= 0 && row < rows)
        emit headerDataChanged(Qt::Vertical, row, row);
}

QVariant ExpenseLossGridModel::data(const QModelIndex &index, int role) const
{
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
    top->setFixedHeight(metrics.lineSpacing() * headingLines + 8);
    QHeaderView *side = grid->verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setDefaultAlignment(Qt::AlignCenter);
    side->setFixedWidth(Twips::toPixels(285));
    side->setHighlightSections(false);
}

QHBoxLayout *addListButtons(QWidget *panel, const QString &name, QPushButton *(&buttons)[3],
                            const std::function<void(int index)> &click)
{
    const QStringList captions{QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"),
                               QStringLiteral("&Eliminar")};
    auto *row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(captions.at(i), panel);
        buttons[i]->setObjectName(name + QStringLiteral("_%1").arg(i));
        buttons[i]->setFixedWidth(Twips::toPixels(1215));
        // Only "&Nuevo" is ever the form's default (while its sub-tab is
        // shown); Enter on a focused button presses that button.
        buttons[i]->setAutoDefault(false);
        pressOnEnter(buttons[i]);
        QObject::connect(buttons[i], &QPushButton::clicked, panel, [click, i] { click(i); });
        row->addWidget(buttons[i]);
    }
    row->addStretch();
    return row;
}
