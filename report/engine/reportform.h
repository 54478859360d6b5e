#pragma once

#include "boxvaluearray.h"
#include "pagepictures.h"
#include "reportbuilders.h"
#include "reporterror.h"
#include "spoolwriter.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>

class ClaseUtil;
class ReportPrinter;
struct Session;

// The report form frmVPrevia without its window: the state a report run
// loads and the sheet builders read, the command interface pImpritext that
// draws every command on a page picture (preview) or on the printer and,
// when printing, writes it to the spool file, and the run itself. The
// preview window (frmVPrevia) and the direct print both drive one of these.
//
// For a sheet builder (see ReportBuilders for the order and sheet indexes):
//  - send commands with pImpritext, one list per command, element 0 the
//    name, compared exactly:
//      f.pImpritext({QStringLiteral("Cabecera"), 4});
//      f.pImpritext({QStringLiteral("pPos"), x, y, text, bold, size, sheet});
//      f.pImpritext({QStringLiteral("pCuadro"), x1, y1, x2, y2, sheet});
//      f.pImpritext({QStringLiteral("pNuevaHoja")});
//    Numbers are twips, points and 0-based sheet indexes and must fit in 16
//    bits. A SheetWriter (report/sheets) builds these lists for the rows of
//    a sheet; use it rather than writing lists by hand.
//  - read f.sValorCasilla(n), f.iTamaLetra, the properties (sRuc, sRaSoc,
//    bHistorico, sCorrel, sControl ...) and the named copies below; the
//    text justification is f.goUtil().RellenaIzquierda / RellenaDerecha.
//  - sheet 5 and annex IV move f.iUltHoja as ReportBuilders says.
//  - queries run on f.session().gdbBase with bound parameters; a failure
//    is thrown as ReportError::fromDb(error).
// Any failure is a thrown ReportError; the run catches it.
class ReportForm
{
  public:
    // Output modes (sDestino).
    static inline const QString Picprevia = QStringLiteral("Picprevia");
    static inline const QString Imprimir = QStringLiteral("IMPRIMIR");

    explicit ReportForm(Session &session);
    ~ReportForm();
    ReportForm(const ReportForm &) = delete;
    ReportForm &operator=(const ReportForm &) = delete;

    // Public properties, set by the launcher before the form is used.
    int iOpcion = 0;         // 1 preview window; 2 print at once
    bool bAnexo = false;     // the annex sheets follow the declaration
    QString sRuc;            // DOC_ID_D of the declaration
    QString sRaSoc;          // taxpayer's name
    QString sPeriodo;        // PERIODO, "2001"
    QString sFormulario;     // FORMULARIO, "0935"
    bool bHistorico = false; // a sent copy, read from the history tables
    QString sCorrel;         // CORREL of the sent copy
    QString sControl;        // control number of the sent copy (sheet 1)
    QString sCodReporte;     // SPOOL code: "TQD003" with annexes, else "TQD001"

    // State of the run. pConsulta fills the box values and the copies below;
    // a box without a row leaves its element as it was (empty on the first
    // run), and the copies keep their value likewise.
    BoxValueArray sValorCasilla;
    qint16 iTamaLetra = 0; // ordinary text size: 8
    QString sDestino;      // Picprevia or Imprimir
    qint16 iUltHoja = 0;   // last sheet begun by sheet 5 (raised by annex IV)
    qint16 iTotHojas = 0;  // preview: page total
    qint16 iHojaAct = 0;   // preview: page shown, 1-based
    QString sTelefono;     // box 028
    QString sNumOrden;     // NORDEN of the sent copy's HCAB row
    QString sNOrdenR;      // box 005: rectifies another declaration, "1" yes
    QString sCasilla802;   // agrarian promotion law, "1" yes
    QString sCasilla803;   // fully exonerated
    QString sCasilla804;   // stability agreement
    QString sCasilla807;   // domicile condition, "1" domiciled
    QString sCasilla809;   // located in the Amazon region
    QString sCasilla810;   // Amazon law
    QString sCasilla811;   // zone of the domicile, "0" zone 1, "1" zone 2
    QString sCasilla814;   // accountant's given names
    QString sCasilla815;   // accountant's surnames
    QString sCasilla860;   // fiscal domicile in the Amazon region
    QString sCodBanco;     // bank of a cheque payment (fCargaPago)
    QString sNroCheque;    // cheque number (fCargaPago)
    // Partner names 1 to 5 (boxes 518+519, 516+517, 514+515, 512+513,
    // 510+511); " " when neither box has a row.
    QString &sNombreSocio(int partner);
    const QString &sNombreSocio(int partner) const;

    // Services.
    Session &session() { return m_session; }
    ClaseUtil &goUtil();

    // The command interface. Unknown names, or known ones in another case,
    // do nothing.
    void pImpritext(const QVariantList &sComando);

