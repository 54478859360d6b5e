/*
 * Tests DeclarationList, the SQL, bound parameters and row conversions behind the lists of saved
 * and sent declarations, partly through DeclarationListRules, which loads a window's list for a
 * mode. Each test starts from a fresh workspace with the list fixture. The listed helper reads one
 * column of every loaded row, so whole lists compare in order against expected RUCs. The
 * data-driven tests cover which rows each user sees, the columns and captions of each window, the
 * items a row turns into for the modify, register and print launchers, and the picture and date
 * shown for stored values.
 */
#include "declarationlist.h"
#include "declarationlistrules.h"
#include "listfixture.h"
#include "testworkspace.h"

#include <QSqlRecord>
#include <QTest>

// The rows, columns and hand-over items of the three declaration lists.
class TestDeclarationList : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void savedRows_data();
    void savedRows();
    void sentRows_data();
    void sentRows();
    void printRowsFollowTheSource();
    void columnsAndCaptions_data();
    void columnsAndCaptions();
    void userEntersAsParameter();
    void itemsOfModify();
    void itemsOfRegister();
    void itemsOfPrint_data();
    void itemsOfPrint();
    void estadoPicture_data();
    void estadoPicture();
    void fechaEnvio_data();
    void fechaEnvio();

  private:
    // Builds rules with no launchers, sets the mode before load so the right source is queried,
    // and returns the given column of every row as text; column 0 holds the RUC.
    QStringList listed(DeclarationListRules::Window window, int mode, int column = 0);
    std::unique_ptr<TestWorkspace> m_ws;
};

void TestDeclarationList::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY_DB(ListFixture::build(m_ws->session()));
}

QStringList TestDeclarationList::listed(DeclarationListRules::Window window, int mode, int column)
{
    DeclarationListRules rules(m_ws->session(), window, {});
    rules.setMode(mode);
    rules.load();
    QStringList values;
    for (int i = 0; i < rules.rowCount(); ++i)
        values.append(rules.row(i).value(column).toString());
    return values;
}

void TestDeclarationList::savedRows_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("rucs");
    // Expected lists are in RUC order, since QCOMPARE on a QStringList checks the order as well as
    // the values.
    QTest::addRow("type 0 sees every contributor, by RUC")
        << "ADMIN" << QStringList{"20102938471", "20336518297", "20451872363", "20600145275"};
    QTest::addRow("type 1 sees only his own contributors")
        << "CONTADOR" << QStringList{"20451872363", "20600145275"};
    QTest::addRow("user names compare without case")
        << "contador" << QStringList{"20451872363", "20600145275"};
    QTest::addRow("a user without a CLAVES row counts as type 1") << "NADIE" << QStringList{};
}

void TestDeclarationList::savedRows()
{
    QFETCH(QString, user);
    QFETCH(QStringList, rucs);
    // gsUsuario is what the list filters on, so it must be set before listed loads.
    m_ws->session().gsUsuario = user;
    // Neither the declaration without a contributor row nor that of period
    // 2000 is listed.
    QCOMPARE(listed(DeclarationListRules::Window::ContAbrir, 1), rucs);
    // The print list in mode 0 reads the same saved declarations as the modify list.
    QCOMPARE(listed(DeclarationListRules::Window::TipPrnR, 0), rucs);
}

void TestDeclarationList::sentRows_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("copies");
    QTest::addRow("type 0 sees every copy, by RUC and copy")
        << "ADMIN" << QStringList{"10408159364/01", "20336518297/01", "20336518297/02"};
    QTest::addRow("type 1 sees the copies of his contributors")
        << "CONTADOR" << QStringList{"10408159364/01"};
    QTest::addRow("a user without a CLAVES row sees nothing") << "NADIE" << QStringList{};
}

void TestDeclarationList::sentRows()
{
    QFETCH(QString, user);
    QFETCH(QStringList, copies);
    m_ws->session().gsUsuario = user;
    // Two loads of the same list, one for the RUC and one for the copy column, are paired index by
    // index; this relies on both loads giving their rows in the same order.
    const QStringList rucs = listed(DeclarationListRules::Window::ContAbrirEnv, 1);
    const QStringList correls =
        listed(DeclarationListRules::Window::ContAbrirEnv, 1, DeclarationList::Correl);
    QStringList got;
    for (int i = 0; i < rucs.size(); ++i)
        got.append(rucs.at(i) + u'/' + correls.at(i));
    QCOMPARE(got, copies);
    // The print list in mode 1 shows the same sent copies, in the same order.
    QCOMPARE(listed(DeclarationListRules::Window::TipPrnR, 1), rucs);
}

