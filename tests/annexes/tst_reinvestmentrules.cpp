/*
 * Checks ReinvestmentRules without any window: parsing the box-110 cap, listing and totalling rows
 * by asset type, the New, Modify and Delete actions, and the rules for leaving. open builds the
 * rules on the workspace session with a callback that stands in for the suppliers dialog, records
 * each call in m_calls and runs m_whileOpen to change the data while that dialog would be open. It
 * then sets the RUC, action 1, the copy flag and the cap, and calls load(). Messages and the
 * queued answers to questions go through m_ws->messages.
 */
#include "reinvestmentfixture.h"
#include "reinvestmentrules.h"
#include "testworkspace.h"

#include <QTest>

using Rules = ReinvestmentRules;
namespace F = ReinvestmentFixture;

// Lets MessageSink::Answer be a data column in eliminar_data.
Q_DECLARE_METATYPE(MessageSink::Answer)

namespace {

// What the rules passed to the suppliers dialog each time they opened it: action and asset code.
struct BienesCall
{
    int iAccion;
    QString sActivoFijo;
};

} // namespace

// The reinvestment by asset type behind box 112: the list and its total,
// the buttons, and the cap of box 110 on leaving.
class TestReinvestmentRules : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cap_data();
    void cap();
    void leaving_data();
    void leaving();
    void sentCopyNeverTrapsTheUser();
    void emptyListLeavesTheTotalEmpty();
    void listGroupsByAssetType();
    void buttonsOpenTheSuppliersDialog();
    void eliminar_data();
    void eliminar();
    void sentCopyDisablesNewAndDelete();

  private:
    Rules &open(const QString &totMax, bool historico = false);

    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<Rules> m_rules;
    QList<BienesCall> m_calls;
    // Runs inside the callback, to change the table as the suppliers dialog would before it
    // closes.
    std::function<void()> m_whileOpen;
};

void TestReinvestmentRules::init()
{
    // The rules go before the workspace whose session they use, and the hook is cleared so one
    // test's hook never runs in the next.
    m_rules.reset();
    m_calls.clear();
    m_whileOpen = {};
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

Rules &TestReinvestmentRules::open(const QString &totMax, bool historico)
{
    m_rules = std::make_unique<Rules>(m_ws->session(), [this](int iAccion, const QString &activo) {
        m_calls.append({iAccion, activo});
        if (m_whileOpen)
            m_whileOpen();
    });
    m_rules->sRuc = F::Ruc;
    m_rules->iAccion = 1;
    m_rules->bHistorico = historico;
    m_rules->sTotMax = totMax;
    // load() is called only after the fields are set; the tests then inspect the list it produced.
    m_rules->load();
    return *m_rules;
}

void TestReinvestmentRules::cap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cap");
    // The grouped and plain forms read as the same number; empty or non-numeric text gives 0.
    QTest::addRow("grouped") << "273,000" << qint64(273000);
    QTest::addRow("plain digits") << "273000" << qint64(273000);
    QTest::addRow("empty") << "" << qint64(0);
    QTest::addRow("no number") << "abc" << qint64(0);
}

void TestReinvestmentRules::cap()
{
    QFETCH(QString, text);
    QTEST(Rules::cap(text), "cap");
}

void TestReinvestmentRules::leaving_data()
{
    QTest::addColumn<QString>("box110");
    QTest::addColumn<QStringList>("benefits");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<QString>("retorno");
    QTest::addColumn<QString>("message");
    const QString refusal = "El total del monto por reinversiones no puede ser mayor a la Renta "
                            "Neta Imponible : %1 (Cas. 110).";
    // 40,000 plus 20,000 equals the cap of 60,000 and is accepted.
    QTest::addRow("a total equal to box 110 is accepted")
        << "60,000" << QStringList{"40000", "20000"} << true << "60,000"
        << "";
    // 60,001 exceeds 60,000 by one; the message quotes box 110 exactly as given.
    QTest::addRow("one sole more is refused with box 110's text")
        << "60,000" << QStringList{"40000", "20001"} << false << "" << refusal.arg("60,000");
    QTest::addRow("box 110 as shown, plain digits")
        << "59999" << QStringList{"60000"} << false << "" << refusal.arg("59999");
    QTest::addRow("an empty box 110 caps at 0")
        << "" << QStringList{"1"} << false << "" << refusal.arg("");
    QTest::addRow("an empty box 110 and no rows give 0") << "" << QStringList{} << true << "0"
                                                         << "";
    // 1,234,567 exceeds 1,000,000 as numbers.
    QTest::addRow("a cap in millions, compared as a number")
        << "1,000,000" << QStringList{"1234567"} << false << "" << refusal.arg("1,000,000");
}

