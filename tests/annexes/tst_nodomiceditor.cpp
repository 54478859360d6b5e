/*
 * Tests NoDomicEditor without widgets. It covers the static helpers for input lengths, key
 * filtering, amount formatting and country names, and the country list the editor loads. It also
 * covers aceptar, which checks a Fields value in a fixed order, refuses a repeated document, and
 * then inserts or updates a row of F935NODOMIC. Each test gets a fresh TestWorkspace whose base
 * holds one stored row for SavedRuc: a PASAPORTE C03005988 of MARIA GONZALEZ RUIZ. The mode and
 * the handed-over row come through the session, with gsAccionAnexo "0" for new and "1" for modify,
 * and results are read from the Outcome, the recorded messages and the table's rows.
 */
#include "claseutil.h"
#include "controlcode.h"
#include "itemtext.h"
#include "nodomiceditor.h"
#include "testworkspace.h"

#include <QTest>

using Input = NoDomicEditor::Input;
using Fields = NoDomicEditor::Fields;

namespace {

// The RUC that owns the one stored row.
const QString SavedRuc = QStringLiteral("20451872363");
// A RUC with no stored row.
const QString NewRuc = QStringLiteral("20102938471");
// The title every refusal message carries.
const QString Caption =
    QStringLiteral("Gastos Realizados con no domiciliados deducibles de la Renta Neta Imponible");

// A country item as the list holds it: code in 12, 5 blanks, 40 of name.
QString countryItem(const QString &code, const QString &name)
{
    // For example, code "9249" becomes "9249" and eight blanks, then five more blanks, then the
    // name padded to 40: 57 characters in all.
    return code.leftJustified(12, u' ') + QString(5, u' ') + name.leftJustified(40, u' ');
}

Fields filled()
{
    Fields f;
    // The trailing blanks are kept to show that texts are stored untrimmed.
    f.TxtBeneficiario = QStringLiteral("JOHN SMITH  ");
    f.cboPais = countryItem(QStringLiteral("9249"), QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
    f.txtDireccion = QStringLiteral("5TH AVENUE 100");
    f.txtTipoDoc = QStringLiteral("PASAPORTE");
    f.txtNumDoc = QStringLiteral("X1234");
    // Grouped on purpose: aceptar must store it as 1234567.
    f.txtSinRetencion = QStringLiteral("1,234,567");
    f.txtConRetencion = QStringLiteral("8700");
    // A zero amount still counts as filled.
    f.txtMontoRetenido = QStringLiteral("0");
    return f;
}

// The stored row of a document of a declaration, every column by name.
TableRow storedRow(Session &s, const QString &ruc, const QString &tipo, const QString &numero)
{
    const QList<TableRow> rows = s.gdbBase.rows(
        QStringLiteral("F935NODOMIC"),
        QStringLiteral("doc_id_d = ? AND Tipo_doc = ? AND nro_doc = ?"), {ruc, tipo, numero});
    // Returns an empty TableRow when no row matches.
    return rows.isEmpty() ? TableRow() : rows.first();
}

int countRows(Session &s)
{
    return s.gdbBase.scalar(QStringLiteral("SELECT count(*) FROM F935NODOMIC")).toInt();
}

} // namespace

// The editor of one non-domiciled expense: its country list, key rules,
// amount boxes, checks in order, and the row it adds or changes.
class TestNoDomicEditor : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void countryListLeavesOutTheHomeCountry();
    void lengthsOfTheInputs_data();
    void lengthsOfTheInputs();
    void keys_data();
    void keys();
    void amountBoxes_data();
    void amountBoxes();
    void validaStopsAtTheFirstEmptyInput_data();
    void validaStopsAtTheFirstEmptyInput();
    void newRowIsStoredAsTyped();
    void sameDocumentIsRefusedInAnyCase_data();
    void sameDocumentIsRefusedInAnyCase();
    void sameDocumentElsewhereIsAccepted_data();
    void sameDocumentElsewhereIsAccepted();
    void newModeIgnoresTheHandOverRow();
    void modifyModeShowsTheRow();
    void modifyModeWithAnUnknownCountry_data();
    void modifyModeWithAnUnknownCountry();
    void modifyKeepsTheKeyAndRecomputesTheCode();
    void modifyOfAVanishedRowWritesNothing();

