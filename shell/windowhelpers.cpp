#include "windowhelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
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

void setUpReadOnlyGrid(QTableView *grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(18);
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
