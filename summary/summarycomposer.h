#pragma once

#include "runerror.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QSqlRecord;
class SummaryOutput;
struct Session;

// What the run learns from one composition besides the base name.
struct SummaryComposition
{
    QString baseName;
    QString spoolFile;  // registered page-description file; empty when not registered
    int headerRows = 0; // CAB rows found by the page-description pass
    bool headerQueryFailed = false;
    QStringList skipped; // steps that failed and were left out, with the reason
    // Trace lines that could not be written: the summary itself is whole.
    QStringList traceSkipped;

    // The declaration was found and no step was left out.
    bool whole() const { return headerRows > 0 && skipped.isEmpty(); }
};

// Writes the submission summary of one saved declaration into the report
// folder: the page-description file registered in SPOOL under "TQD005"
// (one block of header tags and "pPos" lines per CAB row of the
// declaration) and the plain-text summary of the first row, named after
// the base name with ".PRN". Both passes append their header query to the
// trace. A step that fails is left out and composing goes on, so the base
// name always comes out; composition() tells what was left out. The
// plain-text summary is written aside and takes the place of an earlier one
// of the same name only when whole (the declaration found, nothing left
// out): a refused run leaves the last good summary as it was.
// A plain-text line whose values look like markup is marked as text
// (LiteralLine), so that the conversion keeps it whole.
class SummaryComposer
{
  public:
    SummaryComposer(Session &s, SummaryOutput &output);

    // The clock of the dates and times written; the system clock by default.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    QString GeneraResumen(const QString &ArgTipoDoc, const QString &ArgNumeroDoc,
                          const QString &ArgFormulario, const QString &ArgPeriodo,
                          const QString &ArgNumeroNC, const QString &ArgIndicador);
    const SummaryComposition &composition() const { return m_result; }

    // Short name of a document type: characters 32-43 of its list-044
    // Funcion without surrounding blanks, "RUC" when the list has no entry
    // for it. A Null Funcion is an error (the DOCUMENTO line is left out).
    RunError DescTipoDoc(int type, QString *name);
    // The text right-justified in `width` with at most 80 blanks before it;
    // a text as long as the width or longer comes back unchanged.
    static QString RellenaIzquierda(const QString &text, int width);
    // An amount cell: ten-thousandths shown "###,###,###,##0", right-justified.
    static QString amountCell(qint64 tenThousandths, int width);
    // The period shown on the summary: the year for a period ending in
    // "00", else month "/" year.
    static QString shownPeriod(const QString &ArgPeriodo);
    // The period the queries look for: the year for a period ending in
    // "00", else the period whole.
    static QString queryPeriod(const QString &ArgPeriodo);

  private:
    enum class Pass
    {
        Page,
        Plain
    };

    bool step(const QString &what, const std::function<RunError()> &body);
    void trace();
    RunError put(const QString &line);
    void CabeceraResumen();
    void writeRow(const QSqlRecord &row, Pass pass);
    void readBoxes();
    RunError headerQuery(QList<QSqlRecord> *rows);
    QString traceText() const;

    Session &m_s;
    SummaryOutput &m_out;
    std::function<QDateTime()> m_now;
    SummaryComposition m_result;

    // Keys of the declaration for the current run.
    double m_tipo = 0;   // the number the document type starts with
    QString m_numeroDoc; // ArgNumeroDoc as it came
    QString m_numero;    // ArgNumeroDoc without surrounding blanks
    QString m_formulario;
    QString m_periodo; // query period
    QString m_periodoMostrado;
    QString m_numeroNC;

    // Boxes 146 and 180 in ten-thousandths; the page-description pass sets
    // them and the plain-text pass reuses them.
    qint64 m_importe146 = 0;
    qint64 m_importe180 = 0;
};
