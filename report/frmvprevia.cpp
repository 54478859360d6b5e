/*
 * Shows the report's pages in a dialog: a grey background holds a label carrying one page picture,
 * and two scroll bars move that label by negative offsets measured in twips. The first show places
 * the window, has ReportForm build the pages, shows page 1 and lays the parts out. Page turns from
 * the toolbar or the keys ask ReportForm to change iHojaAct, then pMostrar draws that page and
 * pCuadre refits the scroll ranges. Each resize reruns PreviewRules::resize on the outer size,
 * then the toolbar layout and pCuadre.
 */
#include "frmvprevia.h"

#include "declarationbuilders.h"
#include "dialogfactory.h"
#include "previewrules.h"
#include "session.h"
#include "windowhelpers.h"
#include "windowonscreen.h"
#include "windowplacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Design measures, in twips.
constexpr int ClientWidth = PreviewRules::DesignSize.width;
constexpr int ClientHeight = PreviewRules::DesignSize.height;
constexpr int VsbWidth = 235;
constexpr int HsbHeight = 255;
constexpr int ToolbarHeight = 360;
constexpr int ButtonWidth = 345;
constexpr int ButtonHeight = 330;
// Least width of the page-count box; it starts TxtPagTop below the toolbar's top and is
// ToolbarHeight - TxtPagTop high (260 twips).
constexpr int TxtPagWidth = 615;
constexpr int TxtPagTop = 100;
// The resize rules take the window's outer size; these are the border and
// caption of the window they were made for, so the parts fill the client
// area exactly whatever decoration the window manager adds.
constexpr int FrameWidth = 90;
constexpr int FrameHeight = 400;

// Every measure is worked out in twips and only turned into pixels when a widget is placed.
int px(int twips)
{
    return Twips::toPixels(twips);
}

// Reads widget sizes back into twips, the unit the PreviewRules functions take.
int twips(int pixels)
{
    return Twips::fromPixels(pixels);
}

} // namespace

frmVPrevia::frmVPrevia(Session &session, ReportBuilders builders, QWidget *parent)
    : QDialog(parent), m_form(session)
{
    setObjectName(QStringLiteral("frmVPrevia"));
    setWindowTitle(QStringLiteral("Vista Preliminar del Impuesto a la Renta"));
    // No minimise button; the window can be maximised to see more of a page.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    m_form.setBuilders(std::move(builders));
    // ReportForm gets a callback it can run during its work, which hands this dialog to
    // processEventsWhileOpening.
    m_form.setEventPump([this] { processEventsWhileOpening(this); });

    m_picFondo = new QWidget(this);
    m_picFondo->setObjectName(QStringLiteral("picFondo"));
    m_picFondo->setAutoFillBackground(true);
    QPalette grey = m_picFondo->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_picFondo->setPalette(grey);
    // Both the background and the page are filtered so the wheel over either reaches vsbPic (see
    // eventFilter).
    m_picFondo->installEventFilter(this);

    m_page = new QLabel(m_picFondo);
    m_page->setObjectName(QStringLiteral("picPrevia"));
    // The label keeps the whole picture's size; scrolling moves it inside the background rather
    // than clipping it.
    m_page->setFixedSize(PagePictures::pixelSize());
    m_page->installEventFilter(this);

    m_vsbPic = new QScrollBar(Qt::Vertical, this);
    m_vsbPic->setObjectName(QStringLiteral("vsbPic"));
    // Values are twips of offset; pCuadre later replaces this maximum with one fitted to the
    // window.
    m_vsbPic->setRange(0, 10000);
    m_vsbPic->setSingleStep(500);
    m_vsbPic->setPageStep(500);
    // Value 500 puts the page's top 500 twips above the background's top; x is left as it is.
    connect(m_vsbPic, &QScrollBar::valueChanged, this,
            [this](int value) { m_page->move(m_page->x(), -px(value)); });

    m_hsbPrevia = new QScrollBar(Qt::Horizontal, this);
    m_hsbPrevia->setObjectName(QStringLiteral("hsbPrevia"));
    m_hsbPrevia->setRange(0, 2000);
    m_hsbPrevia->setSingleStep(200);
    m_hsbPrevia->setPageStep(200);
    connect(m_hsbPrevia, &QScrollBar::valueChanged, this,
            [this](int value) { m_page->move(-px(value), m_page->y()); });

    m_tlbPrevia = new QWidget(this);
    m_tlbPrevia->setObjectName(QStringLiteral("tlbPrevia"));
    struct Button
    {
        const char *tip;
        QIcon icon;
    };
    const Button buttons[4] = {
        {"Pag Anterior", style()->standardIcon(QStyle::SP_ArrowLeft)},
        {"Pag Sgt", style()->standardIcon(QStyle::SP_ArrowRight)},
        {"Imprimir", printerIcon()},
        {"Salir", style()->standardIcon(QStyle::SP_DialogCloseButton)},
    };
    // Buttons carry indexes 2 to 5, the numbers tlbPrevia_ButtonClick and toolbarButton use; names
    // run tlbPrevia2 to tlbPrevia5.
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(m_tlbPrevia);
        const int index = i + 2;
        button->setObjectName(QStringLiteral("tlbPrevia%1").arg(index));
        button->setToolTip(QString::fromUtf8(buttons[i].tip));
        button->setIcon(buttons[i].icon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, index] { tlbPrevia_ButtonClick(index); });
        m_buttons << button;
    }
    m_txtPag = new QLineEdit(m_tlbPrevia);
    m_txtPag->setObjectName(QStringLiteral("txtPag"));
    m_txtPag->setReadOnly(true);
    m_txtPag->setFrame(false);
    m_txtPag->setFocusPolicy(Qt::NoFocus);
    m_txtPag->setToolTip(QStringLiteral("Número de Paginas"));
    QPalette face = m_txtPag->palette();
    // The read-only box takes the window's colour, so the page count reads as plain text on the
    // toolbar.
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_txtPag->setPalette(face);

    resize(px(ClientWidth), px(ClientHeight));
    // The window can shrink to 4000 by 3000 twips, whatever the design size.
    setMinimumSize(px(4000), px(3000));
}

