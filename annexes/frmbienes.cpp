/*
 * Builds the suppliers window for one asset type. It has a type frame with a ListCombo over the
 * rules' type list and a read-only name box, a suppliers frame with the grid over the rules' model
 * shown through ReinvestmentGridModel, the count and benefit totals, and four action buttons.
 * AssetSuppliersRules holds all the state. Each change it signals, and the grid's refresh
 * callback, runs refreshView, which copies enabling, texts, hidden columns and the current row
 * back from the rules. load() loads the rules and then sizes the combo and the window. The buttons
 * map to nuevo, modificar, eliminar and salir.
 */
#include "frmbienes.h"

#include "listcombo.h"
#include "reinvestmentgridmodel.h"
#include "windowhelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// m_rules is declared before the widgets, so it is constructed before the combo takes its type
// list; keep that member order.
frmBienes::frmBienes(Session &s, AssetSuppliersRules::AbreProveedor abreProveedor, QWidget *parent)
    : ReinvestmentWindow(s, parent), m_rules(s, std::move(abreProveedor)),
      m_combo(new ListCombo(&m_rules.cboTipoActivoFijo(), this)), m_name(new QLineEdit(this)),
      m_grid(new QTableView(this)), m_display(new ReinvestmentGridModel(this)),
      m_totalBenefit(new QLineEdit(this)), m_count(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmBienes"));
    setWindowTitle(AssetSuppliersRules::caption());

    m_combo->setObjectName(QStringLiteral("cboTipoActivoFijo"));
    m_name->setObjectName(QStringLiteral("TxtDesActivoFijo"));
    // The name box only mirrors the chosen type, so it can neither be typed into nor focused.
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    setGreyBackground(m_name, true);

    auto *typeFrame = new QGroupBox(QStringLiteral("Tipo de Activo Fijo"), this);
    auto *typeLayout = new QGridLayout(typeFrame);
    typeLayout->addWidget(new QLabel(QStringLiteral("Código"), typeFrame), 0, 0);
    typeLayout->addWidget(new QLabel(QStringLiteral("Descripción"), typeFrame), 0, 1);
    typeLayout->addWidget(m_combo, 1, 0);
    typeLayout->addWidget(m_name, 1, 1);
    // The code and description columns share the frame's width in the ratio 2 to 3.
    typeLayout->setColumnStretch(0, 2);
    typeLayout->setColumnStretch(1, 3);

    m_grid->setObjectName(QStringLiteral("grdProveedores"));
    using T = ReinvestmentTable;
    using Show = ReinvestmentGridModel::Show;
    // The two code columns get captions here but are hidden in refreshView.
    m_display->setColumn(T::SupplierTipDocProv, QStringLiteral("tip_doc_prov"));
    m_display->setColumn(T::SupplierDescDoc, QStringLiteral("Tipo Docum."));
    m_display->setColumn(T::SupplierDocIdProv, QStringLiteral("Num. Documento"));
    m_display->setColumn(T::SupplierNomRazon, QStringLiteral("Nombre o Razón Social"));
    m_display->setColumn(T::SupplierMtoAdquisic,
                         QStringLiteral("Valor de Adquisición de los Bienes"), Show::Number);
    m_display->setColumn(T::SupplierMtoAcogim, QStringLiteral("Valor de Acogimiento"),
                         Show::Number);
    m_display->setColumn(T::SupplierIndDomic, QStringLiteral("Cond. Domic."), Show::Domicile);
    m_display->setColumn(T::SupplierCodPais, QStringLiteral("cod_pais"));
    // Selecting a row moves the rules' current row, the second callback acts as the Modificar
    // button (index 1), and the third redraws the window.
    setUpListGrid(
        m_grid, m_display, m_rules.model(), [this](int row) { m_rules.setCurrentRow(row); },
        [this] { buttonClicked(1); }, [this] { refreshView(); });
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The columns share the grid's room in proportion to their design
    // widths, in twips.
    setGridWeights(m_grid, {{T::SupplierDescDoc, 1000},
                            {T::SupplierDocIdProv, 1500},
                            {T::SupplierNomRazon, 2000},
                            {T::SupplierMtoAdquisic, 1500},
                            {T::SupplierMtoAcogim, 1500},
                            {T::SupplierIndDomic, 1300}});

    m_totalBenefit->setObjectName(QStringLiteral("txtTotValAdqui"));
    m_count->setObjectName(QStringLiteral("txtTotAdqui"));
    setUpTotalBox(m_totalBenefit);
    setUpTotalBox(m_count);
    // Widths are given in twips and converted to pixels.
    m_count->setFixedWidth(Twips::toPixels(900));
    m_totalBenefit->setFixedWidth(Twips::toPixels(1900));

    auto *suppliersFrame =
        new QGroupBox(QStringLiteral("Proveedores por tipo de Activo Fijo"), this);
    // The count sits at the left and the benefit total at the right, with a stretch between them.
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total de Adquisiciones :"), suppliersFrame));
    totals->addWidget(m_count);
    totals->addStretch();
    totals->addWidget(
        new QLabel(QStringLiteral("Total en Valores de Acogimiento :"), suppliersFrame));
    totals->addWidget(m_totalBenefit);
    auto *suppliersLayout = new QVBoxLayout(suppliersFrame);
    suppliersLayout->addWidget(m_grid);
    suppliersLayout->addLayout(totals);

    // addListActions fills m_buttons. Their indices are the ones buttonClicked maps, and
    // refreshView relies on indices 0 and 2.
    QHBoxLayout *buttonRow =
        addListActions(this, m_buttons, [this](int index) { buttonClicked(index); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(typeFrame);
    layout->addWidget(suppliersFrame, 1);
    layout->addLayout(buttonRow);

    // Any change in the rules redraws the whole window.
    connect(&m_rules, &AssetSuppliersRules::changed, this, [this] { refreshView(); });
}

void frmBienes::load()
{
    setProperty("helpContextId", AssetSuppliersRules::helpContext());
    m_rules.load();
    // This runs after m_rules.load(), so it works on whatever the load put into the type list.
    AjustaAnchoCombo(this, m_combo);
    // Wider than the design measures, so that the usual columns fit in
    // the system font.
    placeWindow(12300, 5985);
    refreshView();
}

// The view is rebuilt from the rules alone; it keeps no state of its own.
void frmBienes::refreshView()
{
    using T = ReinvestmentTable;
    // Columns of codes alone are hidden: the document type's code is shown
    // by its short name beside it, and the country is no column of the
    // list (the supplier editor shows it by name).
    m_grid->setColumnHidden(T::SupplierTipDocProv, true);
    m_grid->setColumnHidden(T::SupplierCodPais, true);
    // This runs after the code columns are hidden.
    fitGrid();
    m_combo->setEnabled(m_rules.typeListEnabled());
    showFromStart(m_name, m_rules.txtDesActivoFijo());
    m_grid->setEnabled(m_rules.gridEnabled());
    m_totalBenefit->setText(m_rules.txtTotValAdqui());
    m_count->setText(m_rules.txtTotAdqui());
    m_buttons[0]->setEnabled(m_rules.nuevoEnabled());
    m_buttons[2]->setEnabled(m_rules.eliminarEnabled());
    // The current row is shown on the Tipo Docum. column, a visible one, because the code column
    // before it is hidden.
    showCurrentRow(m_grid, m_rules.currentRow(), T::SupplierDescDoc);
}

// Index 0 is Nuevo, 1 Modificar, 2 Eliminar and 3 Salir; any other index does nothing. After the
// first three actions the focus returns to the grid, if the grid is enabled.
void frmBienes::buttonClicked(int index)
{
    switch (index) {
    case 0:
        m_rules.nuevo();
        break;
    case 1:
        m_rules.modificar();
        break;
    case 2:
        m_rules.eliminar();
        break;
    case 3:
        // The rules finish their salir before the window closes, and the function returns so
        // nothing is focused afterwards.
        m_rules.salir();
        closeBySalir();
        return;
    default:
        return;
    }
    if (m_grid->isEnabled())
        m_grid->setFocus();
}
