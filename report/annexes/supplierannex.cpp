#include "supplierannex.h"

#include "amountformat.h"
#include "claseutil.h"
#include "database.h"
#include "lookups.h"
#include "pagepictures.h"
#include "reporterror.h"
#include "reportform.h"
#include "reportvalue.h"
#include "session.h"
#include "sheetwriter.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace {

constexpr int X = 350;
constexpr int Size = 8;
constexpr int Line = 270;
constexpr int GroupStep = 540;
// The line counter of a sheet counts 270-twip steps; a supplier that finds
// it above this goes to a new sheet.
constexpr int LastStep = 44;

// The declaration's rows: F935REPROV, or HF935REPROV of the sent copy's
// CORREL.
const QString From = QStringLiteral(" FROM F935REPROV WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?"
                                    " AND PERIODO = ? AND FORMULARIO = ?");
const QString HistoryFrom = QStringLiteral(" FROM HF935REPROV WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?"
                                           " AND PERIODO = ? AND FORMULARIO = ? AND Correl = ?");
// Amounts are digit texts: ordered as numbers, then in the order stored.
const QString Columns =
    QStringLiteral("SELECT cod_bien, tip_doc_prov, doc_id_prov, des_nom_razon, ind_domic, cod_pais,"
                   " mto_adquisic, mto_acogim");
const QString Order = QStringLiteral(" ORDER BY cod_bien, CAST(mto_acogim AS INTEGER) DESC, rowid");
const QString Sql = Columns + From + Order;
const QString HistorySql = Columns + HistoryFrom + Order;
// The plan: the rows of each asset type (by the column's collation, as the
// rows are ordered), from the key's index alone.
const QString Groups = QStringLiteral("SELECT cod_bien, COUNT(*)");
const QString GroupOrder = QStringLiteral(" GROUP BY cod_bien ORDER BY cod_bien");
// And in one pass over the rows: every asset type code exactly as stored
// (the listing compares exact texts, so a group must hold one code only:
// not codes that differ in case, nor a number beside a text), every
// document type and country the lines name, and whether a row has a Null
// that its line cannot print.
const QString Contents = QStringLiteral(
    "SELECT DISTINCT cod_bien COLLATE BINARY, typeof(cod_bien), tip_doc_prov COLLATE BINARY,"
    " cod_pais COLLATE BINARY, tip_doc_prov IS NULL OR doc_id_prov IS NULL OR des_nom_razon IS "
    "NULL");
// One sheet's rows.
const QString Page = QStringLiteral(" LIMIT ? OFFSET ?");

QString text(const QVariant &value, const char *column)
{
    if (value.isNull())
        throw ReportError::of(ReportError::InvalidNull, QString::fromLatin1(column));
    return value.toString();
}

// ind_domic 1 is a domiciled supplier, whether stored as a number or as a
// text that reads 1; anything else (0, 9, Null) is not.
bool isDomiciled(const QVariant &value)
{
    if (value.isNull())
        return false;
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    return ok && d == 1;
}

void check(const DbError &error)
{
    if (error.isError())
        throw ReportError::fromDb(error);
}

SupplierAnnex::Supplier readRow(const QSqlQuery &rows)
{
    return {rows.value(0), rows.value(1), rows.value(2), rows.value(3),
            rows.value(4), rows.value(5), rows.value(6), rows.value(7)};
}

bool nextRow(QSqlQuery &rows)
{
    if (rows.next())
        return true;
    if (rows.lastError().isValid())
        throw ReportError::fromDb(Database::errorOf(rows));
    return false;
}

} // namespace

// The preview's plan: annex IV's sheets, each with the rows that fall on it
// (in the query's order) and the listing's cursor where the sheet begins,
// and the state of the database that the plan was read from, which every
// sheet reads too.
struct SupplierAnnex::Plan
{
    struct Sheet
    {
        int hoja = 0;
        int offset = 0;
        int count = 0;
        Cursor start;
    };