    // Loads the box values and the named copies from DET (HDET with CORREL
    // for a sent copy). Box numbers of 900 and above are not kept; 0 or
    // below is an out-of-range error.
    void pConsulta();
    // The cheque of the declaration's header (CAB, or HCAB of the sent
    // copy): fills sCodBanco and sNroCheque when it names a bank; true when
    // sCodBanco is not empty.
    bool fCargaPago();
    // Short name of a bank of list 004; empty when it has no entry.
    QString GetBanco(const QString &pCodBanco);

    // One report run in the current output mode: the box values, the
    // builders in their order, "Fin", and when printing the end of the
    // document and the end message. A failure ends the run: the spool file
    // is closed, the print job dropped, the failure shown. True when the
    // run went through.
    bool pCargar();
    // Prints: mode Imprimir (for good), a new run, a new spool file.
    void pImprimir();

    // The preview's load without its window: size 8, the page total from the
    // expense rows, mode Picprevia, one run into the page pictures, page 1.
    // The total covers every sheet the run drew.
    void cargaVistaPrevia();
    // The declaration's expenses with non-domiciled beneficiaries, every
    // column, ordered by beneficiary: F935NODOMIC, or HF935NODOMIC of the
    // sent copy's CORREL. Sheet 5 prints these rows and the preview's page
    // total counts them, so the two always agree. A failed read is thrown.
    QSqlQuery gastosNoDomiciliados();
    // How many rows gastosNoDomiciliados gives.
    qint16 cuentaNoDomiciliados();
    // The paging buttons: true when the page changed.
    bool paginaAnterior();
    bool paginaSiguiente();
    // Home and End of the preview: the first and the last page; true when
    // the page changed.
    bool primeraPagina();
    bool ultimaPagina();
    // txtPag: "page/total".
    QString txtPag() const;

    // Whether a builder may leave its sheets to producers (deferSheet): in
    // a preview run only, and not while a command tap must see the whole
    // stream as the run sends it.
    bool defersSheets() const { return sDestino == Picprevia && !m_tap; }
    // The commands of sheet `sheet` are sent by `producer` the first time
    // its page is shown, through this interface onto the page pictures
    // (whatever the output mode is by then; a tap set by then sees them).
    // The run must know the sheet is there, so its page count holds. A
    // failure of the producer is shown as a run's failure is and leaves the
    // page blank; the page is not produced again. False when the sheet can
    // have no picture.
    bool deferSheet(int sheet, std::function<void()> producer);

    PagePictures &picPrevia() { return m_pictures; }
    const PagePictures &picPrevia() const { return m_pictures; }

    void setBuilders(ReportBuilders builders) { m_builders = std::move(builders); }
    // Makes the printer of each print run; by default the system's printer,
    // or a PDF in the report folder.
    void setPrinterFactory(std::function<std::unique_ptr<ReportPrinter>()> factory);
    // Lets pending window events through once after "Fin".
    void setEventPump(std::function<void()> pump) { m_eventPump = std::move(pump); }
    // Sees every command the interface carried out, in its spool-line form
    // ("Cabecera|4|" and "Fin" included), in preview and print alike. Tests
    // compare a builder's stream with a reference file through it.
    void setCommandTap(std::function<void(const QString &line)> tap) { m_tap = std::move(tap); }

    // The spool file of the last print run ("" before any).
    QString spoolPath() const { return m_spoolPath; }
    // The printer of the current or last print run (null before any).
    ReportPrinter *printer() const { return m_printer.get(); }

    // Texts of the run's messages. A print that went into a PDF file names
    // it, as the user is told of it: by its whole path
    // ("/home/zel/RPT/00000001.pdf").
    static QString finishedText();
    static QString finishedText(const QString &savedFile);
    static QString finishedTitle();
    static QString errorText(const ReportError &error);

  private:
    void pPos(qint16 x, qint16 y, const QString &stexto, bool bColo, qint16 iTama, qint16 iHoja);
    void pCuadro(qint16 x1, qint16 y1, qint16 x2, qint16 y2, qint16 iHoja);
    void pNuevaHoja();
    void cabecera(qint16 nHojas);
    void writeLine(const QString &line);
    // The spool file's last failure as the run tells it, `number` unless
    // the disk is full: the file by its whole path, and the system's reason.
    ReportError spoolError(int number) const;
    ReportPrinter &printerForRun();
    void abandonRun();
    void showError(const ReportError &error);

    Session &m_session;
    std::array<QString, 5> m_socios;
    PagePictures m_pictures;
    ReportBuilders m_builders;
    SpoolWriter m_spool;
    QString m_spoolPath;
    std::unique_ptr<ReportPrinter> m_printer;
    std::function<std::unique_ptr<ReportPrinter>()> m_printerFactory;
    std::function<void()> m_eventPump;
    std::function<void(const QString &)> m_tap;
};
