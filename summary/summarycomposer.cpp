/*
 * Writes a declaration's send summary in two passes over its CAB rows. The first is a
 * page-description spool file registered for the report, with a header block and a body for each
 * row; the second is a plain-text .PRN file from the first row. Every unit of work runs through
 * step, which records a failure in m_result.skipped and lets the run go on, so a failed line,
 * query or file leaves out only its own part. Lines reach the file through m_out, whose
 * iArchivoSalida points at each pass's own SpoolWriter and is cleared when the pass ends. The
 * amounts of boxes 146 and 180 are read only in the first pass and reused by the second.
 */
#include "summarycomposer.h"

#include "amountformat.h"
#include "exactdecimal.h"
#include "itemtext.h"
#include "literalline.h"
#include "lookups.h"
#include "numbertext.h"
#include "registraspool.h"
#include "session.h"
#include "spoolwriter.h"
#include "summaryfile.h"
#include "summaryoutput.h"
#include "summarytrace.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString ReportCode = QStringLiteral("TQD005");
const QString Title = QStringLiteral("Resumen de envío - Formulario 0935");

// A text line of the page-description file: plain, 10 points, sheet 0.
QString pPos(qint16 x, qint16 y, const QString &text)
{
    return SpoolWriter::posLine(x, y, text, false, 10, 0);
}

// The time and title lines of a block's header were always written with a
// small "f" in their bold field; readers of the spool file take either.
QString pPosSmallFalse(qint16 x, qint16 y, const QString &text)
{
    return SpoolWriter::posLineWithFlag(x, y, text, u"false", 10, 0);
}

// A caption padded to its column and followed by ": ": 16 characters in
// the page-description file, 15 in the plain-text summary.
QString label(const QString &caption, int width)
{
    // leftJustified pads but does not cut, so a longer caption keeps its length; "RAZON SOCIAL" at
    // width 16 becomes its 12 letters, 4 blanks and ": ".
    return caption.leftJustified(width, u' ') + QStringLiteral(": ");
}

enum class Fill
{
    Null,
    Blank,
    Filled
};

// Filled: a value that keeps a character once its surrounding blanks are
// removed; blank: one that keeps none; Null is neither.
Fill fillOf(const QVariant &v)
{
    if (v.isNull())
        return Fill::Null;
    // A value trimmed to nothing, such as three blanks, is blank.
    return ItemText::trim(v.toString()).isEmpty() ? Fill::Blank : Fill::Filled;
}

QString quoted(const QString &value)
{
    // Example: O'Brien becomes 'O''Brien'. Used for the trace text and error details; the
    // statements themselves take parameters.
    return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// A number for the statements: a whole value as an integer.
QVariant numberParameter(double v)
{
    // Example: 20.0 goes as the integer 20, while 20.5 stays a double.
    if (v == double(qint64(v)))
        return qint64(v);
    return v;
}

} // namespace

SummaryComposer::SummaryComposer(Session &s, SummaryOutput &output)
    : m_s(s), m_out(output), m_now([] { return QDateTime::currentDateTime(); })
{}

QString SummaryComposer::RellenaIzquierda(const QString &text, int width)
{
    // Example: "1234" at width 10 gets six blanks in front. The blanks are capped at 80, so five
    // characters at width 100 give 85.
    if (text.size() >= width)
        return text;
    const qsizetype blanks = qMin<qsizetype>(width - text.size(), 80);
    return QString(blanks, u' ') + text;
}

QString SummaryComposer::amountCell(qint64 tenThousandths, int width)
{
    // Shown whole: halves away from zero.
    const qint64 whole = qint64(ExactDecimal::divideHalfAway(tenThousandths, 10000));
    return RellenaIzquierda(AmountFormat::plain(whole), width);
}

QString SummaryComposer::queryPeriod(const QString &ArgPeriodo)
{
    // Example: "200100" queries the whole year "2001"; "200112" stays as it is.
    return ArgPeriodo.right(2) == u"00" ? ArgPeriodo.left(4) : ArgPeriodo;
}

QString SummaryComposer::shownPeriod(const QString &ArgPeriodo)
{
    if (ArgPeriodo.right(2) == u"00")
        return ArgPeriodo.left(4);
    // Example: "200112" shows as "12/2001"; "200100" as "2001".
    return ArgPeriodo.right(2) + u'/' + ArgPeriodo.left(4);
}

