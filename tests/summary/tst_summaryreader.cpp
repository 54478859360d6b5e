/*
 * Tests SummaryReader's conversion of a tagged source file, either into a ".txt" beside it or into
 * calls on a recording printer. Each test builds a Folder (a temporary directory, a sink that
 * records shown messages, and the SummaryOutput the reader works on), writes the source as CRLF
 * lines, and calls convert. It then checks the written bytes, the output fields, the printer's
 * call log and the messages shown. The _data functions feed rows to the test of the same name.
 * Because convert makes a new reader each time while the Folder keeps its output, several tests
 * rely on state lasting from one conversion to the next.
 */
#include "recordingmessagesink.h"
#include "recordingprinter.h"
#include "summaryoutput.h"
#include "summaryreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The reader: its tag rules, file and printer output, the names it writes,
// and how each failure ends a conversion.
class TestSummaryReader : public QObject
{
    Q_OBJECT

  private slots:
    void fileConversion_data();
    void fileConversion();
    void tagRules_data();
    void tagRules();
    void printerOutput();
    void printerFailures_data();
    void printerFailures();
    void pendingBreakCarriesOver();
    void missingSource();
    void outputNamedBeforeTheFirstDot();
    void sourceNameWithoutDot();
    void sourceInOtherLetterCase();
    void modeIsCaseSensitive();
    void unwritableOutput();
    void windows1252PassesThrough();
    void failedConversionKeepsTheEarlierText_data();
    void failedConversionKeepsTheEarlierText();
};

namespace {

// dir is declared first, so it is built before the other members and destroyed after them; the
// directory and everything written into it is removed when the Folder goes out of scope.
struct Folder
{
    QTemporaryDir dir;
    // Records each message the reader shows, so tests can require none or check its text, title
    // and icon.
    RecordingMessageSink messages;
    // Tests read font, size, flags and mode from this object after a conversion and set fields on
    // it beforehand, such as the printer pointer.
    SummaryOutput output;

