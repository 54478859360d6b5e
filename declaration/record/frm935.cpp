#include "frm935.h"

#include "ayuda.h"
#include "boxedit.h"
#include "boxpages.h"
#include "complementarygrids.h"
#include "complementarypage.h"
#include "formadepagozel.h"
#include "formbuilder.h"
#include "formgridshost.h"
#include "formvalidationview.h"
#include "identificationpage.h"
#include "listcombo.h"
#include "modfuncionesgenerales.h"
#include "modobjetos.h"
#include "nodomicpanel.h"
#include "perdidapanel.h"
#include "session.h"
#include "validatebutton.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The form's measure: as large as its pages need to show every box with
// its number and caption, within a 1280 x 800 screen. On a smaller screen
// the form takes the screen's free area and its pages scroll.
constexpr int WidthTwips = 18600;
constexpr int HeightTwips = 11250;

QPushButton *newButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    pressOnEnter(b);
    return b;
}

} // namespace

Frm935::Frm935(Session &session, ModObjetos &objetos, QWidget *parent)
    : QDialog(parent), m_session(session), m_objetos(objetos), m_form(session)
{
    setObjectName(QStringLiteral("Frm935"));
    setWindowTitle(DeclarationForm::caption());
    paintGrey(this);
    setMouseTracking(true);
    m_messages = session.messages;
    session.messages = this;
    m_form.model().setView(this);
    m_form.Form_Initialize();
    build();

    DeclarationForm::Hooks &hooks = m_form.hooks();
    hooks.close = [this] {
        unload();
        done(QDialog::Accepted);
    };
    hooks.abreUbigeo = [this](const QString &caption) {
        m_objetos.abreDialogo(QStringLiteral("frmUbigeo"),
                              [caption](QDialog &d) { d.setWindowTitle(caption); });
    };
    hooks.enableWindow = [](const QString &name) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->objectName() == name)
                w->setEnabled(true);
        }
    };
    hooks.answerChanged = [this](DeclarationForm::Question q) { m_builder->showAnswer(q); };
    FormValidationView &validation = m_form.validationView();
    validation.setShowFindings([this] { m_objetos.abreDialogo(QStringLiteral("FrmConsist")); });
    validation.setRefreshLossGrid([this] { m_perdida->reRead(); });
    hooks.validar = [this] { CmdValidar_Click(m_form.model(), m_form.validationView()); };
    hooks.complementaryGrids = [this](int subTab) {
        complementaryGridsGotFocus(subTab, *m_noDomic, *m_perdida, *m_gridsHost);
    };
    // A box that takes the focus, however it does (Tab, Enter, a click, the
    // rules), stands wholly in view on its page.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { showWhole(now); });
    m_form.navigation().setAnnexLauncher(
        [this](const QString &sRuc, int iAccion, const QString &sForma, const QString &a,
               const QString &b, bool bHistorico, const QString &sCorrel, const QString &limit) {
            return m_objetos.AbreAnexo(sRuc, iAccion, sForma, a, b, bHistorico, sCorrel, limit);
        });
}

Frm935::~Frm935()
{
    unload();
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    m_form.model().setView(nullptr);
    // The controls go while the rules they forward to are still there: a
    // focus change on the way out must not reach rules already destroyed.
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
    delete m_builder;
    m_builder = nullptr;
    if (m_session.messages == this)
        m_session.messages = m_messages;
}

MessageSink::Answer Frm935::show(const QString &text, const QString &title, Icon icon,
                                 Buttons buttons, Answer defaultButton)
{
    if (!m_messages)
        return defaultButton;
    const bool wasActive = isVisible() && QApplication::activeWindow() == this;
    const Answer answer = m_messages->show(text, title, icon, buttons, defaultButton);
    if (wasActive && isVisible())
        QApplication::setActiveWindow(this);
    return answer;
}