bool SummaryComposer::step(const QString &what, const std::function<RunError()> &body)
{
    // Each failure is kept once as "what: description"; the return tells the caller whether the
    // body succeeded, which GeneraResumen uses for the header query.
    const RunError e = body();
    if (!e.isError())
        return true;
    const QString entry = what + QStringLiteral(": ") + e.description;
    if (!m_result.skipped.contains(entry))
        m_result.skipped << entry;
    return false;
}

void SummaryComposer::trace()
{
    // Trace failures go to their own list, traceSkipped, and not to skipped.
    const RunError e = GrabaTraza(traceText());
    const QString entry = QStringLiteral("traza: ") + e.description;
    if (e.isError() && !m_result.traceSkipped.contains(entry))
        m_result.traceSkipped << entry;
}

RunError SummaryComposer::put(const QString &line)
{
    // A file that could not be opened has its failure recorded already; its
    // lines are left out with it.
    if (!m_out.iArchivoSalida || !m_out.iArchivoSalida->isOpen())
        return {};
    return m_out.ImprimirLinea(line);
}

RunError SummaryComposer::DescTipoDoc(int type, QString *name)
{
    *name = QStringLiteral("RUC");
    DbError e;
    QSqlQuery q = m_s.gdbBase.select(
        QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero = ? AND Argumento = ?"),
        {QStringLiteral("044"), QString::number(type)}, &e);
    if (e.isError())
        return RunError::fromDb(e);
    if (q.next()) {
        // On a Null Funcion the name stays "RUC", but the error makes the caller leave the line
        // out.
        if (q.value(0).isNull())
            return RunError::of(RunError::InvalidUseOfNull,
                                QStringLiteral("PARAM 044 %1").arg(type));
        *name = ItemText::trim(ItemText::mid(q.value(0).toString(), 32, 12));
    }
    return {};
}

QString SummaryComposer::traceText() const
{
    // The values are written quoted into the text for reading; the query itself runs with
    // parameters in headerQuery.
    return m_now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss ")) +
           QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d = %1 AND Doc_id_d = %2 AND "
                          "PERIODO = %3 AND Formulario = %4")
               .arg(QString::number(m_tipo), quoted(m_numero), quoted(m_periodo),
                    quoted(m_formulario));
}

RunError SummaryComposer::headerQuery(QList<QSqlRecord> *rows)
{
    DbError e;
    QSqlQuery q = m_s.gdbBase.select(
        QStringLiteral("SELECT * FROM CAB WHERE Tip_doc_d = ? AND Doc_id_d = ? AND periodo = ? "
                       "AND Formulario = ?"),
        {numberParameter(m_tipo), m_numero, m_periodo, m_formulario}, &e);
    if (e.isError())
        return RunError::fromDb(e);
    // Rows are taken until the fetch stops; a failure partway is then reported, while the rows
    // already read stay in rows and are still written.
    while (q.next())
        rows->append(q.record());
    return RunError::fromDb(Database::errorOf(q));
}

void SummaryComposer::CabeceraResumen()
{
    // The whole header is one step: the first line that fails ends it, the later header lines are
    // left out, and one failure is recorded.
    step(QStringLiteral("cabecera del bloque"), [&]() -> RunError {
        const QDateTime now = m_now();
        const QString lines[] = {
            QStringLiteral("<!font!>Courier New<!/font!>"),
            QStringLiteral("<!nHojas!>1<!/nHojas!>"),
            QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
            QStringLiteral("<!Color!>&H80000005&<!/Color!>"),
            pPos(300, 350, now.toString(QStringLiteral("dd/MM/yyyy"))),
            pPos(5500, 350, QStringLiteral("Pag. 01/01")),
            pPosSmallFalse(300, 600, now.toString(QStringLiteral("HH:mm:ss"))),
            pPosSmallFalse(1300, 1100, Title),
        };
        for (const QString &line : lines) {
            const RunError e = put(line);
            if (e.isError())
                return e;
        }
        return RunError();
    });
}

