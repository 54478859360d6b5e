#include "declarationbuilders.h"
#include "recordingbuilders.h"
#include "reportfixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

// The annex sheets in a whole report run: after stand-ins of the
// declaration's five sheets, the program's own annex builders.
class tst_AnnexRun : public QObject
{
    Q_OBJECT

  private slots:
    void previewReachesAnnexVPastAnnexIvsContinuations();
    void printedWithTheAnnexes();
    void wholeDeclarationThenItsAnnexes();
    void unprintableRowShowsTheRunsError_data();
    void unprintableRowShowsTheRunsError();
};

namespace {

// Sheets 1 to 5 as the run relies on them (sheet 5 leaves iUltHoja 4),
// then the annex entries of the program's table.
ReportBuilders annexBuilders(RecordingBuilders &recorder)
{
    ReportBuilders b = recorder.builders();
    const ReportBuilders program = declarationBuilders();
    b.ReporteAnexos1 = program.ReporteAnexos1;
    b.ReporteAnexos = program.ReporteAnexos;
    return b;
}

DbError addSuppliers(Session &s, int count)
{
    for (int i = 1; i <= count; ++i) {
        const DbError e = s.gdbBase.exec(
            QStringLiteral("INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario,"
                           " cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon,"
                           " ind_domic, cod_pais, mto_adquisic, mto_acogim)"
                           " VALUES (6, '20451872363', '2001', '0935', '01', 6, ?, 'RUC', ?, 1,"
                           " NULL, '1000', ?)"),
            {QStringLiteral("20%1").arg(i, 9, 10, QLatin1Char('0')),
             QStringLiteral("PROVEEDOR %1").arg(i), QString::number(100000 - i)});
        if (e.isError())
            return e;
    }
    return {};
}

// The sheet index of the first text that starts with `prefix`; -1 if none.
int sheetOf(const QStringList &commands, const QString &prefix)
{
    for (const QString &line : commands) {
        const QStringList p = line.split(u'|');
        if (p.value(0) == u"pPos" && p.value(3).startsWith(prefix))
            return p.value(6).toInt();
    }
    return -1;
}

DbError addExpenses(Session &s, const QString &ruc, int count)
{
    for (int i = 0; i < count; ++i) {
        const DbError e = s.gdbBase.exec(
            QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, Formulario, "
                           "Semana, Tipo_doc, nro_doc, beneficiario, cod_pais, direccion, "
                           "No_retencion, retencion, mto_retenido) VALUES (?, 6, '2001', '0935', "
                           "0, 'PASAPORTE', ?, ?, '9249', 'MAIN STREET', '100', '200', '30')"),
            {ruc, QStringLiteral("X%1").arg(i),
             QStringLiteral("BENEFICIARIO %1").arg(i, 3, 10, QLatin1Char('0'))});
        if (e.isError())
            return e;
    }
    return {};
}

int pdfPages(const QString &path)
{
    const QByteArray pdf = ReportFixture::read(path);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return pdf.startsWith("%PDF") ? int(QString::fromLatin1(pdf).count(page)) : -1;
}

} // namespace

void tst_AnnexRun::previewReachesAnnexVPastAnnexIvsContinuations()
{
    ReportFixture fx;
    QVERIFY_DB(addSuppliers(fx.session, 90));
    RecordingBuilders recorder;
    fx.form.setBuilders(annexBuilders(recorder));
    fx.form.bAnexo = true;
    fx.form.sCodReporte = QStringLiteral("TQD003");
    fx.form.cargaVistaPrevia();
    QVERIFY(fx.workspace.messages.shown.isEmpty());

    // Sheets 0-4, annexes I and II on 5 and 6, annex IV on 7 to 9, annex V
    // on 10: two sheets more than the count before the run.
    QCOMPARE(sheetOf(fx.commands, QStringLiteral("I.-  ASISTENTE")), 5);
    QCOMPARE(sheetOf(fx.commands, QStringLiteral("II.-  ASISTENTE")), 6);
    QCOMPARE(sheetOf(fx.commands, QStringLiteral("IV.-  ASISTENTE")), 7);
    QCOMPARE(sheetOf(fx.commands, QStringLiteral("V.-  ASISTENTE")), 10);
    QCOMPARE(int(fx.form.iUltHoja), 6);
    QCOMPARE(int(fx.form.iTotHojas), 11);
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/11"));

    while (fx.form.paginaSiguiente()) {
    }
    QCOMPARE(fx.form.txtPag(), QStringLiteral("11/11"));
    // The last page shows a drawn picture: annex V's.
    const QImage last = fx.form.picPrevia().picture(fx.form.iHojaAct - 1);
    const QImage blank = [&] {
        QImage i(last.size(), last.format());
        i.fill(PagePictures::Background);
        return i;
    }();
    QVERIFY(last != blank);
}