void Frm935::build()
{
    m_builder = new FormBuilder(m_form, this);
    FormBuilder &b = *m_builder;
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);

    auto *tab1 = new QTabWidget(this);
    tab1->setObjectName(QStringLiteral("SSTab1"));
    auto *tab2 = new QTabWidget;
    tab2->setObjectName(QStringLiteral("SSTab2"));
    auto *tab3 = new QTabWidget;
    tab3->setObjectName(QStringLiteral("SSTab3"));
    auto *tab4 = new QTabWidget;
    tab4->setObjectName(QStringLiteral("SSTab4"));
    m_tabs[int(TabControl::SSTab1)] = tab1;
    m_tabs[int(TabControl::SSTab2)] = tab2;
    m_tabs[int(TabControl::SSTab3)] = tab3;
    m_tabs[int(TabControl::SSTab4)] = tab4;

    IdentificationPage::build(b, tab2);
    tab3->addTab(FormBuilder::tabPage(BoxPages::assets(b)), QStringLiteral("A&ctivo"));
    tab3->addTab(FormBuilder::tabPage(BoxPages::liabilitiesAndEquity(b)),
                 QStringLiteral("&Pasivo y Patrimonio"));
    tab3->addTab(FormBuilder::tabPage(BoxPages::incomeStatement(b)),
                 QStringLiteral("Estado de Ganancias &y Pérdidas"));
    m_payment = new FormaDePagoZEL;
    m_payment->setObjectName(QStringLiteral("FormaDePagoZEL1"));
    b.bind(QStringLiteral("FormaDePagoZEL1"), m_payment);
    ComplementaryPage::build(b, tab4, &m_annexPages[0], &m_annexPages[1]);
    m_gridsHost = std::make_unique<FormGridsHost>(m_form);
    m_perdida = new PerdidaPanel(m_session, m_objetos, *m_gridsHost, m_annexPages[0]);
    m_annexPages[0]->layout()->addWidget(m_perdida);
    m_noDomic = new NoDomicPanel(m_session, m_objetos, *m_gridsHost, m_annexPages[1]);
    m_annexPages[1]->layout()->addWidget(m_noDomic);

    tab1->addTab(tab2, QStringLiteral("&Identificación"));
    tab1->addTab(tab3, QStringLiteral("  Estados  &Financieros"));
    tab1->addTab(FormBuilder::tabPage(BoxPages::tax(b)), QStringLiteral(" Impuesto a  la  &Renta"));
    tab1->addTab(FormBuilder::tabPage(BoxPages::credits(b)),
                 QStringLiteral("Créditos contra el &Imp. Renta"));
    tab1->addTab(FormBuilder::tabPage(BoxPages::debt(b, m_payment)),
                 QStringLiteral("Determinación de la De&uda"));
    tab1->addTab(tab4, QStringLiteral(" Información  Complementa&ria"));
    for (int c = 0; c < 4; ++c) {
        QTabWidget *tabs = m_tabs[c];
        // Captions are never cut short; at the form's measure every tab
        // shows, and a form made narrower for its screen scrolls the tabs
        // that no longer fit.
        tabs->tabBar()->setElideMode(Qt::ElideNone);
        tabs->tabBar()->setUsesScrollButtons(true);
        // Tab stops where it always did: not on the tab bar's arrows.
        const QList<QToolButton *> arrows = tabs->tabBar()->findChildren<QToolButton *>();
        for (QToolButton *arrow : arrows)
            arrow->setFocusPolicy(Qt::NoFocus);
        b.bind(tabs->objectName(), tabs);
        connect(tabs, &QTabWidget::currentChanged, this, [this, c](int index) {
            if (m_codeTabChange > 0)
                return;
            m_form.SSTab_Click(TabControl(c), index);
            emit tabClicked(TabControl(c), index);
        });
    }
    v->addWidget(tab1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton *validar =
        newButton(QStringLiteral("CmdValidar"), QStringLiteral("&Validar"), this);
    QPushButton *grabar = newButton(QStringLiteral("CmdGrabar"), QStringLiteral("&Grabar"), this);
    QPushButton *salir = newButton(QStringLiteral("cmdCancelar"), QStringLiteral("&Salir"), this);
    connect(validar, &QPushButton::clicked, this, [this] { m_form.CmdValidar_Click(); });
    connect(grabar, &QPushButton::clicked, this, [this] { m_form.CmdGrabar_Click(); });
    connect(salir, &QPushButton::clicked, this, [this] { m_form.cmdCancelar_Click(); });
    for (QPushButton *p : {validar, grabar, salir}) {
        b.bind(p->objectName(), p);
        buttons->addWidget(p);
    }
    v->addLayout(buttons);

    m_ayuda = new QLineEdit(this);
    m_ayuda->setObjectName(QStringLiteral("TxtAyuda"));
    m_ayuda1 = new QLineEdit(this);
    m_ayuda1->setObjectName(QStringLiteral("TxtAyuda1"));
    for (QLineEdit *line : {m_ayuda, m_ayuda1}) {
        line->setReadOnly(true);
        line->setFocusPolicy(Qt::NoFocus);
        line->setFrame(false);
        b.bind(line->objectName(), line);
        v->addWidget(line);
    }

    // The bare pages and the rectifying frame show the default hint.
    for (const QString &name :
         {QStringLiteral("frame1(1)"), QStringLiteral("frame1(2)"), QStringLiteral("frame1(3)"),
          QStringLiteral("frame1(4)"), QStringLiteral("frame1(5)"), QStringLiteral("frame1(6)"),
          QStringLiteral("frame1(7)"), QStringLiteral("frame1(8)"), QStringLiteral("Frame17")}) {
        for (QWidget *w : b.widgets(name)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }

    connect(&m_payment->estado(), &FormaDePago::changed, this, &Frm935::paymentEdited);
    m_form.state().FormaDePagoZEL1 = shownPayment();

    ItemList *rucs = m_form.controls().list(QStringLiteral("CmbRuc"));
    connect(rucs, &ItemList::selected, this, [this](int index) {
        if (index < 0)
            return;
        // Narrowed to the RUC once a contributor is chosen; the name shows
        // beside it.
        auto *combo = findChild<ListCombo *>(QStringLiteral("CmbRuc"));
        // A pick the rules undid (its rows could not be read) chose no one:
        // the list keeps its width.
        if (!combo || m_form.controls().list(QStringLiteral("CmbRuc"))->currentIndex() != index)
            return;
        const int digits = combo->fontMetrics().horizontalAdvance(QStringLiteral("00000000000"));
        combo->setFixedWidth(qMax(Twips::toPixels(1370), digits + 40));
        FijaAnchoCombo(this, combo, 45);
    });
}

QTabWidget *Frm935::tabControl(TabControl control) const
{
    return m_tabs[int(control)];
}

QWidget *Frm935::annexPage(int index) const
{
    return index == 2 ? m_annexPages[0] : index == 3 ? m_annexPages[1] : nullptr;
}

QPushButton *Frm935::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void Frm935::fijaAnchos()
{
    for (int k = 0; k < 5; ++k) {
        for (const QString &name : {QStringLiteral("cboTipoSocio%1").arg(240 + k),
                                    QStringLiteral("CmbTipDoc%1").arg(245 + k),
                                    QStringLiteral("cboPais%1").arg(260 + k)}) {
            if (auto *combo = findChild<ListCombo *>(name))
                FijaAnchoCombo(this, combo, 40);
        }
    }
    if (auto *combo = findChild<ListCombo *>(QStringLiteral("cboTipDocRepLegal")))
        FijaAnchoCombo(this, combo, 15);
}

void Frm935::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    UbicaVentana(this, 0, 0, HeightTwips, WidthTwips);
    CentraFormulario(this);
    // Measured on the screen of the main window it was centred on.
    if (fitToScreen())
        CentraFormulario(this);
    fijaAnchos();
    const DbError banks = m_payment->cargaBancos(m_session);
    if (banks.isError())
        showSqlError(m_session, banks);
    m_form.Form_Load();
    // A declaration that could not be read is not shown: nothing more is
    // set up.
    if (m_form.refusedOpen())
        return;
    // The grids' buttons follow the mode the launcher set.
    m_perdida->load();
    m_noDomic->load();
    m_builder->refreshAll();
    const FormState &st = m_form.state();
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < m_tabs[c]->count(); ++i)
            tabVisibilityChanged(TabControl(c), i, st.isTabVisible(TabControl(c), i));
        tabChanged(TabControl(c), st.currentTab(TabControl(c)));
    }
    m_form.help().defaultHint();
    paymentControlChanged();
    if (m_form.state().defaultButton == u"cmdCancelar") {
        if (QPushButton *salir = button(QStringLiteral("cmdCancelar"))) {
            salir->setAutoDefault(true);
            salir->setDefault(true);
        }
    }
    setProperty("helpContextId", m_form.state().helpContextId);
}