frmVPrevia::~frmVPrevia() = default;

QToolButton *frmVPrevia::toolbarButton(int index) const
{
    // Any index outside 2..5 gives nullptr.
    return index >= 2 && index <= 5 ? m_buttons.at(index - 2) : nullptr;
}

void frmVPrevia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show loads; a later show of the same dialog does not rebuild the pages.
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

// Order matters: pages must be built before page 1 is shown, and the page text must be set before
// applyLayout sizes its box.
void frmVPrevia::load()
{
    place();
    m_form.cargaVistaPrevia();
    pMostrar(1);
    showTxtPag();
    applyLayout();
}

void frmVPrevia::place()
{
    const QScreen *where = screen();
    if (!where)
        return;
    const QRect area = where->availableGeometry();
    // What the window manager adds around the client area: nothing known
    // before it has framed the window.
    const QMargins margins = frameMargins(this);
    // Zero by zero until the window manager has framed the window.
    const QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
    const PreviewRules::Corner corner =
        PreviewRules::openingCorner(twips(area.left()), twips(area.top()));
    // QRect's right and bottom are inclusive, so +1 gives the edge: an area 1920 pixels wide from
    // 0 has right() 1919.
    const PreviewRules::Size room =
        PreviewRules::openingRoom(corner, twips(area.right() + 1), twips(area.bottom() + 1),
                                  twips(decoration.width()), twips(decoration.height()));
    const PreviewRules::Size size = PreviewRules::openingSize(
        room.width, room.height, FrameWidth, FrameHeight, ToolbarHeight, HsbHeight, VsbWidth);
    // Sized to the room right of and below its place, the window stands
    // there; at its least size on a smaller screen, the rule every placed
    // window follows keeps its frame within the free area.
    const QSize client(px(size.width), px(size.height));
    const QPoint at = WindowPlacement::frameCorner(QPoint(px(corner.left), px(corner.top)), client,
                                                   margins, area);
    resize(client);
    moveFrameTo(this, at);
    // Not framed yet, the window is placed again, its frame now counted,
    // once the window manager has framed it.
    if (decoration.isNull())
        whenFramed(this, [this] { place(); });
}

void frmVPrevia::showTxtPag()
{
    m_txtPag->setText(m_form.txtPag());
    // "197/200" must show whole: the box grows with its text.
    layoutToolbar();
}

void frmVPrevia::pMostrar(int nroHoja)
{
    // A page the run left without a picture shows as a blank sheet.
    PagePictures &pictures = m_form.picPrevia();
    // ensure() is asked for a sheet that has no picture yet; the label is only given a pixmap when
    // one exists after that.
    const int sheet = nroHoja - 1;
    if (!pictures.exists(sheet))
        pictures.ensure(sheet);
    if (pictures.exists(sheet))
        m_page->setPixmap(QPixmap::fromImage(pictures.picture(sheet)));
    // Moving to 0,0 is needed because setting a scroll bar already at 0 emits no valueChanged and
    // so would not move the page.
    m_page->move(0, 0);
    m_page->show();
    m_form.iHojaAct = qint16(nroHoja);
    m_vsbPic->setValue(0);
    m_hsbPrevia->setValue(0);
}

void frmVPrevia::pCuadre()
{
    // The rule compares the page's height and width in twips with the visible height of vsbPic and
    // the background's width.
    const PreviewRules::Fit fit =
        PreviewRules::pCuadre(PagePictures::HeightTwips, twips(m_vsbPic->height()),
                              twips(m_picFondo->width()), PagePictures::WidthTwips);
    // Lowering a maximum can pull the value down and move the page; the move below then sets the
    // page's left edge from the rule.
    m_vsbPic->setMaximum(fit.vsbMaximum);
    m_hsbPrevia->setMaximum(fit.hsbMaximum);
    m_page->move(px(fit.pageLeft), m_page->y());
}