    QString path() const { return dir.path(); }
    // A failing QVERIFY here returns only from write, not from the calling test, so a later
    // comparison is what reports the missing file.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every line, the last included, gets "\r\n"; for example {"a","b"} gives "a\r\nb\r\n", and an
    // empty list gives an empty file. toLatin1 turns characters outside Latin-1 into '?'.
    void writeLines(const QString &name, const QStringList &lines)
    {
        QByteArray bytes;
        for (const QString &l : lines)
            bytes += l.toLatin1() + "\r\n";
        write(name, bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        // "<missing>" stands for any file that cannot be opened, including a directory of that
        // name, so tests can assert that no file was made.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Each call makes a fresh SummaryReader with the folder path ending in "/". The default mode
    // "ARCHIVO" writes a file, and the returned flag is the reader's success result.
    bool convert(const QString &name, const QString &mode = QStringLiteral("ARCHIVO"))
    {
        // The report folder ends with "/", as the program's does.
        SummaryReader reader(output, &messages, dir.path() + u'/');
        return reader.ImprimirArchivo(name, mode);
    }
};

// Builds expected bytes exactly as writeLines builds source bytes, so a line copied unchanged
// compares equal.
QByteArray crlf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

// Each row pairs source lines with the lines expected in the ".txt". An empty or all-blank line
// comes out as a single space, while lines with text keep their blanks.
void TestSummaryReader::fileConversion_data()
{
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("converted");
    // The one-character line the file gets where a page break takes effect.
    const QString brk = QString(QChar(15));

    QTest::addRow("lines without tags are copied")
        << QStringList{"  uno ", "dos", "", "   ", "tres  "}
        << QStringList{"  uno ", "dos", " ", " ", "tres  "};
    QTest::addRow("empty source") << QStringList{} << QStringList{};
    QTest::addRow("page break before two lines")
        << QStringList{"<!np!>", "a", "b"} << QStringList{brk, "a", "b"};
    // A second break before any text adds nothing; only one brk line is written.
    QTest::addRow("two breaks make one")
        << QStringList{"<!np!>", "<!np!>", "a"} << QStringList{brk, "a"};
    QTest::addRow("break before an empty line")
        << QStringList{"<!np!>", ""} << QStringList{brk, " "};
    // A break with no line after it writes nothing here; pendingBreakCarriesOver shows where it
    // goes.
    QTest::addRow("break as the last line") << QStringList{"a", "<!np!>"} << QStringList{"a"};
    QTest::addRow("tag line with text is dropped")
        << QStringList{"<!bold!>texto", "a"} << QStringList{"a"};
    QTest::addRow("tag in capitals is dropped") << QStringList{"<!BOLD!>", "a"} << QStringList{"a"};
    QTest::addRow("smallest tag is dropped") << QStringList{"<!>", "a"} << QStringList{"a"};
    QTest::addRow("text around a tag is dropped")
        << QStringList{"antes <!italic!> despues", "a"} << QStringList{"a"};
    QTest::addRow("font tags leave the text as it is")
        << QStringList{"<!font!>Arial<!/font!>", "<!fontsize!>20<!/fontsize!>", "<!bold!>", "a"}
        << QStringList{"a"};
    QTest::addRow("header tags of a spool file are dropped")
        << QStringList{"<!nHojas!>1<!/nHojas!>", "<!Orientacion!>V<!/Orientacion!>",
                       "<!Color!>&H80000005&<!/Color!>", "pPos|300|350|x|False|10|0|"}
        << QStringList{"pPos|300|350|x|False|10|0|"};
    // With no closing "!>" there is no whole tag, so the line stays text.
    QTest::addRow("a \"<!\" never closed is text") << QStringList{"RAZON SOCIAL   : A <! B", "c"}
                                                   << QStringList{"RAZON SOCIAL   : A <! B", "c"};
    QTest::addRow("a data value with a whole tag drops only its line")
        << QStringList{"RAZON SOCIAL   : A <!X!> B", "c"} << QStringList{"c"};
    // A line that starts with this character is copied as text with the character removed; any
    // tags in it are neither acted on nor cause the line to be dropped.
    const QString mark = QString(QChar(0x10));
    QTest::addRow("a marked line is text, tags and all")
        << QStringList{mark + "RAZON SOCIAL   : A <!np!> B", mark + "<!bold!>", "c"}
        << QStringList{"RAZON SOCIAL   : A <!np!> B", "<!bold!>", "c"};
    QTest::addRow("a marked line sets nothing")
        << QStringList{mark + "<!np!>", "c"} << QStringList{"<!np!>", "c"};
    // Only the first mark is stripped: mark+mark+"x" keeps one mark, and a lone mark becomes an
    // empty line, written as " ".
    QTest::addRow("the mark is taken off once")
        << QStringList{mark + mark + "x", mark} << QStringList{mark + "x", " "};
    QTest::addRow("a mark inside a line is text")
        << QStringList{"a" + mark + "b"} << QStringList{"a" + mark + "b"};
    // Malformed font or size tags still drop their line, and the conversion goes on with the lines
    // after them.
    QTest::addRow("font without its closing mark converts what follows")
        << QStringList{"<!font!>Arial", "a", "b"} << QStringList{"a", "b"};
    QTest::addRow("size past 16 bits converts what follows")
        << QStringList{"<!fontsize!>99999<!/fontsize!>", "a"} << QStringList{"a"};
}

// Each row must also succeed without showing any message.
void TestSummaryReader::fileConversion()
{
    QFETCH(QStringList, source);
    QFETCH(QStringList, converted);
    Folder f;
    f.writeLines("RESUMEN.PRN", source);
    QVERIFY(f.convert("RESUMEN.PRN"));
    QCOMPARE(f.read("RESUMEN.txt"), crlf(converted));
    QVERIFY(f.messages.shown.isEmpty());
}

// Each row is a single tag line, with the font, size and flags expected afterwards. The rows that
// change nothing show the starting state: "Courier New", size 8, no flags.
void TestSummaryReader::tagRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("flags"); // b bold, i italic, u underline, p page break

    // The name is taken exactly as it stands between "<!font!>" and the first "<!/font!>", blanks
    // included.
    QTest::addRow("font name keeps its blanks") << "<!font!> Arial Narrow <!/font!>"
                                                << " Arial Narrow " << 8 << "";
    QTest::addRow("font name up to the first closing mark") << "<!font!>A<!/font!>B<!/font!>"
                                                            << "A" << 8 << "";
    // Without a closing mark the font stays as it was.
    QTest::addRow("font without closing mark") << "<!font!>Arial"
                                               << "Courier New" << 8 << "";
    QTest::addRow("closing font mark first") << "<!/font!>Arial<!/font!>"
                                             << "Courier New" << 8 << "";
    QTest::addRow("size") << "<!fontsize!>12<!/fontsize!>"
                          << "Courier New" << 12 << "";
    // Halves go to the even neighbour: 8.5 gives 8 and 9.5 gives 10.
    QTest::addRow("eight and a half goes to 8") << "<!fontsize!>8.5<!/fontsize!>"
                                                << "Courier New" << 8 << "";
    QTest::addRow("nine and a half goes to 10") << "<!fontsize!>9.5<!/fontsize!>"
                                                << "Courier New" << 10 << "";
    // Blanks inside the value are ignored, so " 1 4 " reads as 14.
    QTest::addRow("size with blanks") << "<!fontsize!> 1 4 <!/fontsize!>"
                                      << "Courier New" << 14 << "";
    // A value with no leading digits gives 0; leading digits followed by text, as in "11pt", give
    // 11.
    QTest::addRow("size that is no number gives 0") << "<!fontsize!>grande<!/fontsize!>"
                                                    << "Courier New" << 0 << "";
    QTest::addRow("size with text after the number") << "<!fontsize!>11pt<!/fontsize!>"
                                                     << "Courier New" << 11 << "";
    // 40000 leaves the size at 8; the value is neither set nor clamped.
    QTest::addRow("size past 16 bits changes nothing") << "<!fontsize!>40000<!/fontsize!>"
                                                       << "Courier New" << 8 << "";
    QTest::addRow("negative size") << "<!fontsize!>-3<!/fontsize!>"
                                   << "Courier New" << -3 << "";
    QTest::addRow("size without closing mark") << "<!fontsize!>12"
                                               << "Courier New" << 8 << "";
    QTest::addRow("bold") << "<!bold!>"
                          << "Courier New" << 8 << "b";
    QTest::addRow("italic") << "<!italic!>"
                            << "Courier New" << 8 << "i";
    QTest::addRow("underline") << "<!underline!>"
                               << "Courier New" << 8 << "u";
    QTest::addRow("page break") << "<!np!>"
                                << "Courier New" << 8 << "p";
    // Only the first tag on a line acts; the italic tag here is ignored.
    QTest::addRow("one tag per line") << "<!bold!><!italic!>"
                                      << "Courier New" << 8 << "b";
    QTest::addRow("tags compare with case") << "<!Bold!>"
                                            << "Courier New" << 8 << "";
    QTest::addRow("unknown tag") << "<!negrita!>"
                                 << "Courier New" << 8 << "";
}

// The tag line itself writes nothing, so A.txt is empty. The second half reuses the same Folder,
// so the flags set by hand must be cleared by the closing tags.
void TestSummaryReader::tagRules()
{
    QFETCH(QString, line);
    QFETCH(QString, font);
    QFETCH(int, size);
    QFETCH(QString, flags);
    Folder f;
    f.writeLines("A.PRN", {line});
    QVERIFY(f.convert("A.PRN"));
    QCOMPARE(f.output.sFuente, font);
    QCOMPARE(f.output.iTamaFuente, size);
    QCOMPARE(f.output.bNegrita, flags.contains('b'));
    QCOMPARE(f.output.bCursiva, flags.contains('i'));
    QCOMPARE(f.output.bSubrayado, flags.contains('u'));
    QCOMPARE(f.output.bNuevaPagina, flags.contains('p'));
    QCOMPARE(f.read("A.txt"), QByteArray());

    // Switching off what the line switched on.
    f.writeLines("B.PRN", {"<!/bold!>", "<!/italic!>", "<!/underline!>"});
    f.output.bNegrita = f.output.bCursiva = f.output.bSubrayado = true;
    QVERIFY(f.convert("B.PRN"));
    QVERIFY(!f.output.bNegrita && !f.output.bCursiva && !f.output.bSubrayado);
}

// In "PRINTER" mode each text line is preceded by a font call carrying the current name, size and
// style. An empty line gives "empty" with no font call, a break gives "page" before the next line,
// and the job closes with "end". No ".txt" is made, and the mode is kept in sModoSalida.
void TestSummaryReader::printerOutput()
{
    Folder f;
    RecordingPrinter printer;
    f.output.printer = &printer;
    f.writeLines("A.PRN",
                 {"<!font!>Arial<!/font!>", "<!fontsize!>12<!/fontsize!>", "<!bold!>", "Hola", "",
                  "<!np!>", "<!/bold!>", "<!underline!>", "<!italic!>", "Adiós"});
    QVERIFY(f.convert("A.PRN", "PRINTER"));
    QCOMPARE(printer.calls, (QStringList{"font Arial 12 bold", "line Hola", "empty", "page",
                                         "font Arial 12 italic underline", "line Adiós", "end"}));
    QVERIFY(!QFileInfo::exists(f.dir.filePath("A.txt")));
    QCOMPARE(f.output.sModoSalida, QString("PRINTER"));

    // Each conversion starts again from Courier New 8, nothing set.
    printer.calls.clear();
    f.writeLines("B.PRN", {"x"});
    QVERIFY(f.convert("B.PRN", "PRINTER"));
    // Arial 12 bold from A.PRN does not carry over; B.PRN starts from the defaults.
    QCOMPARE(printer.calls, (QStringList{"font Courier New 8", "line x", "end"}));
}

// Each row gives an error number for the printer to raise and the exact message text expected; an
// empty text means nothing may be shown.
void TestSummaryReader::printerFailures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message"); // empty: none shown
    QTest::addRow("no printer") << 482 << "No existe una impresora seleccionada.Verifique.";
    QTest::addRow("font refused") << 380 << "No Existe Información a Imprimir.Verifique.";
    QTest::addRow("cancelled") << 20545 << "La Impresión ha sido Cancelada.";
    QTest::addRow("silent 2055") << 2055 << "";
    QTest::addRow("file not found") << 53 << "";
    QTest::addRow("any other") << 75
                               << "Error Técnico : ( 75) Error de acceso a la ruta o el archivo";
}

// The printer raises the failure when asked for "line b". The failing call is not logged, and
// "end" never comes, so the log stops at the font call made for b.
void TestSummaryReader::printerFailures()
{
    QFETCH(int, number);
    QFETCH(QString, message);
    Folder f;
    RecordingPrinter printer;
    printer.failOn = "line b";
    printer.failure = RunError::of(number);
    f.output.printer = &printer;
    f.writeLines("A.PRN", {"a", "b", "c"});
    QVERIFY(!f.convert("A.PRN", "PRINTER"));
    // The lines before the failure were printed; the job is not ended.
    QCOMPARE(printer.calls, (QStringList{"font Courier New 8", "line a", "font Courier New 8"}));
    // A shown failure is a single message titled "Impresión" with the Critical icon.
    if (message.isEmpty()) {
        QVERIFY(f.messages.shown.isEmpty());
    } else {
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, message);
        QCOMPARE(f.messages.shown[0].title, QString("Impresión"));
        QCOMPARE(f.messages.shown[0].icon, MessageSink::Icon::Critical);
    }
}

