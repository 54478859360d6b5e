// What a save and a load leave in the database, to the byte: every row of
// the declaration tables (each value quoted with its type, in the order the
// rows were written) against a reference dump. Any change to how the rows
// are written must leave these dumps exactly as they are.
#include "formfixture.h"
#include "golden.h"

#include <QTest>

namespace {

const QString Ruc = QString::fromLatin1(FormFixture::SavedRuc);
const QString NewRuc = QStringLiteral("20102938471");
const QString OtherRuc = QStringLiteral("20999999991");

// The tables a save, a load or an annex dialog writes, with the sent
// copies' tables that a load reads.
const char *const Tables[] = {"CAB",        "DET",           "ACTA", "F935NODOMIC", "F935PTCEA",
                              "F935REPROV", "TMPF935REPROV", "HCAB", "HDET",        "HF935REPROV"};

// Every row of every table above, in row order, each value as SQLite
// quotes it (texts in quotes, numbers bare, NULL), so that a number stored
// as text or a NULL stored as an empty text shows.
QStringList dump(Database &db)
{
    QStringList lines;
    for (const char *table : Tables) {
        const QString name = QLatin1String(table);
        QStringList quoted;
        for (const QString &column : db.columns(name))
            quoted << QStringLiteral("quote(%1)").arg(column);
        DbError e;
        QSqlQuery q = db.select(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                    .arg(quoted.join(QStringLiteral(", ")), name),
                                {}, &e);
        if (e.isError()) {
            lines << name + QStringLiteral(": ") + e.description;
            continue;
        }
        while (q.next()) {
            QStringList values;
            for (int i = 0; i <= quoted.size(); ++i)
                values << q.value(i).toString();
            lines << name + u'|' + values.join(u'|');
        }
    }
    return lines;
}

void exec(Database &db, const QString &sql, const QVariantList &params = {})
{
    const DbError e = db.exec(sql, params);
    QVERIFY2(!e.isError(), qPrintable(e.description));
}

void fixedDay(FormFixture &f)
{
    f.form.setToday([] { return QDate(2002, 3, 20); });
}

// Supplier rows of a declaration in a table with the working table's
// columns, written out of their key order, with blanks, NULLs and an
// aggregate row.
void addSuppliers(Database &db, const QString &table, const QString &ruc, const QString &tag)
{
    const QString sql =
        QStringLiteral("INSERT INTO %1 VALUES (6, ?, '2001', '0935', ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?)")
            .arg(table);
    exec(db, sql,
         {ruc, QStringLiteral("03"), 6, QStringLiteral("20511122237"),
          QStringLiteral("REG. UNICO DE CONTRIBUYENTES  "), QStringLiteral("FERRETERIA LIMA"), 1,
          QVariant(), QStringLiteral("1200"), QStringLiteral("1000"), tag + QStringLiteral("01")});
    exec(db, sql,
         {ruc, QStringLiteral("01"), 0, QStringLiteral("999999999999999"),
          QStringLiteral("OTROS DOCUMENTOS"), QStringLiteral("OTROS PROVEEDORES"), 9,
          QStringLiteral(""), QStringLiteral("9000"), QStringLiteral("5000"),
          tag + QStringLiteral("02")});
    exec(db, sql,
         {ruc, QStringLiteral("01"), 6, QStringLiteral("20384756124"),
          QStringLiteral("REG. UNICO DE CONTRIBUYENTES  "),
          QStringLiteral(" MAQUINARIAS INDUSTRIALES S.A. "), 1, QVariant(), QStringLiteral("45000"),
          QStringLiteral("40000"), tag + QStringLiteral("03")});
    exec(db, sql,
         {ruc, QStringLiteral("02"), 0, QStringLiteral("DE129274202"), QStringLiteral("TAXID"),
          QStringLiteral("NORDFAHRZEUG GMBH"), 0, QStringLiteral("9023"), QStringLiteral("25000"),
          QStringLiteral("20000"), QVariant()});
}

} // namespace

class TestStoredRows : public QObject
{
    Q_OBJECT

  private slots:
    void demoDeclarationSaved();
    void demoDeclarationEditedAndSavedTwice();
    void newDeclarationOverAProvisionalHeader();
    void rucHeldWithATrailingBlank();
    void savedDeclarationLoadsItsSuppliers();
    void sentCopyLoadsItsSuppliers();
    void contributorWithoutBoxRowsLoadsItsSuppliers();
};

