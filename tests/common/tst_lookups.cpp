/*
 * Runs the reference lookups against a fresh demo database: parameter text, location and document
 * type names, document number rules, user type, the contributor list per user and form,
 * contributor and bank names with their null flag, messages, saved box values, date formatting and
 * the status bar writes. init builds a new TestWorkspace before every test function and every data
 * row, so a row that inserts, updates or drops tables leaves nothing behind for the next one.
 * Several checks pass a DbError and assert that it stays clear, so an empty result there means an
 * absent row, not a failed query.
 */
#include "barraestado.h"
#include "dateformat.h"
#include "lookups.h"
#include "testworkspace.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The reference lookups over the demo rows.
class TestLookups : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void valorParam_data();
    void valorParam();
    void locationNames_data();
    void locationNames();
    void descripcionDoc_data();
    void descripcionDoc();
    void validaDocumento_data();
    void validaDocumento();
    void tipoUsuario_data();
    void tipoUsuario();
    void contributorsOfUser_data();
    void contributorsOfUser();
    void contributorsOfOtherForms();
    void contributorLengthRuleFollowsRucEntry();
    void nombreContribuyente();
    void getBanco();
    void nullNamesAreTold();
    void mensajeError_data();
    void mensajeError();
    void valorCasilla_data();
    void valorCasilla();
    void formatoFecha_data();
    void formatoFecha();
    void statusBarWrittenInOrder();
    void databaseFailureReachesCaller();

  private:
    QStringList contributorRucs(Session &s, const QString &form);
    // Replaced in init; assigning a new workspace to the unique_ptr destroys the previous one
    // before the next row runs.
    std::unique_ptr<TestWorkspace> m_ws;
};

void TestLookups::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    // A workspace that failed to build stops the row with its error text before any lookup runs.
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

void TestLookups::valorParam_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected");
    // ValorParam returns `length` characters of the entry's text starting at the 1-based `start`,
    // blanks included: list 004, entry 02 gives the long bank name at 1 and the short one at 38.
    QTest::addRow("bank name kept with its blanks")
        << "004"
        << "02" << 36 << 1 << "BANCO DE CREDITO DEL PERU           ";
    QTest::addRow("short bank name") << "004"
                                     << "02" << 12 << 38 << "B. CREDITO  ";
    QTest::addRow("price index, whole text") << "975"
                                             << "200112" << 30 << 1 << "102.3456";
    // A start past the end of the text, an absent entry and an absent list all give an empty
    // string without setting the error.
    QTest::addRow("start past the end") << "004"
                                        << "02" << 5 << 60 << "";
    QTest::addRow("absent entry") << "004"
                                  << "99" << 36 << 1 << "";
    QTest::addRow("absent list") << "999"
                                 << "02" << 36 << 1 << "";
}

void TestLookups::valorParam()
{
    QFETCH(QString, numero);
    QFETCH(QString, argumento);
    QFETCH(int, length);
    QFETCH(int, start);
    QFETCH(QString, expected);
    DbError e;
    QCOMPARE(ValorParam(m_ws->session(), numero, argumento, length, start, &e), expected);
    QVERIFY(!e.isError());
}

void TestLookups::locationNames_data()
{
    QTest::addColumn<QString>("ubigeo");
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("province");
    QTest::addColumn<QString>("district");
    QTest::addRow("Tarapoto") << "220901"
                              << "SAN MARTIN"
                              << "SAN MARTIN"
                              << "TARAPOTO";
    // 220901 and 229999 share only their first two digits, and only the department is found for
    // 229999, so the department needs just that leading part while province and district need more
    // of the code to match.
    QTest::addRow("unknown district of a known department") << "229999"
                                                            << "SAN MARTIN"
                                                            << ""
                                                            << "";
    QTest::addRow("empty code") << ""
                                << ""
                                << ""
                                << "";
}

