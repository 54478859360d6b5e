/*
 * Builds the window for one reinvestment supplier row and keeps it a view of SupplierEditorRules.
 * The constructor registers each interactive widget in m_controls and each group box in m_frames
 * under the rules' ids, so the rules can name them. User input reaches the rules through the
 * button groups, the boxes' key filter and typed signals, and the Enter filter. The rules' changed
 * signal calls refreshView, which copies visibility, enabled state, text and limits back onto the
 * widgets. The m_syncing flag keeps that copy-back from being reported to the rules as a user
 * choice.
 */
#include "frmproveedor.h"

#include "filteredlineedit.h"
#include "listcombo.h"
#include "windowhelpers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Rules = SupplierEditorRules;

frmProveedor::frmProveedor(Session &s, QWidget *parent)
    : ReinvestmentWindow(s, parent), m_rules(s), m_origin(new QButtonGroup(this)),
      m_domicile(new QButtonGroup(this)), m_lblActivo(new QLabel(this))
{
    setObjectName(QStringLiteral("frmProveedor"));
    setWindowTitle(Rules::caption());

    // Asset type.
    auto *fraTipActivo = new QGroupBox(QStringLiteral("Tipo de Activo Fijo"), this);
    fraTipActivo->setObjectName(QStringLiteral("fraTipActivo"));
    m_lblActivo->setObjectName(QStringLiteral("lblActivo"));
    m_lblActivo->setAlignment(Qt::AlignCenter);
    QFont labelFont = m_lblActivo->font();
    labelFont.setPointSizeF(9.75);
    m_lblActivo->setFont(labelFont);
    m_lblActivo->setParent(fraTipActivo);
    (new QVBoxLayout(fraTipActivo))->addWidget(m_lblActivo);

    // Origin of the acquisition.
    auto *fraOrigen = new QGroupBox(QStringLiteral("Origen de la Adquisición"), this);
    fraOrigen->setObjectName(QStringLiteral("fraOrigenAdqui"));
    auto *terceros = new QRadioButton(QStringLiteral("Proveedor (Terceros)"), fraOrigen);
    auto *declarante = new QRadioButton(
        QStringLiteral("Construcción o Fabricación de Activos Fijos (Declarante)"), fraOrigen);
    terceros->setObjectName(QStringLiteral("optProveedor0"));
    declarante->setObjectName(QStringLiteral("optProveedor1"));
    // The group ids are the values that origin() and chooseOrigin() use: 0 for a third-party
    // supplier and 1 for the declarant's own construction.
    m_origin->addButton(terceros, 0);
    m_origin->addButton(declarante, 1);
    auto *origenLayout = new QVBoxLayout(fraOrigen);
    origenLayout->addWidget(terceros);
    origenLayout->addWidget(declarante);

    // Domicile, with the country of a supplier that is not domiciled.
    auto *fraCondic = new QGroupBox(QStringLiteral("Condición de Domicilio"), this);
    fraCondic->setObjectName(QStringLiteral("fraCondicDomicilio"));
    auto *domiciliado = new QRadioButton(QStringLiteral("Domiciliado"), fraCondic);
    auto *noDomiciliado = new QRadioButton(QStringLiteral("No Domiciliado"), fraCondic);
    domiciliado->setObjectName(QStringLiteral("optDomic1"));
    noDomiciliado->setObjectName(QStringLiteral("optDomic0"));
    // Domiciled is id 1 and not domiciled is id 0, matching domicile() and chooseDomicile().
    m_domicile->addButton(domiciliado, 1);
    m_domicile->addButton(noDomiciliado, 0);
    auto *fraNoDomic = new QGroupBox(fraCondic);
    fraNoDomic->setObjectName(QStringLiteral("fraNoDomic"));
    fraNoDomic->setFlat(true);
    fraNoDomic->setStyleSheet(QStringLiteral("QGroupBox#fraNoDomic { border: 0; }"));
    QSizePolicy keepRoom = fraNoDomic->sizePolicy();
    // A hidden country frame keeps its space, so the domicile options do not shift when it is
    // shown or hidden.
    keepRoom.setRetainSizeWhenHidden(true);
    fraNoDomic->setSizePolicy(keepRoom);
    // The combos read their items from list objects owned by the rules, handed over by address.
    auto *paises = new ListCombo(&m_rules.cboPaises(), fraNoDomic);
    paises->setObjectName(QStringLiteral("cboPaises"));
    auto *descPais = new FilteredLineEdit(fraNoDomic);
    descPais->setObjectName(QStringLiteral("txtDescPais"));
    auto *noDomicLayout = new QGridLayout(fraNoDomic);
    noDomicLayout->setContentsMargins(0, 0, 0, 0);
    noDomicLayout->addWidget(new QLabel(QStringLiteral("País"), fraNoDomic), 0, 0);
    noDomicLayout->addWidget(new QLabel(QStringLiteral("Descripción"), fraNoDomic), 0, 1);
    noDomicLayout->addWidget(paises, 1, 0);
    noDomicLayout->addWidget(descPais, 1, 1);
    auto *condicLayout = new QGridLayout(fraCondic);
    condicLayout->addWidget(domiciliado, 0, 0);
    condicLayout->addWidget(noDomiciliado, 1, 0);
    condicLayout->addWidget(fraNoDomic, 0, 1, 2, 1);
    condicLayout->setColumnStretch(1, 1);

    // The supplier's document and name.
    auto *fraId = new QGroupBox(QStringLiteral("Identificación del Proveedor"), this);
    fraId->setObjectName(QStringLiteral("fraIdProveedor"));
    auto *tipDoc = new ListCombo(&m_rules.cboTipDocProv(), fraId);
    tipDoc->setObjectName(QStringLiteral("cboTipDocProv"));
    m_controls.insert(Rules::CboPaises, paises);
    m_controls.insert(Rules::TxtDescPais, descPais);
    m_controls.insert(Rules::CboTipDocProv, tipDoc);
    auto *descDoc = addTextBox(Rules::TxtDescDocProv, QStringLiteral("txtDescDocProv"));
    auto *numDoc = addTextBox(Rules::TxtNumDocProv, QStringLiteral("txtNumDocProv"));
    auto *nombre = addTextBox(Rules::TxtNomRazonProv, QStringLiteral("TxtNomRazonProv"));
    // addTextBox parents each box to the window; these three are moved into the identification
    // frame, while the amount boxes stay on the window.
    for (QWidget *w : {static_cast<QWidget *>(descDoc), static_cast<QWidget *>(numDoc),
                       static_cast<QWidget *>(nombre)})
        w->setParent(fraId);
    m_documentLabels = {new QLabel(QStringLiteral("Tip.Doc."), fraId),
                        new QLabel(QStringLiteral("Descripción del Documento"), fraId),
                        new QLabel(QStringLiteral("Número del Documento"), fraId)};
    auto *idLayout = new QGridLayout(fraId);
    idLayout->addWidget(m_documentLabels[0], 0, 0);
    idLayout->addWidget(m_documentLabels[1], 0, 1);
    idLayout->addWidget(m_documentLabels[2], 0, 2);
    idLayout->addWidget(tipDoc, 1, 0);
    idLayout->addWidget(descDoc, 1, 1);
    idLayout->addWidget(numDoc, 1, 2);
    idLayout->addWidget(new QLabel(QStringLiteral("Nombre o Razón Social :"), fraId), 2, 0);
    idLayout->addWidget(nombre, 2, 1, 1, 2);
    // Room for what the boxes hold: a code and the start of a long name, a
    // 30-character description, a 15-character number.
    const QFontMetrics metrics(font());
    const auto room = [&metrics](int characters) {
        // The width is that many 'D' glyphs plus 12 pixels of margin; with an 8-pixel 'D',
        // room(15) gives 132.
        return metrics.horizontalAdvance(QString(characters, u'D')) + 12;
    };
    tipDoc->setMinimumWidth(room(32));
    descDoc->setMinimumWidth(room(30));
    numDoc->setMinimumWidth(room(15));
    nombre->setMinimumWidth(room(30));
    paises->setMinimumWidth(room(24));
    descPais->setMinimumWidth(room(30));

    // The amounts.
    auto *adquisic = addTextBox(Rules::TxtTotAdquisic, QStringLiteral("txtTotAdquisic"));
    auto *acogim = addTextBox(Rules::TxtTotAcogim, QStringLiteral("txtTotAcogim"));
    for (FilteredLineEdit *amount : {adquisic, acogim}) {
        amount->setAlignment(Qt::AlignRight);
        // Each amount box gets room for seventeen '8' glyphs plus a 12-pixel margin.
        amount->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(17, u'8')) + 12);
    }
    auto *amounts = new QGridLayout;
    amounts->addWidget(new QLabel(QStringLiteral("Valor Total de Adquisición :"), this), 0, 0);
    amounts->addWidget(adquisic, 0, 1);
    amounts->addWidget(new QLabel(QStringLiteral("Valor Total de Acogimiento :"), this), 1, 0);
    amounts->addWidget(acogim, 1, 1);
    amounts->setColumnStretch(2, 1);

    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto *salir = new QPushButton(QStringLiteral("&Salir"), this);
    aceptar->setObjectName(QStringLiteral("cmdAccion0"));
    salir->setObjectName(QStringLiteral("cmdAccion1"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {aceptar, salir}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(Twips::toPixels(1215));
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraTipActivo);
    layout->addWidget(fraOrigen);
    layout->addWidget(fraCondic);
    layout->addWidget(fraId);
    layout->addLayout(amounts);
    layout->addStretch();
    layout->addLayout(buttons);

    m_controls.insert(Rules::OptTerceros, terceros);
    m_controls.insert(Rules::OptDeclarante, declarante);
    m_controls.insert(Rules::OptDomiciliado, domiciliado);
    m_controls.insert(Rules::OptNoDomiciliado, noDomiciliado);
    m_controls.insert(Rules::CmdAceptar, aceptar);
    m_controls.insert(Rules::CmdSalir, salir);
    m_frames.insert(Rules::FraOrigenAdqui, fraOrigen);
    m_frames.insert(Rules::FraCondicDomicilio, fraCondic);
    m_frames.insert(Rules::FraNoDomic, fraNoDomic);
    m_frames.insert(Rules::FraIdProveedor, fraId);

    // Enter in the options and lists moves on.
    for (int c : {Rules::OptTerceros, Rules::OptDeclarante, Rules::OptDomiciliado,
                  Rules::OptNoDomiciliado, Rules::CboPaises, Rules::CboTipDocProv})
        m_controls.value(c)->installEventFilter(this);

    // idToggled fires for the button being unchecked as well as the one being checked. Only a
    // check made outside refreshView that differs from the rules' current origin is passed on, so
    // the rules never hear their own state echoed back.
    connect(m_origin, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!m_syncing && checked && id != m_rules.origin())
            m_rules.chooseOrigin(id);
    });
    connect(m_domicile, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!m_syncing && checked && id != m_rules.domicile())
            m_rules.chooseDomicile(id);
    });
    // Aceptar closes only when the rules answer Close; otherwise the window stays open and the
    // rules may ask for focus through focusRequested.
    connect(aceptar, &QPushButton::clicked, this, [this] {
        if (m_rules.aceptar() == Rules::Outcome::Close)
            closeBySalir();
    });
    connect(salir, &QPushButton::clicked, this, [this] { closeBySalir(); });
    // Each change the rules announce repaints the whole window through refreshView.
    connect(&m_rules, &Rules::changed, this, [this] { refreshView(); });
    connect(&m_rules, &Rules::focusRequested, this, [this](int c) { focusControl(c); });
}

