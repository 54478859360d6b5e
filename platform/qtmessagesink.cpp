#include "qtmessagesink.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <cmath>
#include <limits>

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

// The word joiner: no break on either side, nothing drawn.
constexpr QChar WordJoiner(0x2060);
// The zero width space: a break is allowed after it, nothing drawn.
constexpr QChar BreakAllowed(0x200B);

// A word kept whole: a word joiner at every place inside it where a line
// could break (after a "/", after a "-" as in "/home/juan-perez"), so that
// it is never broken.
QString joined(const QString &word)
{
    QString shown;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
    qsizetype from = 0;
    for (qsizetype to = breaks.toNextBoundary(); to > 0 && to < word.size();
         to = breaks.toNextBoundary()) {
        shown += word.mid(from, to - from) + WordJoiner;
        from = to;
    }
    return shown + word.mid(from);
}

// Where the label's line breaker may break in any case: at a blank, but
// not at a no-break space (U+00A0, U+2007, U+202F), which it keeps with
// the characters around it (whatever the Unicode line breaking rules say
// of the character after the blank, a "/" included).
bool isBreakableBlank(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// `text` with each of its words (a run without breakable blanks; a
// no-break space belongs to its word) as `shown` gives it.
template <typename Shown> QString eachWord(const QString &text, Shown shown)
{
    QString result;
    qsizetype start = 0;
    while (start < text.size()) {
        if (isBreakableBlank(text.at(start))) {
            result += text.at(start++);
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && !isBreakableBlank(text.at(end)))
            ++end;
        result += shown(text.mid(start, end - start));
        start = end;
    }
    return result;
}

// A word wider than a line: a break after each "/" and nowhere else in a
// part that fits on a line, and between any two characters of a part still
// wider than a line (a long folder name), since the label breaks only
// between words and would cut such a part at its edge.
QString broken(const QString &word, const QFontMetricsF &metrics, qreal lineWidth)
{
    QString shown;
    qsizetype start = 0;
    while (start < word.size()) {
        const qsizetype slash = word.indexOf(u'/', start);
        const qsizetype end = slash < 0 ? word.size() : slash + 1;
        const QString part = word.mid(start, end - start);
        if (std::ceil(metrics.horizontalAdvance(part)) <= lineWidth) {
            shown += joined(part);
        } else {
            // Between characters as the user sees them, so that an accent
            // written apart stays on its letter; the "/" stays at the end
            // of its folder's name.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to > 0;
                 to = characters.toNextBoundary()) {
                if (from > 0 && part.at(from) != u'/')
                    shown += BreakAllowed;
                shown += part.mid(from, to - from);
                from = to;
            }
        }
        if (slash >= 0 && end < word.size())
            shown += BreakAllowed;
        start = end;
    }
    return shown;
}

// The widest line the box's label can show. The box never grows wider
// than its screen allows (the whole width of a screen up to 1024 pixels,
// else that width less 480, at most 1000), and cuts what does not fit;
// the label has that less what stands beside it (the icon, the margins).
qreal widestLine(QMessageBox &box, QLabel *label)
{
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen || !box.layout())
        return std::numeric_limits<qreal>::infinity();
    const int screenWidth = screen->availableGeometry().width();
    const int boxWidth = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
    // What stands beside the label: the box's least width with a label of
    // a known least width, less that width.
    constexpr int Probe = 20000;
    const int minimum = label->minimumWidth();
    label->setMinimumWidth(Probe);
    box.layout()->invalidate();
    box.layout()->activate();
    const int beside = box.layout()->totalMinimumSize().width() - Probe;
    label->setMinimumWidth(minimum);
    box.layout()->invalidate();
    const QMargins margins = label->contentsMargins();
    return std::floor(boxWidth - beside - margins.left() - margins.right() - 2 * label->margin());
}

} // namespace

QString QtMessageSink::shownText(const QString &text, const QFontMetricsF &metrics, qreal lineWidth)
{
    return eachWord(text, [&](const QString &word) {
        return std::ceil(metrics.horizontalAdvance(word)) <= lineWidth
                   ? joined(word)
                   : broken(word, metrics, lineWidth);
    });
}

QString QtMessageSink::shownText(const QString &text)
{
    return eachWord(text, joined);
}

MessageSink::Answer QtMessageSink::show(const QString &text, const QString &title, Icon icon,
                                        Buttons buttons, Answer defaultButton)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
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
    // The text is prepared for the label's font and widest line, once the
    // icon and the buttons stand beside it.
    box.ensurePolished();
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        box.setText(shownText(text, QFontMetricsF(label->font()), widestLine(box, label)));
    } else {
        box.setText(shownText(text));
    }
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
