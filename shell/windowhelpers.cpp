#include "windowhelpers.h"

#include "windowonscreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

const QWidget *findMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w->objectName() == u"MDIFrm")
            return w;
    }
    return nullptr;
}

void centreOn(const QWidget *main, QWidget *form, int raiseTwips)
{
    if (!main || !form)
        return;
    const QRect outer = main->frameGeometry();
    const QRect inner = form->frameGeometry();
    // The left edge in whole twips, as the forms measure, a half twip
    // dropped; the top is rounded to the nearest pixel.
    const int left = int(
        std::floor((Twips::fromPixels(outer.width()) - Twips::fromPixels(inner.width())) / 2.0));
    const double top =
        (Twips::fromPixels(outer.height()) - Twips::fromPixels(inner.height())) / 2.0 - raiseTwips;
    placeFrameOnScreen(form, QPoint(outer.x() + Twips::toPixels(left),
                                    outer.y() + int(std::lround(top / Twips::PerPixel))));
}

} // namespace

int Twips::toPixels(int twips)
{
    return int(std::lround(double(twips) / PerPixel));
}

int Twips::fromPixels(int pixels)
{
    return pixels * PerPixel;
}

void paintGrey(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(LightGreyRgb));
    widget->setPalette(palette);
}

QPalette familyPalette()
{
    const QColor grey = QColor::fromRgb(LightGreyRgb);
    // The button and window colours give the bevel shades; base (grids,
    // entry fields) stays white, text black.
    QPalette palette(grey, grey);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, group == QPalette::Disabled ? grey : Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(0xE8, 0xE8, 0xE8));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return palette;
}

void useFamilyPalette()
{
    QApplication::setPalette(familyPalette());
}

void setUpReadOnlyGrid(QTableView *grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the window's buttons rather than from cell to cell.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setDefaultSectionSize(qMax(18, grid->fontMetrics().height() + 4));
    grid->verticalHeader()->setMinimumSectionSize(1);
    // A chosen row would draw every caption bold, wider than measured.
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setTextElideMode(Qt::ElideNone);
}

namespace {

// How many lines `text` takes when broken between words at `width`.
int wrappedLines(const QFontMetrics &metrics, const QString &text, int width)
{
    const QRect box =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text);
    return qMax(1, int(std::lround(double(box.height()) / metrics.lineSpacing())));
}

// The narrowest width at which `text` takes at most `lines` lines.
int wrappedWidth(const QFontMetrics &metrics, const QString &text, int lines)
{
    const QStringList written = text.split(u'\n');
    int widest = 0;
    if (written.size() > 1 || lines <= 1) {
        for (const QString &line : written)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        return widest;
    }
    // No line may be narrower than its longest word.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    int low = widest;
    int high = qMax(low, metrics.horizontalAdvance(text));
    while (low < high) {
        const int middle = (low + high) / 2;
        if (wrappedLines(metrics, text, middle) <= lines)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The width of a grid's viewport once laid out: the grid less its frame,
// its row header and, when its rows do not all fit, the vertical scroll
// bar (`allRows`: the rows are to fit, so no bar is counted).
int viewportWidth(const QTableView *grid, bool allRows)
{
    const QAbstractItemModel *model = grid->model();
    const QHeaderView *header = grid->horizontalHeader();
    const int frame = 2 * grid->frameWidth();
    const int rowsHeight =
        model ? grid->verticalHeader()->defaultSectionSize() * model->rowCount() : 0;
    // The headers take their size hint within their limits (a header of
    // fixed size has it as both), as the view lays them out.
    const int headerHeight =
        header->isHidden()
            ? 0
            : qBound(header->minimumHeight(), header->sizeHint().height(), header->maximumHeight());
    const bool verticalBar = !allRows &&
                             grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                             frame + headerHeight + rowsHeight > grid->height();
    const int scrollBar = verticalBar
                              ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                           grid->verticalScrollBar())
                              : 0;
    const QHeaderView *rows = grid->verticalHeader();
    const int rowHeader = rows->isHidden() ? 0
                                           : qBound(rows->minimumWidth(), rows->sizeHint().width(),
                                                    rows->maximumWidth());
    return grid->width() - frame - rowHeader - scrollBar;
}

int columnNeed(const QTableView *grid, int column, int captionLines, const QHash<int, int> &minimum)
{
    return std::max({captionWidth(grid, column, captionLines), cellsWidth(grid, column),
                     minimum.value(column, 0)});
}

} // namespace