void TestDeclarationList::printRowsFollowTheSource()
{
    // With the session period at 2000 the print list of saved declarations shows only the 2000 one
    // of 20336518297, and no sent copy matches that period, so mode 1 is empty.
    m_ws->session().gsPeriodo = QStringLiteral("2000");
    QCOMPARE(listed(DeclarationListRules::Window::TipPrnR, 0), QStringList{"20336518297"});
    QCOMPARE(listed(DeclarationListRules::Window::TipPrnR, 1), QStringList{});
}

void TestDeclarationList::columnsAndCaptions_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("hiddenColumn");
    // Both sent windows return the same eight fields; only their captions differ.
    const QStringList sentFields{"DOC_ID_D", "NOMBRE",  "PERIODO", "FORMULARIO",
                                 "NORDEN",   "FEC_ENV", "CONTROL", "CORREL"};
    QTest::addRow("saved list") << int(DeclarationListRules::Window::ContAbrir) << 1
                                << QStringList{"DOC_ID_D", "NOMBRE", "PERIODO", "FORMULARIO",
                                               "ESTADO"}
                                << QStringList{"RUC", "Razón Social", "Periodo", "Formulario", ""}
                                << -1;
    // Column 7, the copy number, is hidden in this window, while the print list shows it under
    // Corr.
    QTest::addRow("sent list, copy number hidden")
        << int(DeclarationListRules::Window::ContAbrirEnv) << 1 << sentFields
        << QStringList{"RUC",      "Razón Social", "Periodo", "Formulario",
                       "N. Orden", "Fecha Env.",   "Control", "Correl"}
        << 7;
    QTest::addRow("print list of saved declarations")
        << int(DeclarationListRules::Window::TipPrnR) << 0
        << QStringList{"DOC_ID_D", "NOMBRE", "PERIODO", "FORMULARIO"}
        << QStringList{"RUC", "Razón Social", "Periodo", "Formulario"} << -1;
    QTest::addRow("print list of sent copies")
        << int(DeclarationListRules::Window::TipPrnR) << 1 << sentFields
        << QStringList{"RUC",     "Razón Social", "Periodo", "Formulario",
                       "N.Orden", "Fecha Env.",   "Control", "Corr"}
        << -1;
}

void TestDeclarationList::columnsAndCaptions()
{
    QFETCH(int, window);
    QFETCH(int, mode);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, captions);
    QFETCH(int, hiddenColumn);
    m_ws->session().giOpcion = mode;
    DeclarationListRules rules(m_ws->session(), DeclarationListRules::Window(window), {});
    rules.setMode(mode);
    rules.load();
    // At least one row guards that the list loaded rather than failed, so the record's field names
    // come from a real result.
    QVERIFY(rules.rowCount() > 0);
    const QSqlRecord record = rules.model()->record();
    QStringList names;
    QStringList headers;
    for (int i = 0; i < record.count(); ++i) {
        // Upper-cased so the check does not depend on the case in which the SQL spells the field
        // names.
        names.append(record.fieldName(i).toUpper());
        headers.append(rules.model()->headerData(i, Qt::Horizontal).toString());
    }
    QCOMPARE(names, fields);
    QCOMPARE(headers, captions);
    const auto columns = rules.columns();
    // Only the column named by hiddenColumn is hidden; -1 means every column is visible.
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(columns.at(i).hidden, i == hiddenColumn);
}

