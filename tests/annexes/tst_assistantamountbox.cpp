/*
 * Tests the amount box the assistants use, at two levels. The static AnnexAmountBox helpers turn a
 * stored text into an editing form without group separators, a display form with them, and a
 * numeric value. A FilteredLineEdit, set up by FilteredInputs::cajaAsistente, sits in a small
 * window beside a plain QLineEdit that takes focus away from it. init builds a fresh window for
 * every test, and cleanup destroys it. Moving focus between the two boxes switches the amount box
 * between its forms and changes its typing limit. The key tests check which keys reach the box and
 * how the paste keys and the right button treat the clipboard.
 */
#include "annexamountbox.h"
#include "claseutil.h"
#include "filteredinputs.h"
#include "filteredlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The amount boxes of the assistants: the two forms a box shows, what
// typing may put into it, and the clipboard rule.
class tst_AssistantAmountBox : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void forms_data();
    void forms();
    void focusSwitchesForms();
    void typingLimit();
    void keysThroughTheFilter_data();
    void keysThroughTheFilter();
    void enterIsReportedAndNotTyped();
    void shiftInsertPastesNothing();
    void rightButtonEmptiesClipboard();
    void readOnlyBoxTakesNoKeys();

  private:
    ClaseUtil m_util;
    // Owns the window. m_box and m_other are its children, so resetting it in cleanup deletes
    // both, and the raw pointers below must not be used after that.
    std::unique_ptr<QWidget> m_window;
    FilteredLineEdit *m_box = nullptr;
    QLineEdit *m_other = nullptr;
};

void tst_AssistantAmountBox::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_box = new FilteredLineEdit(m_window.get());
    FilteredInputs::cajaAsistente(m_box, m_util);
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_box);
    layout->addWidget(m_other);
    m_window->show();
    // Focus events reach the boxes only once the window is active, so without this wait the
    // setFocus calls in the tests would not switch forms.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus starts on the other box, so the amount box begins in display form and every test's
    // first setFocus on it is a real focus-in.
    m_other->setFocus(Qt::TabFocusReason);
}

void tst_AssistantAmountBox::cleanup()
{
    m_window.reset();
}

void tst_AssistantAmountBox::forms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("editing");
    QTest::addColumn<QString>("display");
    QTest::addColumn<qint64>("value");
    QTest::addRow("empty") << ""
                           << ""
                           << "" << qint64(0);
    // A single blank goes through all three conversions unchanged and counts as zero.
    QTest::addRow("one blank, as stored for an empty amount") << " "
                                                              << " "
                                                              << " " << qint64(0);
    QTest::addRow("zero") << "0"
                          << "0"
                          << "0" << qint64(0);
    QTest::addRow("seven digits") << "1234567"
                                  << "1234567"
                                  << "1,234,567" << qint64(1234567);
    // Ten digits plus three separators make thirteen characters, the display-form limit that
    // focusSwitchesForms expects after focus leaves.
    QTest::addRow("ten digits fill thirteen characters") << "9999999999"
                                                         << "9999999999"
                                                         << "9,999,999,999" << qint64(9999999999);
    // Separators in a stored text are dropped for editing and put back for display, so both texts
    // yield 1234567.
    QTest::addRow("grouped") << "1,234,567"
                             << "1234567"
                             << "1,234,567" << qint64(1234567);
    QTest::addRow("negative") << "-500"
                              << "-500"
                              << "-500" << qint64(-500);
    // A text that is no number is left as it is in both forms, and its value falls back to 0.
    QTest::addRow("no number stays") << "abc"
                                     << "abc"
                                     << "abc" << qint64(0);
}

void tst_AssistantAmountBox::forms()
{
    QFETCH(QString, text);
    QFETCH(QString, editing);
    QFETCH(QString, display);
    QFETCH(qint64, value);
    QCOMPARE(AnnexAmountBox::editingText(text), editing);
    QCOMPARE(AnnexAmountBox::displayText(text), display);
    QCOMPARE(AnnexAmountBox::value(text), value);
}