void TestLookups::locationNames()
{
    QFETCH(QString, ubigeo);
    Session &s = m_ws->session();
    // QTEST compares each result with the row's column by name, so only ubigeo has to be fetched.
    QTEST(NombreDepartamento(s, ubigeo), "department");
    QTEST(NombreProvincia(s, ubigeo), "province");
    QTEST(NombreDistrito(s, ubigeo), "district");
}

void TestLookups::descripcionDoc_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // Mode 1 gives the long name padded to 30 characters and modes 0 and 2 the short one padded to
    // 11; the code is trimmed first, and an unknown code gives an empty string.
    QTest::addRow("long name, 30 characters") << "6" << 1 << "REG. UNICO DE CONTRIBUYENTES  ";
    QTest::addRow("short name in mode 2") << "6" << 2 << "RUC        ";
    QTest::addRow("short name in mode 0") << "1" << 0 << "DNI        ";
    QTest::addRow("code with blanks") << " 6 " << 1 << "REG. UNICO DE CONTRIBUYENTES  ";
    QTest::addRow("unknown type") << "9" << 1 << "";
}

void TestLookups::descripcionDoc()
{
    QFETCH(QString, code);
    QFETCH(int, mode);
    QTEST(DescripcionDoc(m_ws->session(), code, mode), "expected");
}

void TestLookups::validaDocumento_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::addRow("RUC of 11 digits") << "06"
                                      << "20102938471" << true;
    // The type matches with or without its leading zero.
    QTest::addRow("type without leading zero") << "6"
                                               << "20102938471" << true;
    // The RUC type asks for an exact length of 11, so both a shorter and a longer number fail,
    // while a trailing blank is not counted.
    QTest::addRow("RUC too short for an exact length") << "06"
                                                       << "20" << false;
    QTest::addRow("RUC too long") << "06"
                                  << "201029384712" << false;
    QTest::addRow("RUC with a letter fails the typed check") << "06"
                                                             << "2010293847A" << false;
    QTest::addRow("trailing blank left out of the length") << "06"
                                                           << "20102938471 " << true;
    QTest::addRow("DNI of 8 digits") << "01"
                                     << "40815936" << true;
    // Types 00 and 04 only cap the length: 15 characters pass, 16 fail, and fewer pass.
    QTest::addRow("maximum length type: 15 characters pass") << "00"
                                                             << "ABCDEFGHIJ12345" << true;
    QTest::addRow("maximum length type: 16 characters fail") << "00"
                                                             << "ABCDEFGHIJ123456" << false;
    QTest::addRow("maximum length type: shorter passes") << "04"
                                                         << "X1234" << true;
    // A blank type, a blank number and a type with no rule all fail, and none of them sets the
    // error.
    QTest::addRow("blank type") << " "
                                << "20102938471" << false;
    QTest::addRow("blank number") << "06"
                                  << "   " << false;
    QTest::addRow("type without an entry") << "09"
                                           << "123" << false;
}

void TestLookups::validaDocumento()
{
    QFETCH(QString, type);
    QFETCH(QString, number);
    DbError e;
    QTEST(ValidaDocumento(m_ws->session(), type, number, &e), "valid");
    QVERIFY(!e.isError());
}

void TestLookups::tipoUsuario_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    QTest::addRow("administrator") << "ADMIN"
                                   << "0";
    QTest::addRow("restricted user") << "CONTADOR"
                                     << "1";
    // TipoUsuario returns the type as text and compares the user name without case; a user with no
    // row gets "1", like the restricted user.
    QTest::addRow("user name in other case") << "admin"
                                             << "0";
    QTest::addRow("user without a row") << "NADIE"
                                        << "1";
}

void TestLookups::tipoUsuario()
{
    QFETCH(QString, user);
    Session &s = m_ws->session();
    s.gsUsuario = user;
    QTEST(TipoUsuario(s), "expected");
}