// The break at the end of A.PRN outlives its reader, since convert makes a new one, and is written
// as the first line of B.txt.
void TestSummaryReader::pendingBreakCarriesOver()
{
    Folder f;
    f.writeLines("A.PRN", {"a", "<!np!>"});
    QVERIFY(f.convert("A.PRN"));
    QCOMPARE(f.read("A.txt"), crlf({"a"}));
    f.writeLines("B.PRN", {"b"});
    QVERIFY(f.convert("B.PRN"));
    QCOMPARE(f.read("B.txt"), crlf({QString(QChar(15)), "b"}));
}

// The reader fails with one critical message, and no ".txt" is created.
void TestSummaryReader::missingSource()
{
    Folder f;
    QVERIFY(!f.convert("NADA.PRN"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, QString("Archivo Físico del Reporte no Existe"));
    QCOMPARE(f.messages.shown[0].title, QString("Error al Imprimir"));
    QCOMPARE(f.messages.shown[0].icon, MessageSink::Icon::Critical);
    // A conversion that fails makes no file.
    QCOMPARE(f.read("NADA.txt"), QByteArray("<missing>"));
}

// The output name is the source name up to the first dot plus ".txt", so "A.B.PRN" gives "A.txt".
// An existing file whose name differs only in letter case is overwritten in place, and no second
// file is added.
void TestSummaryReader::outputNamedBeforeTheFirstDot()
{
    Folder f;
    f.writeLines("A.B.PRN", {"x"});
    QVERIFY(f.convert("A.B.PRN"));
    QCOMPARE(f.read("A.txt"), crlf({"x"}));
    // An existing file of that name in other letters is the one replaced.
    f.write("C.TXT", "old\r\n");
    f.writeLines("c.prn", {"new"});
    QVERIFY(f.convert("c.prn"));
    QCOMPARE(f.read("C.TXT"), crlf({"new"}));
    QVERIFY(!QFileInfo::exists(f.dir.filePath("c.txt")));
}

// A name with no dot fails with a message starting "( 5)" and writes nothing; the folder keeps
// only the source.
void TestSummaryReader::sourceNameWithoutDot()
{
    Folder f;
    f.writeLines("RESUMEN", {"x"});
    QVERIFY(!f.convert("RESUMEN"));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith("Error Técnico : ( 5) "));
    QCOMPARE(QDir(f.path()).entryList(QDir::Files), QStringList{"RESUMEN"});
}

