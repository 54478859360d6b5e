/*
 * Checks DeclarationChecks: its pair and exclusive-box rules, its adjustment confirmation and its
 * date-mask validators. The box rules read box texts through a lookup callback and report into a
 * message string and an error flag that the test owns. Most tests fill a Boxes map, hand the
 * checks a lambda over it plus two locals, then compare the return value, the flag and the
 * message. The form-bound variants take a BoxModel on a TestWorkspace session instead, so the flag
 * and message land in the session and questions go to the workspace's recording sink. The date
 * checks are given a fixed today, so no row depends on the clock.
 */
#include "boxmodel.h"
#include "declarationchecks.h"
#include "recordingmessagesink.h"
#include "session.h"
#include "testworkspace.h"

#include <QMap>
#include <QTest>

using Boxes = QMap<int, QString>;
// Registering the alias lets a whole box map travel as one column of a data-driven row, as
// validaExcluyentes_data does.
Q_DECLARE_METATYPE(Boxes)

namespace {

// The title every adjustment question is expected to carry, whether it is shown through a sink
// handed in or through the workspace's own sink.
const QString kTitle = QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta");

} // namespace

class tst_DeclarationChecks : public QObject
{
    Q_OBJECT

  private slots:
    void validaPar_data();
    void validaPar();
    void validaParSilentKeepsFinding();
    void validaExcluyentes_data();
    void validaExcluyentes();
    void equityTriplesInOrder();
    void confirmaAjuste_data();
    void confirmaAjuste();
    void confirmaAjusteOnTheForm();
    void checksOnTheFormUseSessionState();
    void validaPeriodo_data();
    void validaPeriodo();
    void validaPer_data();
    void validaPer();
    void datesAccepted_data();
    void datesAccepted();
    void dateKeySortsUntouchedLast();
};

// A pair passes when both boxes are filled or both are empty, and only the empty string counts as
// empty: "0" and even " " are filled. So "0" beside "" fails, while "1,500" beside "(20)" passes
// whatever the amounts.
void tst_DeclarationChecks::validaPar_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("ok");

    QTest::addRow("both empty") << ""
                                << "" << true;
    QTest::addRow("both zero") << "0"
                               << "0" << true;
    QTest::addRow("both filled with different amounts") << "1,500"
                                                        << "(20)" << true;
    QTest::addRow("historical zero, adjusted empty") << "0"
                                                     << "" << false;
    QTest::addRow("historical empty, adjusted filled") << ""
                                                       << "7" << false;
    QTest::addRow("a blank counts as filled") << " "
                                              << "" << false;
}

void tst_DeclarationChecks::validaPar()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, ok);
    // QMap::value yields an empty QString for a number not in the map, so any box the row does not
    // list reads as empty.
    const Boxes boxes{{300, a}, {400, b}};
    // Seeded so the test can tell that a failure overwrites the message and a pass leaves it
    // untouched.
    QString mensaje = QStringLiteral("previous");
    int hayError = 0;
    // The checks write their findings into these two locals, which is what the comparisons below
    // read back.
    DeclarationChecks checks([&](int n) { return boxes.value(n); }, mensaje, hayError);

    QCOMPARE(checks.ValidaPar(300, 400, true), ok);
    QCOMPARE(hayError, ok ? 0 : 1);
    QCOMPARE(mensaje, ok ? QStringLiteral("previous")
                         : QStringLiteral("Estados Financieros : Ingrese valor en las casillas "
                                          "300 y 400"));
}

void tst_DeclarationChecks::validaParSilentKeepsFinding()
{
    // Box 415 is not in the map, so it reads as empty beside a filled "0" and the pair fails.
    const Boxes boxes{{315, QStringLiteral("0")}};
    QString mensaje = QStringLiteral("previous");
    int hayError = 0;
    DeclarationChecks checks([&](int n) { return boxes.value(n); }, mensaje, hayError);

    // With false as the third argument, the failure still sets the flag but leaves the message as
    // it was.
    QVERIFY(!checks.ValidaPar(315, 415, false));
    QCOMPARE(mensaje, QStringLiteral("previous"));
    QCOMPARE(hayError, 1);

    // A later pass never clears the flag.
    QVERIFY(checks.ValidaPar(300, 400, true));
    QCOMPARE(hayError, 1);
}