void TestDeclarationList::userEntersAsParameter()
{
    // With the second argument true the SQL carries no USUARIO condition at all.
    const QString sql = DeclarationList::sql(DeclarationList::Source::Saved, false);
    QVERIFY(sql.contains(QLatin1String("B.USUARIO = ?")));
    QVERIFY(!DeclarationList::sql(DeclarationList::Source::Saved, true).contains("USUARIO"));
    Session &s = m_ws->session();
    s.gsUsuario = QStringLiteral("O'BRIEN");
    // The user name goes in as the third bound value, after period and form, and never into the
    // SQL text.
    QCOMPARE(DeclarationList::params(s, false),
             (QVariantList{QStringLiteral("2001"), QStringLiteral("0935"), s.gsUsuario}));
    // A quote in the user name is only a name: the list is empty, no error.
    DeclarationListRules rules(s, DeclarationListRules::Window::ContAbrir, {});
    rules.setMode(1);
    rules.load();
    QCOMPARE(rules.rowCount(), 0);
    // No message box: the query ran without error and just matched nothing.
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestDeclarationList::itemsOfModify()
{
    // Padding around RUC and name is trimmed; the third item is false for a saved row, while
    // itemsOfRegister gives true for a sent one.
    const QVariantList row{" 20451872363 ", "CONSTRUCTORA LOS ANDES S.A.C.  ", "2001", "0935", 0};
    QCOMPARE(DeclarationList::itemsModificar(row),
             (QVariantList{"20451872363", "CONSTRUCTORA LOS ANDES S.A.C.", false}));
}

void TestDeclarationList::itemsOfRegister()
{
    const QVariantList row{"20336518297 ", "DISTRIBUIDORA ", "2001",         "0935",
                           QVariant(),     "2002-03-27",     " 4820017356 ", " 01"};
    // The copy number keeps its leading blank while RUC, name and control are trimmed; the Null
    // order number and the date are not handed over.
    QCOMPARE(DeclarationList::itemsRegistrar(row),
             (QVariantList{"20336518297", "DISTRIBUIDORA", true, " 01", "4820017356"}));
}

void TestDeclarationList::itemsOfPrint_data()
{
    QTest::addColumn<QVariantList>("row");
    QTest::addColumn<bool>("historico");
    QTest::addColumn<QVariantList>("items");
    // A saved row has only four columns, so copy, order and control are filled with empty strings.
    QTest::addRow("saved: copy, order and control empty")
        << QVariantList{"20451872363", "CONSTRUCTORA", "2001", "0935"} << false
        << QVariantList{"20451872363", "CONSTRUCTORA", "2001", "0935", "", "", ""};
    // The copy moves ahead of order and control, the integer order number becomes text, the date
    // is dropped, and name and control keep their blanks.
    QTest::addRow("sent: copy, order and control as listed")
        << QVariantList{"20336518297", "DISTRIBUIDORA ", "2001",    "0935",
                        2150348,       "2002-03-27",     " 48200 ", "02"}
        << true << QVariantList{"20336518297", "DISTRIBUIDORA ", "2001",   "0935",
                                "02",          "2150348",        " 48200 "};
    QTest::addRow("sent without order number")
        << QVariantList{"20336518297", "D", "2001", "0935", QVariant(), "", "4820017356", "01"}
        << true << QVariantList{"20336518297", "D", "2001", "0935", "01", "", "4820017356"};
}

void TestDeclarationList::itemsOfPrint()
{
    QFETCH(QVariantList, row);
    QFETCH(bool, historico);
    QFETCH(QVariantList, items);
    const QVariantList got = DeclarationList::itemsImprimir(row, historico);
    QCOMPARE(got.size(), 7);
    for (int i = 0; i < got.size(); ++i) {
        // Each item must be a QString, not merely convert to the expected text, so an integer
        // order number must come back as text.
        QCOMPARE(got.at(i).typeId(), QMetaType::QString);
        QCOMPARE(got.at(i).toString(), items.at(i).toString());
    }
}

void TestDeclarationList::estadoPicture_data()
{
    QTest::addColumn<QVariant>("estado");
    QTest::addColumn<int>("picture");
    QTest::addRow("9 incomplete: red cross")
        << QVariant(9) << int(DeclarationList::EstadoPicture::RedCross);
    QTest::addRow("1: diskette") << QVariant(1) << int(DeclarationList::EstadoPicture::Diskette);
    QTest::addRow("0 complete: the value")
        << QVariant(0) << int(DeclarationList::EstadoPicture::None);
    // The text "9" maps like the integer, so a value read as text still gets the red cross.
    QTest::addRow("9 stored as text")
        << QVariant("9") << int(DeclarationList::EstadoPicture::RedCross);
    QTest::addRow("Null: the value") << QVariant() << int(DeclarationList::EstadoPicture::None);
}

void TestDeclarationList::estadoPicture()
{
    QFETCH(QVariant, estado);
    QFETCH(int, picture);
    QCOMPARE(int(DeclarationList::estadoPicture(estado)), picture);
}

void TestDeclarationList::fechaEnvio_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // An ISO date is shown as day/month/year; a time part is dropped, Null gives an empty string
    // and text that does not parse is kept as stored.
    QTest::addRow("ISO date") << QVariant("2002-03-27") << "27/03/2002";
    QTest::addRow("ISO date and time") << QVariant("2002-03-27 10:15:00") << "27/03/2002";
    QTest::addRow("Null") << QVariant() << "";
    QTest::addRow("not a date stays as stored") << QVariant("pendiente") << "pendiente";
}

void TestDeclarationList::fechaEnvio()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QCOMPARE(DeclarationList::fechaEnvio(stored), shown);
}

QTEST_GUILESS_MAIN(TestDeclarationList)
#include "tst_declarationlist.moc"
