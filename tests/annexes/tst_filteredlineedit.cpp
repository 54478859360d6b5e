/*
 * Drives a FilteredLineEdit in a small window, with a plain QLineEdit after it as somewhere for
 * the focus to go. The tests check which codes a key press hands to the key filter, and how the
 * filter's Filtered answer changes the text or moves the focus. They also cover the typing limit,
 * composed text, the closed paste and drop paths, and when entered and left fire. init rebuilds
 * the window before every test and installs a filter that records each code in m_seen and returns
 * it unchanged; tests replace that filter when they need another answer.
 */
#include "filteredlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The one filtered text box of the annex dialogs: which character codes
// reach its filter, what the filter's answer does, and the ways around
// the filter that stay shut.
class tst_FilteredLineEdit : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void codesGivenToTheFilter_data();
    void codesGivenToTheFilter();
    void filterAnswer_data();
    void filterAnswer();
    void tabMovesOnBeforeTheKey();
    void typingLimitSparesProgramText();
    void composedTextGoesThroughTheFilter();
    void pastingIsShut();
    void focusSignalsOnlyBetweenControls();
    void focusThroughTheWindowsActivation();

  private:
    // Owns the window, and the two boxes are its children, so m_box and m_next are only valid
    // between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    FilteredLineEdit *m_box = nullptr;
    QLineEdit *m_next = nullptr;
    // Codes the default filter received, in the order they arrived; cleared in init so each test
    // starts empty.
    QList<int> m_seen;
};

void tst_FilteredLineEdit::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_box = new FilteredLineEdit(m_window.get());
    m_next = new QLineEdit(m_window.get());
    layout->addWidget(m_box);
    layout->addWidget(m_next);
    m_seen.clear();
    // The default answer keeps the code and leaves the second member false, so the key acts as
    // typed and the focus stays.
    m_box->setKeyFilter([this](int key) {
        m_seen << key;
        return FilteredLineEdit::Filtered{key, false};
    });
    m_window->show();
    // Waiting for activation makes sure the box really gets the focus below;
    // focusThroughTheWindowsActivation shows that focus given to an inactive window is held back.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus(Qt::OtherFocusReason);
}

void tst_FilteredLineEdit::cleanup()
{
    m_window.reset();
}

void tst_FilteredLineEdit::codesGivenToTheFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << int('7');
    QTest::addRow("lower-case letter") << int(Qt::Key_A) << int(Qt::NoModifier) << int('a');
    QTest::addRow("blank") << int(Qt::Key_Space) << int(Qt::NoModifier) << int(' ');
    QTest::addRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 13;
    // Keypad Enter carries KeypadModifier but still reaches the filter as 13, the same code as
    // Return.
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::addRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << 8;
    QTest::addRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 27;
    // With Control held, a letter arrives as its place in the alphabet: C gives 3 and X gives 24.
    QTest::addRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 3;
    QTest::addRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << 24;
}

void tst_FilteredLineEdit::codesGivenToTheFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QTest::keyClick(m_box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // One click must yield exactly one code, so the press and its release are not both passed on.
    QCOMPARE(m_seen, QList<int>{code});
}

void tst_FilteredLineEdit::filterAnswer_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addRow("key kept") << int(Qt::Key_5) << int('5') << QStringLiteral("125");
    QTest::addRow("key replaced") << int(Qt::Key_A) << int('A') << QStringLiteral("12A");
    // An answer of 0 drops the key, so "12" stays as it was.
    QTest::addRow("key dropped") << int(Qt::Key_A) << 0 << QStringLiteral("12");
    // An answer of 8 erases the last character of "12", leaving "1"; the answers 13 and 24 below
    // insert no character.
    QTest::addRow("Backspace erases") << int(Qt::Key_Backspace) << 8 << QStringLiteral("1");
    QTest::addRow("Enter types nothing") << int(Qt::Key_Return) << 13 << QStringLiteral("12");
    QTest::addRow("control letter types nothing") << int(Qt::Key_X) << 24 << QStringLiteral("12");
}

void tst_FilteredLineEdit::filterAnswer()
{
    QFETCH(int, typed);
    QFETCH(int, answer);
    QFETCH(QString, text);
    m_box->setText(QStringLiteral("12"));
    // Puts the cursor after "12" without selecting anything, so an answered character is appended.
    m_box->end(false);
    m_box->setKeyFilter([answer](int) { return FilteredLineEdit::Filtered{answer, false}; });
    // Only the Ctrl+X row needs Control, so that the key reaches the filter as code 24.
    const Qt::KeyboardModifiers modifiers =
        typed == Qt::Key_X ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(m_box, Qt::Key(typed), modifiers);
    QCOMPARE(m_box->text(), text);
}