QStringList TestLookups::contributorRucs(Session &s, const QString &form)
{
    DbError e;
    // SqlContribuyentes only builds the query and its bound values, and gdbBase runs it. A failure
    // at either step comes back as a one-item list, which QCOMPARE prints beside the expected
    // RUCs.
    const BoundQuery q = SqlContribuyentes(s, form, &e);
    QStringList rucs;
    if (e.isError())
        return {QStringLiteral("error %1").arg(e.description)};
    QSqlQuery rows = s.gdbBase.select(q.sql, q.params, &e);
    if (e.isError())
        return {QStringLiteral("error %1").arg(e.description)};
    // Every CONT column comes back, in table order.
    if (rows.record().count() != 5 || rows.record().fieldName(1) != u"Doc_id_d")
        return {QStringLiteral("columns")};
    // Column 1 holds the RUC, as the shape check above requires; rows come in the order the query
    // returns them, which must match the ascending expected lists.
    while (rows.next())
        rucs << rows.value(1).toString();
    return rucs;
}

void TestLookups::contributorsOfUser_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("rucs");
    // The six demo contributors plus the one each row inserts for Invitado.
    const QStringList all{"10408159364", "20102938471", "20336518297", "20451872363",
                          "20493721659", "20600145275", "20777777771"};
    const QStringList contador{"10408159364", "20451872363", "20600145275"};
    QTest::addRow("type 0 sees every contributor") << "ADMIN" << all;
    QTest::addRow("type 1 sees its own") << "CONTADOR" << contador;
    QTest::addRow("user name compared without case") << "contador" << contador;
    // A user with no CLAVES row is treated as restricted and still sees the contributor stored
    // under Invitado, so the owner match ignores case too.
    QTest::addRow("no CLAVES row: own contributors only")
        << "INVITADO" << QStringList{"20777777771"};
}

void TestLookups::contributorsOfUser()
{
    QFETCH(QString, user);
    // Every row inserts the same contributor; the fresh workspace from init keeps it from being
    // inserted twice.
    Session &s = m_ws->session();
    // A contributor of a user who has no CLAVES row.
    QVERIFY_DB(s.gdbBase.exec("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, "
                              "Tipo_Ingreso) VALUES (6, ?, ?, ?, 3)",
                              {"20777777771", "INVITADA S.A.", "Invitado"}));
    s.gsUsuario = user;
    QTEST(contributorRucs(s, "0935"), "rucs");
}

void TestLookups::contributorsOfOtherForms()
{
    Session &s = m_ws->session();
    s.gsUsuario = "ADMIN";
    // The family's forms 0932, 0934 and 0936 list only income type 2.
    QCOMPARE(contributorRucs(s, "0934"), QStringList{"10408159364"});
    // Form 0935 lists all six demo contributors.
    QCOMPARE(contributorRucs(s, "0935").size(), 6);
}

void TestLookups::contributorLengthRuleFollowsRucEntry()
{
    Session &s = m_ws->session();
    s.gsUsuario = "ADMIN";
    // A 10-digit RUC owned by ADMIN, who otherwise sees every row, so only the length rule can
    // hide it.
    QVERIFY_DB(s.gdbBase.exec("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, "
                              "Tipo_Ingreso) VALUES (6, ?, ?, ?, 3)",
                              {"2011111111", "DIEZ DIGITOS S.A.", "ADMIN"}));
    // The RUC entry asks for exactly 11 characters.
    QVERIFY(!contributorRucs(s, "0935").contains("2011111111"));
    // Only "11" at 46-47 with "1" at 130 sets the condition: another length
    // or a maximum length lists every RUC row.
    const QString setChars = QStringLiteral(
        "UPDATE PARAM SET Funcion = substr(Funcion, 1, ? - 1) || ? || substr(Funcion, ? + ?) "
        "WHERE Numero = '044' AND Argumento = '6'");
    // setChars binds the start, the new text, the start again and the length, so {46, "10", 46, 2}
    // keeps characters 1 to 45, puts "10" in 46-47 and keeps the rest from 48 on.
    QVERIFY_DB(s.gdbBase.exec(setChars, {46, "10", 46, 2}));
    // With "10" in place, the length condition is gone, so both the 10-digit and the 11-digit RUC
    // are listed.
    QVERIFY(contributorRucs(s, "0935").contains("2011111111"));
    QVERIFY(contributorRucs(s, "0935").contains("20451872363"));
    QVERIFY_DB(s.gdbBase.exec(setChars, {46, "11", 46, 2}));
    QVERIFY(!contributorRucs(s, "0935").contains("2011111111"));
    // Clearing character 130 drops the condition even though 46-47 read "11" again.
    QVERIFY_DB(s.gdbBase.exec(setChars, {130, "0", 130, 1}));
    QVERIFY(contributorRucs(s, "0935").contains("2011111111"));
    // Without the entry the built-in one sets no length condition.
    QVERIFY_DB(s.gdbBase.exec("DELETE FROM PARAM WHERE Numero = '044' AND Argumento = '6'"));
    QVERIFY(contributorRucs(s, "0935").contains("2011111111"));
}