  private:
    // Only valid between init and cleanup, while m_ws exists.
    Session &session() { return m_ws->session(); }
    void setNew(const QString &ruc);
    void setModify(const QString &tipo, const QString &numero);

    // Recreated in init, so each test starts from the same base and an empty message list.
    std::unique_ptr<TestWorkspace> m_ws;
};

void TestNoDomicEditor::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    // If the workspace fails to build, its error text is shown.
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    // New mode for SavedRuc is the default; tests that need modify mode call setModify.
    setNew(SavedRuc);
}

void TestNoDomicEditor::cleanup()
{
    m_ws.reset();
}

void TestNoDomicEditor::setNew(const QString &ruc)
{
    session().gsRucAnexo = ruc;
    session().gsAccionAnexo = QStringLiteral("0");
}

void TestNoDomicEditor::setModify(const QString &tipo, const QString &numero)
{
    Session &s = session();
    s.gsRucAnexo = SavedRuc;
    // gsDatoAnexo1 and 2 hold the document type and number that key the row; 3 to 8 hold the
    // beneficiary, the country code, the address and the three amounts.
    s.gsAccionAnexo = QStringLiteral("1");
    s.gsDatoAnexo1 = tipo;
    s.gsDatoAnexo2 = numero;
    s.gsDatoAnexo3 = QStringLiteral("MARIA GONZALEZ RUIZ");
    s.gsDatoAnexo4 = QStringLiteral("9245");
    s.gsDatoAnexo5 = QStringLiteral("CALLE ALCALA 120 MADRID");
    s.gsDatoAnexo6 = QStringLiteral("0");
    s.gsDatoAnexo7 = QStringLiteral("25000");
    s.gsDatoAnexo8 = QStringLiteral("7500");
}

void TestNoDomicEditor::countryListLeavesOutTheHomeCountry()
{
    NoDomicEditor editor(session());
    editor.load();
    const QStringList items = editor.paises().items();
    // Ten countries, with the first and last checked by name.
    QCOMPARE(items.size(), 10);
    QCOMPARE(items.first(), countryItem("9023", "ALEMANIA"));
    QCOMPARE(items.last(), countryItem("9628", "REINO UNIDO DE GRAN BRETANA E IRLANDA"));
    // No item starts with the code 9589.
    for (const QString &item : items)
        QVERIFY2(!item.startsWith("9589"), qPrintable(item));
    // Ordered by name.
    QStringList names;
    for (const QString &item : items)
        names << NoDomicEditor::nombrePais(item);
    QStringList sorted = names;
    sorted.sort();
    // nombrePais returns the name part of an item with its trailing blanks trimmed, as the ESTADOS
    // UNIDOS example below shows.
    QCOMPARE(names, sorted);
    QCOMPARE(NoDomicEditor::nombrePais(countryItem("9249", "ESTADOS UNIDOS DE AMERICA")),
             QString("ESTADOS UNIDOS DE AMERICA"));
    // Nothing is selected after load.
    QCOMPARE(editor.paises().currentIndex(), -1);
}

void TestNoDomicEditor::lengthsOfTheInputs_data()
{
    // Each row pairs an input with the length maxLength must report for it.
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("length");
    QTest::addRow("beneficiary") << NoDomicEditor::TxtBeneficiario << 25;
    QTest::addRow("address") << NoDomicEditor::TxtDireccion << 30;
    QTest::addRow("document type") << NoDomicEditor::TxtTipoDoc << 15;
    QTest::addRow("document number") << NoDomicEditor::TxtNumDoc << 15;
    // The three amount boxes take twelve characters each.
    QTest::addRow("not subject to withholding") << NoDomicEditor::TxtSinRetencion << 12;
    QTest::addRow("subject to withholding") << NoDomicEditor::TxtConRetencion << 12;
    QTest::addRow("withheld") << NoDomicEditor::TxtMontoRetenido << 12;
}

void TestNoDomicEditor::lengthsOfTheInputs()
{
    QFETCH(Input, input);
    // QTEST compares the result with the "length" column of the current row.
    QTEST(NoDomicEditor::maxLength(input), "length");
}

