/*
 * Drives the report form's command interface, pImpritext, with lists whose first element names the
 * command, and checks what each destination produces: preview pictures for Picprevia, and a spool
 * file plus a SPOOL table row for Imprimir. Every test builds a fresh ReportFixture and sets
 * sDestino before sending commands. It then inspects the fixture's recorded commands, spool
 * folder, database rows and message sink. For printing, "Cabecera" must come first, since it opens
 * the spool file that later lines go to and "Fin" closes. Sheet pictures can also be handed to a
 * producer callback that runs the first time the picture is read.
 */
#include "golden.h"
#include "reportfixture.h"

#include <QSqlQuery>
#include <QTest>
#include <optional>

class tst_CommandInterface : public QObject
{
    Q_OBJECT

  private slots:
    void previewWritesNoFile();
    void otherNamesAreIgnored_data();
    void otherNamesAreIgnored();
    void spoolFileBytes();
    void headerTakesTheCabeceraCount();
    void textCreatesPicturesUpToItsSheet();
    void frameNeedsAPicture();
    void drawingLandsOnItsPicture();
    void refusedCommandWritesNoLine_data();
    void refusedCommandWritesNoLine();
    void lineWithoutSpoolFileFails();
    void unopenableSpoolFileKeepsItsRow();
    void deferredSheetIsDrawnWhenFirstShown();
    void deferredSheetThatFailsShowsBlank();
};

namespace {

// Runs f and returns the number of the ReportError it throws, or nullopt when it returns normally;
// exceptions of other types are not caught here. Callers use value_or(0), so a call that throws
// nothing compares as 0 against the expected code.
std::optional<int> errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ReportError &e) {
        return e.number;
    }
    return std::nullopt;
}

// The commands of a small stream that shows every field form.
const QList<QVariantList> SmallStream = {
    {QStringLiteral("Cabecera"), 4},
    {QStringLiteral("pPos"), 300, 350, QStringLiteral("KESTA"), true, 16, 0},
    {QStringLiteral("pPos"), 300, 750, QStringLiteral("Declaración"), false, 8, 0},
    {QStringLiteral("pPos"), 9000, 1450, QString(), false, 8, 0},
    {QStringLiteral("pCuadro"), -150, 300, 1700, -1640, 0},
    {QStringLiteral("pNuevaHoja")},
    {QStringLiteral("pPos"), 300, 350, QStringLiteral("A|B "), QStringLiteral("True"), 9.0, 1},
    {QStringLiteral("pCuadro"), 150, 300, 11000, 570, 1},
    {QStringLiteral("Fin")},
};

} // namespace

// Running the whole SmallStream to the preview must leave no spool file, no SPOOL row and no
// printer, while every one of its nine commands still reaches the fixture's tap.
void tst_CommandInterface::previewWritesNoFile()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Picprevia;
    fx.form.iTamaLetra = 8;
    for (const QVariantList &command : SmallStream)
        fx.form.pImpritext(command);
    QVERIFY(fx.spoolFiles().isEmpty());
    QCOMPARE(fx.spoolRows(), 0);
    QVERIFY(fx.form.printer() == nullptr);
    QCOMPARE(fx.commands.size(), SmallStream.size());
    // There are two pictures because the stream's text and frame commands name only sheet indices
    // 0 and 1.
    QCOMPARE(fx.form.picPrevia().count(), 2);
}

void tst_CommandInterface::otherNamesAreIgnored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("text in other case") << QStringLiteral("pPOS");
    QTest::addRow("end in small letters") << QStringLiteral("fin");
    QTest::addRow("header in small letters") << QStringLiteral("cabecera");
    QTest::addRow("page break in other case") << QStringLiteral("PNuevaHoja");
    QTest::addRow("unknown name") << QStringLiteral("pLinea");
    QTest::addRow("empty name") << QString();
}

// Name matching is exact and case-sensitive. After a header, a command under any listed name is
// neither recorded nor written, and the following "Fin" is still handled.
void tst_CommandInterface::otherNamesAreIgnored()
{
    QFETCH(QString, name);
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Imprimir;
    fx.form.pImpritext({QStringLiteral("Cabecera"), 4});
    const QString spool = fx.form.spoolPath();
    // Clearing here leaves only the commands sent after the header in the record, so the
    // comparison below shows that the odd name was dropped.
    fx.commands.clear();
    fx.form.pImpritext({name, 300, 350, QStringLiteral("x"), false, 8, 0});
    fx.form.pImpritext({QStringLiteral("Fin")});
    QCOMPARE(fx.commands, QStringList{QStringLiteral("Fin")});
    QCOMPARE(ReportFixture::read(spool).count('\n'), 3); // the header alone
    // The single SPOOL row is the one the header registered; the ignored command adds none.
    QCOMPARE(fx.spoolRows(), 1);
}