void SummaryComposer::readBoxes()
{
    step(QStringLiteral("consulta de las casillas 146 y 180"), [&]() -> RunError {
        DbError e;
        QSqlQuery q = m_s.gdbBase.select(
            QStringLiteral("SELECT Casilla, i_valor FROM DET WHERE Tip_Doc_d = ? AND doc_id_d = ? "
                           "AND periodo = ? AND Formulario = ? AND (Casilla = ? OR Casilla = ?)"),
            {numberParameter(m_tipo), m_numero, m_periodo, m_formulario, QStringLiteral("146"),
             QStringLiteral("180")},
            &e);
        if (e.isError())
            return RunError::fromDb(e);
        while (q.next()) {
            // The box is compared as a number, and rows for other boxes are passed over. If a box
            // comes in several rows, the last readable amount is kept.
            const double casilla = NumberText::leadingValue(q.value(0).toString());
            qint64 *amount = casilla == 146   ? &m_importe146
                             : casilla == 180 ? &m_importe180
                                              : nullptr;
            if (!amount)
                continue;
            const QVariant valor = q.value(1);
            // Each amount is its own step; an unreadable one leaves that amount as it was, and the
            // other box is still read.
            step(QStringLiteral("importe de la casilla %1").arg(q.value(0).toString()),
                 [&]() -> RunError {
                     if (valor.isNull())
                         return RunError::of(RunError::InvalidUseOfNull);
                     const std::optional<qint64> v = NumberText::currency(valor.toString());
                     if (!v)
                         return RunError::of(RunError::TypeMismatch, quoted(valor.toString()));
                     *amount = *v;
                     return RunError();
                 });
        }
        return RunError::fromDb(Database::errorOf(q));
    });
}