void tst_FilteredLineEdit::tabMovesOnBeforeTheKey()
{
    QSignalSpy enter(m_box, &FilteredLineEdit::enterPressed);
    // For Enter the answer is 0 with the second member set: nothing is typed, enterPressed fires
    // once and the focus goes on to m_next.
    m_box->setKeyFilter([](int key) { return FilteredLineEdit::Filtered{0, key == 13}; });
    QTest::keyClick(m_box, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
    // The focus move may be delivered later through the event loop, hence the retrying compare.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_next));
    QCOMPARE(m_box->text(), QString());
}

void tst_FilteredLineEdit::typingLimitSparesProgramText()
{
    m_box->setTypingLimit(3);
    QTest::keyClicks(m_box, QStringLiteral("12345"));
    // Once three characters are in the box, the fourth and fifth digits are refused.
    QCOMPARE(m_box->text(), QStringLiteral("123"));
    // A selection typed over makes room.
    m_box->setSelection(2, 1);
    // setSelection(2, 1) selected the "3", so the 9 replaces it and the length stays at three:
    // "129".
    QTest::keyClick(m_box, Qt::Key_9);
    QCOMPARE(m_box->text(), QStringLiteral("129"));
    // Text set by the program ignores the limit: nine characters are shown in a box limited to
    // three.
    m_box->showText(QStringLiteral("1,234,567"));
    QCOMPARE(m_box->text(), QStringLiteral("1,234,567"));
}

void tst_FilteredLineEdit::composedTextGoesThroughTheFilter()
{
    m_box->setKeyFilter([](int key) {
        return FilteredLineEdit::Filtered{key >= '0' && key <= '9' ? key : 0, false};
    });
    QInputMethodEvent event;
    // Each committed character goes through the filter on its own; 'x' is answered 0, so "4x2"
    // becomes "42".
    event.setCommitString(QStringLiteral("4x2"));
    QApplication::sendEvent(m_box, &event);
    QCOMPARE(m_box->text(), QStringLiteral("42"));
}

void tst_FilteredLineEdit::pastingIsShut()
{
    QTest::keyClicks(m_box, QStringLiteral("5"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->text(), QStringLiteral("5"));
    // Ctrl+V inserts nothing and leaves the clipboard as it was.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(m_box->text(), QStringLiteral("5"));
    // Shift+Insert inserts nothing either, and afterwards the clipboard is found empty.
    QCOMPARE(QApplication::clipboard()->text(), QString());
    // The right button opens no menu to paste from, and empties the
    // clipboard; the middle button pastes nothing.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::mouseClick(m_box, Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::clipboard()->text(), QString());
    // The middle button would paste from the selection clipboard, so that is the one filled here.
    QApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
    QTest::mouseClick(m_box, Qt::MiddleButton);
    QCOMPARE(m_box->text(), QStringLiteral("5"));
    // With drops off, dragged text cannot reach the box either.
    QVERIFY(!m_box->acceptDrops());
}

void tst_FilteredLineEdit::focusSignalsOnlyBetweenControls()
{
    QSignalSpy entered(m_box, &FilteredLineEdit::entered);
    QSignalSpy left(m_box, &FilteredLineEdit::left);
    m_next->setFocus(Qt::TabFocusReason);
    QCOMPARE(left.count(), 1);
    m_box->setFocus(Qt::TabFocusReason);
    // Moves with TabFocusReason count as leaving and as entering, once each.
    QCOMPARE(entered.count(), 1);
    // A message box taking the focus and giving it back is no move.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(m_box, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(m_box, &in);
    // Focus events with ActiveWindowFocusReason, sent straight to the box, leave both counts
    // unchanged.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

// The focus given while another window is active arrives with the window's
// activation: it enters the box all the same, and a move away made
// meanwhile leaves it.
void tst_FilteredLineEdit::focusThroughTheWindowsActivation()
{
    QSignalSpy entered(m_box, &FilteredLineEdit::entered);
    QSignalSpy left(m_box, &FilteredLineEdit::left);
    m_next->setFocus(Qt::TabFocusReason);
    QCOMPARE(left.count(), 1);
    QWidget other;
    other.show();
    // Returns the wait result, so a window that never becomes active fails the QVERIFY.
    const auto activate = [](QWidget *window) {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    };

    QVERIFY(activate(&other));
    m_box->setFocus(Qt::OtherFocusReason);
    // While the other window is active, the focus request has not reached the box, so entered
    // stays at 0.
    QCOMPARE(entered.count(), 0);
    QVERIFY(activate(m_window.get()));
    QVERIFY(m_box->hasFocus());
    QCOMPARE(entered.count(), 1);

    QVERIFY(activate(&other));
    m_next->setFocus(Qt::OtherFocusReason);
    // The move to m_next made while the window is inactive does not count as leaving yet.
    QCOMPARE(left.count(), 1);
    QVERIFY(activate(m_window.get()));
    QVERIFY(m_next->hasFocus());
    // On reactivation the box is left, taking the count from 1 to 2, while entered stays at 1.
    QCOMPARE(left.count(), 2);
    QCOMPARE(entered.count(), 1);
}

// Widgets need a QApplication, which QTEST_MAIN creates; the moc include supplies the meta-object
// for the class declared in this file.
QTEST_MAIN(tst_FilteredLineEdit)
#include "tst_filteredlineedit.moc"