void TestNoDomicEditor::keys_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    // The three free-text inputs share one set of key rules.
    const Input names[] = {NoDomicEditor::TxtBeneficiario, NoDomicEditor::TxtDireccion,
                           NoDomicEditor::TxtTipoDoc};
    for (Input in : names) {
        // Row names need text, so the enum value is printed as a number.
        const QByteArray n = QByteArray::number(int(in));
        QTest::addRow("input %s: blank passes", n.constData()) << in << 32 << 32;
        // Lower-case letters are raised to upper case.
        QTest::addRow("input %s: lower-case letter", n.constData()) << in << int('m') << int('M');
        QTest::addRow("input %s: digit", n.constData()) << in << int('7') << int('7');
        // 0xF1, the n with tilde, comes out as a plain 'N'.
        QTest::addRow("input %s: n with tilde", n.constData()) << in << 0xF1 << int('N');
        QTest::addRow("input %s: Backspace", n.constData()) << in << 8 << 8;
        // Enter is answered 0, so it never reaches the text.
        QTest::addRow("input %s: Enter never reaches the text", n.constData()) << in << 13 << 0;
        QTest::addRow("input %s: quote", n.constData()) << in << int('\'') << 0;
        QTest::addRow("input %s: full stop", n.constData()) << in << int('.') << 0;
    }
    // The document number refuses blanks and hyphens, but raises letters as the free texts do.
    QTest::addRow("document number: blank refused") << NoDomicEditor::TxtNumDoc << 32 << 0;
    QTest::addRow("document number: letter") << NoDomicEditor::TxtNumDoc << int('c') << int('C');
    QTest::addRow("document number: hyphen refused") << NoDomicEditor::TxtNumDoc << int('-') << 0;
    const Input amounts[] = {NoDomicEditor::TxtSinRetencion, NoDomicEditor::TxtConRetencion,
                             NoDomicEditor::TxtMontoRetenido};
    for (Input in : amounts) {
        const QByteArray n = QByteArray::number(int(in));
        QTest::addRow("amount %s: digit", n.constData()) << in << int('0') << int('0');
        QTest::addRow("amount %s: Backspace", n.constData()) << in << 8 << 8;
        QTest::addRow("amount %s: comma refused", n.constData()) << in << int(',') << 0;
        QTest::addRow("amount %s: letter refused", n.constData()) << in << int('a') << 0;
        // Each amount box refuses everything except digits and Backspace, Enter included.
        QTest::addRow("amount %s: Enter", n.constData()) << in << 13 << 0;
    }
}

void TestNoDomicEditor::keys()
{
    QFETCH(Input, input);
    QFETCH(int, key);
    ClaseUtil util;
    // filtraTecla is static, so the key rules can be tested without an editor or a session.
    QTEST(NoDomicEditor::filtraTecla(util, input, key), "result");
}

void TestNoDomicEditor::amountBoxes_data()
{
    // amountOnFocus strips separators for editing, and amountOnLeave groups by thousands.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("onFocus");
    QTest::addColumn<QString>("onLeave");
    QTest::addRow("seven digits") << "1234567"
                                  << "1234567"
                                  << "1,234,567";
    // On entering, "1,234,567" loses its commas.
    QTest::addRow("grouped") << "1,234,567"
                             << "1234567"
                             << "1,234,567";
    // Entering a box that holds 0 empties it, and leaving it shows 0 again.
    QTest::addRow("zero empties on entering") << "0"
                                              << ""
                                              << "0";
    QTest::addRow("empty stays empty") << ""
                                       << ""
                                       << "";
    // Fifteen digits, more than the 12 that maxLength allows, are grouped without loss, so the
    // formatting does not cut at the input length.
    QTest::addRow("fifteen digits") << "123456789012345"
                                    << "123456789012345"
                                    << "123,456,789,012,345";
}

void TestNoDomicEditor::amountBoxes()
{
    QFETCH(QString, text);
    // Both helpers take the same original text, so each conversion is checked on its own.
    QTEST(NoDomicEditor::amountOnFocus(text), "onFocus");
    QTEST(NoDomicEditor::amountOnLeave(text), "onLeave");
}

