#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>

// What a grid on screen cuts or hides that it should show, measured here
// from the fonts and the style's margins (not from the grid's own size
// hints): each fault as one line of text, none when the grid shows every
// column whole.
namespace GridCheck {

// The font a header draws its captions in: bold where it highlights the
// sections of the chosen row, as the style then draws them.
inline QFont captionFont(const QHeaderView *header)
{
    QFont font = header->font();
    if (header->highlightSections())
        font.setBold(true);
    return font;
}

// The caption of `column` inside its section: it must fit the section less
// the header's margins, on as many lines as the header's height holds.
inline QString cutCaption(const QTableView *grid, int column)
{
    const QHeaderView *header = grid->horizontalHeader();
    const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(captionFont(header));
    const QVariant aligned =
        grid->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    const int alignment = aligned.isValid() ? aligned.toInt() : int(header->defaultAlignment());
    const int width = header->sectionSize(column) - 2 * margin;
    const int height = header->height() - 2 * margin;
    const QRect box = metrics.boundingRect(QRect(0, 0, qMax(1, width), 1 << 20),
                                           alignment & Qt::TextWordWrap, caption);
    if (box.width() > width || box.height() > height) {
        return QStringLiteral("caption \"%1\" needs %2x%3 in %4x%5")
            .arg(caption)
            .arg(box.width())
            .arg(box.height())
            .arg(width)
            .arg(height);
    }
    return {};
}

// The widest cell of `column`: its text in the grid's font with the
// delegate's margins, and its picture.
inline QString cutCells(const QTableView *grid, int column)
{
    const QAbstractItemModel *model = grid->model();
    const QFontMetrics metrics(grid->font());
    const int margin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    // The grid's line takes the last pixel of each cell.
    const int line = grid->showGrid() ? 1 : 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        const QString text = index.data(Qt::DisplayRole).toString();
        int need = metrics.horizontalAdvance(text) + margin + line;
        const QVariant picture = index.data(Qt::DecorationRole);
        if (picture.canConvert<QPixmap>() && !picture.value<QPixmap>().isNull())
            need += picture.value<QPixmap>().width() + (text.isEmpty() ? 0 : margin / 2);
        if (grid->columnWidth(column) < need) {
            return QStringLiteral("cell \"%1\" of column %2 needs %3 in %4")
                .arg(text)
                .arg(column)
                .arg(need)
                .arg(grid->columnWidth(column));
        }
    }
    return {};
}

// Every fault of the grid: a column shown that must stay hidden (or hidden
// that must show), a caption or cell cut, a horizontal scroll bar.
inline QStringList faults(QTableView *grid, const QList<int> &hidden)
{
    QApplication::processEvents();
    QStringList found;
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return {QStringLiteral("no rows")};
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) != hidden.contains(c)) {
            found << QStringLiteral("column %1 (%2) is %3")
                         .arg(c)
                         .arg(model->headerData(c, Qt::Horizontal).toString(),
                              grid->isColumnHidden(c) ? QStringLiteral("hidden")
                                                      : QStringLiteral("shown"));
        }
        if (grid->isColumnHidden(c))
            continue;
        const QString caption = cutCaption(grid, c);
        if (!caption.isEmpty())
            found << caption;
        const QString cells = cutCells(grid, c);
        if (!cells.isEmpty())
            found << cells;
    }
    if (grid->horizontalScrollBar()->maximum() > 0)
        found << QStringLiteral("horizontal scroll bar (%1 pixels)")
                     .arg(grid->horizontalScrollBar()->maximum());
    return found;
}

} // namespace GridCheck
