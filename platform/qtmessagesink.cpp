#include "qtmessagesink.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton toButton(MessageSink::Answer a)
{
    switch (a) {
    case MessageSink::Answer::Ok:
        return QMessageBox::Ok;
    case MessageSink::Answer::Cancel:
        return QMessageBox::Cancel;
    case MessageSink::Answer::Yes:
        return QMessageBox::Yes;
    case MessageSink::Answer::No:
        return QMessageBox::No;
    case MessageSink::Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

} // namespace

QString QtMessageSink::shownText(const QString &text)
{
    QString shown = text;
    // The word joiner: no break on either side, nothing drawn.
    return shown.replace(u'/', QStringLiteral("/\u2060"));
}

MessageSink::Answer QtMessageSink::show(const QString &text, const QString &title, Icon icon,
                                        Buttons buttons, Answer defaultButton)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(shownText(text));
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(toButton(defaultButton));
    // A busy pointer must not hide that the program waits for an answer.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    switch (result) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Ok;
    }
}

void QtBusyPointer::setBusy(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}