void SummaryComposer::writeRow(const QSqlRecord &row, Pass pass)
{
    const bool page = pass == Pass::Page;
    // The caption column is 16 wide in the page file and 15 in the plain text.
    const int width = page ? 16 : 15;
    // One line: composed, then written; a failure of either leaves it out.
    auto line = [&](const QString &what, int y, const std::function<RunError(QString *)> &compose) {
        step(QStringLiteral("línea ") + what, [&]() -> RunError {
            QString text;
            const RunError e = compose(&text);
            if (e.isError())
                return e;
            // The plain-text summary is read again by the converter: its
            // values must come out as text even when they look like tags.
            return put(page ? pPos(300, y, text) : LiteralLine::escape(text));
        });
    };
    auto fixed = [&](const QString &text) {
        return [text](QString *out) -> RunError {
            *out = text;
            return RunError();
        };
    };
    // A type that does not fit 16 bits makes the DOCUMENTO and RAZON SOCIAL lines fail with
    // Overflow; the other lines are still written.
    const std::optional<int> type16 = NumberText::toInt16(m_tipo);

    line(QStringLiteral("DOCUMENTO"), 1500, [&](QString *out) -> RunError {
        if (!type16)
            return RunError::of(RunError::Overflow);
        QString name;
        // DOCUMENTO shows the trimmed document number, while RAZON SOCIAL below looks the name up
        // with the number as given.
        const RunError e = DescTipoDoc(*type16, &name);
        *out = label(QStringLiteral("DOCUMENTO"), width) + name + QStringLiteral("  ") + m_numero;
        return e;
    });
    line(QStringLiteral("RAZON SOCIAL"), 1750, [&](QString *out) -> RunError {
        if (!type16)
            return RunError::of(RunError::Overflow);
        DbError e;
        bool isNull = false;
        const QString name = NombreContribuyente(m_s, *type16, m_numeroDoc, &e, &isNull);
        if (e.isError())
            return RunError::fromDb(e);
        if (isNull)
            return RunError::of(RunError::InvalidUseOfNull, QStringLiteral("CONT.Nombre"));
        *out = label(QStringLiteral("RAZON SOCIAL"), width) + name;
        return RunError();
    });
    line(QStringLiteral("FORMULARIO"), 2000,
         fixed(label(QStringLiteral("FORMULARIO"), width) + m_formulario +
               QStringLiteral("-ZEL Renta Anual 2001")));
    line(QStringLiteral("PERIODO"), 2250,
         fixed(label(QStringLiteral("PERIODO"), width) + m_periodoMostrado));

    // The three payment tests are made one after the other, each on its
    // own: both amounts filled give both methods, both blank give cash, and
    // a Null beside a blank gives no method at all.
    const Fill efectivo = fillOf(row.value(QStringLiteral("efectivo")));
    const Fill cheque = fillOf(row.value(QStringLiteral("cheque")));
    const QString cash = label(QStringLiteral("FORMA DE PAGO"), width) + QStringLiteral("EFECTIVO");
    // When both amounts are filled, both FORMA DE PAGO lines go to y 2500 in the page file, one
    // after the other.
    if (efectivo == Fill::Filled)
        line(QStringLiteral("FORMA DE PAGO"), 2500, fixed(cash));
    if (cheque == Fill::Filled) {
        line(QStringLiteral("FORMA DE PAGO"), 2500,
             fixed(label(QStringLiteral("FORMA DE PAGO"), width) + QStringLiteral("CHEQUE")));
        line(QStringLiteral("BANCO"), 2750, [&](QString *out) -> RunError {
            const QVariant code = row.value(QStringLiteral("bcolibrad"));
            if (code.isNull())
                return RunError::of(RunError::InvalidUseOfNull, QStringLiteral("CAB.bcolibrad"));
            const QString banco = ItemText::trim(code.toString());
            DbError e;
            bool isNull = false;
            const QString name = GetBanco(m_s, banco, &e, &isNull);
            if (e.isError())
                return RunError::fromDb(e);
            if (isNull)
                return RunError::of(RunError::InvalidUseOfNull,
                                    QStringLiteral("PARAM 004 ") + banco);
            *out = label(QStringLiteral("BANCO"), width) + banco + QStringLiteral(" - ") + name;
            return RunError();
        });
        // A Null check number leaves the value after the caption empty.
        const QVariant number = row.value(QStringLiteral("nrocheque"));
        line(QStringLiteral("NUMERO CHEQUE"), 3000,
             fixed(label(QStringLiteral("NUMERO CHEQUE"), width) +
                   (number.isNull() ? QString() : ItemText::trim(number.toString()))));
    }
    if (efectivo == Fill::Blank && cheque == Fill::Blank)
        line(QStringLiteral("FORMA DE PAGO"), 2500, fixed(cash));

    // The declaration program stores "1", "0", or the empty text when the
    // question was not answered; only a number other than zero rectifies.
    const QVariant rectifica = row.value(QStringLiteral("rectifica"));
    // A Null value gives NO without being read.
    const std::optional<qint64> flag =
        rectifica.isNull() ? std::nullopt : NumberText::currency(rectifica.toString());
    line(QStringLiteral("RECTIFICATORIA"), 3250,
         fixed(label(QStringLiteral("RECTIFICATORIA"), width) +
               (flag && *flag != 0 ? QStringLiteral("SI") : QStringLiteral("NO"))));

    if (page) {
        line(QStringLiteral("TRIBUTO"), 3750,
             fixed(QStringLiteral("TRIBUTO          IMP.RESULT.     MONTO PAGO")));
        // The boxes are read again for each row, just before its amounts line; the plain pass does
        // not read them and shows the values this pass left.
        readBoxes();
        step(QStringLiteral("línea de importes"), [&]() -> RunError {
            // Amounts are right-aligned in cells of 24 and 18 characters here, and 22 and 16 in
            // the plain text.
            return put(
                pPos(500, 4000, amountCell(m_importe146, 24) + amountCell(m_importe180, 18)));
        });
    } else {
        // In the plain pass the y values go unused, since its lines are written as escaped text
        // without a position.
        line(QStringLiteral("en blanco"), 0, fixed(QString()));
        line(QStringLiteral("TRIBUTO"), 0,
             fixed(QStringLiteral("TRIBUTO    IMP.RESULT.     MONTO PAGO")));
        line(QStringLiteral("de importes"), 0,
             fixed(amountCell(m_importe146, 22) + amountCell(m_importe180, 16)));
        line(QStringLiteral("en blanco"), 0, fixed(QString()));
    }
    line(QStringLiteral("NC"), 4500, [&](QString *out) -> RunError {
        *out = QStringLiteral("NC ") + m_numeroNC + QStringLiteral("  Fec.Generación: ") +
               m_now().toString(QStringLiteral("dd/MM/yyyy"));
        return RunError();
    });
}