void TestStoredRows::demoDeclarationSaved()
{
    FormFixture f;
    fixedDay(f);
    f.openSaved();
    QVERIFY(f.form.CmdGrabar_Click());
    QVERIFY_GOLDEN(dump(f.session.gdbBase), QFINDTESTDATA("data/storedrows/demo_saved.txt"));
}

void TestStoredRows::demoDeclarationEditedAndSavedTwice()
{
    FormFixture f;
    fixedDay(f);
    Database &db = f.session.gdbBase;
    // Rows of the annex dialogs, which every save keeps, and a stale row
    // of a box the form no longer holds, which goes.
    for (const char *box : {"520", "554", "560", "592", "700"})
        exec(db,
             QStringLiteral("INSERT OR REPLACE INTO DET VALUES (?, 6, '2001', '0935', ?, '77', "
                            "'01', 'annex!')"),
             {Ruc, QLatin1String(box)});
    exec(db,
         QStringLiteral("INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '2000', 500, 'x')"),
         {Ruc});
    addSuppliers(db, QStringLiteral("F935REPROV"), Ruc, QStringLiteral("sv"));
    f.openSaved();
    addSuppliers(db, QStringLiteral("TMPF935REPROV"), OtherRuc, QStringLiteral("ot"));

    BoxModel &m = f.form.model();
    FormControls &c = f.form.controls();
    m.setText(301, QString());
    m.setText(302, QStringLiteral("(1,234)"));
    m.setText(108, QStringLiteral("500"));
    m.setText(112, QStringLiteral("46,000"));
    m.setFormaPago(QStringLiteral("C"));
    m.setBanco(QStringLiteral("09"));
    m.setNumcheque(QStringLiteral("0077"));
    c.setText(QStringLiteral("TxtAccion(10)"), QStringLiteral(" ABCDEFGHIJKLMN OPQRSTUVWXYZ 12"));
    c.setText(QStringLiteral("TxtNombreA"), QStringLiteral("RODRIGUEZ PAREDES"));
    c.setText(QStringLiteral("TxtTelefono"), QStringLiteral("0421356"));
    QVERIFY(f.form.CmdGrabar_Click());
    QStringList lines = dump(db);

    // Another day: the losses' page hidden, cash, the Amazonía page hidden
    // by the exoneration, box 112 emptied.
    f.form.setToday([] { return QDate(2002, 4, 2); });
    m.setText(108, QStringLiteral("0"));
    m.setText(112, QString());
    m.setText(303, QStringLiteral("15,000"));
    m.setFormaPago(QStringLiteral("E"));
    f.form.Opt_Click(DeclarationForm::Question::TipoCont, 1);
    QVERIFY(f.form.CmdGrabar_Click());
    lines << QStringLiteral("-- saved again") << dump(db);
    QVERIFY_GOLDEN(lines, QFINDTESTDATA("data/storedrows/demo_edited.txt"));
}

