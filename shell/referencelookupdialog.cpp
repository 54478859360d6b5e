/*
 * A base dialog that shows one PARAM reference list in a read-only grid. A subclass decides which
 * list through kind(), along with the window size in twips and the help topic. The rows are read
 * on the first change from hidden to shown, before the window appears. They reach the grid through
 * LookupDisplayModel, which formats and right-aligns values for display only and leaves the query
 * model's values as read. "&Salir" empties the model and accepts the dialog.
 */
#include "referencelookupdialog.h"

#include "ayuda.h"
#include "modfuncionesgenerales.h"
#include "session.h"
#include "windowhelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The price index list shows its month as "0#/####" and its index with
// three decimals, the UIT list its values grouped by thousands; the other
// lists show their values as read. Numbers stand right-aligned.
class LookupDisplayModel : public QIdentityProxyModel
{
  public:
    LookupDisplayModel(ReferenceLookup::Kind kind, QObject *parent)
        : QIdentityProxyModel(parent), m_kind(kind)
    {}

    // Alignment is decided first, so number columns stand right in every row. All other roles
    // except display text pass through unchanged. In the price index list, every column after the
    // month goes through formatIndice.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && ReferenceLookup::isNumber(m_kind, index.column()))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QVariant value = QIdentityProxyModel::data(index, role);
        if (m_kind == ReferenceLookup::Kind::PriceIndex) {
            return index.column() == 0 ? ReferenceLookup::formatMes(value)
                                       : ReferenceLookup::formatIndice(value);
        }
        if (m_kind == ReferenceLookup::Kind::Uit && index.column() == 1)
            return ReferenceLookup::formatValor(value);
        // A null value shows as empty text.
        return value.isNull() ? QString() : value.toString();
    }

    // Only horizontal captions of number columns are right-aligned, so each caption lines up with
    // its cells.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal &&
            ReferenceLookup::isNumber(m_kind, section))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

  private:
    ReferenceLookup::Kind m_kind;
};

} // namespace

ReferenceLookupDialog::ReferenceLookupDialog(Session &s, QWidget *parent)
    : QDialog(parent), m_s(s), m_heading(new QLabel(this)), m_grid(new QTableView(this)),
      m_salir(new QPushButton(QStringLiteral("&Salir"), this))
{
    m_grid->setObjectName(QStringLiteral("grdBancos"));
    setUpReadOnlyGrid(m_grid);
    m_salir->setObjectName(QStringLiteral("CmdSalir"));
    m_salir->setAutoDefault(false);
    pressOnEnter(m_salir);
    m_heading->hide();
    connect(m_salir, &QPushButton::clicked, this, [this] {
        m_model.clear();
        accept();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_salir);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
}

void ReferenceLookupDialog::setVisible(bool visible)
{
    // Showing is true only when a hidden dialog becomes visible, so a second show() of a visible
    // dialog does nothing. The m_loaded flag keeps a dialog that is hidden and shown again from
    // reading its rows twice. Loading comes before QDialog::setVisible, so the window first
    // appears at its final size with its rows in place.
    const bool showing = visible && !isVisible();
    if (showing && !m_loaded) {
        m_loaded = true;
        load();
    }
    QDialog::setVisible(visible);
    if (showing) {
        // The grid is disabled when there is no list or the list is empty, and a disabled grid
        // cannot take focus.
        if (m_grid->isEnabled())
            m_grid->setFocus();
        setProperty("helpContextId", helpContext());
    }
}

void ReferenceLookupDialog::load()
{
    // The dialog is centred at its design size here so that it stays placed even when it has no
    // list. It is centred again after growToFitGrid, which may have widened or heightened it.
    const QSize size = sizeTwips();
    setFixedSize(Twips::toPixels(size.width()), Twips::toPixels(size.height()));
    CentraFormulario(this, parentWidget() ? parentWidget()->window() : nullptr);
    BusyScope busy(m_s.busy);
    ReferenceLookup::Kind which;
    // With no list, the grid stays empty and disabled, and the title is left as it was.
    if (!kind(&which)) {
        m_grid->setEnabled(false);
        return;
    }
    setWindowTitle(ReferenceLookup::title(which));
    // The grid is bound and sized whatever the load returns. Any error is reported only at the
    // end, once the window is laid out.
    const DbError e = ReferenceLookup::load(m_s, which, m_model);
    auto *display = new LookupDisplayModel(which, this);
    display->setSourceModel(&m_model);
    m_grid->setModel(display);
    // Every column whole in the window; the price index list shows its
    // twelve months without scrolling.
    growToFitGrid(this, m_grid, 1, which == ReferenceLookup::Kind::PriceIndex);
    CentraFormulario(this, parentWidget() ? parentWidget()->window() : nullptr);
    m_grid->setEnabled(m_model.rowCount() > 0);
    if (m_model.rowCount() > 0)
        m_grid->setCurrentIndex(display->index(0, 0));
    if (e.isError())
        showSqlError(m_s, e);
}

void ReferenceLookupDialog::keyPressEvent(QKeyEvent *event)
{
    // F1 opens this window's help instead of reaching QDialog.
    if (event->key() == Qt::Key_F1) {
        Ayuda({}, m_s.messages).muestraAyudaVentana(*this, m_s.helpFile);
        return;
    }
    QDialog::keyPressEvent(event);
}
