#include "hoja5.h"

#include "amountformat.h"
#include "claseutil.h"
#include "lookups.h"
#include "pagepictures.h"
#include "previewrules.h"
#include "reportform.h"
#include "reportvalue.h"
#include "session.h"
#include "sheetblock.h"
#include "sheetwriter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <array>
#include <functional>
#include <vector>

namespace {

using C = SheetCommand;

constexpr int Hoja = 4;
constexpr int Socios = 5;
// Loss rows: five in each of two columns, the second 4000 to the right.
constexpr int PerdidasPorColumna = 5;
constexpr int MaxPerdidas = 10;
constexpr int SegundaColumna = 4000;
// Expenses: 6 on sheet 5 and 24 on each of the four overflow sheets.
constexpr int MaxGastos = 102;

// The heads of the identity table, three lines high: type, name, identity
// document (type and number) and date of birth.
constexpr SheetCommand CabeceraIdentidad[] = {
    C::text(200, 0, u"Tipo de"),
    C::text(200, 270, u"Socio"),
    C::frame(150, 0, 1350, 810),
    C::text(2000, 0, u"Apellidos y Nombres,"),
    C::text(1700, 270, u"denominación o razón social"),
    C::text(6100, 0, u"Documento de Identidad"),
    C::text(9700, 0, u"Fecha de"),
    C::text(9600, 270, u"Nacimiento"),
    C::frame(1350, 0, 5100, 810),
    C::frame(5100, 0, 9350, 540),
    C::frame(9350, 0, 11000, 810),
    C::text(6000, 540, u"Tipo"),
    C::frame(5100, 540, 7400, 810),
    C::text(7900, 540, u"Número"),
    C::frame(7400, 540, 9350, 810),
    C::step(810),
};

// The heads of the residence table, right below the identity table.
constexpr SheetCommand CabeceraResidencia[] = {
    C::text(200, 0, u"Tipo de"),
    C::text(200, 270, u"Socio"),
    C::frame(150, 0, 1350, 810),
    C::text(2000, 0, u"Apellidos y Nombres,"),
    C::text(1700, 270, u"denominación o razón social"),
    C::text(5550, 0, u"Pais de Residencia"),
    C::frame(5100, 0, 8150, 810),
    C::text(8350, 0, u"% Partic."),
    C::text(8350, 270, u"sobre"),
    C::text(8350, 540, u"capital"),
    C::text(9550, 0, u"Fecha en que"),
    C::text(9450, 270, u"se constituye"),
    C::text(9650, 540, u"como socio"),
    C::frame(1350, 0, 5100, 810),
    C::frame(8150, 0, 9350, 810),
    C::frame(9350, 0, 11000, 810),
    C::step(810),
};

// The heads of one column of losses; the rows start one line below their
// frames' end, as each row first moves one line down.
constexpr SheetCommand CabeceraPerdidas[] = {
    C::text(200, 0, u"   Año"),
    C::frame(150, 0, 1350, 810),
    C::text(1700, 0, u"Importe consignado"),
    C::text(1700, 270, u"en la DDJJ anual"),
    C::frame(1350, 0, 3800, 810),
    C::step(540),
};

// The two bands of heads of the expenses. Nothing is drawn from 150 to 1500
// in the second band, and the positions move 810 past it, not its 1080:
// each expense first moves one line down.
constexpr SheetCommand CabeceraGastos[] = {
    C::text(700, 0, u"Beneficiario"),
    C::frame(150, 0, 3350, 540),
    C::text(6500, 0, u"Domicilio"),
    C::frame(3350, 0, 11000, 540),
    C::frame(3350, 270, 11000, 540),
    C::frame(3350, 270, 6500, 540),
    C::text(4400, 270, u"Pais"),
    C::text(8100, 270, u"Dirección"),
    C::step(540),
    C::frame(1500, 0, 9300, 540),
    C::text(1900, 0, u"Identificación Tributaria"),
    C::frame(1500, 0, 5000, 540),
    C::text(5500, 0, u"Gastos y/o costo Anual (solo"),
    C::text(6200, 270, u"mayores a S/.8,700)"),
    C::text(9450, 270, u"Monto Retenido"),
    C::frame(1500, 540, 9300, 1080),
    C::frame(1500, 540, 3000, 1080),
    C::text(2000, 540, u"Tipo"),
    C::text(1750, 810, u"Documento"),
    C::text(3350, 540, u"Nro. Documento"),
    C::frame(1500, 540, 5000, 1080),
    C::frame(1500, 540, 7200, 1080),
    C::text(5450, 540, u"No Sujeto a"),
    C::text(5450, 810, u"Retención S/."),
    C::text(7700, 540, u"Sujeto a"),
    C::text(7700, 810, u"Retención"),
    C::frame(9300, 0, 11000, 1080),
    C::step(810),
};

// One column of a partner table for partner row k: the number of box
// base + k in its cell x1..xMedio (none when base is 0), then the value in
// xMedio..x2 at xTexto. A value marked `antes` is worked out (looked up)
// before the box number is drawn.
struct Columna
{
    int base;
    int x1;
    int xMedio;
    int x2;
    int xTexto;
    std::function<QString(ReportForm &, int k)> valor;
    bool antes = false;
};

QString casilla(ReportForm &f, int n)
{
    return f.sValorCasilla(n);
}

// "yyyymmdd" turned to "dd/mm/yyyy" by position alone, never checked as a
// date; one blank for an empty box.
QString fechaPorPosicion(const QString &v)
{
    if (v.isEmpty())
        return QStringLiteral(" ");
    return v.right(2) + u'/' + v.mid(4, 2) + u'/' + v.left(4);
}

// The key of a document type in list 044: the number the stored code
// begins with ("06" is "6"); the empty key when that number is 0.
QString claveTipoDocumento(const QString &codigo)
{
    const double n = AmountFormat::leadingNumber(codigo);
    if (n == 0)
        return {};
    if (n == double(qint64(n)))
        return QString::number(qint64(n));
    return QString::number(n, 'g', 15);
}

QString valorParam(ReportForm &f, const QString &lista, const QString &clave, int largo, int desde)
{
    DbError error;
    const QString text = ValorParam(f.session(), lista, clave, largo, desde, &error);
    if (error.isError())
        throw ReportError::fromDb(error);
    return text;
}

std::vector<Columna> columnasIdentidad()
{
    return {
        {240 - 1, 150, 550, 1350, 600,
         [](ReportForm &f, int k) { return f.goUtil().RellenaIzquierda(casilla(f, 239 + k), 3); }},
        {0, 1350, 1350, 5100, 1400,
         [](ReportForm &f, int k) { return f.sNombreSocio(k).left(34); }},
        {245 - 1, 5100, 5500, 7400, 5550,
         [](ReportForm &f, int k) {
             return valorParam(f, QStringLiteral("044"), claveTipoDocumento(casilla(f, 244 + k)),
                               12, 32);
         },
         true},
        {250 - 1, 7400, 7800, 9350, 7900,
         [](ReportForm &f, int k) { return f.goUtil().RellenaIzquierda(casilla(f, 249 + k), 12); }},
        {255 - 1, 9350, 9750, 11000, 9800,
         [](ReportForm &f, int k) {
             return f.goUtil().RellenaIzquierda(fechaPorPosicion(casilla(f, 254 + k)), 10);
         }},
    };
}

std::vector<Columna> columnasResidencia()
{
    std::vector<Columna> c = columnasIdentidad();
    c.resize(2); // partner type and name as in the identity table
    c.push_back({260 - 1, 5100, 5500, 8150, 5550,
                 [](ReportForm &f, int k) {
                     return f.goUtil().RellenaDerecha(
                         valorParam(f, QStringLiteral("976"), casilla(f, 259 + k), 20, 1), 20);
                 },
                 true});
    c.push_back({265 - 1, 8150, 8550, 9350, 8600, [](ReportForm &f, int k) {
                     return f.goUtil().RellenaIzquierda(casilla(f, 264 + k), 3);
                 }});
    c.push_back({270 - 1, 9350, 9750, 11000, 9800, [](ReportForm &f, int k) {
                     return f.goUtil().RellenaIzquierda(fechaPorPosicion(casilla(f, 269 + k)), 10);
                 }});
    return c;
}

// The five partner rows of one table, each 270 high.
void filasSocios(SheetWriter &w, const std::vector<Columna> &columnas)
{
    ReportForm &f = w.form();
    for (int k = 1; k <= Socios; ++k) {
        for (const Columna &c : columnas) {
            QString valor;
            if (c.antes)
                valor = c.valor(f, k);
            if (c.base != 0)
                w.celda(c.x1 + 50, SheetWriter::numeroCasilla(c.base + k), c.x1, c.xMedio);
            if (!c.antes)
                valor = c.valor(f, k);
            w.celda(c.xTexto, valor, c.xMedio, c.x2);
        }
        w.avanza();
    }
}

// The identity table: type, name, identity document and date of birth.
void tablaIdentidad(SheetWriter &w)
{
    w.filaTitulo(QStringLiteral("INFORMACION DE LOS PRINCIPALES SOCIOS"), true);
    sendBlock(w, CabeceraIdentidad, SheetBlock::Running);
    filasSocios(w, columnasIdentidad());
}

// The residence table: type, name, country, participation and the date of
// becoming a partner; it follows the identity table without a gap.
void tablaResidencia(SheetWriter &w)
{
    sendBlock(w, CabeceraResidencia, SheetBlock::Running);
    filasSocios(w, columnasResidencia());
}

QSqlQuery consulta(ReportForm &f, const QString &sql, const QVariantList &params)
{
    DbError error;
    QSqlQuery q = f.session().gdbBase.select(sql, params, &error);
    if (error.isError())
        throw ReportError::fromDb(error);
    return q;
}

// A column of a loss or expense row; a Null there ends the run.
QVariant campo(const QSqlQuery &q, const QString &tabla, const QString &columna)
{
    const QVariant v = q.value(columna);
    if (v.isNull())
        throw ReportError::of(ReportError::InvalidNull, tabla + u'.' + columna);
    return v;
}

// The legend of the partner-type codes, list 978 in code order, one line
// each without frames. A list too long for the page is cut at its last
// row: what follows then runs off the page, but the run goes on.
void tiposDeSocio(SheetWriter &w)
{
    ReportForm &f = w.form();
    w.filaTitulo(QStringLiteral("TIPO DE SOCIOS"), false);
    QSqlQuery tipos = consulta(f,
                               QStringLiteral("SELECT substr(Argumento, 1, 2) AS codigo, "
                                              "substr(Funcion, 1, 36) AS descrip FROM PARAM "
                                              "WHERE Numero = ? ORDER BY Argumento"),
                               {QStringLiteral("978")});
    while (tipos.next()) {
        if (w.linea() + SheetWriter::RowHeight - SheetWriter::TextBelowFrame >
            PagePictures::HeightTwips)
            break;
        w.texto(500, w.linea(),
                tipos.value(0).toString() + QStringLiteral("  ") + tipos.value(1).toString());
        w.avanza();
    }
    if (tipos.lastError().isValid())
        throw ReportError::fromDb(Database::errorOf(tipos));
    w.avanza(100);
}

// Up to ten prior-year losses by year, five a column; the block keeps its
// height whatever the number of rows.
void perdidas(SheetWriter &w)
{
    ReportForm &f = w.form();
    const ClaseUtil &util = f.goUtil();
    const QString tabla = f.bHistorico ? QStringLiteral("HF935PTCEA") : QStringLiteral("F935PTCEA");
    w.filaTitulo(QStringLiteral("PERDIDA TRIBUTARIA COMPENSABLE DE EJERCICIOS ANTERIORES"), true);
    const qint16 inicio = w.linea();
    sendBlock(w, CabeceraPerdidas, SheetBlock::Running);

    Session &s = f.session();
    QSqlQuery filas =
        f.bHistorico
            ? consulta(f,
                       QStringLiteral("SELECT * FROM HF935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = "
                                      "6 AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ? "
                                      "ORDER BY ANHO"),
                       {f.sRuc, s.gsPeriodo, s.gsFormulario, f.sCorrel})
            : consulta(f,
                       QStringLiteral("SELECT * FROM F935PTCEA WHERE DOC_ID_D = ? AND TIP_DOC_D = "
                                      "6 AND PERIODO = ? AND FORMULARIO = ? ORDER BY ANHO"),
                       {f.sRuc, s.gsPeriodo, s.gsFormulario});
    qint16 contador = 0;
    int dx = 0;
    while (filas.next()) {
        contador = ReportValue::add(contador, 1);
        if (contador > MaxPerdidas)
            break;
        if (contador == PerdidasPorColumna + 1) {
            w.setLinea(inicio);
            dx = SegundaColumna;
            sendBlock(w, CabeceraPerdidas, SheetBlock::Running, dx);
        }
        w.avanza();
        const QString anho = campo(filas, tabla, QStringLiteral("Anho")).toString();
        w.celda(dx + 250, util.RellenaIzquierda(anho, 8), dx + 150, dx + 1350);
        const double importe = campo(filas, tabla, QStringLiteral("Importe")).toDouble();
        w.celda(dx + 2100,
                util.RellenaIzquierda(AmountFormat::format(importe, AmountFormat::Plain), 15),
                dx + 1350, dx + 3800);
    }
    if (filas.lastError().isValid())
        throw ReportError::fromDb(Database::errorOf(filas));
    w.setLinea(inicio + 2170);
}

// The expenses with non-domiciled beneficiaries, two lines each, over
// sheet 5 and up to four overflow sheets, then their totals.
void tablaGastos(SheetWriter &w)
{
    ReportForm &f = w.form();
    const ClaseUtil &util = f.goUtil();
    const QString tabla =
        f.bHistorico ? QStringLiteral("HF935NODOMIC") : QStringLiteral("F935NODOMIC");

    w.filaTitulo(QStringLiteral(
                     "GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE"),
                 true);
    sendBlock(w, CabeceraGastos, SheetBlock::Running);

    // The three amount columns: not subject to withholding, subject to it,
    // withheld.
    const std::array<QString, 3> montos{QStringLiteral("No_retencion"), QStringLiteral("retencion"),
                                        QStringLiteral("mto_retenido")};
    const std::array<int, 3> xMontos{5300, 7300, 9100};
    std::array<qint64, 3> sumas{0, 0, 0};

    QSqlQuery filas = f.gastosNoDomiciliados();
    qint16 contador = 0;
    while (filas.next()) {
        contador = ReportValue::add(contador, 1);
        if (PreviewRules::paginasExtra(contador) > PreviewRules::paginasExtra(contador - 1)) {
            w.nuevaHoja();
            w.setLinea(SheetWriter::FirstLine);
            w.setHoja(w.hoja() + 1);
            f.iUltHoja = w.hoja();
        }
        if (contador > MaxGastos)
            continue; // counted, not printed
        const auto texto = [&](const char *columna, int ancho) {
            return util.RellenaDerecha(campo(filas, tabla, QString::fromLatin1(columna)).toString(),
                                       ancho);
        };
        w.avanza();
        const QString pais = util.RellenaDerecha(
            valorParam(f, QStringLiteral("976"),
                       campo(filas, tabla, QStringLiteral("cod_pais")).toString(), 27, 1),
            25);
        w.texto(250, w.linea(), texto("beneficiario", 25));
        w.texto(3400, w.linea(), pais);
        w.texto(6700, w.linea(), texto("direccion", 30));
        w.avanza();
        w.texto(1500, w.linea(), texto("Tipo_doc", 15));
        w.texto(3200, w.linea(), texto("nro_doc", 15));
        for (size_t i = 0; i < montos.size(); ++i) {
            const QString monto = campo(filas, tabla, montos[i]).toString();
            w.texto(xMontos[i], w.linea(),
                    util.RellenaIzquierda(
                        AmountFormat::formatText(monto, QStringLiteral("###,###,###,###")), 15));
        }
        for (size_t i = 0; i < montos.size(); ++i)
            sumas[i] += AmountFormat::amount(campo(filas, tabla, montos[i]).toString());
    }
    if (filas.lastError().isValid())
        throw ReportError::fromDb(Database::errorOf(filas));

    // Totals only when every expense was printed.
    if (contador > MaxGastos)
        return;
    w.avanza(540);
    w.texto(300, w.linea(), QStringLiteral("TOTALES:"));
    for (size_t i = 0; i < sumas.size(); ++i)
        w.texto(xMontos[i], w.linea(),
                util.RellenaIzquierda(AmountFormat::format(sumas[i], AmountFormat::Plain), 15));
}

} // namespace

void pHoja5(ReportForm &f)
{
    f.iUltHoja = Hoja;
    SheetWriter w(f, Hoja);
    w.nuevaHoja();
    tablaIdentidad(w);
    tablaResidencia(w);
    tiposDeSocio(w);
    perdidas(w);
    tablaGastos(w);
}