void tst_CommandInterface::spoolFileBytes()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Imprimir;
    fx.form.iTamaLetra = 8;
    for (const QVariantList &command : SmallStream)
        fx.form.pImpritext(command);
    // The first spool file of a fresh fixture carries sequence 1 padded to eight digits, and the
    // row below stores the same sequence padded to six.
    QCOMPARE(fx.spoolFiles(), QStringList{QStringLiteral("00000001.PRN")});
    // The whole file is compared byte for byte with a stored golden copy, so any change to field
    // formatting or line endings shows up here.
    QVERIFY_GOLDEN(ReportFixture::read(fx.form.spoolPath()), QFINDTESTDATA("data/small.prn"));

    // Exactly one row is expected for the run, holding the report code, the session's user and the
    // document type and id values.
    QSqlQuery row = fx.session.gdbBase.select(QStringLiteral(
        "SELECT CodRep, Secuencia, Archivo, Usuario, Tip_Doc_d, doc_id_d FROM SPOOL"));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), QStringLiteral("TQD001"));
    QCOMPARE(row.value(1).toString(), QStringLiteral("000001"));
    QCOMPARE(row.value(2).toString(), QStringLiteral("00000001.PRN"));
    QCOMPARE(row.value(3).toString(), fx.session.gsUsuario);
    QCOMPARE(row.value(4).toString(), QStringLiteral("6"));
    QCOMPARE(row.value(5).toString(), QStringLiteral("20451872363"));
    QVERIFY(!row.next());
}

void tst_CommandInterface::headerTakesTheCabeceraCount()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Imprimir;
    fx.form.pImpritext({QStringLiteral("Cabecera"), 7});
    fx.form.pImpritext({QStringLiteral("Fin")});
    // The count given to "Cabecera", 7, appears in the first line, while the colour and
    // orientation lines are fixed. Each line ends in CRLF, and "Fin" appends nothing.
    QCOMPARE(ReportFixture::read(fx.form.spoolPath()),
             QByteArray("<!nHojas!>7<!/nHojas!>\r\n<!Color!> &H00FFFFC0&<!/Color!>\r\n"
                        "<!Orientacion!> V<!/Orientacion!>\r\n"));
}

void tst_CommandInterface::textCreatesPicturesUpToItsSheet()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Picprevia;
    // A fresh preview already holds one picture, for sheet 0.
    QCOMPARE(fx.form.picPrevia().count(), 1);
    fx.form.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("Hoja 3"), false, 8, 2});
    // The last field is a zero-based sheet index, so text on sheet 2 adds pictures 1 and 2 and the
    // count becomes 3.
    QCOMPARE(fx.form.picPrevia().count(), 3);
    fx.form.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("Hoja 2"), false, 8, 1});
    // An index below the count reuses its picture and adds none.
    QCOMPARE(fx.form.picPrevia().count(), 3);
    // A text that cannot get a picture is passed over; the run goes on.
    fx.form.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8, -1});
    fx.form.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8,
                        PagePictures::MaxPictures});
    // Both -1 and MaxPictures lie outside 0 to MaxPictures - 1, so neither adds a picture and
    // neither throws.
    QCOMPARE(fx.form.picPrevia().count(), 3);
    // All four texts are recorded by the tap, including the two that were passed over.
    QCOMPARE(fx.commands.size(), 4);
}

// Unlike text, a frame creates no picture. On the existing sheet 0 it is drawn, while on sheet 1
// it throws MissingPicture. The refused frame is not recorded, which leaves one command.
void tst_CommandInterface::frameNeedsAPicture()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Picprevia;
    fx.form.pImpritext({QStringLiteral("pCuadro"), 150, 300, 11000, 570, 0});
    QCOMPARE(errorOf([&] {
                 fx.form.pImpritext({QStringLiteral("pCuadro"), 150, 300, 11000, 570, 1});
             }).value_or(0),
             int(ReportError::MissingPicture));
    QCOMPARE(fx.form.picPrevia().count(), 1);
    QCOMPARE(fx.commands.size(), 1);
}

