#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class ReportForm;
class SheetWriter;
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
//
// Where the sheets break depends only on how many rows each asset type has.
// So a preview (with no command tap) works out at its run just that plan:
// the sheets, the rows on each, the asset type running into each; it
// raises iUltHoja as the whole build would and leaves each sheet to a
// producer that reads only that sheet's rows, when its page is first shown,
// and writes them through the same code as the whole build. The plan and
// the producers read one state of the database, held on a connection of
// their own (Database::openSnapshot), so that every page shows the
// suppliers as they were when the preview opened, whatever other programs
// write meanwhile. Whatever would make the whole build fail (a Null that
// the line needs, an asset type that the listing would split differently
// from the database's grouping, a failing lookup, more sheets than the
// preview has pictures), and a database that cannot be held so, makes the
// preview build everything at once, as a print does.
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
    // Where the listing stands: the 270-twip line steps used on the
    // current sheet and the asset type being listed. The whole build, the
    // plan and the producers all move it through these, so they agree on
    // every break.
    struct Cursor
    {
        int steps = 0;
        QString tipo;

        // The sheet cannot take another supplier: it goes to a new sheet.
        bool full() const;
        // The first asset type, under the titles (its header and column
        // heads take 2 steps there).
        void openFirst(const QString &codBien);
        // A continuation sheet begins.
        void newSheet();
        // One supplier of `codBien`: true when it begins a new asset type,
        // whose header and column heads come before it.
        bool take(const QString &codBien);
    };
    struct Plan;

    void buildNow();
    // The preview's plan; null when the annex must be built at once.
    std::shared_ptr<const Plan> plan(int firstSheet);
    void buildDeferred(const std::shared_ptr<const Plan> &plan);
    // Sends the commands of the plan's sheet `index`.
    void produce(const Plan &plan, size_t index);

    // The layout, one way for every path.
    void titles(SheetWriter &w);
    void firstGroup(SheetWriter &w, Cursor &c, const QString &codBien);
    void nextSheet(SheetWriter &w, Cursor &c);
    void supplier(SheetWriter &w, Cursor &c, const Supplier &row);

    // The names of asset types (list 910), document types (list 044) and
    // countries (list 976) met so far: reference lists do not change during
    // a run, and a long annex names the same few again on every line.
    QString lookUp(QHash<QString, QString> &known, const QString &key,
                   const std::function<QString(DbError *)> &read);

    ReportForm &m_f;
    QHash<QString, QString> m_assetTypes;
    QHash<QString, QString> m_documentTypes;
    QHash<QString, QString> m_countries;
};
