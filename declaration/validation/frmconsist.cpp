/*
 * A fixed-size findings dialog whose layout is given in twips and converted to pixels. It reads
 * the findings file once while it is built and shows the text read-only, unwrapped and in a
 * monospaced font. Each way out (Aceptar, Escape or the window's close, both through reject) sets
 * gsAceptado to "A" and accepts. The print button calls ImprimeInconsistencias and leaves the
 * dialog open.
 */
#include "frmconsist.h"

#include "findingsfile.h"
#include "findingsprinter.h"
#include "session.h"
#include "windowhelpers.h"
#include "windowonscreen.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Converts each of the four values separately: the position as well as the size.
QRect twipsRect(int left, int top, int width, int height)
{
    return {Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
            Twips::toPixels(height)};
}

} // namespace

// The CustomizeWindowHint with only WindowTitleHint asks for a title bar without its usual
// buttons.
FrmConsist::FrmConsist(Session &s, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_session(s),
      m_label(new QLabel(
          QStringLiteral("En su declaración se han detectado las siguientes inconsistencias :"),
          this)),
      m_txtPreliminar(new QPlainTextEdit(this)),
      m_cmdImprimir(new QPushButton(QStringLiteral("&Imprimir"), this)),
      m_cmdGrabar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setObjectName(QStringLiteral("FrmConsist"));
    setWindowTitle(QStringLiteral("Inconsistencias detectadas"));
    setFixedSize(Twips::toPixels(8250), Twips::toPixels(4125));
    // Placed at 390, 1950 twips over the window it is shown from, as far as
    // its frame stays within the screen's free area.
    if (parent)
        placeFrameOnScreen(this, parent->window()->geometry().topLeft() +
                                     QPoint(Twips::toPixels(390), Twips::toPixels(1950)));

    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->move(Twips::toPixels(285), Twips::toPixels(120));
    m_label->adjustSize();

    m_txtPreliminar->setObjectName(QStringLiteral("TxtPreliminar"));
    m_txtPreliminar->setGeometry(twipsRect(240, 480, 7800, 2580));
    m_txtPreliminar->setReadOnly(true);
    m_txtPreliminar->setFrameShape(QFrame::NoFrame);
    m_txtPreliminar->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtPreliminar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtPreliminar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    m_txtPreliminar->setFont(font);

    m_cmdImprimir->setObjectName(QStringLiteral("CmdImprimir"));
    m_cmdImprimir->setGeometry(twipsRect(5410, 3615, 1305, 375));
    m_cmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    m_cmdGrabar->setGeometry(twipsRect(6740, 3615, 1305, 375));
    connect(m_cmdImprimir, &QPushButton::clicked, this, &FrmConsist::CmdImprimir_Click);
    connect(m_cmdGrabar, &QPushButton::clicked, this, &FrmConsist::CmdGrabar_Click);

    // Runs last, once the text box it fills exists.
    Form_Load();
}

void FrmConsist::Form_Load()
{
    // The busy pointer is released before the read, so a failure message does not appear under it.
    if (m_session.busy)
        m_session.busy->setBusy(false);
    QString text;
    QString error;
    if (!FindingsFile::readText(m_session.gsArchMens, &text, &error)) {
        if (m_session.messages)
            m_session.messages->show(QStringLiteral("No se pudo leer el archivo de "
                                                    "inconsistencias ") +
                                         QDir::toNativeSeparators(m_session.gsArchMens) +
                                         QStringLiteral(".\n") + error,
                                     windowTitle(), MessageSink::Icon::Critical);
        // On a failed read the text box stays empty, and the dialog still opens once the message
        // is closed.
        return;
    }
    // The file's CR LF line ends become the text box's own line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_txtPreliminar->setPlainText(text);
}

void FrmConsist::CmdGrabar_Click()
{
    m_session.gsAceptado = QStringLiteral("A");
    accept();
}

// Escape and the window's close go through here, so gsAceptado is "A" however the dialog is left.
void FrmConsist::reject()
{
    CmdGrabar_Click();
}

void FrmConsist::CmdImprimir_Click()
{
    // The result is not used: the printing function has already told the user of any failure or of
    // a saved PDF.
    ImprimeInconsistencias(m_session);
}
