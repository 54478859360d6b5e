/*
 * Runs a report for one declaration. pConsulta reads the box values and partner names; the sheet
 * builders then send commands through pImpritext. pImpritext draws each text or frame on the
 * printer or on the preview's page pictures and, when printing, writes the matching spool line.
 * sDestino selects the path: Imprimir opens the spool file at Cabecera, passes page breaks to the
 * printer and ends the document, while Picprevia only fills m_pictures. pCargar runs the sequence
 * under a busy scope and turns any failure into one message, abandoning the spool and print job.
 * The paging methods keep iHojaAct within 1 to iTotHojas.
 */
#include "reportform.h"

#include "amountformat.h"
#include "lookups.h"
#include "previewrules.h"
#include "registraspool.h"
#include "reportfonts.h"
#include "reportprinter.h"
#include "reportvalue.h"
#include "session.h"
#include "systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

const QString Cabecera = QStringLiteral("Cabecera");
const QString Pos = QStringLiteral("pPos");
const QString Cuadro = QStringLiteral("pCuadro");
const QString NuevaHoja = QStringLiteral("pNuevaHoja");
const QString Fin = QStringLiteral("Fin");

// The default title of the program's message boxes.
const QString ProgramTitle = QStringLiteral("Qv935");

QString textOf(const QVariant &value)
{
    // A Null column reads as an empty text, so callers cannot tell Null from empty here. pConsulta
    // keeps the raw value where that difference matters.
    return value.isNull() ? QString() : value.toString();
}

// The box number of a Casilla text: its leading number as a 16-bit
// integer ("028" is 28).
int boxNumber(const QString &casilla)
{
    return ReportValue::toInteger(AmountFormat::leadingNumber(casilla));
}

ReportError printerError(const ReportPrinter &printer)
{
    // Carries the printer's last error number and text as they are, without going through
    // RuntimeErrors.
    const ReportPrinter::Error e = printer.lastError();
    return {e.number, e.description};
}

} // namespace

ReportForm::ReportForm(Session &session) : m_session(session)
{
    // Installed before anything is drawn, so the first text on a page already finds the
    // substitution.
    ReportFonts::install();
}

ReportForm::~ReportForm()
{
    // A form released in the middle of a print leaves nothing open.
    abandonRun();
}

ClaseUtil &ReportForm::goUtil()
{
    Q_ASSERT(m_session.goUtil);
    return *m_session.goUtil;
}

QString &ReportForm::sNombreSocio(int partner)
{
    // Partners are numbered 1 to 5 and map to m_socios[0] through m_socios[4]. Any other number
    // raises OutOfRange instead of indexing the array.
    if (partner < 1 || partner > 5)
        throw ReportError::of(ReportError::OutOfRange, QStringLiteral("socio %1").arg(partner));
    return m_socios[size_t(partner - 1)];
}

const QString &ReportForm::sNombreSocio(int partner) const
{
    // Reuses the checked overload for its range check; nothing is modified through the cast.
    return const_cast<ReportForm *>(this)->sNombreSocio(partner);
}

void ReportForm::setPrinterFactory(std::function<std::unique_ptr<ReportPrinter>()> factory)
{
    // Takes effect the next time printerForRun finds no printer. An empty factory means a
    // ReportPrinter on the session's report folder.
    m_printerFactory = std::move(factory);
}

// The command interface --------------------------------------------------