void TestNoDomicEditor::validaStopsAtTheFirstEmptyInput_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("message");

    // The check order is beneficiary, country, address, document type, document number, then the
    // three amounts, so an all-empty Fields stops at the beneficiary.
    Fields f;
    QTest::addRow("nothing typed")
        << f << NoDomicEditor::TxtBeneficiario << "Ingrese el beneficiario.";
    f = filled();
    // Blanks alone count as empty.
    f.TxtBeneficiario = "   ";
    QTest::addRow("blank beneficiary")
        << f << NoDomicEditor::TxtBeneficiario << "Ingrese el beneficiario.";
    f = filled();
    f.cboPais.clear();
    // Several rows empty two inputs, and the expected one is the earlier in the order, which shows
    // that checking stops there.
    f.txtDireccion.clear();
    QTest::addRow("no country, before the address")
        << f << NoDomicEditor::CboPais << "Ingrese el País.";
    f = filled();
    f.txtDireccion = " ";
    f.txtNumDoc.clear();
    QTest::addRow("blank address") << f << NoDomicEditor::TxtDireccion << "Ingrese la dirección.";
    f = filled();
    f.txtTipoDoc.clear();
    QTest::addRow("no document type")
        << f << NoDomicEditor::TxtTipoDoc << "Ingrese el tipo de documento.";
    f = filled();
    f.txtNumDoc.clear();
    f.txtMontoRetenido.clear();
    QTest::addRow("no document number")
        << f << NoDomicEditor::TxtNumDoc << "Ingrese el número de documento.";
    f = filled();
    f.txtSinRetencion.clear();
    QTest::addRow("no amount not subject")
        << f << NoDomicEditor::TxtSinRetencion << "Ingrese cantidad no sujeto a retención.";
    f = filled();
    f.txtConRetencion.clear();
    QTest::addRow("no amount subject")
        << f << NoDomicEditor::TxtConRetencion << "Ingrese cantidad sujeto a retención.";
    f = filled();
    f.txtMontoRetenido.clear();
    QTest::addRow("no amount withheld")
        << f << NoDomicEditor::TxtMontoRetenido << "Ingrese el monto retenido.";
}

void TestNoDomicEditor::validaStopsAtTheFirstEmptyInput()
{
    QFETCH(Fields, fields);
    QFETCH(Input, input);
    QFETCH(QString, message);
    NoDomicEditor editor(session());
    // A refusal keeps the editor open and moves the focus to the failing input.
    const NoDomicEditor::Outcome outcome = editor.aceptar(fields);
    QVERIFY(!outcome.close);
    QCOMPARE(outcome.focus, std::optional<Input>(input));
    // Exactly one message appears, because checking stops at the first failure.
    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(m_ws->messages.lastText(), message);
    QCOMPARE(m_ws->messages.shown.first().title, Caption);
    QCOMPARE(m_ws->messages.shown.first().icon, MessageSink::Icon::Critical);
    QCOMPARE(m_ws->messages.shown.first().buttons, MessageSink::Buttons::Ok);
    // Still only the stored row: a refused aceptar writes nothing.
    QCOMPARE(countRows(session()), 1);
}

void TestNoDomicEditor::newRowIsStoredAsTyped()
{
    NoDomicEditor editor(session());
    const NoDomicEditor::Outcome outcome = editor.aceptar(filled());
    QVERIFY(outcome.close);
    QVERIFY(m_ws->messages.shown.isEmpty());
    const TableRow row = storedRow(session(), SavedRuc, "PASAPORTE", "X1234");
    // A valid rowId shows that the row was inserted.
    QVERIFY(row.rowId() >= 0);
    QStringList values;
    // Collects every column except the last, in table order; the period and form columns come from
    // the session, which sameDocumentElsewhereIsAccepted varies.
    for (int i = 0; i < row.count() - 1; ++i)
        values << row.value(i).toString();
    // Texts untrimmed, the country's code, amounts as plain digits.
    QCOMPARE(values,
             (QStringList{SavedRuc, "6", "2001", "0935", "0", "PASAPORTE", "X1234", "JOHN SMITH  ",
                          "9249", "5TH AVENUE 100", "1234567", "8700", "0"}));
    // cNumero must equal CalculaNumeroControl applied to the stored row, so it is computed from
    // the values as written.
    QCOMPARE(row.value("cNumero").toString(), CalculaNumeroControl(row, 7));
}

