/*
 * QtTest cases for ReferenceLookup, which loads one of four reference lists from the PARAM table
 * into a QSqlQueryModel and formats its month and index values for display. Every test function
 * gets its own demo workspace, so rows one test inserts or deletes never reach the next. The rows
 * helper flattens a loaded list into code and value pairs. The data-driven tests cover the
 * option-to-kind mapping, titles, captions and both formatters.
 */
#include "referencelookup.h"
#include "testworkspace.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>

using Kind = ReferenceLookup::Kind;

// The reference lists: price index, banks, countries, UIT.
class TestReferenceLookup : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void priceIndexShowsTheMonthsOf2001();
    void banksKeepTheTableOrderWithoutNoBank();
    void countriesByName();
    void uitHighestKeyFirst();
    void modes_data();
    void modes();
    void emptyList();
    void formatMes_data();
    void formatMes();
    void formatIndice_data();
    void formatIndice();

  private:
    // Loads kind into a local model and copies columns 0 and 1 of each row into result, which is
    // cleared first. The load error is returned only after copying, so a failed load still leaves
    // whatever rows the model holds.
    DbError rows(Kind kind, QList<QVariantList> *result);
    std::unique_ptr<TestWorkspace> m_ws;
};

void TestReferenceLookup::init()
{
    // QtTest calls init before each test function, so each one starts from an untouched demo
    // database.
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
}

DbError TestReferenceLookup::rows(Kind kind, QList<QVariantList> *result)
{
    QSqlQueryModel model;
    const DbError e = ReferenceLookup::load(m_ws->session(), kind, model);
    result->clear();
    for (int i = 0; i < model.rowCount(); ++i) {
        const QSqlRecord r = model.record(i);
        result->append({r.value(0), r.value(1)});
    }
    return e;
}

void TestReferenceLookup::priceIndexShowsTheMonthsOf2001()
{
    Session &s = m_ws->session();
    // Whatever the period, the year is 2001.
    s.gsPeriodo = QStringLiteral("2002");
    QList<QVariantList> list;
    QVERIFY_DB(rows(Kind::PriceIndex, &list));
    QCOMPARE(list.size(), 12);
    QStringList months;
    for (const QVariantList &row : list)
        months.append(ReferenceLookup::formatMes(row.at(0)));
    QCOMPARE(months,
             (QStringList{"01/2001", "02/2001", "03/2001", "04/2001", "05/2001", "06/2001",
                          "07/2001", "08/2001", "09/2001", "10/2001", "11/2001", "12/2001"}));
    // Keys are stored as MMYYYY text, so January reads "012001" before formatMes turns it into
    // "01/2001".
    QCOMPARE(list.first().at(0).toString(), QStringLiteral("012001"));
    // The factor comes back as the stored text with four decimals. formatIndice rounds it half up
    // to three, so 102.3456 gives 102.346.
    QCOMPARE(list.last().at(1).toString(), QStringLiteral("102.3456"));
    QCOMPARE(ReferenceLookup::formatIndice(list.last().at(1)), QStringLiteral("102.346"));
    // The session's gsSql holds the query text, which shows that the list was read from PARAM.
    QVERIFY(s.gsSql.contains(QLatin1String("FROM PARAM")));
}

void TestReferenceLookup::banksKeepTheTableOrderWithoutNoBank()
{
    Session &s = m_ws->session();
    // The extra bank, Argumento "01", is inserted after the demo rows. It must come out last,
    // behind "18", which proves the list keeps table order rather than sorting by code.
    QVERIFY_DB(s.gdbBase.exec(
        QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?, ?, ?)"),
        {"004", "01", "BANCO CENTRAL DE RESERVA DEL PERU    BCR         "}));
    QList<QVariantList> list;
    QVERIFY_DB(rows(Kind::Banks, &list));
    QStringList codes;
    for (const QVariantList &row : list)
        codes.append(row.at(0).toString());
    QCOMPARE(codes, (QStringList{"02", "03", "09", "11", "18", "01"}));
    QCOMPARE(list.first().at(1).toString(), QStringLiteral("BANCO DE CREDITO DEL PERU           "));
    // Descriptions are not trimmed: the first one keeps its blanks up to 36 characters.
    QCOMPARE(list.first().at(1).toString().size(), 36);
}

void TestReferenceLookup::countriesByName()
{
    QList<QVariantList> list;
    QVERIFY_DB(rows(Kind::Countries, &list));
    QCOMPARE(list.size(), 11);
    QStringList names;
    for (const QVariantList &row : list)
        names.append(row.at(1).toString().trimmed());
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    // CHILE (9211) comes before COLOMBIA (9169).
    QVERIFY(names.indexOf("CHILE") < names.indexOf("COLOMBIA"));
    // Had the list been ordered by code, 9169 would precede 9211.
    QCOMPARE(list.at(names.indexOf("CHILE")).at(0).toString(), QStringLiteral("9211"));
    QCOMPARE(list.last().at(1).toString().size(), 36);
}