void ReportForm::pImpritext(const QVariantList &sComando)
{
    using namespace ReportValue;
    // Element 0 names the command; a name matching none of the five below does nothing at all.
    const QString name = toText(element(sComando, 0));
    if (name == Cabecera) {
        // Only a print opens the spool file. A preview's Cabecera only reaches the tap, with
        // element 1 passed unconverted.
        if (sDestino == Imprimir) {
            const qint16 nHojas = toInteger(element(sComando, 1));
            cabecera(nHojas);
            if (m_tap)
                m_tap(QStringLiteral("Cabecera|%1|").arg(nHojas));
        } else if (m_tap) {
            m_tap(QStringLiteral("Cabecera|%1|").arg(sComando.value(1).toString()));
        }
    } else if (name == Pos) {
        // Elements 1 to 6 are x, y, text, bold, point size and sheet index. All are converted
        // before pPos, so a failed conversion stops the command before anything is drawn or
        // written.
        const qint16 x = toInteger(element(sComando, 1));
        const qint16 y = toInteger(element(sComando, 2));
        const QString text = toText(element(sComando, 3));
        const bool bold = toBoolean(element(sComando, 4));
        const qint16 size = toInteger(element(sComando, 5));
        const qint16 sheet = toInteger(element(sComando, 6));
        pPos(x, y, text, bold, size, sheet);
        // The line is made only where it goes: a preview writes none.
        if (sDestino == Imprimir || m_tap) {
            const QString line = SpoolWriter::posLine(x, y, text, bold, size, sheet);
            if (sDestino == Imprimir)
                writeLine(line);
            if (m_tap)
                m_tap(line);
        }
    } else if (name == Cuadro) {
        // Elements 1 to 5 are the two corners and the sheet index.
        const qint16 x1 = toInteger(element(sComando, 1));
        const qint16 y1 = toInteger(element(sComando, 2));
        const qint16 x2 = toInteger(element(sComando, 3));
        const qint16 y2 = toInteger(element(sComando, 4));
        const qint16 sheet = toInteger(element(sComando, 5));
        // The frame is drawn before its line is written, so a frame that fails on the printer or
        // on a missing picture throws and leaves the spool without that line.
        pCuadro(x1, y1, x2, y2, sheet);
        if (sDestino == Imprimir || m_tap) {
            const QString line = SpoolWriter::cuadroLine(x1, y1, x2, y2, sheet);
            if (sDestino == Imprimir)
                writeLine(line);
            if (m_tap)
                m_tap(line);
        }
    } else if (name == NuevaHoja) {
        // The printer's page break comes before the spool line. In a preview both are skipped and
        // only the tap hears it.
        pNuevaHoja();
        if (sDestino == Imprimir)
            writeLine(SpoolWriter::nuevaHojaLine());
        if (m_tap)
            m_tap(SpoolWriter::nuevaHojaLine());
    } else if (name == Fin) {
        if (sDestino == Imprimir) {
            // A failed close is a device error, or DiskFull when spoolError finds the system
            // reported a full disk.
            if (!m_spool.close())
                throw spoolError(ReportError::DeviceIo);
        }
        if (m_tap)
            m_tap(Fin);
    }
}

void ReportForm::cabecera(qint16 nHojas)
{
    // The window waits on this thread: for another program's write lock it
    // waits as long as a save does, not the summary writer's long queue.
    DbError dbError;
    // RegistraSpool returns the spool file's name relative to gsRutaRpt. An empty name means
    // registration failed, and dbError holds the reason.
    const QString archivo =
        RegistraSpool(m_session.gdbBase, sCodReporte, 6, sRuc, m_session.gsUsuario, &dbError,
                      m_session.gdbBase.busyTimeout());
    if (archivo.isEmpty())
        throw ReportError::fromDb(dbError);
    m_spoolPath = QDir(m_session.gsRutaRpt).filePath(archivo);
    // The PDF of a run without a printer carries the spool file's number.
    printerForRun().setPdfName(QFileInfo(archivo).completeBaseName() + QStringLiteral(".pdf"));
    // The header carrying the sheet count is written as the file is opened; a file that cannot be
    // opened becomes PathAccess.
    if (!m_spool.open(m_spoolPath, SpoolWriter::declarationHeader(nHojas)))
        throw spoolError(ReportError::PathAccess);
}

ReportError ReportForm::spoolError(int number) const
{
    // Uses the spool writer's last failure. A disk-full system error replaces whatever number was
    // passed with DiskFull, so a write to a full disk reports 61, not 57. The detail is the shown
    // path followed by the system's text.
    const SpoolWriter::Failure &f = m_spool.lastFailure();
    const bool full = SystemError::isDiskFull(f.systemError);
    return ReportError::of(full ? int(ReportError::DiskFull) : number,
                           ReportPrinter::shownPath(m_spoolPath) + QStringLiteral(": ") +
                               f.systemText);
}