QString SummaryComposer::GeneraResumen(const QString &ArgTipoDoc, const QString &ArgNumeroDoc,
                                       const QString &ArgFormulario, const QString &ArgPeriodo,
                                       const QString &ArgNumeroNC, const QString &ArgIndicador)
{
    // Everything from an earlier run is cleared, so the failures and counts belong to this call
    // alone.
    m_result = {};
    // Joined the same way as SummaryCommandLine::baseName, from the arguments given.
    m_result.baseName = ArgFormulario + ArgPeriodo + ArgIndicador + ArgNumeroNC;
    m_tipo = NumberText::leadingValue(ArgTipoDoc);
    m_numeroDoc = ArgNumeroDoc;
    m_numero = ItemText::trim(ArgNumeroDoc);
    m_formulario = ArgFormulario;
    m_numeroNC = ArgNumeroNC;
    m_periodoMostrado = shownPeriod(ArgPeriodo);

    // Page-description pass: every CAB row of the declaration, one block each.
    step(QStringLiteral("registro en SPOOL"), [&]() -> RunError {
        DbError e;
        m_result.spoolFile =
            RegistraSpool(m_s.gdbBase, ReportCode, ArgTipoDoc, ArgNumeroDoc, m_s.gsUsuario, &e);
        // A registration that names no file yet reports no error is given an error of its own, so
        // the step is recorded and the open below refuses.
        if (m_result.spoolFile.isEmpty() && !e.isError())
            e = {1, QStringLiteral("sin nombre de archivo")};
        return RunError::fromDb(e);
    });
    {
        SpoolWriter file;
        m_out.sModoSalida = QStringLiteral("ARCHIVO");
        // put writes only while iArchivoSalida points at an open file; it is cleared before this
        // block ends and the local file goes away.
        m_out.iArchivoSalida = &file;
        step(QStringLiteral("apertura del archivo de spool"), [&]() -> RunError {
            // Without a registered name the file is not opened, so put leaves out every line of
            // this pass and only this failure is recorded.
            if (m_result.spoolFile.isEmpty())
                return RunError::of(RunError::BadFileNumber, QStringLiteral("no fue registrado"));
            return SummaryFile::open(file, m_s.gsRutaRpt + m_result.spoolFile,
                                     SpoolWriter::Mode::Create);
        });
        // The period is set before the trace and the query, which both read it.
        m_periodo = queryPeriod(ArgPeriodo);
        trace();
        QList<QSqlRecord> rows;
        // Only this query's failure is kept in headerQueryFailed; headerRows counts the rows read
        // even when it failed.
        m_result.headerQueryFailed = !step(QStringLiteral("consulta de CAB"),
                                           [&]() -> RunError { return headerQuery(&rows); });
        m_result.headerRows = int(rows.size());
        // Each row gets its own header block, followed by its body.
        for (const QSqlRecord &row : rows) {
            CabeceraResumen();
            writeRow(row, Pass::Page);
        }
        step(QStringLiteral("cierre del archivo de spool"),
             [&]() -> RunError { return SummaryFile::close(file); });
        m_out.iArchivoSalida = nullptr;
    }

    // Plain-text pass: the first CAB row, with the amounts read above.
    {
        SpoolWriter file;
        m_out.sModoSalida = QStringLiteral("ARCHIVO");
        m_out.iArchivoSalida = &file;
        step(QStringLiteral("apertura del resumen"), [&]() -> RunError {
            return SummaryFile::open(file,
                                     m_s.gsRutaRpt + m_result.baseName + QStringLiteral(".PRN"),
                                     SpoolWriter::Mode::Replace);
        });
        m_periodo = queryPeriod(ArgPeriodo);
        trace();
        QList<QSqlRecord> rows;
        step(QStringLiteral("consulta de CAB del resumen"),
             [&]() -> RunError { return headerQuery(&rows); });
        // Only the first row goes into the plain text; with no rows the file gets no lines.
        if (!rows.isEmpty())
            writeRow(rows.first(), Pass::Plain);
        step(QStringLiteral("cierre del resumen"),
             [&]() -> RunError { return SummaryFile::close(file); });
        // Half a summary, or the empty one of a declaration not found,
        // never replaces the earlier summary of the same name.
        if (m_result.whole()) {
            step(QStringLiteral("cierre del resumen"),
                 [&]() -> RunError { return SummaryFile::commit(file); });
        }
        m_out.iArchivoSalida = nullptr;
    }
    // The base name is returned even when steps failed; m_result tells what was left out.
    return m_result.baseName;
}