void TestNoDomicEditor::sameDocumentIsRefusedInAnyCase_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("numero");
    QTest::addRow("same texts") << "PASAPORTE"
                                << "C03005988";
    QTest::addRow("type in other letter case") << "Pasaporte"
                                               << "C03005988";
    // The duplicate check ignores letter case in both the type and the number.
    QTest::addRow("number in other letter case") << "PASAPORTE"
                                                 << "c03005988";
}

void TestNoDomicEditor::sameDocumentIsRefusedInAnyCase()
{
    QFETCH(QString, tipo);
    QFETCH(QString, numero);
    Fields f = filled();
    f.txtTipoDoc = tipo;
    f.txtNumDoc = numero;
    NoDomicEditor editor(session());
    const NoDomicEditor::Outcome outcome = editor.aceptar(f);
    QVERIFY(!outcome.close);
    // On a repeated document the focus goes back to the beneficiary, not to the document inputs.
    QCOMPARE(outcome.focus, std::optional<Input>(NoDomicEditor::TxtBeneficiario));
    QCOMPARE(m_ws->messages.shown.size(), 1);
    // This message replaces the usual insert, and no second row is added.
    QCOMPARE(m_ws->messages.lastText(), QString("Ya se registró el gasto."));
    QCOMPARE(m_ws->messages.shown.first().title, Caption);
    QCOMPARE(m_ws->messages.shown.first().icon, MessageSink::Icon::Critical);
    QCOMPARE(countRows(session()), 1);
    // The stored row is untouched.
    QCOMPARE(storedRow(session(), SavedRuc, "PASAPORTE", "C03005988").value("beneficiario"),
             QVariant("MARIA GONZALEZ RUIZ"));
}

void TestNoDomicEditor::sameDocumentElsewhereIsAccepted_data()
{
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<QString>("periodo");
    QTest::addColumn<QString>("formulario");
    // The duplicate key includes the RUC, the period and the form, so changing any one of them
    // lets the same document in.
    QTest::addRow("another declaration") << NewRuc << "2001"
                                         << "0935";
    QTest::addRow("another period") << SavedRuc << "2002"
                                    << "0935";
    QTest::addRow("another form") << SavedRuc << "2001"
                                  << "0936";
}

void TestNoDomicEditor::sameDocumentElsewhereIsAccepted()
{
    QFETCH(QString, ruc);
    QFETCH(QString, periodo);
    QFETCH(QString, formulario);
    Session &s = session();
    // Period and form are set before setNew, which only touches the RUC and the mode.
    s.gsPeriodo = periodo;
    s.gsFormulario = formulario;
    setNew(ruc);
    Fields f = filled();
    f.txtTipoDoc = "PASAPORTE";
    // The same type and number as the stored row.
    f.txtNumDoc = "C03005988";
    NoDomicEditor editor(s);
    QVERIFY(editor.aceptar(f).close);
    QVERIFY(m_ws->messages.shown.isEmpty());
    // The new row is added next to the stored one.
    QCOMPARE(countRows(s), 2);
}

void TestNoDomicEditor::newModeIgnoresTheHandOverRow()
{
    setModify("PASAPORTE", "C03005988");
    // The mode goes back to "0" while the hand-over fields still hold a row.
    session().gsAccionAnexo = QStringLiteral("0");
    NoDomicEditor editor(session());
    editor.load();
    // In new mode, activation returns empty inputs and no country, whatever the hand-over fields
    // hold.
    QVERIFY(!editor.modifyMode());
    const Fields f = editor.activation();
    QCOMPARE(f.TxtBeneficiario, QString());
    QCOMPARE(f.txtTipoDoc, QString());
    QCOMPARE(f.txtSinRetencion, QString());
    QCOMPARE(editor.paises().currentIndex(), -1);
}