bool Frm935::fitToScreen()
{
    const QScreen *where = screen();
    if (!where)
        return false;
    const QSize fitted = sizeWithinScreen(size(), where->availableGeometry().size());
    if (fitted == size())
        return false;
    resize(fitted);
    return true;
}

void Frm935::setVisible(bool visible)
{
    if (visible && !m_loaded)
        load();
    if (visible && m_form.refusedOpen()) {
        unload();
        return;
    }
    QDialog::setVisible(visible);
}

int Frm935::exec()
{
    // The load runs before the modal loop starts: a declaration that could
    // not be read returns at once, without being shown (its message has
    // been shown), where a form closed while it shows would leave the loop
    // waiting for ever.
    load();
    if (m_form.refusedOpen()) {
        unload();
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void Frm935::unload()
{
    if (m_unloaded || !m_loaded)
        return;
    m_unloaded = true;
    m_form.Form_Unload();
}

bool Frm935::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // The form's own message boxes take the activation for a moment;
        // coming back from one is no activation of the form.
        m_deactivatedForMessage =
            qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
        break;
    case QEvent::WindowActivate:
        if (m_loaded && !m_unloaded) {
            if (m_deactivatedForMessage)
                m_deactivatedForMessage = false;
            else
                QMetaObject::invokeMethod(
                    this, [this] { m_form.Form_Activate(); }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void Frm935::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        setProperty("helpContextId", m_form.state().helpContextId);
        Ayuda().muestraAyudaVentana(*this, m_session.helpFile);
        event->accept();
        return;
    }
    // Escape does not leave the form: "&Salir" does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Frm935::closeEvent(QCloseEvent *event)
{
    unload();
    QDialog::closeEvent(event);
}

void Frm935::mouseMoveEvent(QMouseEvent *event)
{
    m_form.Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void Frm935::mousePressEvent(QMouseEvent *event)
{
    m_form.Form_Click();
    QDialog::mousePressEvent(event);
}

bool Frm935::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        m_form.Form_MouseMove();
    return QDialog::eventFilter(watched, event);
}

void Frm935::tabChanged(TabControl control, int index)
{
    QTabWidget *tabs = m_tabs[int(control)];
    if (!tabs)
        return;
    ++m_codeTabChange;
    tabs->setCurrentIndex(index);
    --m_codeTabChange;
}

void Frm935::tabVisibilityChanged(TabControl control, int index, bool visible)
{
    QTabWidget *tabs = m_tabs[int(control)];
    if (!tabs)
        return;
    // Hiding the tab shown moves the tab control to another one: that is
    // the rules' doing, never a tab the user chose.
    // The rules decide again on every change of what they follow (each key
    // typed in box 108), so the same answer comes many times. Only a change
    // reaches the tab bar: Qt's bar takes a repeated answer as "nothing
    // left to lay out" and drops the layout a change made while its page
    // was not on screen still owed, so that a tab shown then had no room
    // and no arrows led to it.
    ++m_codeTabChange;
    if (tabs->isTabVisible(index) != visible)
        tabs->setTabVisible(index, visible);
    --m_codeTabChange;
    if (tabs->currentIndex() != m_form.state().currentTab(control))
        m_form.state().tab[size_t(control)] = tabs->currentIndex();
}

void Frm935::reveal(QWidget *widget)
{
    // Outer tab controls first: the page of SSTab1 that holds the widget,
    // then the sub-tab inside it. Moving there is the rules' doing, not the
    // user's: no tab handler runs.
    for (TabControl control :
         {TabControl::SSTab1, TabControl::SSTab2, TabControl::SSTab3, TabControl::SSTab4}) {
        QTabWidget *tabs = m_tabs[int(control)];
        if (!tabs || !tabs->isAncestorOf(widget))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget *page = tabs->widget(i);
            if (page == widget || page->isAncestorOf(widget)) {
                if (tabs->currentIndex() != i)
                    m_form.model().setTab(control, i);
                break;
            }
        }
    }
}

void Frm935::showWhole(QWidget *widget)
{
    if (!widget || widget->window() != this)
        return;
    QScrollArea *page = nullptr;
    for (QWidget *w = widget->parentWidget(); w && w != this && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea *>(w);
    if (!page || !page->widget())
        return;
    const QRect box(widget->mapTo(page->widget(), QPoint(0, 0)), widget->size());
    // The least scrolling that shows [begin, end) in a view `extent` long;
    // what the view cannot hold shows from its beginning.
    const auto bring = [](QScrollBar *bar, int extent, int begin, int end) {
        if (end - begin > extent || begin < bar->value())
            bar->setValue(begin);
        else if (end > bar->value() + extent)
            bar->setValue(end - extent);
    };
    bring(page->horizontalScrollBar(), page->viewport()->width(), box.left(), box.right() + 1);
    bring(page->verticalScrollBar(), page->viewport()->height(), box.top(), box.bottom() + 1);
}

void Frm935::focusBox(int box)
{
    BoxEdit *edit = m_builder ? m_builder->boxEdit(box) : nullptr;
    if (!edit || !edit->isEnabled())
        return;
    reveal(edit);
    edit->setFocus(Qt::OtherFocusReason);
}

void Frm935::focusControl(const QString &name)
{
    if (!m_builder)
        return;
    const QList<QWidget *> widgets = m_builder->widgets(name);
    if (widgets.isEmpty() || !widgets.first()->isEnabled())
        return;
    reveal(widgets.first());
    widgets.first()->setFocus(Qt::OtherFocusReason);
}

void Frm935::paymentControlChanged()
{
    if (!m_payment)
        return;
    const PaymentControl &p = m_form.state().FormaDePagoZEL1;
    m_showingPayment = true;
    m_payment->setFormapago(p.formapago);
    m_payment->setBanco(p.banco);
    m_payment->setNumcheque(p.numcheque);
    m_payment->setImporte(p.importe);
    m_showingPayment = false;
}

PaymentControl Frm935::shownPayment() const
{
    PaymentControl p;
    p.formapago = m_payment->formapago();
    p.banco = m_payment->banco();
    p.numcheque = m_payment->numcheque();
    p.importe = m_payment->importe();
    return p;
}

void Frm935::paymentEdited()
{
    // What the rules put into the control is theirs already; the rest is
    // the user's.
    if (m_showingPayment)
        return;
    m_form.FormaDePagoZEL1_Change(shownPayment());
}

void Frm935::nextControl()
{
    EnviaTab(QStringLiteral("TAB"), this);
}

void Frm935::processEvents()
{
    processEventsWhileOpening(this);
}

void Frm935::clearClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString());
    if (clipboard->supportsSelection())
        clipboard->setText(QString(), QClipboard::Selection);
}