void TestReinvestmentRules::leaving()
{
    QFETCH(QString, box110);
    QFETCH(QStringList, benefits);
    QFETCH(bool, leaves);
    QFETCH(QString, message);
    Session &s = m_ws->session();
    for (int i = 0; i < benefits.size(); ++i) {
        F::Row row;
        // Codes "01", "02" and so on give each benefit its own asset type.
        row.codBien = QStringLiteral("0%1").arg(i + 1);
        row.docIdProv = F::SupplierRuc;
        row.acogim = benefits[i];
        row.adquisic = benefits[i];
        QVERIFY_DB(F::add(s, row));
    }
    Rules &r = open(box110);
    QCOMPARE(r.salir(), leaves);
    QTEST(r.sRetorno(), "retorno");
    if (message.isEmpty()) {
        QVERIFY(m_ws->messages.shown.isEmpty());
    } else {
        QCOMPARE(m_ws->messages.shown.size(), 1);
        QCOMPARE(m_ws->messages.lastText(), message);
        QCOMPARE(m_ws->messages.shown[0].title, "Reinversión de utilidades - Ley 27394");
        QCOMPARE(m_ws->messages.shown[0].icon, MessageSink::Icon::Critical);
        // Still open and usable.
        QVERIFY(r.gridEnabled());
    }
}

void TestReinvestmentRules::sentCopyNeverTrapsTheUser()
{
    F::Row row;
    row.codBien = "01";
    row.docIdProv = F::SupplierRuc;
    row.acogim = "60000";
    QVERIFY_DB(F::add(m_ws->session(), row));
    // The copy's cap of "10" is below 60,000, yet Salir leaves without a message and returns the
    // total.
    Rules &r = open("10", true);
    QVERIFY(r.salir());
    QCOMPARE(r.sRetorno(), "60,000");
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestReinvestmentRules::emptyListLeavesTheTotalEmpty()
{
    Rules &r = open("5");
    QVERIFY(!r.gridEnabled());
    QCOMPARE(r.rowCount(), 0);
    QVERIFY(r.txtTotReinv().isEmpty());
    QCOMPARE(r.nTotal(), 0);
    // sRetorno stays empty until Salir sets "0".
    QVERIFY(r.sRetorno().isEmpty());
    // With no rows, Modificar and Eliminar open nothing and ask nothing.
    r.modificar();
    r.eliminar();
    QVERIFY(m_calls.isEmpty());
    QVERIFY(m_ws->messages.shown.isEmpty());
    QVERIFY(r.salir());
    QCOMPARE(r.sRetorno(), "0");
}

void TestReinvestmentRules::listGroupsByAssetType()
{
    Session &s = m_ws->session();
    QVERIFY_DB(F::addThirdParties(s, "03", 2)); // 2 x 1000
    F::Row row;
    row.codBien = "01";
    row.docIdProv = F::SupplierRuc;
    row.adquisic = "45000";
    row.acogim = "40000";
    QVERIFY_DB(F::add(s, row));
    // No entry in list 910: neither listed nor counted.
    row.codBien = "99";
    QVERIFY_DB(F::add(s, row));
    // Another declaration's rows.
    row.codBien = "01";
    row.ruc = F::OtherRuc;
    QVERIFY_DB(F::add(s, row));

    // Three "03" rows, the "99" row and the other RUC's row are stored; only "01" and "03" for
    // this RUC are listed.
    Rules &r = open("100,000");
    QCOMPARE(r.rowCount(), 2);
    QVERIFY(r.gridEnabled());
    QCOMPARE(r.currentRow(), 0);
    QSqlQueryModel *m = r.model();
    using T = ReinvestmentTable;
    QCOMPARE(m->index(0, T::AssetCodBien).data().toString(), "01");
    // The description comes padded with spaces to 40 characters.
    QCOMPARE(m->index(0, T::AssetDescrip).data().toString(),
             "MAQUINARIA Y EQUIPO                     ");
    QCOMPARE(m->index(0, T::AssetValorAdq).data().toLongLong(), 45000);
    QCOMPARE(m->index(0, T::AssetValorAcog).data().toLongLong(), 40000);
    QCOMPARE(m->index(1, T::AssetCodBien).data().toString(), "03");
    QCOMPARE(m->index(1, T::AssetValorAcog).data().toLongLong(), 2000);
    QCOMPARE(m->index(1, T::AssetDocIdD).data().toString(), F::Ruc);
    // 40,000 from "01" plus 2 × 1,000 from "03" gives 42,000.
    QCOMPARE(r.txtTotReinv(), "42,000");
    QCOMPARE(r.nTotal(), 42000);
}

void TestReinvestmentRules::buttonsOpenTheSuppliersDialog()
{
    Session &s = m_ws->session();
    QVERIFY_DB(F::addThirdParties(s, "02", 1));
    QVERIFY_DB(F::addThirdParties(s, "04", 1, 5));
    // Types "02" and "04" give 2,000 before any button.
    Rules &r = open("100,000");
    // The suppliers dialog adds a row before it closes: the total follows.
    m_whileOpen = [&] { QVERIFY_DB(F::addThirdParties(s, "05", 1, 9)); };
    // Nuevo passes action 0 and no asset; the row the hook adds under "05" raises the total to
    // 3,000 once the rules reload.
    r.nuevo();
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].iAccion, 0);
    QCOMPARE(m_calls[0].sActivoFijo, QString());
    QCOMPARE(r.txtTotReinv(), "3,000");
    QCOMPARE(r.nTotal(), 3000);

    m_whileOpen = {};
    r.setCurrentRow(1);
    // Modificar passes action 1 and the current row's code, "04".
    r.modificar();
    QCOMPARE(m_calls.size(), 2);
    QCOMPARE(m_calls[1].iAccion, 1);
    QCOMPARE(m_calls[1].sActivoFijo, "04");
    // A refresh makes the first row current again.
    QCOMPARE(r.currentRow(), 0);
}