void ReportForm::writeLine(const QString &line)
{
    // A line sent while no spool file is open, as before Cabecera, is BadFile rather than a silent
    // loss.
    if (!m_spool.isOpen())
        throw ReportError::of(ReportError::BadFile);
    if (!m_spool.writeLine(line))
        throw spoolError(ReportError::DeviceIo);
}

ReportPrinter &ReportForm::printerForRun()
{
    // Created on first need and then kept for the whole job. pImprimir resets it, so each print
    // starts from a fresh printer made by the factory.
    if (!m_printer) {
        m_printer = m_printerFactory ? m_printerFactory()
                                     : std::make_unique<ReportPrinter>(m_session.gsRutaRpt);
    }
    return *m_printer;
}

void ReportForm::pPos(qint16 x, qint16 y, const QString &stexto, bool bColo, qint16 iTama,
                      qint16 iHoja)
{
    // A text that cannot be drawn is passed over: the run goes on and its
    // line is still written.
    if (sDestino != Picprevia) {
        // Every destination except the preview goes to the printer: font, then position, then
        // text. The result of print is not checked.
        ReportPrinter &printer = printerForRun();
        printer.setFont(ReportFonts::Family, iTama, bColo);
        printer.setCurrentPosition(x, y);
        printer.print(stexto);
    } else {
        // A false return from drawText, for a sheet index out of range, is ignored as the comment
        // above says.
        m_pictures.drawText(iHoja, x, y, stexto, bColo, iTama);
    }
}

void ReportForm::pCuadro(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 iHoja)
{
    if (sDestino != Picprevia) {
        ReportPrinter &printer = printerForRun();
        // The edges are drawn left, right, top, bottom. The first edge that fails skips the rest
        // and raises the printer's error.
        if (!printer.line(x1, y1, x1, y2) || !printer.line(x2, y1, x2, y2) ||
            !printer.line(x1, y1, x2, y1) || !printer.line(x1, y2, x2, y2))
            throw printerError(printer);
    } else if (!m_pictures.drawFrame(iHoja, x1, y1, x2, y2)) {
        // drawFrame creates no picture, so a frame sent before any text on its sheet fails here.
        // The sheet index is the detail, named as the missing element.
        throw ReportError::of(ReportError::MissingPicture, QString::number(iHoja));
    }
}

bool ReportForm::deferSheet(int sheet, std::function<void()> producer)
{
    // The producer runs when the page is first shown, long after pCargar's catch has returned, so
    // its failures are caught inside this closure instead.
    return m_pictures.defer(sheet, [this, sheet, producer = std::move(producer)] {
        // A print from the preview leaves the form printing for good; a
        // page shown after it is still drawn on its picture only.
        const QScopedValueRollback<QString> mode(sDestino, Picprevia);
        std::optional<ReportError> failure;
        try {
            producer();
        } catch (const ReportError &error) {
            failure = error;
        } catch (const std::exception &error) {
            failure = ReportError{0, QString::fromLocal8Bit(error.what())};
        }
        if (failure) {
            // A sheet whose producer failed is emptied rather than left half drawn, so it shows
            // blank. The error is shown, and the preview stays open.
            m_pictures.clear(sheet);
            showError(*failure);
        }
    });
}

void ReportForm::pNuevaHoja()
{
    // Page breaks matter only to the printer; in a preview each command already carries its sheet
    // index.
    if (sDestino != Imprimir)
        return;
    ReportPrinter &printer = printerForRun();
    if (!printer.newPage())
        throw printerError(printer);
}

// Box values ---------------------------------------------------------------

