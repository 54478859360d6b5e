#include "declarationlistdialog.h"

#include "ayuda.h"
#include "declarationlist.h"
#include "session.h"
#include "windowhelpers.h"
#include "windowonscreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The state pictures' widest size: the red cross.
constexpr int PictureWidth = 23;

QPixmap redCross()
{
    QPixmap pixmap(PictureWidth, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 3), QPointF(16, 12));
    p.drawLine(QPointF(16, 3), QPointF(7, 12));
    return pixmap;
}

QPixmap diskette()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(1, 1, 14, 14), QColor(0x20, 0x30, 0x80));
    p.fillRect(QRect(4, 2, 8, 5), Qt::white);
    p.fillRect(QRect(9, 3, 2, 3), QColor(0x20, 0x30, 0x80));
    p.fillRect(QRect(3, 9, 10, 5), QColor(0xC0, 0xC0, 0xC0));
    return pixmap;
}

// What the grid shows of a listed value: the state pictures of the saved
// list, the date sent as "dd/mm/yyyy", empty cells for Null.
class ListDisplayModel : public QIdentityProxyModel
{
  public:
    ListDisplayModel(DeclarationList::Source source, QObject *parent)
        : QIdentityProxyModel(parent), m_source(source)
    {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant value = QIdentityProxyModel::data(index, Qt::DisplayRole);
        if (m_source == DeclarationList::Source::Saved &&
            index.column() == DeclarationList::Estado) {
            const auto picture = DeclarationList::estadoPicture(value);
            if (role == Qt::DecorationRole && picture != DeclarationList::EstadoPicture::None)
                return picture == DeclarationList::EstadoPicture::RedCross ? m_cross : m_diskette;
            if (role == Qt::DisplayRole)
                return picture == DeclarationList::EstadoPicture::None ? value.toString()
                                                                       : QString();
        }
        if (role == Qt::DisplayRole) {
            if (m_source == DeclarationList::Source::Sent &&
                index.column() == DeclarationList::FecEnv)
                return DeclarationList::fechaEnvio(value);
            return value.isNull() ? QString() : value.toString();
        }
        // A name cut by its column shows whole in its tip.
        if (role == Qt::ToolTipRole && index.column() == DeclarationList::Nombre)
            return value.toString().trimmed();
        if (role == Qt::TextAlignmentRole && isNumber(index.column()))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal && isNumber(section))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

  private:
    // The order number is the one number among the codes and names.
    bool isNumber(int column) const
    {
        return m_source == DeclarationList::Source::Sent && column == DeclarationList::Norden;
    }

    DeclarationList::Source m_source;
    QPixmap m_cross = redCross();
    QPixmap m_diskette = diskette();
};

} // namespace

DeclarationListDialog::DeclarationListDialog(Session &s, DeclarationListRules::Window window,
                                             DeclarationListRules::Launchers launchers,
                                             QWidget *parent)
    : QDialog(parent), m_s(s), m_rules(s, window, wrap(std::move(launchers))),
      m_frame(new QGroupBox(this)), m_label(new QLabel(m_frame)), m_grid(new QTableView(m_frame))
{
    // No close box, no minimize or maximize box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_grid->setObjectName(QStringLiteral("grdContrib"));
    setUpReadOnlyGrid(m_grid);
    m_grid->verticalHeader()->hide();
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { gridAction(); });
}

DeclarationListRules::Launchers
DeclarationListDialog::wrap(DeclarationListRules::Launchers launchers)
{
    // The sent list disables itself while the declaration form is open; the
    // window follows the rules' state before the launcher opens its window.
    DeclarationListRules::Launchers wrapped;
    if (launchers.abreDeclaracion) {
        wrapped.abreDeclaracion =
            [this, l = launchers.abreDeclaracion](int iAccion, const QVariantList &aDatos) {
                setEnabled(m_rules.windowEnabled());
                l(iAccion, aDatos);
                setEnabled(true);
            };
    }
    wrapped.abreVistaPrevia = launchers.abreVistaPrevia;
    return wrapped;
}

void DeclarationListDialog::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    if (showing && !m_loaded) {
        m_loaded = true;
        load();
    }
    QDialog::setVisible(visible);
    if (showing)
        activate();
}