void TestReferenceLookup::uitHighestKeyFirst()
{
    Session &s = m_ws->session();
    // A newer UIT period, 20030101, is added; because the keys are sorted descending, it becomes
    // the first row.
    QVERIFY_DB(s.gdbBase.exec(
        QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?, ?, ?)"),
        {"404", "20030101", "3200.50"}));
    QList<QVariantList> list;
    QVERIFY_DB(rows(Kind::Uit, &list));
    QStringList keys;
    for (const QVariantList &row : list)
        keys.append(row.at(0).toString());
    QCOMPARE(keys,
             (QStringList{"20030101", "20020101", "20010101", "20000101", "19990101", "19980101"}));
    QCOMPARE(list.at(0).at(1).toDouble(), 3200.5);
    // Values come back as stored: the inserted "3200.50" converts to 3200.5, while row 2
    // (20010101) reads "3000" as plain text.
    QCOMPARE(list.at(2).at(1).toString(), QStringLiteral("3000"));
}

void TestReferenceLookup::modes_data()
{
    // Only 1, 2 and 3 map to a kind. The rows for 0 and 4 sit just outside that range, where
    // kindForOpcion returns false.
    QTest::addColumn<int>("giOpcion");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addRow("1 banks") << 1 << true << "Bancos" << QStringList{"Código", "Descripción"};
    QTest::addRow("2 countries") << 2 << true << "Paises" << QStringList{"Código", "Descripción"};
    QTest::addRow("3 UIT") << 3 << true << "UIT" << QStringList{"Periodo", "Valor"};
    QTest::addRow("0 no list") << 0 << false << "" << QStringList{};
    QTest::addRow("4 no list") << 4 << false << "" << QStringList{};
}

void TestReferenceLookup::modes()
{
    QFETCH(int, giOpcion);
    QFETCH(bool, valid);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    // kind starts as PriceIndex, so a mapping that left it unchanged would show up in the title
    // and captions compared below.
    Kind kind = Kind::PriceIndex;
    QCOMPARE(ReferenceLookup::kindForOpcion(giOpcion, &kind), valid);
    if (!valid)
        return;
    QCOMPARE(ReferenceLookup::title(kind), title);
    QCOMPARE(ReferenceLookup::captions(kind), captions);
    QSqlQueryModel model;
    QVERIFY_DB(ReferenceLookup::load(m_ws->session(), kind, model));
    // load also sets the captions as the model's horizontal headers.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), captions.at(0));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), captions.at(1));
}

void TestReferenceLookup::emptyList()
{
    Session &s = m_ws->session();
    // Removing every Numero 404 row leaves the UIT query with nothing; load must still succeed and
    // give an empty list.
    QVERIFY_DB(s.gdbBase.exec(QStringLiteral("DELETE FROM PARAM WHERE Numero = ?"), {"404"}));
    QList<QVariantList> list;
    QVERIFY_DB(rows(Kind::Uit, &list));
    QVERIFY(list.isEmpty());
}

void TestReferenceLookup::formatMes_data()
{
    QTest::addColumn<QVariant>("peri");
    QTest::addColumn<QString>("shown");
    QTest::addRow("January keeps its leading zero") << QVariant("012001") << "01/2001";
    QTest::addRow("December") << QVariant("122001") << "12/2001";
    // As a number, 032001 loses its leading zero and becomes 32001. formatMes still shows
    // "03/2001" from that five-digit value.
    QTest::addRow("as a number") << QVariant(32001) << "03/2001";
    QTest::addRow("not a number stays as read") << QVariant("ab2001") << "ab2001";
}

void TestReferenceLookup::formatMes()
{
    QFETCH(QVariant, peri);
    QFETCH(QString, shown);
    QCOMPARE(ReferenceLookup::formatMes(peri), shown);
}

void TestReferenceLookup::formatIndice_data()
{
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<QString>("shown");
    // Each value is trimmed, parsed and shown with three decimals rounded half up. Text that does
    // not parse, such as s/d, comes back as given.
    QTest::addRow("four decimals cut to three") << QVariant("100.2154") << "100.215";
    QTest::addRow("a half rounds up") << QVariant("99.8125") << "99.813";
    QTest::addRow("rounding carries into the whole part") << QVariant("99.9996") << "100.000";
    QTest::addRow("whole number gets three decimals") << QVariant("100") << "100.000";
    QTest::addRow("no leading zero below one") << QVariant("0.5") << ".500";
    QTest::addRow("blanks around") << QVariant(" 101.0567 ") << "101.057";
    QTest::addRow("not a number stays as read") << QVariant("s/d") << "s/d";
}

void TestReferenceLookup::formatIndice()
{
    QFETCH(QVariant, factor);
    QFETCH(QString, shown);
    QCOMPARE(ReferenceLookup::formatIndice(factor), shown);
}

QTEST_GUILESS_MAIN(TestReferenceLookup)
#include "tst_referencelookup.moc"