FilteredLineEdit *frmProveedor::addTextBox(Control c, const QString &name)
{
    auto *box = new FilteredLineEdit(this);
    box->setObjectName(name);
    // Each key goes to the rules together with the box's id; the rules return the key to use and
    // say whether focus should move on.
    box->setKeyFilter([this, c](int keyAscii) {
        const Rules::Key key = m_rules.keyPress(c, keyAscii);
        return FilteredLineEdit::Filtered{key.keyAscii, key.tab};
    });
    // Each edit is copied into the rules, so the text refreshView writes back is what the user
    // typed.
    connect(box, &FilteredLineEdit::typed, this,
            [this, c](const QString &text) { m_rules.setText(c, text); });
    // Only the two amount boxes tell the rules when they gain and lose focus.
    if (c == Rules::TxtTotAdquisic || c == Rules::TxtTotAcogim) {
        connect(box, &FilteredLineEdit::entered, this, [this, c] { m_rules.enterAmount(c); });
        connect(box, &FilteredLineEdit::left, this, [this, c] { m_rules.leaveAmount(c); });
    }
    m_controls.insert(c, box);
    return box;
}

FilteredLineEdit *frmProveedor::textBox(Control c) const
{
    // Returns null when the id is unknown or names a widget that is not a FilteredLineEdit, such
    // as an option or a list.
    return qobject_cast<FilteredLineEdit *>(m_controls.value(c));
}