void DeclarationListDialog::load()
{
    m_rules.load();
    const DeclarationListRules::Texts texts = m_rules.texts();
    setWindowTitle(texts.title);
    m_frame->setTitle(texts.frame);
    m_label->setText(texts.label);

    auto *display = new ListDisplayModel(m_rules.source(), this);
    display->setSourceModel(m_rules.model());
    m_grid->setModel(display);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { currentRowChanged(current.row()); });

    QStringList captions = texts.actions;
    captions.append(QStringLiteral("&Salir"));
    auto *buttonRow = new QHBoxLayout;
    if (m_extra)
        buttonRow->addWidget(m_extra);
    buttonRow->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions.at(i), this);
        // Enter in the grid must not press a button; Enter on a button does.
        button->setAutoDefault(false);
        pressOnEnter(button);
        button->setMinimumWidth(Twips::toPixels(1215));
        connect(button, &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
        m_buttons.append(button);
        buttonRow->addWidget(button);
    }

    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_label);
    frameLayout->addWidget(m_grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttonRow);

    const QSize size = sizeTwips();
    setFixedSize(Twips::toPixels(size.width()), Twips::toPixels(size.height()));
    refreshView();
    CentraFormulario(this, parentWidget() ? parentWidget()->window() : nullptr);
}

void DeclarationListDialog::refreshView()
{
    const QList<DeclarationListRules::GridColumn> columns = m_rules.columns();
    for (int i = 0; i < m_rules.model()->columnCount(); ++i)
        m_grid->setColumnHidden(i, i < columns.size() && columns.at(i).hidden);
    // The window's size holds every column of its font whole, the names
    // too; the name column takes what is left. The rows read again (a
    // number registered, a copy deleted) may need more than the window
    // had: it grows again, as far as the screen holds it.
    const QSize before = size();
    growToFitGrid(this, m_grid, DeclarationList::Nombre, false, columnMinimum());
    if (isVisible() && size() != before)
        keepFrameOnScreen(this);
    m_grid->setEnabled(m_rules.gridEnabled());
    setEnabled(m_rules.windowEnabled());
    const int row = m_rules.currentRow();
    if (row >= 0 && m_grid->model()) {
        m_syncing = true;
        m_grid->setCurrentIndex(m_grid->model()->index(row, 0));
        m_syncing = false;
    }
}

QHash<int, int> DeclarationListDialog::columnMinimum() const
{
    // The state column of the saved list holds its pictures whole, also
    // while it only shows digits.
    if (m_rules.source() != DeclarationList::Source::Saved)
        return {};
    const int margin = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid);
    return {{DeclarationList::Estado, PictureWidth + 2 * (margin + 1) + 1}};
}

void DeclarationListDialog::activate()
{
    m_rules.activate();
    refreshView();
    if (m_rules.window() != DeclarationListRules::Window::ContAbrir && m_rules.gridEnabled())
        m_grid->setFocus();
    setProperty("helpContextId", m_rules.helpContext());
}

void DeclarationListDialog::currentRowChanged(int row)
{
    if (!m_syncing && row != m_rules.currentRow())
        m_rules.setCurrentRow(row);
}

void DeclarationListDialog::buttonClicked(int index)
{
    if (index == m_buttons.size() - 1) {
        salir();
        return;
    }
    m_rules.action(index);
    refreshView();
    if (m_rules.window() != DeclarationListRules::Window::ContAbrir && m_rules.gridEnabled())
        m_grid->setFocus();
}

void DeclarationListDialog::gridAction()
{
    // A double click (and Enter in the print list) does what the first
    // action button does; a window without an action does nothing.
    if (m_buttons.size() > 1)
        buttonClicked(0);
}

void DeclarationListDialog::salir()
{
    m_rules.salir();
    m_closing = true;
    accept();
}

void DeclarationListDialog::reject()
{
    if (m_closing)
        QDialog::reject();
}

void DeclarationListDialog::closeEvent(QCloseEvent *event)
{
    if (m_closing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

bool DeclarationListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        m_rules.window() == DeclarationListRules::Window::TipPrnR) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            gridAction();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DeclarationListDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        Ayuda({}, m_s.messages).muestraAyudaVentana(*this, m_s.helpFile);
        return;
    }
    QDialog::keyPressEvent(event);
}