// The source is found whatever its letter case, and the output takes its stem from the requested
// name.
void TestSummaryReader::sourceInOtherLetterCase()
{
    // The composer writes into an older "....prn" when one is there; the
    // run then asks for "....PRN": the same file.
    Folder f;
    f.writeLines("0935200100100012345.prn", {"DOCUMENTO      : RUC  20451872363"});
    QVERIFY(f.convert("0935200100100012345.PRN"));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.read("0935200100100012345.txt"), crlf({"DOCUMENTO      : RUC  20451872363"}));
}

// "printer" is not "PRINTER", so a file is written; the printer still receives "end".
void TestSummaryReader::modeIsCaseSensitive()
{
    Folder f;
    RecordingPrinter printer;
    f.output.printer = &printer;
    f.writeLines("A.PRN", {"x"});
    QVERIFY(f.convert("A.PRN", "printer"));
    QCOMPARE(f.read("A.txt"), crlf({"x"}));
    QCOMPARE(printer.calls, QStringList{"end"});
}

// A directory named A.txt blocks the write. The message starts with "( 75)" and ends with the
// output's full path, with exactly one "/" after the folder.
void TestSummaryReader::unwritableOutput()
{
    Folder f;
    f.writeLines("A.PRN", {"x"});
    QVERIFY(QDir(f.path()).mkdir("A.txt"));
    QVERIFY(!f.convert("A.PRN"));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith("Error Técnico : ( 75) "));
    // The file by its whole path, one "/" between folder and name.
    QVERIFY2(f.messages.shown[0].text.endsWith(u' ' + f.path() + QStringLiteral("/A.txt")),
             qPrintable(f.messages.shown[0].text));
}