void TestNoDomicEditor::modifyModeShowsTheRow()
{
    setModify("PASAPORTE", "C03005988");
    NoDomicEditor editor(session());
    editor.load();
    QVERIFY(editor.modifyMode());
    const Fields f = editor.activation();
    QCOMPARE(f.txtTipoDoc, QString("PASAPORTE"));
    QCOMPARE(f.txtNumDoc, QString("C03005988"));
    QCOMPARE(f.TxtBeneficiario, QString("MARIA GONZALEZ RUIZ"));
    // The code 9245 is looked up in the list, and its whole item is selected, here ESPANA.
    QCOMPARE(f.cboPais, countryItem("9245", "ESPANA"));
    // With 4, ItemText::key returns the leading code of the current item.
    QCOMPARE(ItemText::key(editor.paises().currentText(), 4), QString("9245"));
    QCOMPARE(f.txtDireccion, QString("CALLE ALCALA 120 MADRID"));
    // Amounts as stored, without separators.
    QCOMPARE(f.txtSinRetencion, QString("0"));
    QCOMPARE(f.txtConRetencion, QString("25000"));
    QCOMPARE(f.txtMontoRetenido, QString("7500"));
}

void TestNoDomicEditor::modifyModeWithAnUnknownCountry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addRow("the home country, left out of the list") << "9589";
    QTest::addRow("a code list 976 lacks") << "0000";
    QTest::addRow("no code") << "";
}

void TestNoDomicEditor::modifyModeWithAnUnknownCountry()
{
    QFETCH(QString, code);
    setModify("PASAPORTE", "C03005988");
    // The handed-over country code is replaced by the row's code before load.
    session().gsDatoAnexo4 = code;
    NoDomicEditor editor(session());
    editor.load();
    const Fields f = editor.activation();
    // A code missing from the list leaves no selection and an empty country, and load reports no
    // error.
    QCOMPARE(editor.paises().currentIndex(), -1);
    QCOMPARE(f.cboPais, QString());
    // aceptar then stops at the country with its usual message.
    const NoDomicEditor::Outcome outcome = editor.aceptar(f);
    QVERIFY(!outcome.close);
    QCOMPARE(outcome.focus, std::optional<Input>(NoDomicEditor::CboPais));
    QCOMPARE(m_ws->messages.lastText(), QString("Ingrese el País."));
}

void TestNoDomicEditor::modifyKeepsTheKeyAndRecomputesTheCode()
{
    setModify("PASAPORTE", "C03005988");
    NoDomicEditor editor(session());
    editor.load();
    Fields f = editor.activation();
    // The changed beneficiary is stored as typed.
    f.TxtBeneficiario = "MARIA GONZALEZ";
    f.cboPais = countryItem("9097", "ARGENTINA");
    // A grouped amount, which is stored as 26000.
    f.txtConRetencion = "26,000";
    // The key inputs are locked; whatever they hold, the row keeps its key.
    f.txtTipoDoc = "OTRO";
    f.txtNumDoc = "999";
    // aceptar updates in place: there is still one row, still keyed PASAPORTE C03005988.
    QVERIFY(editor.aceptar(f).close);
    QVERIFY(m_ws->messages.shown.isEmpty());
    QCOMPARE(countRows(session()), 1);
    const TableRow row = storedRow(session(), SavedRuc, "PASAPORTE", "C03005988");
    QCOMPARE(row.value("beneficiario").toString(), QString("MARIA GONZALEZ"));
    QCOMPARE(row.value("cod_pais").toString(), QString("9097"));
    QCOMPARE(row.value("retencion").toString(), QString("26000"));
    // The withheld amount was left as handed over and keeps 7500.
    QCOMPARE(row.value("mto_retenido").toString(), QString("7500"));
    // cNumero is recomputed from the changed values.
    QCOMPARE(row.value("cNumero").toString(), CalculaNumeroControl(row, 7));
    QVERIFY(row.value("cNumero").toString() != QString("395792"));
}

void TestNoDomicEditor::modifyOfAVanishedRowWritesNothing()
{
    setModify("PASAPORTE", "C03005988");
    // Deletes every row, the handed-over one included, before the editor loads.
    QVERIFY_DB(session().gdbBase.exec("DELETE FROM F935NODOMIC"));
    NoDomicEditor editor(session());
    editor.load();
    const NoDomicEditor::Outcome outcome = editor.aceptar(editor.activation());
    // aceptar closes without a message and writes nothing, so the missing row is not inserted
    // again.
    QVERIFY(outcome.close);
    QVERIFY(m_ws->messages.shown.isEmpty());
    QCOMPARE(countRows(session()), 0);
}

// Runs on a QCoreApplication, since the editor is tested only through its data.
QTEST_GUILESS_MAIN(TestNoDomicEditor)
#include "tst_nodomiceditor.moc"