void TestLookups::nombreContribuyente()
{
    Session &s = m_ws->session();
    // The number is trimmed, and the document type must match too: the same RUC under type 1 gives
    // nothing.
    QCOMPARE(NombreContribuyente(s, 6, " 20451872363 "), QString("CONSTRUCTORA LOS ANDES S.A.C."));
    QCOMPARE(NombreContribuyente(s, 1, "20451872363"), QString());
    QCOMPARE(NombreContribuyente(s, 6, "20999999999"), QString());
}

void TestLookups::getBanco()
{
    Session &s = m_ws->session();
    QCOMPARE(GetBanco(s, "02"), QString("B. CREDITO"));
    // The code is taken as given: a padded code is another key.
    QCOMPARE(GetBanco(s, " 02"), QString());
    QCOMPARE(GetBanco(s, "77"), QString());
}

void TestLookups::nullNamesAreTold()
{
    Session &s = m_ws->session();
    // Sets the contributor's name and the text of entry 03 of list 004, which GetBanco reads, to
    // NULL, so the lookups meet a stored NULL rather than a missing row.
    QVERIFY_DB(s.gdbBase.exec("UPDATE CONT SET Nombre = NULL WHERE Doc_id_d = '20451872363'"));
    QVERIFY_DB(s.gdbBase.exec("UPDATE PARAM SET Funcion = NULL WHERE Numero = '004' AND "
                              "Argumento = '03'"));
    bool isNull = false;
    // isNull tells a stored NULL from a missing row; the call sets it every time, so after a true
    // result the missing RUC brings it back to false.
    QCOMPARE(NombreContribuyente(s, 6, "20451872363", nullptr, &isNull), QString());
    QVERIFY(isNull);
    QCOMPARE(NombreContribuyente(s, 6, "20999999999", nullptr, &isNull), QString());
    QVERIFY(!isNull);
    QCOMPARE(NombreContribuyente(s, 6, "20336518297", nullptr, &isNull),
             QString("DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A."));
    QVERIFY(!isNull);
    QCOMPARE(GetBanco(s, "03", nullptr, &isNull), QString());
    QVERIFY(isNull);
    QCOMPARE(GetBanco(s, "77", nullptr, &isNull), QString());
    QVERIFY(!isNull);
    QCOMPARE(GetBanco(s, "02", nullptr, &isNull), QString("B. CREDITO"));
    QVERIFY(!isNull);
}

void TestLookups::mensajeError_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    // The numeric code is matched against the four-digit row key; a code with no row gives an
    // empty text, not an error.
    QTest::addRow("code 39 reads row 0039")
        << 39 << "Debe seleccionar la ubicación geográfica (ubigeo).";
    QTest::addRow("code 151") << 151 << "La declaración ha sido grabada satisfactoriamente.";
    QTest::addRow("absent code") << 1 << "";
}

void TestLookups::mensajeError()
{
    QFETCH(int, code);
    QTEST(MensajeError(m_ws->session(), code), "expected");
}