void tst_AssistantAmountBox::focusSwitchesForms()
{
    m_box->setText(QStringLiteral("1,234,567"));
    // Until the box is entered it holds the display form, so its limit is the display length.
    QCOMPARE(m_box->typingLimit(), AnnexAmountBox::DisplayLength);
    m_box->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_box->text(), QStringLiteral("1234567"));
    // Entering strips the separators and narrows the limit to ten characters.
    QCOMPARE(m_box->typingLimit(), 10);
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_box->text(), QStringLiteral("1,234,567"));
    QCOMPARE(m_box->typingLimit(), 13);
    // An empty box stays empty both ways.
    m_box->clear();
    m_box->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_box->text(), QString());
}

// The eleventh digit is refused because the editing limit is ten.
void tst_AssistantAmountBox::typingLimit()
{
    m_box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(m_box, QStringLiteral("12345678901"));
    QCOMPARE(m_box->text(), QStringLiteral("1234567890"));
    // A selected digit can still be typed over.
    m_box->setSelection(9, 1);
    QTest::keyClicks(m_box, QStringLiteral("5"));
    QCOMPARE(m_box->text(), QStringLiteral("1234567895"));
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_box->text(), QStringLiteral("1,234,567,895"));
    // A longer text set by the program is kept whole.
    m_box->setText(QStringLiteral("123456789012"));
    m_box->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_box->text(), QStringLiteral("123456789012"));
}

void tst_AssistantAmountBox::keysThroughTheFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // A leading zero is kept while typing; formatting happens only on leaving the box.
    QTest::addRow("digits") << "0123"
                            << "0123";
    // Minus, point, comma, blank and plus are dropped just like letters, so only the digits 1, 2
    // and 3 reach the box.
    QTest::addRow("letters and signs dropped") << "1a-b.2,3 +"
                                               << "123";
}

void tst_AssistantAmountBox::keysThroughTheFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    m_box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(m_box, typed);
    QCOMPARE(m_box->text(), text);
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), text.chopped(1));
    // Control keys that would paste or undo type nothing either.
    QGuiApplication::clipboard()->setText(QStringLiteral("777"));
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->text(), text.chopped(1));
}

void tst_AssistantAmountBox::enterIsReportedAndNotTyped()
{
    QSignalSpy entered(m_box, &FilteredLineEdit::enterPressed);
    m_box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(m_box, QStringLiteral("12"));
    QTest::keyClick(m_box, Qt::Key_Return);
    // The keypad Enter counts as Enter as well, which makes two reports for the two keys.
    QTest::keyClick(m_box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(entered.count(), 2);
    QCOMPARE(m_box->text(), QStringLiteral("12"));
}

void tst_AssistantAmountBox::shiftInsertPastesNothing()
{
    m_box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(m_box, QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(m_box->text(), QStringLiteral("5"));
    // Shift+Insert does more than refuse to paste: it also empties the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // Insert with another modifier is no paste key and leaves it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
}

void tst_AssistantAmountBox::rightButtonEmptiesClipboard()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::mousePress(m_box, Qt::LeftButton);
    QTest::mouseRelease(m_box, Qt::LeftButton);
    // A left click leaves the clipboard as it was.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    // The button's menu is closed as soon as it shows.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    // Only the right button empties the clipboard. The single-shot above closes the context menu
    // this press opens, so the test goes on.
    QTest::mousePress(m_box, Qt::RightButton);
    QTest::mouseRelease(m_box, Qt::RightButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void tst_AssistantAmountBox::readOnlyBoxTakesNoKeys()
{
    m_box->setText(QStringLiteral("42"));
    m_box->setReadOnly(true);
    QSignalSpy entered(m_box, &FilteredLineEdit::enterPressed);
    m_box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(m_box, QStringLiteral("7"));
    // Typing and Backspace both leave the read-only text at 42.
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(m_box->text(), QStringLiteral("42"));
    // Enter still moves on from a locked box.
    QCOMPARE(entered.count(), 1);
}

QTEST_MAIN(tst_AssistantAmountBox)
#include "tst_assistantamountbox.moc"
