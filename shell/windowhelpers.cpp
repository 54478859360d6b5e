#include "windowhelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QWidget>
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
    // Whole twips as the forms measure, so halves are dropped where the
    // original dropped them.
    const int left = int(
        std::floor((Twips::fromPixels(outer.width()) - Twips::fromPixels(inner.width())) / 2.0));
    const double top =
        (Twips::fromPixels(outer.height()) - Twips::fromPixels(inner.height())) / 2.0 - raiseTwips;
    form->move(outer.x() + Twips::toPixels(left),
               outer.y() + int(std::lround(top / Twips::PerPixel)));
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
}

QSize fitGridColumns(QTableView *grid, int stretchColumn, bool allRows)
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
            stretchMinimum = header->sectionSizeHint(c);
            continue;
        }
        header->setSectionResizeMode(c, QHeaderView::Interactive);
        grid->resizeColumnToContents(c);
        fixed += grid->columnWidth(c);
    }

    const int frame = 2 * grid->frameWidth();
    const int rowsHeight = grid->verticalHeader()->defaultSectionSize() * model->rowCount();
    const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
    const int neededHeight = frame + headerHeight + rowsHeight;
    const bool verticalBar = !allRows && neededHeight > grid->height();
    const int scrollBar = verticalBar
                              ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                           grid->verticalScrollBar())
                              : 0;
    const int vertical =
        grid->verticalHeader()->isHidden() ? 0 : grid->verticalHeader()->sizeHint().width();
    const int neededWidth = frame + vertical + fixed + stretchMinimum + scrollBar;
    return {qMax(0, neededWidth - grid->width()),
            allRows ? qMax(0, neededHeight - grid->height()) : 0};
}

namespace {

// Lays out a window that is not shown yet, nested layouts included (each
// after its parent's), so that its grid has its real size.
void layOut(QWidget *window)
{
    if (window->layout())
        window->layout()->activate();
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->layout())
            child->layout()->activate();
    }
}

} // namespace

void growToFitGrid(QWidget *window, QTableView *grid, int stretchColumn, bool allRows)
{
    layOut(window);
    const QSize lack = fitGridColumns(grid, stretchColumn, allRows);
    if (lack.width() <= 0 && lack.height() <= 0)
        return;
    window->setFixedSize(window->size() + lack);
    layOut(window);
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