void TestLookups::valorCasilla_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("correl");
    QTest::addColumn<QString>("expected");
    // ValorCasilla gives "0", not an empty text, for a box, declaration or copy number that has no
    // row; with `sent` true it reads the sent copy chosen by correl.
    QTest::addRow("saved box 481") << "481"
                                   << "20451872363" << false << ""
                                   << "3000";
    QTest::addRow("saved box without a row") << "483"
                                             << "20451872363" << false << ""
                                             << "0";
    QTest::addRow("saved declaration absent") << "481"
                                              << "20336518297" << false << ""
                                              << "0";
    QTest::addRow("sent copy box") << "012"
                                   << "20336518297" << true << "01"
                                   << "451278";
    QTest::addRow("other copy number") << "012"
                                       << "20336518297" << true << "02"
                                       << "0";
}

void TestLookups::valorCasilla()
{
    QFETCH(QString, box);
    QFETCH(QString, ruc);
    QFETCH(bool, sent);
    QFETCH(QString, correl);
    DbError e;
    QTEST(ValorCasilla(m_ws->session(), box, ruc, "2001", "0935", sent, correl, &e), "expected");
    QVERIFY(!e.isError());
}

void TestLookups::formatoFecha_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("ok");
    // FormatoFecha turns yyyyMMdd into dd/MM/yyyy. Empty input stays empty and reports success,
    // while a bad month, a wrong length or a non-digit gives an empty text and failure.
    QTest::addRow("last day of the year") << "20011231"
                                          << "31/12/2001" << true;
    QTest::addRow("first of the month") << "20020301"
                                        << "01/03/2002" << true;
    QTest::addRow("empty stays empty") << ""
                                       << "" << true;
    QTest::addRow("month 13 fails") << "20011301"
                                    << "" << false;
    QTest::addRow("too short fails") << "2001123"
                                     << "" << false;
    QTest::addRow("not digits fails") << "2001ab01"
                                      << "" << false;
}

void TestLookups::formatoFecha()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    // Starting result at the opposite of the expected flag shows that FormatoFecha writes the flag
    // in both directions.
    bool result = !ok;
    QTEST(FormatoFecha(text, &result), "expected");
    QCOMPARE(result, ok);
}

void TestLookups::statusBarWrittenInOrder()
{
    Session &s = m_ws->session();
    // esruc is set to 0 before the spy is attached, so the later value of 1 can only come from
    // ActualizaBarraEstado.
    s.barraEstado.setEsruc(0);
    QSignalSpy spy(&s.barraEstado, &BarraEstado::written);
    ActualizaBarraEstado(s, "20451872363", "CONSTRUCTORA LOS ANDES S.A.C.", "2001", "0935");
    QStringList fields;
    // Argument 0 of each written signal is the field name, so the list records which fields were
    // written and in what order.
    for (const QList<QVariant> &args : spy)
        fields << args.at(0).toString();
    QCOMPARE(fields,
             QStringList({"esruc", "numdoc", "razonsocial", "periodo_ejercicio", "formulario"}));
    QCOMPARE(s.barraEstado.esruc(), 1);
    QCOMPARE(s.barraEstado.numdoc(), QString("20451872363"));
    QCOMPARE(s.barraEstado.razonsocial(), QString("CONSTRUCTORA LOS ANDES S.A.C."));
    QCOMPARE(s.barraEstado.periodo_ejercicio(), QString("2001"));
    QCOMPARE(s.barraEstado.formulario(), QString("0935"));
}

void TestLookups::databaseFailureReachesCaller()
{
    Session &s = m_ws->session();
    // Dropping the ERROR table makes the message query fail.
    QVERIFY_DB(s.gdbBase.exec("DROP TABLE ERROR"));
    DbError e;
    QCOMPARE(MensajeError(s, 39, &e), QString());
    QVERIFY(e.isError());
    // The session reports through the workspace's messages sink, which stays empty: the failure
    // reaches the caller only through DbError, with no message shown.
    QVERIFY(s.messages == &m_ws->messages);
    QVERIFY(m_ws->messages.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestLookups)
#include "tst_lookups.moc"