void tst_CommandInterface::drawingLandsOnItsPicture()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Picprevia;
    fx.form.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("KESTA"), true, 16, 1});
    fx.form.pImpritext({QStringLiteral("pCuadro"), 150, 300, 1700, 1640, 1});
    const QImage &blank = fx.form.picPrevia().picture(0);
    const QImage &drawn = fx.form.picPrevia().picture(1);
    // At 15 twips per pixel, the picture is 745 × 15 = 11175 twips wide and 1060 × 15 = 15900
    // twips high.
    QCOMPARE(blank.size(), QSize(745, 1060));
    // Picture 0 exists only because sheet 1 was asked for, so it stays background.
    QCOMPARE(blank.pixel(10, 40), PagePictures::Background);
    // Left edge of the frame at x 150 twips (pixel 10), from y 20 to 109.
    QCOMPARE(qGray(drawn.pixel(10, 40)), 0);
    // A pixel on the bottom row, at 1640 / 15 ≈ 109, is inked; row 112 below it is untouched.
    QCOMPARE(qGray(drawn.pixel(60, 109)), 0);
    QCOMPARE(drawn.pixel(60, 112), PagePictures::Background);
    // The text starts right of x 300 twips (pixel 20), below y 350 (pixel 23).
    bool inked = false;
    // The check only needs some pixel in the box right of and below the text origin to differ from
    // the background, so it does not depend on exact glyph shapes.
    for (int x = 20; x < 80 && !inked; ++x)
        for (int y = 23; y < 50 && !inked; ++y)
            inked = drawn.pixel(x, y) != PagePictures::Background;
    QVERIFY(inked);
}

void tst_CommandInterface::refusedCommandWritesNoLine_data()
{
    QTest::addColumn<QVariantList>("command");
    QTest::addColumn<int>("error");
    // 40000 is above 32767, the largest signed 16-bit value.
    QTest::addRow("coordinate past 16 bits")
        << QVariantList{QStringLiteral("pPos"), 40000, 350, QStringLiteral("x"), false, 8, 0}
        << int(ReportError::Overflow);
    QTest::addRow("size that is no number")
        << QVariantList{QStringLiteral("pPos"),   300, 350, QStringLiteral("x"), false,
                        QStringLiteral("grande"), 0}
        << int(ReportError::TypeMismatch);
    // A frame takes six fields; with five, its sheet index is missing.
    QTest::addRow("frame without its sheet index")
        << QVariantList{QStringLiteral("pCuadro"), 150, 300, 11000, 570}
        << int(ReportError::OutOfRange);
    // An empty list has no name to read, which is reported as out of range rather than being
    // ignored like an unknown name.
    QTest::addRow("no name at all") << QVariantList{} << int(ReportError::OutOfRange);
}

void tst_CommandInterface::refusedCommandWritesNoLine()
{
    QFETCH(QVariantList, command);
    QFETCH(int, error);
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Imprimir;
    fx.form.pImpritext({QStringLiteral("Cabecera"), 4});
    // The expected code is compared as an int; a command that throws nothing yields 0 from
    // value_or.
    QCOMPARE(errorOf([&] { fx.form.pImpritext(command); }).value_or(0), error);
    fx.form.pImpritext({QStringLiteral("Fin")});
    // Only the three header lines remain, so a command refused while its fields are read writes
    // nothing partial to the spool file.
    QCOMPARE(ReportFixture::read(fx.form.spoolPath()).count('\n'), 3);
}

void tst_CommandInterface::lineWithoutSpoolFileFails()
{
    ReportFixture fx;
    fx.form.sDestino = ReportForm::Imprimir;
    // With no prior "Cabecera" no spool file is open, so writing a text line throws BadFile.
    QCOMPARE(errorOf([&] {
                 fx.form.pImpritext(
                     {QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8, 0});
             }).value_or(0),
             int(ReportError::BadFile));
    // "Fin" with no file open closes nothing and is no failure.
    fx.form.pImpritext({QStringLiteral("Fin")});
}

void tst_CommandInterface::unopenableSpoolFileKeepsItsRow()
{
    ReportFixture fx;
    // The report folder is a file: the spool file cannot be made there.
    QDir(fx.session.gsRutaRpt).removeRecursively();
    // An empty file at the folder's path makes creating any file inside it fail.
    QFile blocker(fx.session.gsRutaRpt);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fx.form.sDestino = ReportForm::Imprimir;
    QCOMPARE(errorOf([&] {
                 fx.form.pImpritext({QStringLiteral("Cabecera"), 4});
             }).value_or(0),
             int(ReportError::PathAccess));
    // The SPOOL row is inserted before the file is opened, and the failure leaves that row in
    // place.
    QCOMPARE(fx.spoolRows(), 1);
}

