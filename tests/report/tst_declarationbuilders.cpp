#include "boxcaptions.h"
#include "declarationbuilders.h"
#include "reportfixture.h"
#include "smalldisk.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The program's table of sheet builders on whole report runs.
class tst_DeclarationBuilders : public QObject
{
    Q_OBJECT

  private slots:
    void previewDrawsSheetsThreeToFive();
    void overflowSheetsCanBePagedTo_data();
    void overflowSheetsCanBePagedTo();
    void printOfTheSentCopy();
    void formCaptionsAreThePrintedOnes_data();
    void formCaptionsAreThePrintedOnes();
    void printOntoADiskThatFills_data();
    void printOntoADiskThatFills();
};

namespace {

// The sheet indexes that carry at least one command.
QList<int> sheetsDrawn(const QStringList &commands)
{
    QList<int> sheets;
    for (const QString &line : commands) {
        if (!line.startsWith(u"pPos|") && !line.startsWith(u"pCuadro|"))
            continue;
        const int sheet = line.section(u'|', -2, -2).toInt();
        if (!sheets.contains(sheet))
            sheets << sheet;
    }
    return sheets;
}

} // namespace

void tst_DeclarationBuilders::previewDrawsSheetsThreeToFive()
{
    ReportFixture fx;
    fx.form.setBuilders(declarationBuilders());
    fx.form.cargaVistaPrevia();
    QVERIFY(fx.workspace.messages.shown.isEmpty());
    QCOMPARE(fx.form.txtPag(), QStringLiteral("1/5"));
    QCOMPARE(fx.form.picPrevia().count(), 5);
    QVERIFY(sheetsDrawn(fx.commands).contains(2));
    QVERIFY(sheetsDrawn(fx.commands).contains(3));
    QVERIFY(sheetsDrawn(fx.commands).contains(4));
    QCOMPARE(int(fx.form.iUltHoja), 4);
    QCOMPARE(fx.commands.last(), QStringLiteral("Fin"));
}

void tst_DeclarationBuilders::overflowSheetsCanBePagedTo_data()
{
    QTest::addColumn<int>("extraRows");
    QTest::addColumn<int>("pages");
    // The demo declaration has one expense of its own.
    QTest::addRow("7 expenses") << 6 << 6;
    QTest::addRow("31 expenses") << 30 << 7;
    QTest::addRow("79 expenses") << 78 << 9;
}

// The page total counts the rows that sheet 5 prints: every sheet it draws
// can be reached, and no page is left without its sheet.
void tst_DeclarationBuilders::overflowSheetsCanBePagedTo()
{
    QFETCH(int, extraRows);
    QFETCH(int, pages);
    ReportFixture fx;
    for (int i = 0; i < extraRows; ++i) {
        QVERIFY_DB(fx.session.gdbBase.exec(
            QStringLiteral("INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, Formulario, "
                           "Semana, Tipo_doc, nro_doc, beneficiario, cod_pais, direccion, "
                           "No_retencion, retencion, mto_retenido) VALUES (?, 6, '2001', '0935', "
                           "0, 'PASAPORTE', ?, ?, '9249', 'MAIN STREET', '100', '200', '30')"),
            {fx.form.sRuc, QStringLiteral("X%1").arg(i),
             QStringLiteral("BENEFICIARIO %1").arg(i, 3, 10, QLatin1Char('0'))}));
    }
    fx.form.setBuilders(declarationBuilders());
    fx.form.cargaVistaPrevia();
    QCOMPARE(int(fx.form.iTotHojas), pages);
    QCOMPARE(fx.form.picPrevia().count(), pages);
    QCOMPARE(int(fx.form.iUltHoja), pages - 1);
    QVERIFY(sheetsDrawn(fx.commands).contains(pages - 1));
    while (fx.form.paginaSiguiente()) {
    }
    QCOMPARE(fx.form.txtPag(), QStringLiteral("%1/%1").arg(pages));
}

void tst_DeclarationBuilders::printOfTheSentCopy()
{
    ReportFixture fx;
    fx.useSentCopy();
    fx.form.setBuilders(declarationBuilders());
    fx.form.pImprimir();
    QCOMPARE(fx.workspace.messages.lastText(),
             ReportForm::finishedText(
                 QDir(fx.reportFolder()).absoluteFilePath(QStringLiteral("00000001.pdf"))));
    const QByteArray spool = ReportFixture::read(fx.form.spoolPath());
    // The cheque of the copy's header, with its bank's name.
    QVERIFY(spool.contains("pPos|8550|11690| X |False|8|2|\r\n"));
    QVERIFY(spool.contains("pPos|9000|12230|      B. CREDITO|False|8|2|\r\n"));
    QVERIFY(spool.contains("pPos|300|350|5.-  IDENTIFICACION|TRUE|9|3|\r\n"));
    QVERIFY(spool.contains("pPos|250|10720|JOHN MILLER              |False|8|4|\r\n"));
    QVERIFY(spool.endsWith("|False|8|4|\r\n"));
    QCOMPARE(fx.pdfFiles().size(), 1);
}