void tst_DeclarationChecks::validaExcluyentes_data()
{
    // Box 352 leads and 452 and 453 are its twins: once 352 holds anything, exactly one twin must
    // be filled. While 352 is empty the twins are not checked, and "0" counts as filled.
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("finding");

    const QString none;
    QTest::addRow("leading box empty, both others filled")
        << Boxes{{452, "1"}, {453, "2"}} << true << none;
    QTest::addRow("leading box empty, others empty") << Boxes{} << true << none;
    QTest::addRow("only the positive twin filled") << Boxes{{352, "1"}, {452, "1"}} << true << none;
    QTest::addRow("only the negative twin filled")
        << Boxes{{352, "1"}, {453, "(1)"}} << true << none;
    QTest::addRow("zero counts as filled") << Boxes{{352, "0"}, {453, "0"}} << true << none;
    QTest::addRow("both twins filled")
        << Boxes{{352, "1"}, {452, "1"}, {453, "(1)"}} << false
        << "Solo debe Ingresar valor en una de las dos casillas (453 o 452)";
    QTest::addRow("neither twin filled")
        << Boxes{{352, "1"}} << false
        << "Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las casillas 352 y (453 o "
           "452)";
}

void tst_DeclarationChecks::validaExcluyentes()
{
    QFETCH(Boxes, boxes);
    QFETCH(bool, ok);
    QFETCH(QString, finding);
    // Each row runs with and without a message, showing that the result and the flag do not depend
    // on bMensaje. Fresh locals on each pass keep the first pass from leaking into the second.
    for (bool bMensaje : {true, false}) {
        QString mensaje;
        int hayError = 0;
        DeclarationChecks checks([&](int n) { return boxes.value(n); }, mensaje, hayError);
        QCOMPARE(checks.ValidaExcluyentes(352, 452, bMensaje, 453), ok);
        QCOMPARE(hayError, ok ? 0 : 1);
        QCOMPARE(mensaje, bMensaje ? finding : QString());
    }
}

void tst_DeclarationChecks::equityTriplesInOrder()
{
    // Pinning the first, fourth and last entries fixes the table's order. The fourth and last
    // entries pair 355 and 455 in both directions, each with a different third box.
    const auto &t = DeclarationChecks::kEquityTriples;
    QCOMPARE(t.front().a, 352);
    QCOMPARE(t.front().b, 452);
    QCOMPARE(t.front().c, 453);
    QCOMPARE(t[3].a, 355);
    QCOMPARE(t[3].b, 455);
    QCOMPARE(t[3].c, 454);
    QCOMPARE(t.back().a, 455);
    QCOMPARE(t.back().b, 355);
    QCOMPARE(t.back().c, 354);
}