void TestReinvestmentRules::eliminar_data()
{
    QTest::addColumn<MessageSink::Answer>("answer");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("total");
    QTest::addRow("yes deletes every supplier of the type") << MessageSink::Answer::Yes << 1 << "0";
    QTest::addRow("no deletes nothing") << MessageSink::Answer::No << 4 << "3,000";
}

void TestReinvestmentRules::eliminar()
{
    QFETCH(MessageSink::Answer, answer);
    Session &s = m_ws->session();
    // Three rows under "02" total 3,000; another RUC's row of that type must survive the deletion.
    QVERIFY_DB(F::addThirdParties(s, "02", 3));
    F::Row other;
    other.codBien = "02";
    other.ruc = F::OtherRuc;
    other.docIdProv = F::SupplierRuc;
    QVERIFY_DB(F::add(s, other));
    Rules &r = open("100,000");
    QCOMPARE(r.txtTotReinv(), "3,000");
    m_ws->messages.answers.enqueue(answer);
    // The queued answer replies to the single question checked below.
    r.eliminar();
    QCOMPARE(m_ws->messages.shown.size(), 1);
    const auto &asked = m_ws->messages.shown[0];
    QCOMPARE(asked.text, "¿Está seguro de eliminar todos los datos de este tipo de bien?");
    QCOMPARE(asked.icon, MessageSink::Icon::Question);
    QCOMPARE(asked.buttons, MessageSink::Buttons::YesNo);
    QCOMPARE(asked.defaultButton, MessageSink::Answer::Yes);
    QCOMPARE(asked.title, "Reinversión de utilidades - Ley 27394");
    // Yes leaves only the other RUC's row, the total "0" and the list disabled; No keeps all four
    // rows.
    QTEST(F::rows(s), "left");
    // After the last asset type is deleted the total shows "0".
    QTEST(r.txtTotReinv(), "total");
    QCOMPARE(r.gridEnabled(), answer == MessageSink::Answer::No);
}

void TestReinvestmentRules::sentCopyDisablesNewAndDelete()
{
    QVERIFY_DB(F::addThirdParties(m_ws->session(), "02", 1));
    // A copy with an empty cap and one row under "02".
    Rules &r = open("", true);
    QVERIFY(!r.nuevoEnabled());
    QVERIFY(!r.eliminarEnabled());
    // In the copy, Nuevo and Eliminar open nothing and delete nothing, but Modificar still opens
    // type "02" with action 1.
    r.nuevo();
    r.eliminar();
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(F::rows(m_ws->session()), 1);
    r.modificar();
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].iAccion, 1);
    QCOMPARE(m_calls[0].sActivoFijo, "02");
}

QTEST_GUILESS_MAIN(TestReinvestmentRules)
#include "tst_reinvestmentrules.moc"