    QString sql;
    QVariantList params;
    std::vector<Sheet> sheets;
    std::shared_ptr<Database> snapshot;
};

bool SupplierAnnex::Cursor::full() const
{
    return steps > LastStep;
}

void SupplierAnnex::Cursor::openFirst(const QString &codBien)
{
    tipo = codBien;
    steps = 2;
}

void SupplierAnnex::Cursor::newSheet()
{
    steps = 1;
}

bool SupplierAnnex::Cursor::take(const QString &codBien)
{
    // A new asset type prints its header wherever the sheet stands; a
    // break that falls due comes before the next supplier.
    const bool opens = codBien != tipo;
    if (opens) {
        tipo = codBien;
        steps += 4;
    }
    ++steps;
    return opens;
}

SupplierAnnex::SupplierAnnex(ReportForm &f) : m_f(f) {}

QString SupplierAnnex::columnHeads()
{
    return QStringLiteral("T.Doc.Prov. Num.Doc.Prov.   Nombre o Razon Social Dom. Pais       "
                          "Mto.Adquisic.   Mto.Reinversión ");
}

QString SupplierAnnex::groupHeader(const QString &codBien)
{
    Session &s = m_f.session();
    const QString name = lookUp(m_assetTypes, codBien, [&s, &codBien](DbError *error) {
        return ValorParam(s, QStringLiteral("910"), codBien, 35, 1, error);
    });
    return QStringLiteral("TIPO DE ACTIVO FIJO : ") + codBien + QStringLiteral(" - ") + name;
}

QString SupplierAnnex::lookUp(QHash<QString, QString> &known, const QString &key,
                              const std::function<QString(DbError *)> &read)
{
    const auto found = known.constFind(key);
    if (found != known.cend())
        return *found;
    DbError error;
    const QString value = read(&error);
    check(error);
    known.insert(key, value);
    return value;
}

QString SupplierAnnex::supplierLine(const Supplier &row)
{
    const ClaseUtil &util = m_f.goUtil();
    Session &s = m_f.session();

    const QString tipo = text(row.tipDocProv, "tip_doc_prov");
    const QString numero = text(row.docIdProv, "doc_id_prov");
    const QString nombre = text(row.desNomRazon, "des_nom_razon");

    const QString tipoDoc = lookUp(m_documentTypes, tipo, [&s, &tipo](DbError *error) {
        return DescripcionDoc(s, tipo, 2, error);
    });
    QString pais = QString(11, u' ');
    if (!row.codPais.isNull()) {
        const QString code = row.codPais.toString();
        pais = util.RellenaDerecha(lookUp(m_countries, code,
                                          [&s, &code](DbError *error) {
                                              return ValorParam(s, QStringLiteral("976"), code, 10,
                                                                1, error);
                                          }),
                                   11);
    }
    // An amount the row lacks prints an empty field.
    const auto amount = [&util](const QVariant &value) {
        const QString stored = value.isNull() ? QString() : value.toString();
        return util.RellenaIzquierda(AmountFormat::formatText(stored, AmountFormat::Plain), 16);
    };

    return util.RellenaDerecha(tipoDoc, 13) + util.RellenaDerecha(numero, 16) +
           util.RellenaDerecha(nombre.left(21), 22) +
           (isDomiciled(row.indDomic) ? QStringLiteral("SI ") : QStringLiteral("NO ")) + pais +
           amount(row.mtoAdquisic) + amount(row.mtoAcogim);
}

void SupplierAnnex::build()
{
    if (m_f.defersSheets()) {
        if (const std::shared_ptr<const Plan> p = plan(ReportValue::add(m_f.iUltHoja, 3))) {
            buildDeferred(p);
            return;
        }
    }
    buildNow();
}