void tst_DeclarationChecks::confirmaAjuste_data()
{
    // ConfirmaAjuste compares historical box 301 with adjusted twin 401 by amount, ignoring
    // grouping commas, so "1,500" equals "1500", and an empty box on either side needs no
    // question. A differing amount, even one only wrapped in parentheses, asks; Yes passes, No
    // fails and empties the historical box.
    QTest::addColumn<QString>("historical");
    QTest::addColumn<QString>("adjusted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("ok");

    // The answers go into a column as plain ints and are turned back into MessageSink::Answer when
    // queued.
    const int yes = int(MessageSink::Answer::Yes);
    const int no = int(MessageSink::Answer::No);
    QTest::addRow("grouped and plain digits are equal") << "1,500"
                                                        << "1500" << no << false << true;
    QTest::addRow("historical empty") << ""
                                      << "9" << no << false << true;
    QTest::addRow("adjusted empty") << "9"
                                    << "" << no << false << true;
    QTest::addRow("sign differs, user confirms") << "1,500"
                                                 << "(1,500)" << yes << true << true;
    QTest::addRow("amounts differ, user declines") << "1,500"
                                                   << "1,800" << no << true << false;
}

void tst_DeclarationChecks::confirmaAjuste()
{
    QFETCH(QString, historical);
    QFETCH(QString, adjusted);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(bool, ok);
    Boxes boxes{{301, historical}, {401, adjusted}};
    QString mensaje;
    int hayError = 0;
    DeclarationChecks checks([&](int n) { return boxes.value(n); }, mensaje, hayError);
    RecordingMessageSink sink;
    // One answer is queued even for rows that never ask; those rows expect nothing shown, so an
    // unneeded question would be caught.
    sink.answers.enqueue(MessageSink::Answer(answer));
    // Collects each box number the clearing callback is handed.
    QList<int> emptied;

    QCOMPARE(checks.ConfirmaAjuste(301, sink, kTitle, [&](int n) { emptied << n; }), ok);
    QCOMPARE(sink.shown.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(
            sink.shown.first().text,
            QStringLiteral("Recuerde que sólo son materias de ajuste por inflación las "
                           "partidas no monetarias. ¿Está seguro de ajustar en esta casilla?"));
        QCOMPARE(sink.shown.first().title, kTitle);
        QCOMPARE(sink.shown.first().icon, MessageSink::Icon::Question);
        QCOMPARE(sink.shown.first().buttons, MessageSink::Buttons::YesNo);
    }
    // Declining always empties the historical box, never its twin.
    QCOMPARE(emptied, ok ? QList<int>{} : QList<int>{301});
}

void tst_DeclarationChecks::confirmaAjusteOnTheForm()
{
    // The form-bound overload reads the boxes from the model, asks through the workspace's sink
    // and, on No, empties box 300 through the model itself.
    TestWorkspace ws;
    BoxModel m(ws.session());
    m.setText(300, QStringLiteral("1,500"));
    m.setText(400, QStringLiteral("1,800"));
    ws.messages.answers.enqueue(MessageSink::Answer::No);

    // Enter in the adjusted box 400 passes the historical number.
    QVERIFY(!DeclarationChecks::ConfirmaAjuste(m, 300));

    QCOMPARE(ws.messages.shown.size(), 1);
    QCOMPARE(ws.messages.shown.first().title, kTitle);
    QCOMPARE(m.text(300), QString());
    QCOMPARE(m.text(400), QStringLiteral("1,800"));
    // Focus goes back to the box that was just emptied.
    QCOMPARE(m.state().focusBox, 300);
    // Emptying 300 ran its change handling.
    QCOMPARE(m.text(330), QString());
}

void tst_DeclarationChecks::checksOnTheFormUseSessionState()
{
    TestWorkspace ws;
    BoxModel m(ws.session());
    m.setText(352, QStringLiteral("1,000"));
    // Reset so that a 1 afterwards can only come from the loop below; the form-bound checks write
    // their flag and message into the session rather than into locals.
    ws.session().giHayError = 0;

    DeclarationChecks checks(m);
    // Only 352 is filled, so every triple whose leading box is empty passes and the one finding
    // expected is that of 352.
    for (const ExclusiveTriple &t : DeclarationChecks::kEquityTriples)
        checks.ValidaExcluyentes(t.a, t.b, true, t.c);

    QCOMPARE(ws.session().giHayError, 1);
    QCOMPARE(ws.session().gsMensaje,
             QStringLiteral("Estados Financieros-Pasivo y Patrimonio : Ingrese valor en las "
                            "casillas 352 y (453 o 452)"));
}

void tst_DeclarationChecks::validaPeriodo_data()
{
    // ValidaPeriodo accepts only a complete mask in 2001 with a month from 01 to 12. The day is
    // not checked against the calendar, so 31/02 and even 99 pass, while an open "_" place or an
    // all-zero mask fails.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("ok");

    QTest::addRow("a day of 2001") << "15/12/2001" << true;
    QTest::addRow("first day of 2001") << "01/01/2001" << true;
    QTest::addRow("a day that does not exist") << "31/02/2001" << true;
    QTest::addRow("day 99") << "99/12/2001" << true;
    QTest::addRow("month 13") << "01/13/2001" << false;
    QTest::addRow("month 00") << "01/00/2001" << false;
    QTest::addRow("last day of 2000") << "31/12/2000" << false;
    QTest::addRow("first day of 2002") << "01/01/2002" << false;
    QTest::addRow("untouched box") << "__/__/____" << false;
    QTest::addRow("one place still open") << "15/12/200_" << false;
    QTest::addRow("all zeros") << "00/00/0000" << false;
}

void tst_DeclarationChecks::validaPeriodo()
{
    QFETCH(QString, mask);
    QFETCH(bool, ok);
    QCOMPARE(DeclarationChecks::ValidaPeriodo(mask), ok);
}

void tst_DeclarationChecks::validaPer_data()
{
    // ValidaPer accepts dates from 01/01/1850 up to and including the today it is given.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("ok");

    QTest::addRow("lowest date") << "01/01/1850" << true;
    QTest::addRow("day before the lowest date") << "31/12/1849" << false;
    QTest::addRow("today") << "14/03/2002" << true;
    QTest::addRow("tomorrow") << "15/03/2002" << false;
    QTest::addRow("month 13") << "01/13/1990" << false;
    QTest::addRow("incomplete") << "01/01/19__" << false;
}

void tst_DeclarationChecks::validaPer()
{
    QFETCH(QString, mask);
    QFETCH(bool, ok);
    // With today fixed at 14/03/2002, the "today" row passes and the "tomorrow" row fails on any
    // run.
    QCOMPARE(DeclarationChecks::ValidaPer(mask, QDate(2002, 3, 14)), ok);
}

// The dates the save, the gate and the validations accept: within range
// and a day that exists.
void tst_DeclarationChecks::datesAccepted_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<bool>("agrarian");
    QTest::addColumn<bool>("partner");

    // Unlike ValidaPeriodo, all three require a day that exists: 31/02/2001 and day 99 fail
    // everywhere, while 29/02/2000 exists because 2000 is a leap year. agrarianDateAccepted
    // refuses both 29/02/2000 and 01/01/2002, and only partnerDateAccepted is bounded by today.
    QTest::addRow("15/12/2001") << "15/12/2001" << true << true << true;
    QTest::addRow("31/02/2001: in range, no such day") << "31/02/2001" << false << false << false;
    QTest::addRow("29/02/2000: a leap day") << "29/02/2000" << true << false << true;
    QTest::addRow("99/12/2001") << "99/12/2001" << false << false << false;
    QTest::addRow("01/01/2002: after the agrarian year") << "01/01/2002" << true << false << true;
    QTest::addRow("15/03/2002: after today") << "15/03/2002" << true << false << false;
    QTest::addRow("untouched") << "__/__/____" << false << false << false;
}

