#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class ReportForm;
struct DbError;

// Annex IV of the printed declaration: the reinvestment suppliers behind
// box 112 (F935REPROV, or HF935REPROV of the sent copy's CORREL), grouped by
// asset type, one fixed-column line per supplier, no totals.
//
// It opens its own sheet at iUltHoja + 3. A sheet holds 43 supplier lines
// of one asset type on the first sheet and 44 on each continuation sheet
// (a line step is 270 twips; a group header with its column heads takes 4
// steps); a continuation sheet has no title and repeats no header, and
// raises iUltHoja by one so that annex V follows annex IV's last sheet.
//
// Within an asset type the suppliers come by the amount taken for the
// benefit, largest first, read as a number (the column holds digit texts,
// and "9" must not come before "100").
class SupplierAnnex
{
  public:
    // One supplier row as read.
    struct Supplier
    {
        QVariant codBien;
        QVariant tipDocProv;
        QVariant docIdProv;
        QVariant desNomRazon;
        QVariant indDomic;
        QVariant codPais;
        QVariant mtoAdquisic;
        QVariant mtoAcogim;
    };

    explicit SupplierAnnex(ReportForm &f);

    void build();

    // "TIPO DE ACTIVO FIJO : " with the asset type's code and name.
    QString groupHeader(const QString &codBien);
    // The supplier's 97-character line: document type (13), number (16),
    // the first 21 characters of the name (22), "SI " or "NO " for the
    // domicile, the country (11), and both amounts right-justified in 16.
    // A Null document type, number or name cannot be printed: it is the
    // run's "invalid use of Null" error.
    QString supplierLine(const Supplier &row);

    static QString columnHeads();

  private:
    // The names of document types (list 044) and countries (list 976) met
    // so far: reference lists do not change during a run, and a long annex
    // names the same few again on every line.
    QString lookUp(QHash<QString, QString> &known, const QString &key,
                   const std::function<QString(DbError *)> &read);

    ReportForm &m_f;
    QHash<QString, QString> m_documentTypes;
    QHash<QString, QString> m_countries;
};