// A sheet left to a producer: the run knows it is there (a page of its
// own), and its commands come when it is first shown, drawn on its picture
// as if the run had sent them, even once the form has gone on to print.
void tst_CommandInterface::deferredSheetIsDrawnWhenFirstShown()
{
    // The direct fixture draws sheet 3 with ordinary commands, giving the reference pictures that
    // the deferred run must match.
    ReportFixture direct;
    direct.form.sDestino = ReportForm::Picprevia;
    const QList<QVariantList> sheet3 = {
        {QStringLiteral("pPos"), 300, 350, QStringLiteral("Hoja 4"), true, 9, 3},
        {QStringLiteral("pCuadro"), 150, 300, 11000, 570, 3},
    };
    for (const QVariantList &command : sheet3)
        direct.form.pImpritext(command);

    ReportFixture fx;
    fx.form.sDestino = ReportForm::Picprevia;
    QVERIFY(fx.form.defersSheets() == false); // the fixture's tap sees the whole run
    // Clearing the tap is what turns deferral on here.
    fx.form.setCommandTap({});
    QVERIFY(fx.form.defersSheets());
    int runs = 0;
    // deferSheet accepts index 3 without running the producer; it only makes pictures up to that
    // sheet.
    QVERIFY(fx.form.deferSheet(3, [&] {
        ++runs;
        for (const QVariantList &command : sheet3)
            fx.form.pImpritext(command);
    }));
    // The index just past the last allowed picture is refused with false.
    QVERIFY(!fx.form.deferSheet(PagePictures::MaxPictures, [] {}));
    // Pictures 0 to 3 now exist, and one of them is waiting on its producer.
    QCOMPARE(fx.form.picPrevia().count(), 4);
    QCOMPARE(fx.form.picPrevia().deferredCount(), 1);
    QCOMPARE(runs, 0);

    // A print from the preview does not send the sheet to the printer.
    fx.form.sDestino = ReportForm::Imprimir;
    // Reading picture 3 runs the producer once. Its commands land on the preview picture even
    // though sDestino is now Imprimir, and the destination is left as it was.
    QVERIFY(fx.form.picPrevia().picture(3) == direct.form.picPrevia().picture(3));
    QCOMPARE(runs, 1);
    QCOMPARE(fx.form.sDestino, ReportForm::Imprimir);
    QVERIFY(fx.form.printer() == nullptr);
    QVERIFY(fx.spoolFiles().isEmpty());
    // Picture 2 was never deferred and stays blank in both fixtures.
    QVERIFY(fx.form.picPrevia().picture(2) == direct.form.picPrevia().picture(2));
    // A second read of picture 3 returns the drawn picture without running the producer again, and
    // the pending count falls to 0.
    QVERIFY(fx.form.picPrevia().picture(3) == direct.form.picPrevia().picture(3));
    QCOMPARE(runs, 1);
    QCOMPARE(fx.form.picPrevia().deferredCount(), 0);
    // A producer that succeeds shows no message.
    QVERIFY(fx.workspace.messages.shown.isEmpty());
}

// A producer that fails shows its failure as a run's failure is shown, and
// its page stays blank, without a second try.
void tst_CommandInterface::deferredSheetThatFailsShowsBlank()
{
    ReportFixture fx;
    fx.form.setCommandTap({});
    fx.form.sDestino = ReportForm::Picprevia;
    // A copy of a blank picture, kept to compare against after the failure.
    const QImage blank = fx.form.picPrevia().picture(0);
    int runs = 0;
    // The producer draws onto sheet 1 before throwing, so the comparisons below show that the
    // partial drawing is discarded.
    fx.form.deferSheet(1, [&] {
        ++runs;
        fx.form.pImpritext({QStringLiteral("pPos"), 300, 350, QStringLiteral("x"), false, 8, 1});
        throw ReportError::of(ReportError::InvalidNull, QStringLiteral("des_nom_razon"));
    });
    // The first read runs the producer, catches its error and leaves the picture blank. The second
    // read does not retry, so runs stays at 1.
    QVERIFY(fx.form.picPrevia().picture(1) == blank);
    QVERIFY(fx.form.picPrevia().picture(1) == blank);
    QCOMPARE(runs, 1);
    // Exactly one message is shown, with text built by errorText from an equal error, the form's
    // title and a critical icon.
    QCOMPARE(fx.workspace.messages.shown.size(), 1);
    QCOMPARE(fx.workspace.messages.shown[0].text,
             ReportForm::errorText(
                 ReportError::of(ReportError::InvalidNull, QStringLiteral("des_nom_razon"))));
    QCOMPARE(fx.workspace.messages.shown[0].title, QStringLiteral("Qv935"));
    QCOMPARE(fx.workspace.messages.shown[0].icon, MessageSink::Icon::Critical);
}

QTEST_MAIN(tst_CommandInterface)
#include "tst_commandinterface.moc"