void frmVPrevia::tlbPrevia_ButtonClick(int index)
{
    switch (index) {
    case 2:
        // False when no other page lies that way; the page stays, but the page count is still
        // refreshed.
        if (m_form.paginaAnterior()) {
            pMostrar(m_form.iHojaAct);
            pCuadre();
        }
        showTxtPag();
        break;
    case 3:
        if (m_form.paginaSiguiente()) {
            pMostrar(m_form.iHojaAct);
            pCuadre();
        }
        showTxtPag();
        break;
    case 4:
        pImprimir();
        break;
    case 5:
        close();
        break;
    default:
        break;
    }
}

void frmVPrevia::pImprimir()
{
    m_form.pImprimir();
    // Option 2 prints without showing the form (see the header), so the dialog closes right after
    // printing.
    if (m_form.iOpcion == 2)
        close();
}

void frmVPrevia::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    applyLayout();
}

void frmVPrevia::applyLayout()
{
    // The rules were made for the outer size, so the design frame (90 by 400 twips) is added back
    // to the client size.
    const int outerWidth = twips(width()) + FrameWidth;
    const int outerHeight = twips(height()) + FrameHeight;
    const PreviewRules::Layout l =
        PreviewRules::resize(outerWidth, outerHeight, ToolbarHeight, HsbHeight, VsbWidth);
    // A small window can give negative sizes from the rules; they are held at 0 pixels.
    m_vsbPic->setGeometry(px(l.vsbLeft), 0, px(VsbWidth), std::max(0, px(l.vsbHeight)));
    m_picFondo->setGeometry(0, 0, std::max(0, px(l.fondoWidth)), std::max(0, px(l.fondoHeight)));
    m_hsbPrevia->setGeometry(0, px(l.hsbTop), std::max(0, px(l.hsbWidth)), px(HsbHeight));
    // The toolbar spans the full width along the bottom, ToolbarHeight high.
    m_tlbPrevia->setGeometry(0, height() - px(ToolbarHeight), width(), px(ToolbarHeight));
    layoutToolbar();
    // The visible area changed, so the scroll ranges and the page's left edge are fitted again.
    pCuadre();
}

void frmVPrevia::layoutToolbar()
{
    // Buttons start after the rule's placeholder and sit side by side, ButtonWidth apart,
    // vertically centred: (360 - 330) / 2 = 15 twips from the top.
    int left =
        std::max(0, PreviewRules::placeholderWidth(twips(m_tlbPrevia->width()), ButtonHeight));
    const int top = (ToolbarHeight - ButtonHeight) / 2;
    for (QToolButton *button : std::as_const(m_buttons)) {
        button->setGeometry(px(left), px(top), px(ButtonWidth), px(ButtonHeight));
        left += ButtonWidth;
    }
    // The page-count box is placed from the last button's left edge.
    const int exitLeft = twips(m_buttons.last()->x());
    // The design width holds "1/9"; a longer page count widens the box
    // (the line edit keeps 2 pixels of margin each side of its text).
    const int textWidth = m_txtPag->fontMetrics().horizontalAdvance(m_txtPag->text()) + 6;
    // The box keeps its design width unless the text needs more.
    m_txtPag->setGeometry(px(PreviewRules::txtPagLeft(exitLeft)), px(TxtPagTop),
                          std::max(px(TxtPagWidth), textWidth), px(ToolbarHeight - TxtPagTop));
}

void frmVPrevia::keyPressEvent(QKeyEvent *event)
{
    // Page keys turn the pages as the toolbar does; Home and End go to the
    // first and the last page.
    switch (event->key()) {
    case Qt::Key_PageUp:
        tlbPrevia_ButtonClick(2);
        return;
    case Qt::Key_PageDown:
        tlbPrevia_ButtonClick(3);
        return;
    case Qt::Key_Home:
        if (m_form.primeraPagina()) {
            pMostrar(m_form.iHojaAct);
            pCuadre();
        }
        showTxtPag();
        return;
    case Qt::Key_End:
        if (m_form.ultimaPagina()) {
            pMostrar(m_form.iHojaAct);
            pCuadre();
        }
        showTxtPag();
        return;
    case Qt::Key_Up:
        // Arrow keys step the scroll bars: 500 twips up or down, 200 left or right.
        m_vsbPic->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        m_vsbPic->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Left:
        m_hsbPrevia->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        m_hsbPrevia->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool frmVPrevia::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel over the page scrolls it up and down.
    if ((watched == m_page || watched == m_picFondo) && event->type() == QEvent::Wheel) {
        // The wheel goes to the vertical bar; returning true keeps the page and the background
        // from handling it as well.
        QApplication::sendEvent(m_vsbPic, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void registerReportDialogs(DialogFactory &factory)
{
    factory.add(QStringLiteral("frmVPrevia"), [](const DialogContext &c) {
        // Each dialog gets the context's session and parent and the program's declaration
        // builders.
        return std::make_unique<frmVPrevia>(c.session, declarationBuilders(), c.parent);
    });
}