int captionWidth(const QTableView *grid, int column, int lines)
{
    const QHeaderView *header = grid->horizontalHeader();
    if (!grid->model())
        return 0;
    const QString caption =
        grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The style draws the caption inside the section less its margins;
    // the section keeps a pixel either side for its border lines.
    return wrappedWidth(header->fontMetrics(), caption, lines) + 2 * margin + 2;
}

int cellsWidth(const QTableView *grid, int column)
{
    // The view's measure through the delegate, every row read.
    const QAbstractItemView *view = grid;
    return qMax(0, view->sizeHintForColumn(column));
}

QSize fitGridColumns(QTableView *grid, int stretchColumn, bool allRows,
                     const QHash<int, int> &minimum)
{
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return {};
    QHeaderView *header = grid->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    int fixed = 0;
    int stretchMinimum = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        if (c == stretchColumn) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            stretchMinimum = columnNeed(grid, c, 1, minimum);
            continue;
        }
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        grid->setColumnWidth(c, columnNeed(grid, c, 1, minimum));
        fixed += grid->columnWidth(c);
    }

    const int frame = 2 * grid->frameWidth();
    const int rowsHeight = grid->verticalHeader()->defaultSectionSize() * model->rowCount();
    const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
    const int neededHeight = frame + headerHeight + rowsHeight;
    const int lackWidth = fixed + stretchMinimum - viewportWidth(grid, allRows);
    return {qMax(0, lackWidth), allRows ? qMax(0, neededHeight - grid->height()) : 0};
}

int spreadGridColumns(QTableView *grid, const QHash<int, int> &weights, int captionLines,
                      const QHash<int, int> &minimum)
{
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return 0;
    QHeaderView *header = grid->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    QList<int> visible;
    QHash<int, int> width;
    int needed = 0;
    int totalWeight = 0;
    int lastWeighted = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        visible.append(c);
        width.insert(c, columnNeed(grid, c, captionLines, minimum));
        needed += width.value(c);
        if (weights.value(c) > 0) {
            totalWeight += weights.value(c);
            lastWeighted = c;
        }
    }
    const int spare = viewportWidth(grid, false) - needed;
    if (spare > 0 && totalWeight > 0) {
        int given = 0;
        for (int c : visible) {
            if (weights.value(c) <= 0 || c == lastWeighted)
                continue;
            const int extra = int(qint64(spare) * weights.value(c) / totalWeight);
            width[c] += extra;
            given += extra;
        }
        width[lastWeighted] += spare - given;
    }
    for (int c : visible) {
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        grid->setColumnWidth(c, width.value(c));
    }
    return qMax(0, -spare);
}

void layOutWindow(QWidget *window)
{
    // Each layout after its parent's, so that the inner ones get their
    // real room. A window not shown yet gets no resize events, so a layout
    // laid out before the window's size changed is redone explicitly.
    const auto redo = [](QLayout *layout) {
        if (!layout)
            return;
        layout->invalidate();
        layout->activate();
    };
    redo(window->layout());
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        redo(child->layout());
}

namespace {

// The largest size a window may take: the screen's room less a margin for
// the window's frame.
QSize screenRoom(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - WindowFrameRoom;
}

} // namespace

QSize sizeWithinScreen(const QSize &wanted, const QSize &available)
{
    return wanted.boundedTo(available - WindowFrameRoom);
}

void widenWindow(QWidget *window, int pixels)
{
    if (pixels <= 0)
        return;
    const int room = qMax(screenRoom(window).width(), window->width());
    window->setFixedSize(qMin(window->width() + pixels, room), window->height());
}