void TestStoredRows::newDeclarationOverAProvisionalHeader()
{
    FormFixture f;
    fixedDay(f);
    Database &db = f.session.gdbBase;
    f.openNew();
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(1);
    QCOMPARE(f.form.state().sRuc, NewRuc);
    // An annex dialog ran first: a provisional header and its rows.
    exec(db,
         QStringLiteral("INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario, cNumero) "
                        "VALUES (?, 6, '2001', '0935', '0')"),
         {NewRuc});
    exec(db,
         QStringLiteral("INSERT INTO DET VALUES (?, 6, '2001', '0935', '525', '3000', '01', "
                        "'123456')"),
         {NewRuc});
    addSuppliers(db, QStringLiteral("TMPF935REPROV"), NewRuc, QStringLiteral("nw"));

    using Q = DeclarationForm::Question;
    BoxModel &m = f.form.model();
    FormControls &c = f.form.controls();
    f.form.Opt_Click(Q::Domiciliado, 1);
    f.form.Opt_Click(Q::UbicAmazonia, 1);
    f.form.Opt_Click(Q::DomFiscal, 0);
    f.form.Opt_Click(Q::Zona, 1);
    for (const char *name : {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"})
        c.setText(QLatin1String(name), QStringLiteral("0012"));
    c.setText(QStringLiteral("TxtActFijAmazonia"), QStringLiteral("000120"));
    m.setText(300, QStringLiteral("125,000"));
    m.setText(400, QStringLiteral("125,000"));
    m.setText(461, QStringLiteral("900,000"));
    m.setText(462, QStringLiteral("(600,000)"));
    m.setText(112, QStringLiteral("46,000"));
    m.setText(208, QStringLiteral("10076543211"));
    c.setText(QStringLiteral("TxtAccion(11)"), QStringLiteral("ANA MARIA TORRES DEL CASTILLO"));
    c.setText(QStringLiteral("MaskEdBox2"), QStringLiteral("05/05/1970"));
    c.setText(QStringLiteral("MaskEdBox7"), QStringLiteral("01/02/1999"));
    m.setFormaPago(QStringLiteral("C"));
    m.setBanco(QStringLiteral("09"));
    m.setNumcheque(QStringLiteral("00451"));
    m.setText(180, QString());
    QVERIFY(f.form.CmdGrabar_Click());
    QVERIFY_GOLDEN(dump(db), QFINDTESTDATA("data/storedrows/new_declaration.txt"));
}

void TestStoredRows::rucHeldWithATrailingBlank()
{
    // The box rows are looked up by the trimmed RUC and the delete before
    // them by the RUC as held: rows the delete missed are rewritten where
    // they stand.
    FormFixture f;
    fixedDay(f);
    f.session.giOpcion = 1;
    FormState &s = f.form.state();
    s.iAccion = 1;
    s.sRuc = Ruc + u' ';
    s.sRazon = QString::fromLatin1(FormFixture::SavedName);
    f.form.Form_Load();
    BoxModel &m = f.form.model();
    m.setText(300, QStringLiteral("126,000"));
    m.setText(301, QStringLiteral("(5)"));
    m.setText(180, QStringLiteral("16,519"));
    QVERIFY(f.form.CmdGrabar_Click());
    QVERIFY_GOLDEN(dump(f.session.gdbBase), QFINDTESTDATA("data/storedrows/ruc_blank.txt"));
}

void TestStoredRows::savedDeclarationLoadsItsSuppliers()
{
    FormFixture f;
    Database &db = f.session.gdbBase;
    addSuppliers(db, QStringLiteral("F935REPROV"), Ruc, QStringLiteral("sv"));
    // Working rows of the declaration from an earlier opening, which the
    // load replaces, and another declaration's, which stay.
    addSuppliers(db, QStringLiteral("TMPF935REPROV"), Ruc, QStringLiteral("ol"));
    addSuppliers(db, QStringLiteral("TMPF935REPROV"), OtherRuc, QStringLiteral("ot"));
    f.openSaved();
    QVERIFY_GOLDEN(dump(db), QFINDTESTDATA("data/storedrows/load_saved.txt"));
}

void TestStoredRows::sentCopyLoadsItsSuppliers()
{
    FormFixture f;
    Database &db = f.session.gdbBase;
    const QString sent = QString::fromLatin1(FormFixture::SentRuc);
    // A second copy's rows are not this copy's.
    exec(db,
         QStringLiteral("INSERT INTO HF935REPROV VALUES (6, ?, '2001', '0935', '05', 6, "
                        "'20100000001', 'REG. UNICO DE CONTRIBUYENTES  ', 'OTRA COPIA', 1, NULL, "
                        "'100', '100', '02', 'cp0002')"),
         {sent});
    exec(db,
         QStringLiteral("INSERT INTO HF935REPROV VALUES (6, ?, '2001', '0935', '00', 1, "
                        "'40000001', 'LIBRETA ELECTORAL', 'PRIMERA', 1, '', '7', '3', '01', NULL)"),
         {sent});
    addSuppliers(db, QStringLiteral("TMPF935REPROV"), sent, QStringLiteral("ol"));
    f.openSent();
    QVERIFY_GOLDEN(dump(db), QFINDTESTDATA("data/storedrows/load_sent.txt"));
}

void TestStoredRows::contributorWithoutBoxRowsLoadsItsSuppliers()
{
    FormFixture f;
    Database &db = f.session.gdbBase;
    addSuppliers(db, QStringLiteral("F935REPROV"), NewRuc, QStringLiteral("nw"));
    f.openNew();
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(1);
    QCOMPARE(f.form.state().sRuc, NewRuc);
    QVERIFY_GOLDEN(dump(db), QFINDTESTDATA("data/storedrows/load_without_boxes.txt"));
}

QTEST_GUILESS_MAIN(TestStoredRows)
#include "tst_storedrows.moc"