// Bytes above 0x7F are copied unchanged, and a last line without an ending gets "\r\n".
void TestSummaryReader::windows1252PassesThrough()
{
    Folder f;
    f.write("A.PRN", "Fec.Generaci\xf3n \x80 \x93x\x94\r\nsin fin");
    QVERIFY(f.convert("A.PRN"));
    QCOMPARE(f.read("A.txt"), QByteArray("Fec.Generaci\xf3n \x80 \x93x\x94\r\nsin fin\r\n"));
}

// The ".txt" is written aside and takes the place of an earlier one only
// when the conversion is whole: one that fails, wherever, leaves the earlier
// file byte for byte.
void TestSummaryReader::failedConversionKeepsTheEarlierText_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addRow("source missing") << "source";
    QTest::addRow("print job not ended") << "end";
}

// In the "end" case the mode stays "ARCHIVO", yet a failing "end" still fails the conversion.
// Either way exactly one message is shown and A.txt keeps its earlier bytes.
void TestSummaryReader::failedConversionKeepsTheEarlierText()
{
    QFETCH(QString, cause);
    Folder f;
    const QByteArray earlier = crlf({"DOCUMENTO      : RUC  20451872363", "anterior"});
    f.write("A.txt", earlier);
    RecordingPrinter printer;
    if (cause == u"end") {
        f.writeLines("A.PRN", {"nuevo", "resumen"});
        printer.failOn = "end";
        printer.failure = RunError::of(RunError::PrinterError);
        f.output.printer = &printer;
    }
    QVERIFY(!f.convert("A.PRN"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.read("A.txt"), earlier);
    // Nothing is left aside.
    const QStringList left = cause == u"end" ? QStringList{"A.PRN", "A.txt"} : QStringList{"A.txt"};
    // QDir::Hidden is included so that a leftover file with a leading dot would also break the
    // comparison.
    QCOMPARE(QDir(f.path()).entryList(QDir::Files | QDir::Hidden), left);
}

// The tests run without a GUI; the .moc include supplies the meta-object code for the Q_OBJECT
// class declared in this file.
QTEST_GUILESS_MAIN(TestSummaryReader)
#include "tst_summaryreader.moc"
