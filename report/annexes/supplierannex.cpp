#include "supplierannex.h"

#include "amountformat.h"
#include "claseutil.h"
#include "lookups.h"
#include "reporterror.h"
#include "reportform.h"
#include "reportvalue.h"
#include "session.h"
#include "sheetwriter.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int X = 350;
constexpr int Size = 8;
constexpr int Line = 270;
constexpr int GroupStep = 540;
// The line counter of a sheet counts 270-twip steps; a supplier that finds
// it above this goes to a new sheet.
constexpr int LastStep = 44;

// Amounts are digit texts: ordered as numbers, then in the order stored.
const QString Sql =
    QStringLiteral("SELECT cod_bien, tip_doc_prov, doc_id_prov, des_nom_razon, ind_domic, cod_pais,"
                   " mto_adquisic, mto_acogim FROM F935REPROV WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?"
                   " AND PERIODO = ? AND FORMULARIO = ?"
                   " ORDER BY cod_bien, CAST(mto_acogim AS INTEGER) DESC, rowid");
const QString HistorySql =
    QStringLiteral("SELECT cod_bien, tip_doc_prov, doc_id_prov, des_nom_razon, ind_domic, cod_pais,"
                   " mto_adquisic, mto_acogim FROM HF935REPROV WHERE TIP_DOC_D = 6 AND DOC_ID_D = ?"
                   " AND PERIODO = ? AND FORMULARIO = ? AND Correl = ?"
                   " ORDER BY cod_bien, CAST(mto_acogim AS INTEGER) DESC, rowid");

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

} // namespace

SupplierAnnex::SupplierAnnex(ReportForm &f) : m_f(f) {}

QString SupplierAnnex::columnHeads()
{
    return QStringLiteral("T.Doc.Prov. Num.Doc.Prov.   Nombre o Razon Social Dom. Pais       "
                          "Mto.Adquisic.   Mto.Reinversión ");
}

QString SupplierAnnex::groupHeader(const QString &codBien)
{
    DbError error;
    const QString name = ValorParam(m_f.session(), QStringLiteral("910"), codBien, 35, 1, &error);
    check(error);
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
    const auto read = [&rows] {
        return Supplier{rows.value(0), rows.value(1), rows.value(2), rows.value(3),
                        rows.value(4), rows.value(5), rows.value(6), rows.value(7)};
    };
    const auto next = [&rows] {
        if (rows.next())
            return true;
        if (rows.lastError().isValid())
            throw ReportError::fromDb(Database::errorOf(rows.lastError()));
        return false;
    };

    w.setLinea(890);
    w.texto(X, w.linea(), QStringLiteral("IV.-  ASISTENTE DE LA CASILLA 112 (Reinversiones)"), true,
            Size);
    w.marco(300, w.cuadro(), SheetWriter::Right, ReportValue::add(w.cuadro(), Line));
    w.avanza(Line);
    w.texto(370, w.linea(), QStringLiteral("REINVERSION DE UTILIDADES - LEY 27394"), true, Size);
    w.marco(300, w.cuadro(), SheetWriter::Right, ReportValue::add(w.cuadro(), Line));
    w.avanza(Line);

    if (!next())
        return;
    // The first asset type's header follows the titles without a gap.
    QString tipo = rows.value(0).toString();
    w.texto(X, w.linea(), groupHeader(tipo), true, Size);
    w.avanza(GroupStep);
    w.texto(X, w.linea(), columnHeads(), false, Size);
    int steps = 2;
    do {
        const Supplier row = read();
        if (steps > LastStep) {
            w.nuevaHoja();
            w.setHoja(ReportValue::add(w.hoja(), 1));
            m_f.iUltHoja = ReportValue::add(m_f.iUltHoja, 1);
            w.setLinea(SheetWriter::FirstLine);
            steps = 1;
        }
        // A new asset type prints its header wherever the sheet stands; a
        // break that falls due comes before the next supplier.
        if (row.codBien.toString() != tipo) {
            tipo = row.codBien.toString();
            w.avanza(GroupStep);
            w.texto(X, w.linea(), groupHeader(tipo), true, Size);
            w.avanza(GroupStep);
            w.texto(X, w.linea(), columnHeads(), false, Size);
            steps += 4;
        }
        w.avanza(Line);
        w.texto(X, w.linea(), supplierLine(row), false, Size);
        ++steps;
    } while (next());
}