void growToFitGrid(QWidget *window, QTableView *grid, int stretchColumn, bool allRows,
                   const QHash<int, int> &minimum)
{
    layOutWindow(window);
    const QSize lack = fitGridColumns(grid, stretchColumn, allRows, minimum);
    if (lack.width() <= 0 && lack.height() <= 0)
        return;
    const QSize room = screenRoom(window);
    QSize grown = window->size() + lack;
    grown = grown.boundedTo(room.expandedTo(window->size()));
    window->setFixedSize(grown);
    layOutWindow(window);
}

namespace {

class EnterPressesButton : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            auto *button = qobject_cast<QAbstractButton *>(watched);
            if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                if (button->isEnabled())
                    button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void pressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new EnterPressesButton(button));
}

void UbicaVentana(QWidget *frmForma, int iLeft, int iTop, int iHeight, int iWidth)
{
    frmForma->setWindowState(Qt::WindowNoState);
    frmForma->move(Twips::toPixels(iLeft), Twips::toPixels(iTop));
    frmForma->resize(Twips::toPixels(iWidth), Twips::toPixels(iHeight));
}

void CentraFormulario(QWidget *frmForma, const QWidget *mainWindow)
{
    const bool declaration = frmForma && frmForma->objectName() == u"Frm935";
    centreOn(mainWindow ? mainWindow : findMainWindow(), frmForma, declaration ? 240 : 0);
}

void CentraEnMDI(const QWidget *mdiForma, QWidget *frmForma)
{
    centreOn(mdiForma, frmForma, 0);
}

void processEventsWhileOpening(const QWidget *dialog)
{
    // A modal window blocks the others from when its window is visible,
    // which is after its show event, where the preview loads.
    const QWindow *window = dialog->windowHandle();
    QCoreApplication::processEvents(
        window && window->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void MuestraMarcos(const QList<QWidget *> &frame1, bool bMarco0, bool bMarco1, bool bMarco2,
                   bool bMarco3, bool bMarco4, bool bMarco5)
{
    Q_UNUSED(bMarco0);
    Q_UNUSED(bMarco3);
    const auto show = [&frame1](int index, bool visible) {
        if (index < frame1.size() && frame1[index])
            frame1[index]->setVisible(visible);
    };
    show(1, bMarco1);
    show(2, bMarco2);
    show(4, bMarco4);
    show(5, bMarco5);
}

int AnchoLetra(const QWidget *frmForma)
{
    // Measured in the system's proportional font, not the form's own: a
    // form laid out in a fixed-pitch or larger font gets the same widths.
    Q_UNUSED(frmForma);
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return metrics.horizontalAdvance(letters) / int(letters.size());
}

void AjustaAnchoCombo(const QWidget *frmForma, QComboBox *cboCombo)
{
    if (cboCombo->count() == 0)
        return;
    qsizetype longest = 0;
    for (int i = 0; i < cboCombo->count(); ++i)
        longest = qMax(longest, cboCombo->itemText(i).size());
    cboCombo->view()->setMinimumWidth(qMax(0, AnchoLetra(frmForma) * int(longest - 2)));
}

void FijaAnchoCombo(const QWidget *frmForma, QComboBox *cboCombo, int iLargo)
{
    cboCombo->view()->setMinimumWidth(qMax(0, AnchoLetra(frmForma) * (iLargo - 2)));
}

void EnviaTab(const QString &sTecla)
{
    if (sTecla != u"TAB")
        return;
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

void EnviaTab(const QString &sTecla, QWidget *window)
{
    if (sTecla != u"TAB")
        return;
    QWidget *target = window ? window->focusWidget() : QApplication::focusWidget();
    if (!target)
        return;
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

QIcon printerIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!themed.isNull())
        return themed;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor outline(0x40, 0x40, 0x40);
    p.setPen(outline);
    p.setBrush(Qt::white); // the sheet going in
    p.drawRect(4, 0, 7, 6);
    p.setBrush(QColor(0xA0, 0xA0, 0xA0)); // the body
    p.drawRect(0, 5, 15, 6);
    p.setBrush(Qt::white); // the printed sheet
    p.drawRect(3, 10, 9, 5);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(5, 12, 10, 12);
    p.fillRect(QRect(12, 7, 2, 1), QColor(0x00, 0xA0, 0x00)); // the lamp
    return QIcon(pixmap);
}