void tst_DeclarationBuilders::formCaptionsAreThePrintedOnes_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("sheet");
    QTest::addRow("assets") << int(BoxCaptions::Section::Assets) << 0;
    QTest::addRow("liabilities") << int(BoxCaptions::Section::Liabilities) << 0;
    QTest::addRow("equity") << int(BoxCaptions::Section::Equity) << 1;
    QTest::addRow("income statement") << int(BoxCaptions::Section::IncomeStatement) << 1;
    QTest::addRow("tax determination") << int(BoxCaptions::Section::TaxDetermination) << 2;
    QTest::addRow("credits") << int(BoxCaptions::Section::Credits) << 2;
    QTest::addRow("tax debt") << int(BoxCaptions::Section::TaxDebt) << 2;
    QTest::addRow("identification") << int(BoxCaptions::Section::Identification) << 3;
    QTest::addRow("complementary information") << int(BoxCaptions::Section::Complementary) << 3;
}

// The declaration form names its boxes with the captions of the printed
// sheets: each stands printed on its sheet, in the same order.
void tst_DeclarationBuilders::formCaptionsAreThePrintedOnes()
{
    QFETCH(int, section);
    QFETCH(int, sheet);
    ReportFixture fx;
    fx.useSentCopy(); // paid by cheque: the cheque's rows are printed too
    fx.form.setBuilders(declarationBuilders());
    fx.form.cargaVistaPrevia();
    QStringList printed;
    for (const QString &line : fx.commands) {
        if (line.startsWith(u"pPos|") && line.section(u'|', -2, -2).toInt() == sheet)
            printed << line.section(u'|', 3, 3);
    }
    qsizetype at = 0;
    for (const BoxCaptions::Row &row : BoxCaptions::rows(BoxCaptions::Section(section))) {
        // The balance block prints its captions in pieces around boxes 137
        // to 139.
        if (row.box >= 137 && row.box <= 139)
            continue;
        const qsizetype found = printed.indexOf(row.caption, at);
        QVERIFY2(found >= 0, qPrintable(row.caption));
        at = found + 1;
    }
}

// The report folder's disk fills while the declaration prints: the print
// either finishes or says that the disk is full, naming the file it could
// not write (the spool file or the PDF) by its whole path, never as a
// printer's fault or an unknown error. Any PDF left in the folder is whole,
// and no hidden file is left beside it.
void tst_DeclarationBuilders::printOntoADiskThatFills_data()
{
    QTest::addColumn<int>("kilobytes"); // free when the print starts
    QTest::addColumn<bool>("annexes");
    // From too little for the spool file to room for both files.
    QList<int> free;
    for (int kb = 8; kb <= 100; kb += 4)
        free << kb;
    free << 200;
    for (const int kb : std::as_const(free)) {
        QTest::addRow("%d KB free, declaration", kb) << kb << false;
        QTest::addRow("%d KB free, with the annexes", kb) << kb << true;
    }
}

void tst_DeclarationBuilders::printOntoADiskThatFills()
{
    QFETCH(int, kilobytes);
    QFETCH(bool, annexes);
    // Declared first: the disk goes after the workspace has let go of it.
    SmallDisk disk(4);
    if (!disk.isMounted())
        QSKIP("a full disk needs a tmpfs mount (run as root)");
    ReportFixture fx;
    fx.form.setBuilders(declarationBuilders());
    fx.form.bAnexo = annexes;
    fx.session.gsRutaRpt = disk.path() + QStringLiteral("/RPT");
    QVERIFY(QDir().mkpath(fx.session.gsRutaRpt));
    QVERIFY(disk.leave(qint64(kilobytes) * 1024));
    fx.form.pImprimir();

    const auto &shown = fx.workspace.messages.shown;
    QCOMPARE(shown.size(), 1);
    const QString text = shown[0].text;
    const QDir rpt(fx.reportFolder());
    if (shown[0].icon == MessageSink::Icon::Information) {
        QCOMPARE(text, ReportForm::finishedText(rpt.absoluteFilePath("00000001.pdf")));
    } else {
        QCOMPARE(shown[0].icon, MessageSink::Icon::Critical);
        QVERIFY2(text.contains(QStringLiteral("No queda espacio en el dispositivo")),
                 qPrintable(text));
        QVERIFY2(text.contains(u'"' + rpt.absoluteFilePath("00000001.pdf") + u'"') ||
                     text.contains(rpt.absoluteFilePath("00000001.PRN") + u':'),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("impresora"), Qt::CaseInsensitive),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("desconocido"), Qt::CaseInsensitive),
                 qPrintable(text));
    }
    for (const QString &pdf : fx.pdfFiles()) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {rpt.filePath(pdf)});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY2(info.exitCode() == 0, qPrintable(info.readAllStandardError()));
    }
    const QStringList hidden = rpt.entryList(QDir::Files | QDir::Hidden | QDir::System)
                                   .filter(QRegularExpression(QStringLiteral("^\\.")));
    QCOMPARE(hidden, QStringList());
}

QTEST_MAIN(tst_DeclarationBuilders)
#include "tst_declarationbuilders.moc"