void SupplierAnnex::titles(SheetWriter &w)
{
    w.setLinea(890);
    w.texto(X, w.linea(), QStringLiteral("IV.-  ASISTENTE DE LA CASILLA 112 (Reinversiones)"), true,
            Size);
    w.marco(300, w.cuadro(), SheetWriter::Right, ReportValue::add(w.cuadro(), Line));
    w.avanza(Line);
    w.texto(370, w.linea(), QStringLiteral("REINVERSION DE UTILIDADES - LEY 27394"), true, Size);
    w.marco(300, w.cuadro(), SheetWriter::Right, ReportValue::add(w.cuadro(), Line));
    w.avanza(Line);
}

void SupplierAnnex::firstGroup(SheetWriter &w, Cursor &c, const QString &codBien)
{
    // The first asset type's header follows the titles without a gap.
    c.openFirst(codBien);
    w.texto(X, w.linea(), groupHeader(codBien), true, Size);
    w.avanza(GroupStep);
    w.texto(X, w.linea(), columnHeads(), false, Size);
}

void SupplierAnnex::nextSheet(SheetWriter &w, Cursor &c)
{
    // A continuation sheet: no titles, no repeated header.
    w.nuevaHoja();
    w.setHoja(ReportValue::add(w.hoja(), 1));
    m_f.iUltHoja = ReportValue::add(m_f.iUltHoja, 1);
    w.setLinea(SheetWriter::FirstLine);
    c.newSheet();
}

void SupplierAnnex::supplier(SheetWriter &w, Cursor &c, const Supplier &row)
{
    const QString codBien = row.codBien.toString();
    if (c.take(codBien)) {
        w.avanza(GroupStep);
        w.texto(X, w.linea(), groupHeader(codBien), true, Size);
        w.avanza(GroupStep);
        w.texto(X, w.linea(), columnHeads(), false, Size);
    }
    w.avanza(Line);
    w.texto(X, w.linea(), supplierLine(row), false, Size);
}

void SupplierAnnex::buildNow()
{
    Session &s = m_f.session();
    SheetWriter w(m_f, ReportValue::add(m_f.iUltHoja, 3));
    w.nuevaHoja();

    QVariantList params{m_f.sRuc, s.gsPeriodo, s.gsFormulario};
    if (m_f.bHistorico)
        params << m_f.sCorrel;
    s.gsSql = m_f.bHistorico ? HistorySql : Sql;
    DbError error;
    QSqlQuery rows = s.gdbBase.select(s.gsSql, params, &error);
    check(error);

    titles(w);
    if (!nextRow(rows))
        return;
    Cursor c;
    firstGroup(w, c, rows.value(0).toString());
    do {
        const Supplier row = readRow(rows);
        if (c.full())
            nextSheet(w, c);
        supplier(w, c, row);
    } while (nextRow(rows));
}

