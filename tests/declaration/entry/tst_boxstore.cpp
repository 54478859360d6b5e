/*
 * Tests BoxStore, which keeps per box a text plus enabled, locked, colour and maximum length
 * state. The change handler runs synchronously inside setText after the new text is stored, may
 * itself write other boxes, and depth() counts how deeply such writes are nested, returning to 0
 * once the outer write ends. Writes that change nothing reach neither the handler nor the
 * textChanged or stateChanged signals.
 */
#include "boxstore.h"

#include <QSignalSpy>
#include <QTest>

class TestBoxStore : public QObject
{
    Q_OBJECT

  private slots:
    void unchangedWriteRunsNothing();
    void changeRunsHandlerOnce();
    void cascadeRunsNestedDepthFirst();
    void stateChangesAreSignalledOnce();
    void maxLengthDoesNotCutWrites();
};

void TestBoxStore::unchangedWriteRunsNothing()
{
    BoxStore store;
    QList<int> calls;
    store.setChangeHandler([&](int box) { calls.append(box); });
    store.setText(300, QStringLiteral("1,000"));
    calls.clear();
    QSignalSpy spy(&store, &BoxStore::textChanged);

    // The same text again, or an empty text to a box never written, is not a change.
    store.setText(300, QStringLiteral("1,000"));
    store.setText(301, QString()); // empty was already empty

    QVERIFY(calls.isEmpty());
    QCOMPARE(spy.count(), 0);
}

void TestBoxStore::changeRunsHandlerOnce()
{
    BoxStore store;
    QList<int> calls;
    QString seen;
    store.setChangeHandler([&](int box) {
        calls.append(box);
        seen = store.text(box);
    });
    QSignalSpy spy(&store, &BoxStore::textChanged);

    store.setText(461, QStringLiteral("5"));

    QCOMPARE(calls, QList<int>{461});
    QCOMPARE(seen, QStringLiteral("5")); // the handler sees the new text
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 461);
    QCOMPARE(store.depth(), 0);
}

// Box 1's handler writes 2 then 3; box 2's handler writes 4. The change of 4
// runs inside the write of 2, before 3 is written.
void TestBoxStore::cascadeRunsNestedDepthFirst()
{
    BoxStore store;
    QStringList trace;
    store.setChangeHandler([&](int box) {
        // Each entry records the box and the depth it runs at; the outer write already counts as
        // depth 1.
        trace.append(QStringLiteral("%1@%2").arg(box).arg(store.depth()));
        if (box == 1) {
            store.setText(2, QStringLiteral("x"));
            trace.append(QStringLiteral("after 2"));
            store.setText(3, QStringLiteral("x"));
        } else if (box == 2) {
            store.setText(4, QStringLiteral("x"));
        }
    });

    store.setText(1, QStringLiteral("x"));

    QCOMPARE(trace, (QStringList{"1@1", "2@2", "4@3", "after 2", "3@2"}));
    QCOMPARE(store.depth(), 0);
}

void TestBoxStore::stateChangesAreSignalledOnce()
{
    BoxStore store;
    QSignalSpy spy(&store, &BoxStore::stateChanged);

    // Only the first call of each pair changes something, so five calls give three signals.
    store.setEnabled(140, false);
    store.setEnabled(140, false);
    store.setBackColor(140, BoxColor::LightGrey);
    store.setBackColor(140, BoxColor::LightGrey);
    store.setLocked(140, true);

    QCOMPARE(spy.count(), 3);
    QVERIFY(!store.isEnabled(140));
    QVERIFY(store.isLocked(140));
    QCOMPARE(store.backColor(140), BoxColor::LightGrey);
    // A box never coloured reads White.
    QCOMPARE(store.backColor(141), BoxColor::White);
    QCOMPARE(BoxColor::toRgb(BoxColor::Cyan), quint32(0x00FFFF));
}

void TestBoxStore::maxLengthDoesNotCutWrites()
{
    BoxStore store;
    // The maximum length is only stored; a 15-character write is kept whole.
    store.setMaxLength(300, 12);
    store.setText(300, QStringLiteral("999,999,999,999"));
    QCOMPARE(store.text(300), QStringLiteral("999,999,999,999"));
    QCOMPARE(store.maxLength(300), 12);
}

QTEST_GUILESS_MAIN(TestBoxStore)
#include "tst_boxstore.moc"