void tst_DeclarationChecks::datesAccepted()
{
    QFETCH(QString, mask);
    QFETCH(bool, calendar);
    QFETCH(bool, agrarian);
    QFETCH(bool, partner);
    QCOMPARE(DeclarationChecks::isCalendarDate(mask), calendar);
    QCOMPARE(DeclarationChecks::agrarianDateAccepted(mask), agrarian);
    QCOMPARE(DeclarationChecks::partnerDateAccepted(mask, QDate(2002, 3, 14)), partner);
}

void tst_DeclarationChecks::dateKeySortsUntouchedLast()
{
    // dd/mm/yyyy becomes yyyymmdd, so plain string order is date order; "15/08/1962" gives
    // "19620815".
    QCOMPARE(DeclarationChecks::dateKey(QStringLiteral("15/08/1962")), QStringLiteral("19620815"));
    QCOMPARE(DeclarationChecks::dateKey(DeclarationChecks::NoDate), QStringLiteral("________"));
    // NoDate maps to eight underscores, and '_' sorts after every digit in code-point order, so an
    // untouched date sorts after any real one.
    QVERIFY(DeclarationChecks::dateKey(QStringLiteral("31/12/2001")) <
            DeclarationChecks::dateKey(DeclarationChecks::NoDate));
}

QTEST_GUILESS_MAIN(tst_DeclarationChecks)
#include "tst_declarationchecks.moc"
