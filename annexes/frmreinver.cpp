/*
 * Builds the list window of reinversiones: a grid over the rules' model, a total box and the four
 * list buttons. ReinvestmentRules does the work. The grid reports the current row to it, the
 * buttons call its nuevo, modificar, eliminar and salir, and its changed signal redraws the window
 * through refreshView.
 */
#include "frmreinver.h"

#include "reinvestmentgridmodel.h"
#include "windowhelpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

frmReinver::frmReinver(Session &s, ReinvestmentRules::AbreBienes abreBienes, QWidget *parent)
    : ReinvestmentWindow(s, parent), m_rules(s, std::move(abreBienes)),
      m_frame(new QGroupBox(QStringLiteral("Reinversiones"), this)),
      m_grid(new QTableView(m_frame)), m_display(new ReinvestmentGridModel(this)),
      m_total(new QLineEdit(m_frame))
{
    setObjectName(QStringLiteral("frmReinver"));
    setWindowTitle(ReinvestmentRules::caption());
    m_frame->setObjectName(QStringLiteral("fraReinv"));

    m_grid->setObjectName(QStringLiteral("grdReinversiones"));
    using T = ReinvestmentTable;
    m_display->setColumn(T::AssetTipDocD, QStringLiteral("Tip_doc_d"));
    m_display->setColumn(T::AssetDocIdD, QStringLiteral("Doc_id_d"));
    m_display->setColumn(T::AssetPeriodo, QStringLiteral("Periodo"));
    m_display->setColumn(T::AssetFormulario, QStringLiteral("Formulario"));
    m_display->setColumn(T::AssetCodBien, QStringLiteral("cod_bien"));
    m_display->setColumn(T::AssetDescrip, QStringLiteral("Tipo de Activo Fijo"));
    m_display->setColumn(T::AssetValorAdq, QStringLiteral("Valor de Adquisición"),
                         ReinvestmentGridModel::Show::Number);
    m_display->setColumn(T::AssetValorAcog, QStringLiteral("Valor de Acogimiento"),
                         ReinvestmentGridModel::Show::Number);
    // The grid's callbacks set the rules' current row, run Modificar just as button 1 does, and
    // refresh the view.
    setUpListGrid(
        m_grid, m_display, m_rules.model(), [this](int row) { m_rules.setCurrentRow(row); },
        [this] { buttonClicked(1); }, [this] { refreshView(); });
    // The columns share the grid's room in proportion to their design
    // widths, in twips.
    setGridWeights(m_grid,
                   {{T::AssetDescrip, 3200}, {T::AssetValorAdq, 1700}, {T::AssetValorAcog, 1700}});

    m_total->setObjectName(QStringLiteral("txtTotReinv"));
    setUpTotalBox(m_total);

    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(QStringLiteral("Total en Reinversiones :"), m_frame));
    totalRow->addWidget(m_total);
    m_total->setFixedWidth(Twips::toPixels(1800));
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_grid);
    frameLayout->addLayout(totalRow);

    QHBoxLayout *buttonRow =
        addListActions(this, m_buttons, [this](int index) { buttonClicked(index); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttonRow);

    connect(&m_rules, &ReinvestmentRules::changed, this, [this] { refreshView(); });
}

void frmReinver::load()
{
    setProperty("helpContextId", ReinvestmentRules::helpContext());
    m_rules.load();
    // Wider than the design measures: the captions of the amounts need
    // the room in the system font.
    placeWindow(9000, 4815);
    // The view is redrawn only after the rules have loaded and the window has been placed.
    refreshView();
}

void frmReinver::refreshView()
{
    using T = ReinvestmentTable;
    for (int c = 0; c < T::AssetColumnCount; ++c)
        m_grid->setColumnHidden(c, c <= T::AssetCodBien);
    fitGrid();
    m_grid->setEnabled(m_rules.gridEnabled());
    m_total->setText(m_rules.txtTotReinv());
    // Only Nuevo and Eliminar follow the rules here; buttons 1 and 3 are not changed by the
    // refresh.
    m_buttons[0]->setEnabled(m_rules.nuevoEnabled());
    m_buttons[2]->setEnabled(m_rules.eliminarEnabled());
    // Reselects the rules' current row in the grid, passing AssetDescrip as the column.
    showCurrentRow(m_grid, m_rules.currentRow(), T::AssetDescrip);
}

void frmReinver::buttonClicked(int index)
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
        // Salir closes only when the rules agree, and it returns before the focus step below
        // either way.
        if (m_rules.salir())
            closeBySalir();
        return;
    default:
        return;
    }
    // After Nuevo, Modificar or Eliminar, focus goes back to the grid unless the rules have left
    // it disabled.
    if (m_grid->isEnabled())
        m_grid->setFocus();
}
