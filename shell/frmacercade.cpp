/*
 * Builds the about box: an icon, the family title in dark red, and a raised panel with the
 * program's title over a thin dark blue rule. Below them come a read-only version field and a
 * default Aceptar button that accepts the dialog. Sizes are given in twips and converted through
 * Twips::toPixels. On the first show, Form_Load centres the box on the opener's top-level window,
 * fills in the version and turns off the session's busy state.
 */
#include "frmacercade.h"

#include "session.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QColor DarkRed(0x80, 0x00, 0x00);  // &H00000080&
const QColor DarkBlue(0x00, 0x00, 0x80); // &H00800000&

// Every title shares the same bold face and dark red text; only the point size differs, 12 for the
// family name and 9.75 for the program title.
QLabel *titleLabel(const QString &text, double pointSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, DarkRed);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmAcercade::frmAcercade(Session &s, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_session(s),
      m_txtVersion(new QLineEdit(this)),
      m_cmdAceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setObjectName(QStringLiteral("frmAcercade"));
    setWindowTitle(QStringLiteral("Acerca de Programa Zel "));
    setFixedSize(Twips::toPixels(5355), Twips::toPixels(4005));
    paintGrey(this);

    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(titleLabel(QStringLiteral("Programa Zel"), 12, this));

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(
        titleLabel(QStringLiteral("Renta Anual 2001 3ra Categoría"), 9.75, panel));
    auto *line = new QFrame(panel);
    line->setFixedHeight(2);
    // The background is filled with the Window colour, which makes the two-pixel frame a solid
    // dark blue line.
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, DarkBlue);
    line->setPalette(linePalette);
    panelLayout->addWidget(line);
    layout->addWidget(panel);

    m_txtVersion->setObjectName(QStringLiteral("txtVersion"));
    m_txtVersion->setReadOnly(true);
    m_txtVersion->setFrame(false);
    m_txtVersion->setAlignment(Qt::AlignCenter);
    QPalette versionPalette = m_txtVersion->palette();
    // The field's base matches the light grey of the dialog, so with no frame the version reads
    // like a label.
    versionPalette.setColor(QPalette::Base, QColor::fromRgb(LightGreyRgb));
    m_txtVersion->setPalette(versionPalette);
    layout->addWidget(m_txtVersion);

    m_cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    m_cmdAceptar->setDefault(true);
    layout->addWidget(m_cmdAceptar, 0, Qt::AlignCenter);
    connect(m_cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAcercade::showEvent(QShowEvent *event)
{
    // m_loaded limits Form_Load to the first showing; later shows of the same instance skip it.
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmAcercade::Form_Load()
{
    // Centred on the main window, whoever opened the box.
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main)
        CentraEnMDI(main, this);
    m_txtVersion->setText(QStringLiteral("Versión 1.1"));
    // busy is a pointer that may be null; when it is set, the busy indicator is turned off once
    // the box is up.
    if (m_session.busy)
        m_session.busy->setBusy(false);
}
