#include "boxpages.h"

#include "boxcaptions.h"
#include "boxedit.h"
#include "formbuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

using BoxCaptions::Row;
using BoxCaptions::RowKind;
using BoxCaptions::Section;

namespace {

constexpr int AmountWidth = 140;
const QString yearEnd = QStringLiteral("Al 31 Dic. de 2001");

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(BoxCaptions::screenText(text), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The caption of a row: a pair's rows put the closing word at the right, as
// the sheets line "Utilidad" and "Pérdida" up under each other.
QWidget *caption(const Row &row, QWidget *parent)
{
    if (row.kind != RowKind::PairFirst && row.kind != RowKind::PairSecond)
        return new QLabel(BoxCaptions::screenText(row.caption), parent);
    auto *w = new QWidget(parent);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    if (row.kind == RowKind::PairFirst)
        h->addWidget(new QLabel(BoxCaptions::pairName(row.caption), w));
    h->addStretch(1);
    auto *word = new QLabel(BoxCaptions::pairWord(row.caption), w);
    word->setMinimumWidth(70);
    h->addWidget(word);
    return w;
}

void addBox(FormBuilder &b, QGridLayout *grid, int line, int column, int box, QWidget *parent)
{
    grid->addWidget(FormBuilder::number(box, parent), line, column);
    BoxEdit *edit = b.box(box, parent);
    edit->setFixedWidth(AmountWidth);
    grid->addWidget(edit, line, column + 1);
}

// One row: caption, then the box (and its twin) with their numbers.
void addRow(FormBuilder &b, QGridLayout *grid, int line, const Row &row, QWidget *parent)
{
    if (row.kind == RowKind::Heading || row.kind == RowKind::SubHeading) {
        QLabel *l = row.kind == RowKind::Heading
                        ? heading(row.caption, parent)
                        : new QLabel(BoxCaptions::screenText(row.caption), parent);
        grid->addWidget(l, line, 0, 1, 5);
        return;
    }
    grid->addWidget(caption(row, parent), line, 0);
    addBox(b, grid, line, 1, row.box, parent);
    if (row.secondBox != 0)
        addBox(b, grid, line, 3, row.secondBox, parent);
}

QGridLayout *newGrid(QWidget *w)
{
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The boxes stand close to their captions; what is left goes to the
    // right.
    grid->setColumnStretch(5, 1);
    return grid;
}

// The column heads of the balance sheet: the block's name, then the
// historical and adjusted values at the year's end.
void addTwinHeads(QGridLayout *grid, const QString &block, QWidget *parent)
{
    grid->addWidget(heading(block, parent), 0, 0, 2, 1);
    auto *historical = new QLabel(QStringLiteral("Valor Histórico\n") + yearEnd, parent);
    auto *adjusted = new QLabel(QStringLiteral("Valor Ajustado\n") + yearEnd, parent);
    for (QLabel *l : {historical, adjusted})
        l->setAlignment(Qt::AlignCenter);
    grid->addWidget(historical, 0, 1, 2, 2);
    grid->addWidget(adjusted, 0, 3, 2, 2);
}

// A balance-sheet page part: the heads and the rows from `first` to `last`
// (their historical box numbers).
// The widest caption of the blocks a page shows, so that both parts of the
// page put their boxes in the same place.
int captionWidth(const QWidget *w, std::initializer_list<Section> sections)
{
    int widest = 0;
    for (Section section : sections)
        for (const Row &row : BoxCaptions::rows(section))
            widest = qMax(widest,
                          w->fontMetrics().horizontalAdvance(BoxCaptions::screenText(row.caption)));
    return widest + 8;
}

QWidget *twinPart(FormBuilder &b, const QString &name, Section section, int first, int last,
                  int captionColumn, QWidget *parent)
{
    QWidget *part = b.page(name, parent);
    QGridLayout *grid = newGrid(part);
    grid->setColumnMinimumWidth(0, captionColumn);
    const QList<Row> &rows = BoxCaptions::rows(section);
    addTwinHeads(grid, rows.first().caption, part);
    int line = 2;
    for (const Row &row : rows) {
        if (row.kind != RowKind::TwoAmounts || row.box < first || row.box > last)
            continue;
        addRow(b, grid, line++, row, part);
    }
    grid->setRowStretch(line, 1);
    return part;
}

// Two parts of a block, one shown at a time by a scroll bar (values 1 to
// 15, a page of 15: the value 1 is the first part).
QWidget *pagedBlock(FormBuilder &b, const QString &bar, QWidget *first, QWidget *second,
                    QWidget *page)
{
    auto *h = new QHBoxLayout(page);
    h->setContentsMargins(0, 0, 0, 0);
    // Both parts stand in the same place; the scroll bar shows one.
    auto *parts = new QGridLayout;
    parts->addWidget(first, 0, 0, Qt::AlignTop);
    parts->addWidget(second, 0, 0, Qt::AlignTop);
    h->addLayout(parts, 1);
    auto *scroll = new QScrollBar(Qt::Vertical, page);
    scroll->setObjectName(bar);
    scroll->setRange(1, 15);
    scroll->setPageStep(15);
    scroll->setSingleStep(15);
    FormControls &controls = b.form().controls();
    QObject::connect(scroll, &QScrollBar::valueChanged, page,
                     [&controls, bar](int value) { controls.setValue(bar, value); });
    b.bind(bar, scroll);
    h->addWidget(scroll);
    return page;
}

QWidget *singleColumn(FormBuilder &b, const QString &name, Section section)
{
    QWidget *page = b.page(name);
    QGridLayout *grid = newGrid(page);
    int line = 0;
    for (const Row &row : BoxCaptions::rows(section))
        addRow(b, grid, line++, row, page);
    grid->setRowStretch(line, 1);
    return page;
}

} // namespace

namespace BoxPages {

QWidget *assets(FormBuilder &b)
{
    QWidget *page = b.page(QStringLiteral("frame1(1)"));
    const int column = captionWidth(page, {Section::Assets});
    QWidget *first =
        twinPart(b, QStringLiteral("Frame26"), Section::Assets, 300, 315, column, page);
    QWidget *second =
        twinPart(b, QStringLiteral("Frame34"), Section::Assets, 316, 330, column, page);
    return pagedBlock(b, QStringLiteral("VScroll1"), first, second, page);
}

QWidget *liabilitiesAndEquity(FormBuilder &b)
{
    QWidget *page = b.page(QStringLiteral("frame1(6)"));
    const int column = captionWidth(page, {Section::Liabilities, Section::Equity});
    QWidget *first =
        twinPart(b, QStringLiteral("Frame35"), Section::Liabilities, 331, 342, column, page);
    QWidget *second =
        twinPart(b, QStringLiteral("Frame36"), Section::Equity, 344, 358, column, page);
    return pagedBlock(b, QStringLiteral("VScroll2"), first, second, page);
}

QWidget *incomeStatement(FormBuilder &b)
{
    QWidget *page = b.page(QStringLiteral("frame1(7)"));
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(6, 4, 6, 4);
    const QList<Row> &rows = BoxCaptions::rows(Section::IncomeStatement);
    v->addWidget(heading(rows.first().caption, page));
    auto *columns = new QHBoxLayout;
    v->addLayout(columns);
    // Rows 1 to 14 on the left, 15 to 27 on the right, each column with the
    // head of its amounts.
    const int split = 15;
    for (int half = 0; half < 2; ++half) {
        auto *part = new QWidget(page);
        QGridLayout *grid = newGrid(part);
        auto *head = new QLabel(QStringLiteral("Importe\n") + yearEnd, part);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, 1, 1, 2);
        int line = 1;
        for (int i = half == 0 ? 1 : split; i < (half == 0 ? split : rows.size()); ++i)
            addRow(b, grid, line++, rows[i], part);
        grid->setRowStretch(line, 1);
        columns->addWidget(part, 1);
    }
    return page;
}

QWidget *tax(FormBuilder &b)
{
    return singleColumn(b, QStringLiteral("frame1(2)"), Section::TaxDetermination);
}

QWidget *credits(FormBuilder &b)
{
    return singleColumn(b, QStringLiteral("frame1(3)"), Section::Credits);
}

QWidget *debt(FormBuilder &b, QWidget *paymentControl)
{
    QWidget *page = b.page(QStringLiteral("frame1(4)"));
    auto *h = new QHBoxLayout(page);
    h->setContentsMargins(0, 0, 0, 0);
    auto *boxes = new QWidget(page);
    QGridLayout *grid = newGrid(boxes);
    int line = 0;
    for (const Row &row : BoxCaptions::rows(Section::TaxDebt)) {
        // The cheque's number and bank are the payment control's.
        if (row.box == 12 || row.box == 15)
            continue;
        addRow(b, grid, line++, row, boxes);
    }
    grid->setRowStretch(line, 1);
    h->addWidget(boxes, 3);
    auto *payment = new QGroupBox(QStringLiteral("Forma de Pago"), page);
    auto *pv = new QVBoxLayout(payment);
    paymentControl->setParent(payment);
    pv->addWidget(paymentControl);
    pv->addStretch(1);
    h->addWidget(payment, 2);
    return page;
}

} // namespace BoxPages