std::shared_ptr<const SupplierAnnex::Plan> SupplierAnnex::plan(int firstSheet)
{
    Session &s = m_f.session();
    auto p = std::make_shared<Plan>();
    p->params = {m_f.sRuc, s.gsPeriodo, s.gsFormulario};
    if (m_f.bHistorico)
        p->params << m_f.sCorrel;
    const QString &from = m_f.bHistorico ? HistoryFrom : From;
    p->sql = m_f.bHistorico ? HistorySql : Sql;

    // The sheets are read as their pages are shown, long after the plan:
    // rows another program adds or deletes meanwhile would shift every row
    // after them by LIMIT and OFFSET. The plan and every sheet read one
    // state of the database, held from here until the producers are done
    // with it (the preview closes, or its last such sheet is shown); the
    // program itself changes no supplier while its modal preview is open.
    // Without such a state the annex is read whole now.
    p->snapshot = std::make_shared<Database>();
    if (p->snapshot->openSnapshot(s.gdbBase).isError())
        return nullptr;
    Database &db = *p->snapshot;

    // The asset types in the order the rows come (neighbours whose codes
    // read the same are one to the listing: the cursor sees no new type).
    struct Group
    {
        QString codBien;
        int count = 0;
    };
    std::vector<Group> groups;
    DbError error;
    QSqlQuery rows = db.select(Groups + from + GroupOrder, p->params, &error);
    if (error.isError())
        return nullptr;
    while (rows.next())
        groups.push_back({rows.value(0).toString(), rows.value(1).toInt()});
    if (rows.lastError().isValid())
        return nullptr;

    // The names the lines and headers print are looked up now: a lookup
    // that fails is the run's failure, never a page's.
    QSet<QString> codes;
    try {
        QSqlQuery contents = db.select(Contents + from, p->params, &error);
        check(error);
        while (nextRow(contents)) {
            if (contents.value(4).toBool())
                return nullptr;
            const QVariant code = contents.value(0);
            codes.insert(contents.value(1).toString() + u':' +
                         (code.typeId() == QMetaType::QByteArray
                              ? QString::fromLatin1(code.toByteArray().toHex())
                              : code.toString()));
            const QString tipo = contents.value(2).toString();
            lookUp(m_documentTypes, tipo,
                   [&s, &tipo](DbError *e) { return DescripcionDoc(s, tipo, 2, e); });
            if (!contents.value(3).isNull()) {
                const QString pais = contents.value(3).toString();
                lookUp(m_countries, pais, [&s, &pais](DbError *e) {
                    return ValorParam(s, QStringLiteral("976"), pais, 10, 1, e);
                });
            }
        }
        for (const Group &g : groups)
            groupHeader(g.codBien);
    } catch (const ReportError &) {
        return nullptr;
    }
    // Each group holds at least one code, and holds one only when there are
    // as many codes as groups.
    if (codes.size() != qsizetype(groups.size()))
        return nullptr;

    // The breaks, as the listing makes them.
    Cursor c;
    p->sheets.push_back({firstSheet, 0, 0, c});
    int row = 0;
    for (const Group &g : groups) {
        for (int i = 0; i < g.count; ++i, ++row) {
            if (row == 0)
                c.openFirst(g.codBien);
            if (c.full()) {
                c.newSheet();
                Plan::Sheet &last = p->sheets.back();
                last.count = row - last.offset;
                // Every sheet needs its picture.
                if (last.hoja + 1 >= PagePictures::MaxPictures)
                    return nullptr;
                p->sheets.push_back({last.hoja + 1, row, 0, c});
            }
            c.take(g.codBien);
        }
    }
    p->sheets.back().count = row - p->sheets.back().offset;
    if (p->sheets.back().hoja >= PagePictures::MaxPictures)
        return nullptr;
    return p;
}

void SupplierAnnex::buildDeferred(const std::shared_ptr<const Plan> &plan)
{
    // The producers outlive this build: they keep their own copy of it,
    // with the names it looked up.
    const auto annex = std::make_shared<SupplierAnnex>(*this);
    SheetWriter w(m_f, plan->sheets.front().hoja);
    w.nuevaHoja();
    m_f.session().gsSql = plan->sql;
    Cursor c;
    for (size_t i = 0; i < plan->sheets.size(); ++i) {
        if (i > 0)
            nextSheet(w, c);
        Q_ASSERT(w.hoja() == plan->sheets[i].hoja);
        m_f.deferSheet(w.hoja(), [annex, plan, i] { annex->produce(*plan, i); });
    }
}

void SupplierAnnex::produce(const Plan &plan, size_t index)
{
    const Plan::Sheet &sheet = plan.sheets[index];
    SheetWriter w(m_f, sheet.hoja);
    Cursor c = sheet.start;
    if (index == 0)
        titles(w);
    if (sheet.count == 0)
        return;
    DbError error;
    QSqlQuery rows = plan.snapshot->select(
        plan.sql + Page, plan.params + QVariantList{sheet.count, sheet.offset}, &error);
    check(error);
    if (!nextRow(rows))
        return;
    if (index == 0)
        firstGroup(w, c, rows.value(0).toString());
    do
        supplier(w, c, readRow(rows));
    while (nextRow(rows));
}