void tst_AnnexRun::printedWithTheAnnexes()
{
    ReportFixture fx;
    QVERIFY_DB(addSuppliers(fx.session, 44));
    RecordingBuilders recorder;
    fx.form.setBuilders(annexBuilders(recorder));
    fx.form.bAnexo = true;
    fx.form.sCodReporte = QStringLiteral("TQD003");
    fx.form.pImprimir();

    QCOMPARE(fx.workspace.messages.lastText(),
             QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") +
                 QDir(fx.reportFolder()).absoluteFilePath(QStringLiteral("00000001.pdf")) + u'.');
    // Five declaration pages, annexes I and II, annex IV on two pages,
    // annex V on the sheet after them.
    QCOMPARE(fx.pdfFiles(), QStringList{QStringLiteral("00000001.pdf")});
    QCOMPARE(pdfPages(QDir(fx.reportFolder()).filePath(QStringLiteral("00000001.pdf"))), 10);
    const QList<QByteArray> lines = ReportFixture::read(fx.form.spoolPath()).split('\n');
    QCOMPARE(lines.count("pNuevaHoja\r"), 9);
    QVERIFY(lines.contains(QStringLiteral("pPos|350|890|V.-  ASISTENTE DE LA CASILLA 128 (Pagos a "
                                          "cuenta mensuales del Ejercicio)|TRUE|8|9|\r")
                               .toLatin1()));
    QCOMPARE(fx.commands.last(), QStringLiteral("Fin"));
}

// The program's own sheets and annexes together: sheet 5 spilling onto an
// overflow sheet and annex IV onto a continuation sheet push every later
// annex along, in the preview and again when the preview's print button
// runs the report a second time on the same form.
void tst_AnnexRun::wholeDeclarationThenItsAnnexes()
{
    ReportFixture fx;
    // The demo declaration has one expense: 7 in all overflow sheet 5.
    QVERIFY_DB(addExpenses(fx.session, fx.form.sRuc, 6));
    QVERIFY_DB(addSuppliers(fx.session, 44));
    fx.form.setBuilders(declarationBuilders());
    fx.form.bAnexo = true;
    fx.form.sCodReporte = QStringLiteral("TQD003");
    fx.form.cargaVistaPrevia();
    QVERIFY(fx.workspace.messages.shown.isEmpty());

    const auto checkSheets = [](const QStringList &commands) {
        QCOMPARE(sheetOf(commands, QStringLiteral("I.-  ASISTENTE")), 6);
        QCOMPARE(sheetOf(commands, QStringLiteral("II.-  ASISTENTE")), 7);
        QCOMPARE(sheetOf(commands, QStringLiteral("IV.-  ASISTENTE")), 8);
        QCOMPARE(sheetOf(commands, QStringLiteral("RUC          20000000044")), 9);
        QCOMPARE(sheetOf(commands, QStringLiteral("V.-  ASISTENTE")), 10);
    };
    checkSheets(fx.commands);
    QCOMPARE(int(fx.form.iUltHoja), 6);
    QCOMPARE(int(fx.form.iTotHojas), 11);
    // Every page up to annex V's has its sheet drawn.
    QVERIFY(fx.form.picPrevia().count() >= 11);
    const QImage blank = [&] {
        const QImage first = fx.form.picPrevia().picture(0);
        QImage i(first.size(), first.format());
        i.fill(PagePictures::Background);
        return i;
    }();
    for (int page = 0; page < 11; ++page)
        QVERIFY2(fx.form.picPrevia().picture(page) != blank, qPrintable(QString::number(page)));

    fx.commands.clear();
    fx.form.pImprimir();
    QCOMPARE(fx.workspace.messages.lastText(),
             ReportForm::finishedText(
                 QDir(fx.reportFolder()).absoluteFilePath(QStringLiteral("00000001.pdf"))));
    checkSheets(fx.commands);
    QCOMPARE(int(fx.form.iUltHoja), 6);
    QCOMPARE(fx.pdfFiles().size(), 1);
    QCOMPARE(pdfPages(QDir(fx.reportFolder()).filePath(fx.pdfFiles().first())), 11);
}

void tst_AnnexRun::unprintableRowShowsTheRunsError_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addRow("a month without its factor")
        << "UPDATE ACTA SET FACTOR = NULL WHERE PER_PAG = '200106'";
    QTest::addRow("a supplier without its name")
        << "INSERT INTO F935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien,"
           " tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, mto_adquisic,"
           " mto_acogim) VALUES (6, '20451872363', '2001', '0935', '01', 6, '20384756124',"
           " 'RUC', NULL, 1, '10', '10')";
}

void tst_AnnexRun::unprintableRowShowsTheRunsError()
{
    QFETCH(QString, damage);
    ReportFixture fx;
    QVERIFY_DB(fx.session.gdbBase.exec(damage));
    RecordingBuilders recorder;
    fx.form.setBuilders(annexBuilders(recorder));
    fx.form.bAnexo = true;
    fx.form.sCodReporte = QStringLiteral("TQD003");
    fx.form.pImprimir();

    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    QVERIFY2(fx.workspace.messages.lastText().startsWith(u"Uso no válido de Null"),
             qPrintable(fx.workspace.messages.lastText()));
    QCOMPARE(fx.workspace.messages.shown[0].icon, MessageSink::Icon::Critical);
    QVERIFY(!fx.commands.contains(QStringLiteral("Fin")));
    // What was written before the failure stays in the spool file.
    QVERIFY(ReportFixture::read(fx.form.spoolPath()).contains("IV.-  ASISTENTE DE LA CASILLA 112"));
}

QTEST_MAIN(tst_AnnexRun)
#include "tst_annexrun.moc"