void ReportForm::pConsulta()
{
    // All five partner names start as a single blank, so a partner with no boxes prints a blank.
    for (QString &socio : m_socios)
        socio = QStringLiteral(" ");

    Database &db = m_session.gdbBase;
    DbError error;
    // A historic declaration also reads its order number from HCAB. Without a matching row,
    // sNumOrden keeps its previous value.
    if (bHistorico) {
        QSqlQuery cab = db.select(
            QStringLiteral("SELECT NORDEN FROM HCAB WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 AND "
                           "PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
            {sRuc, sPeriodo, sFormulario, sCorrel}, &error);
        if (error.isError())
            throw ReportError::fromDb(error);
        if (cab.next())
            sNumOrden = textOf(cab.value(0));
    }

    QSqlQuery rows =
        bHistorico
            ? db.select(QStringLiteral("SELECT Casilla, i_valor FROM HDET WHERE DOC_ID_D = ? AND "
                                       "TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND "
                                       "CORREL = ? ORDER BY Casilla"),
                        {sRuc, sPeriodo, sFormulario, sCorrel}, &error)
            : db.select(QStringLiteral("SELECT Casilla, i_valor FROM DET WHERE DOC_ID_D = ? AND "
                                       "TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? "
                                       "ORDER BY Casilla"),
                        {sRuc, sPeriodo, sFormulario}, &error);
    if (error.isError())
        throw ReportError::fromDb(error);

    while (rows.next()) {
        const int n = boxNumber(textOf(rows.value(0)));
        const QVariant raw = rows.value(1);
        const QString v = textOf(raw);
        // A box below the array's first number is an error. A box past its last is not stored in
        // the array but may still fill a named field in the switch.
        if (n < BoxValueArray::First)
            throw ReportError::of(ReportError::OutOfRange,
                                  QStringLiteral("casilla %1").arg(textOf(rows.value(0))));
        if (n <= BoxValueArray::Last)
            sValorCasilla.set(n, v);
        switch (n) {
        case 5:
            sNOrdenR = v;
            break;
        case 28:
            sTelefono = v;
            break;
        case 802:
            sCasilla802 = v;
            break;
        case 803:
            sCasilla803 = v;
            break;
        case 804:
            sCasilla804 = v;
            break;
        case 807:
            sCasilla807 = v;
            break;
        case 809:
            sCasilla809 = v;
            break;
        case 810:
            sCasilla810 = v;
            break;
        case 811:
            sCasilla811 = v;
            break;
        case 814:
            sCasilla814 = v;
            break;
        case 815:
            sCasilla815 = v;
            break;
        case 860:
            sCasilla860 = v;
            break;
        // Partner pairs: the first box (518, 516 ... 510) names the partner,
        // the second (519 ... 511) completes the name; rows come ordered by
        // box, so the first box is met first. A Null second box empties it.
        case 518:
        case 516:
        case 514:
        case 512:
        case 510:
            // (518 - n) / 2 maps 518 to partner 0 and 510 to partner 4; for example, 514 gives 2.
            m_socios[size_t((518 - n) / 2)] = v;
            break;
        case 519:
        case 517:
        case 515:
        case 513:
        case 511: {
            // (519 - n) / 2 puts each second box on the same partner as its first: 519 gives 0 and
            // 513 gives 3.
            QString &name = m_socios[size_t((519 - n) / 2)];
            name = raw.isNull() ? QString() : name + v;
            break;
        }
        default:
            break;
        }
    }
}

bool ReportForm::fCargaPago()
{
    DbError error;
    QSqlQuery cab =
        bHistorico
            ? m_session.gdbBase.select(
                  QStringLiteral("SELECT bcolibrad, nrocheque FROM HCAB WHERE DOC_ID_D = ? AND "
                                 "TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?"),
                  {sRuc, sPeriodo, sFormulario, sCorrel}, &error)
            : m_session.gdbBase.select(
                  QStringLiteral("SELECT bcolibrad, nrocheque FROM CAB WHERE DOC_ID_D = ? AND "
                                 "TIP_DOC_D = 6 AND PERIODO = ? AND FORMULARIO = ?"),
                  {sRuc, sPeriodo, sFormulario}, &error);
    if (error.isError())
        throw ReportError::fromDb(error);
    // Only the first row counts. A Null or single-blank bank code leaves sCodBanco and sNroCheque
    // as they were.
    if (cab.next()) {
        const QVariant banco = cab.value(0);
        if (!banco.isNull() && banco.toString() != u" ") {
            sCodBanco = banco.toString();
            // A cheque row without its number prints an empty number.
            sNroCheque = textOf(cab.value(1));
        }
    }
    // True whenever a bank code is known, whether it was set by this call or an earlier one.
    return !sCodBanco.isEmpty();
}

QString ReportForm::GetBanco(const QString &pCodBanco)
{
    DbError error;
    const QString name = ::GetBanco(m_session, pCodBanco, &error);
    // A lookup error becomes a ReportError; otherwise the name is returned as the lookup found it.
    if (error.isError())
        throw ReportError::fromDb(error);
    return name;
}

// The run ------------------------------------------------------------------

QString ReportForm::finishedText()
{
    return QStringLiteral("La impresión del Reporte ha sido finalizada.");
}

QString ReportForm::finishedText(const QString &savedFile)
{
    // An empty file name gives the plain text, as for a print that reached a printer.
    if (savedFile.isEmpty())
        return finishedText();
    return QStringLiteral("La impresión del Reporte ha sido finalizada y guardada en ") +
           savedFile + u'.';
}

QString ReportForm::finishedTitle()
{
    return QStringLiteral("Reporte Formulario Renta Anual Tercera Categoría 2001");
}

QString ReportForm::errorText(const ReportError &error)
{
    if (error.number == ReportError::PrinterError || error.number == ReportError::PrinterInfo)
        return QStringLiteral("Error - ") + error.description;
    return error.description;
}

bool ReportForm::pCargar()
{
    // The failure is kept and shown only after the busy scope below has closed.
    std::optional<ReportError> failure;
    {
        BusyScope busy(m_session.busy);
        try {
            pConsulta();
            // The five sheet builders run in order, and an empty entry is skipped. Each builder
            // sets its own sheet indexes, so a skipped one shifts no others.
            for (const ReportBuilders::Sheet *sheet :
                 {&m_builders.pHoja1, &m_builders.pHoja2, &m_builders.pHoja3, &m_builders.pHoja4,
                  &m_builders.pHoja5}) {
                if (*sheet)
                    (*sheet)(*this);
            }
            if (bAnexo) {
                // The run sends one page break of its own before the annexes, as ReportBuilders
                // expects.
                pImpritext({NuevaHoja});
                if (m_builders.ReporteAnexos1)
                    m_builders.ReporteAnexos1(*this);
                if (m_builders.ReporteAnexos) {
                    m_builders.ReporteAnexos(*this, QStringLiteral("112"));
                    m_builders.ReporteAnexos(*this, QStringLiteral("128"));
                }
            }
            // Fin closes the spool file first. The printed document is ended only afterwards, and
            // only if a printer was created.
            pImpritext({Fin});
            if (sDestino == Imprimir && m_printer && !m_printer->endDoc())
                throw printerError(*m_printer);
        } catch (const ReportError &error) {
            failure = error;
        } catch (const std::exception &error) {
            // Any other exception becomes number 0, with its message as the description.
            failure = ReportError{0, QString::fromLocal8Bit(error.what())};
        }
        if (failure)
            abandonRun();
    }
    if (failure) {
        showError(*failure);
        return false;
    }
    // The event pump and the finished message follow only a run that succeeded.
    if (m_eventPump)
        m_eventPump();
    if (sDestino == Imprimir && m_session.messages) {
        // Without a printer the report went into a file: say which.
        const QString pdf = m_printer ? m_printer->savedPdf() : QString();
        m_session.messages->show(finishedText(pdf.isEmpty() ? pdf : ReportPrinter::shownPath(pdf)),
                                 finishedTitle(), MessageSink::Icon::Information);
    }
    return true;
}

void ReportForm::abandonRun()
{
    m_spool.close();
    if (m_printer && m_printer->hasBegun())
        m_printer->abortDoc();
}

void ReportForm::showError(const ReportError &error)
{
    if (m_session.messages)
        m_session.messages->show(errorText(error), ProgramTitle, MessageSink::Icon::Critical);
}

void ReportForm::pImprimir()
{
    // The font size and destination are set before the run. The previous printer is dropped so
    // this job gets a new one.
    iTamaLetra = 8;
    sDestino = Imprimir;
    // Every print is a new job.
    m_printer.reset();
    pCargar();
}

// The preview --------------------------------------------------------------

QSqlQuery ReportForm::gastosNoDomiciliados()
{
    // Names order without regard to case; rows of one beneficiary keep the
    // order they were stored in.
    DbError error;
    // Both queries take the period and form from the session, not from sPeriodo and sFormulario as
    // pConsulta does.
    QSqlQuery rows =
        bHistorico
            ? m_session.gdbBase.select(
                  QStringLiteral("SELECT * FROM HF935NODOMIC WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                                 "AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ? "
                                 "ORDER BY BENEFICIARIO COLLATE NOCASE, rowid"),
                  {sRuc, m_session.gsPeriodo, m_session.gsFormulario, sCorrel}, &error)
            : m_session.gdbBase.select(
                  QStringLiteral("SELECT * FROM F935NODOMIC WHERE DOC_ID_D = ? AND TIP_DOC_D = 6 "
                                 "AND PERIODO = ? AND FORMULARIO = ? "
                                 "ORDER BY BENEFICIARIO COLLATE NOCASE, rowid"),
                  {sRuc, m_session.gsPeriodo, m_session.gsFormulario}, &error);
    if (error.isError())
        throw ReportError::fromDb(error);
    return rows;
}

qint16 ReportForm::cuentaNoDomiciliados()
{
    QSqlQuery rows = gastosNoDomiciliados();
    qint16 count = 0;
    // Rows are counted one by one through ReportValue::add on a 16-bit count.
    while (rows.next())
        count = ReportValue::add(count, 1);
    // A failed step ends the loop just like the last row; only the query's error tells the two
    // apart.
    if (rows.lastError().isValid())
        throw ReportError::fromDb(Database::errorOf(rows));
    return count;
}

void ReportForm::cargaVistaPrevia()
{
    iTamaLetra = 8;
    qint16 filas = 0;
    try {
        filas = cuentaNoDomiciliados();
    } catch (const ReportError &error) {
        // The count is shown like any failed query; the preview goes on
        // with the declaration's five (or nine) sheets.
        if (m_session.messages) {
            m_session.messages->show(
                QStringLiteral("Error Número : %1\n%2").arg(error.number).arg(error.description),
                QStringLiteral("Error al Ejecutar Sentencia SQL"), MessageSink::Icon::Critical);
        }
    }
    // For example, 31 rows with annexes give 2 + 9 = 11 pages before the run.
    iTotHojas = qint16(PreviewRules::totalPaginas(filas, bAnexo));
    iHojaAct = 1;
    sDestino = Picprevia;
    pCargar();
    // Sheets drawn beyond the count (annex IV's continuation sheets) can be
    // reached too.
    iTotHojas = qint16(std::max<int>(iTotHojas, m_pictures.count()));
    // After the run the preview always starts again at the first page.
    iHojaAct = 1;
}

bool ReportForm::paginaAnterior()
{
    // Each move returns false when it would leave 1 to iTotHojas, so the caller repaints only on
    // true.
    if (iHojaAct <= 1)
        return false;
    --iHojaAct;
    return true;
}

bool ReportForm::paginaSiguiente()
{
    if (iHojaAct >= iTotHojas)
        return false;
    ++iHojaAct;
    return true;
}

bool ReportForm::primeraPagina()
{
    // An empty page count leaves the current page as it is.
    if (iHojaAct == 1 || iTotHojas < 1)
        return false;
    iHojaAct = 1;
    return true;
}

bool ReportForm::ultimaPagina()
{
    if (iHojaAct == iTotHojas || iTotHojas < 1)
        return false;
    iHojaAct = iTotHojas;
    return true;
}

QString ReportForm::txtPag() const
{
    return PreviewRules::txtPag(iHojaAct, iTotHojas);
}
