/*
 * Base window for the annex assistants, fixing its size, grey palette and narrow font at
 * construction. On the first showing it is placed on the main window, and the subclass's Form_Load
 * runs under the busy pointer; a failure is shown afterwards, and Form_Activate runs once the
 * dialog is visible. Escape is swallowed and Enter clicks a focused button. grabar accepts the
 * dialog only when its write succeeds. endLoad locks a sent copy and disables saving after a
 * failed read.
 */
#include "annexassistantdialog.h"

#include "dialogplacement.h"
#include "modfuncionesgenerales.h"
#include "session.h"
#include "windowhelpers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AnnexAssistantDialog::AnnexAssistantDialog(Session &s, const QString &name, const QString &caption,
                                           int widthTwips, int heightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_s(s)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
    paintGrey(this);
    // The forms were laid out in the family's 8-point sans serif: thirteen
    // characters of a grouped amount fill a box of 1335 twips only in a
    // type that narrow.
    QFont type;
    type.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    type.setPointSizeF(8.25);
    setFont(type);
}

void AnnexAssistantDialog::setVisible(bool visible)
{
    // Only the first showing loads; hiding and showing again leaves the boxes as they are.
    const bool first = visible && !m_loaded;
    if (first) {
        // Set before Form_Load runs, so a failed load is never retried on a later showing.
        m_loaded = true;
        placeOnMainWindow(this);
        DbError e;
        {
            BusyScope busy(m_s.busy);
            e = Form_Load();
        }
        // The busy scope has already ended here, so the error appears under the normal pointer.
        if (e.isError())
            showError(e);
    }
    QDialog::setVisible(visible);
    // Runs after QDialog::setVisible, once the controls are on screen and can take the focus.
    if (first)
        Form_Activate();
}

void AnnexAssistantDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape is swallowed, which keeps QDialog from rejecting; Escape with modifiers
    // goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Buttons are not auto-default, so Enter presses one only when it has the focus; elsewhere
        // Enter goes to QDialog.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            event->accept();
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void AnnexAssistantDialog::closeEvent(QCloseEvent *event)
{
    // Only the buttons close the dialog; any other close is a cancel.
    event->accept();
    // A window-manager close ends as a cancel, like the cancel button.
    reject();
}

void AnnexAssistantDialog::showError(const DbError &e)
{
    showSqlError(m_s, e);
}

void AnnexAssistantDialog::grabar(const std::function<bool(DbError *error)> &write)
{
    DbError e;
    bool written = false;
    {
        BusyScope busy(m_s.busy);
        written = write(&e);
    }
    // A write that returns false without an error, such as a refused accept, keeps the dialog open
    // and shows nothing.
    if (!written) {
        if (e.isError())
            showError(e);
        return;
    }
    accept();
}

void AnnexAssistantDialog::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
                        Twips::toPixels(height));
}

QLabel *AnnexAssistantDialog::addLabel(const QString &name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->adjustSize();
    label->move(Twips::toPixels(left), Twips::toPixels(top));
    return label;
}

QPushButton *AnnexAssistantDialog::addButton(const QString &name, const QString &text, int left,
                                             int top)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    // Neither button is pressed by Enter in a box.
    button->setAutoDefault(false);
    // Every button has the same 1305 by 375 twip size.
    place(button, left, top, 1305, 375);
    return button;
}

QLineEdit *AnnexAssistantDialog::addComputedBox(const QString &name, int left, int top, int width,
                                                int height)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Disabled so it cannot take the focus or be typed into; the palette keeps its text black.
    box->setEnabled(false);
    // Grey like the window, and still readable: the totals are what the
    // user came for.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(LightGreyRgb));
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    box->setPalette(palette);
    place(box, left, top, width, height);
    return box;
}

void AnnexAssistantDialog::lockBox(QLineEdit *box)
{
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(LightGreyRgb));
    box->setPalette(palette);
}

DbError AnnexAssistantDialog::endLoad(bool loaded, const DbError &e,
                                      const QList<QLineEdit *> &amountBoxes,
                                      QPushButton *cmdGrabar) const
{
    // A sent copy is locked whether or not its read succeeded.
    if (m_bHistorico) {
        for (QLineEdit *box : amountBoxes)
            lockBox(box);
        cmdGrabar->hide();
    }
    if (!loaded)
        cmdGrabar->setEnabled(false);
    // An empty DbError on success, so the caller shows nothing.
    return loaded ? DbError() : e;
}