void frmProveedor::load()
{
    setProperty("helpContextId", Rules::helpContext());
    m_rules.load();
    FijaAnchoCombo(this, static_cast<ListCombo *>(control(Rules::CboPaises)), 40);
    FijaAnchoCombo(this, static_cast<ListCombo *>(control(Rules::CboTipDocProv)), 40);
    refreshView();
    // The aggregate row shows only its amounts: the window takes the room
    // they need.
    placeWindow(8700, m_rules.documentLabelsVisible() ? 7200 : 0);
}

void frmProveedor::showOption(QButtonGroup *group, int checkedId)
{
    // Both options of a group may be cleared, which an exclusive group does
    // not allow while it is exclusive.
    group->setExclusive(false);
    // Because the group is not exclusive here, a checkedId that matches no button leaves every
    // button cleared.
    for (QAbstractButton *b : group->buttons())
        b->setChecked(group->id(b) == checkedId);
    group->setExclusive(true);
}

void frmProveedor::refreshView()
{
    // This stays set for the whole refresh because setChecked in showOption emits idToggled, and
    // the handlers ignore that signal while the flag is true.
    m_syncing = true;
    // Frames are set first; a hidden or disabled frame also hides or disables every control inside
    // it, whatever state the steps below give that control.
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it) {
        const auto f = Rules::Frame(it.key());
        it.value()->setVisible(m_rules.frameVisible(f));
        it.value()->setEnabled(m_rules.frameEnabled(f));
    }
    showOption(m_origin, m_rules.origin());
    showOption(m_domicile, m_rules.domicile());
    for (QLabel *label : std::as_const(m_documentLabels))
        label->setVisible(m_rules.documentLabelsVisible());
    for (int c : {Rules::CboTipDocProv, Rules::CboPaises}) {
        QWidget *w = m_controls.value(c);
        w->setVisible(m_rules.controlVisible(Control(c)));
        // The country list's own enabled state is always true, so whether it can be used depends
        // on the enabled state set on fraNoDomic above.
        w->setEnabled(c == Rules::CboPaises || m_rules.controlEnabled(Control(c)));
    }
    for (int c : {Rules::TxtDescPais, Rules::TxtDescDocProv, Rules::TxtNumDocProv,
                  Rules::TxtNomRazonProv, Rules::TxtTotAdquisic, Rules::TxtTotAcogim}) {
        auto *box = qobject_cast<FilteredLineEdit *>(m_controls.value(c));
        const Rules::Box &state = m_rules.box(Control(c));
        box->showText(state.text);
        box->setEnabled(state.enabled);
        box->setReadOnly(state.locked);
        // The country description has no visibility of its own; it shows and hides with
        // fraNoDomic.
        if (c != Rules::TxtDescPais)
            box->setVisible(m_rules.controlVisible(Control(c)));
        box->setTypingLimit(state.maxLength);
        if (c == Rules::TxtDescDocProv)
            setGreyBackground(box, state.grey);
    }
    m_controls.value(Rules::CmdAceptar)->setEnabled(m_rules.aceptarEnabled());
    m_lblActivo->setText(m_rules.lblActivo());
    m_syncing = false;
}

void frmProveedor::focusControl(int c)
{
    QWidget *w = m_controls.value(c);
    // A request for an unknown, disabled or hidden control is ignored, and that includes every
    // control before the window is shown.
    if (w && w->isEnabled() && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
}

bool frmProveedor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The widget is matched to its control id, and Enter goes to the rules as character 13. If
        // the rules answer tab, focus moves on. Either way the key is consumed, so the option or
        // list never sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
                if (it.value() == watched) {
                    if (m_rules.keyPress(Control(it.key()), 13).tab)
                        EnviaTab(QStringLiteral("TAB"));
                    return true;
                }
            }
        }
    }
    // Other events, and Enter on a widget not found in m_controls, go to the base filter.
    return ReinvestmentWindow::eventFilter(watched, event);
}
