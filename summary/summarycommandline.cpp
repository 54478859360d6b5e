/*
 * Cuts the fixed-column command line into its fields and checks it before use, both driven by one
 * Fields table. The table ties each field's member to its 1-based first column, its width, its
 * name in messages and whether it goes into file names. refusal returns the first problem it
 * meets, in this order: an empty line, then field by field a control character and then a path
 * character, then the base name.
 */
#include "summarycommandline.h"

#include "itemtext.h"

#include <QRegularExpression>

namespace {

struct Field
{
    // Pointer to the member the field fills, so cut and refusal walk all fields with one loop.
    QString SummaryCommandLine::*member;
    int first; // 1-based column
    int width;
    const char *name;
    bool namesFiles;
};

const Field Fields[] = {
    {&SummaryCommandLine::ArgTipoDoc, 1, 2, "tipo de documento", false},
    {&SummaryCommandLine::ArgNumeroDoc, 3, 15, "número de documento", false},
    {&SummaryCommandLine::ArgFormulario, 18, 4, "formulario", true},
    {&SummaryCommandLine::ArgPeriodo, 22, 6, "periodo", true},
    {&SummaryCommandLine::ArgIndicador, 28, 1, "indicador", true},
    {&SummaryCommandLine::ArgNumeroNC, 29, 8, "número NC", true},
};

QString describe(const Field &f)
{
    // Example: first 3, width 15 gives "columnas 3 a 17"; width 1 at 28 gives "columna 28".
    const QString columns =
        f.width == 1 ? QStringLiteral("columna %1").arg(f.first)
                     : QStringLiteral("columnas %1 a %2").arg(f.first).arg(f.first + f.width - 1);
    return QStringLiteral("el campo %1 (%2)").arg(QString::fromUtf8(f.name), columns);
}

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

} // namespace

QString SummaryCommandLine::join(const QStringList &arguments)
{
    return arguments.join(u' ');
}

SummaryCommandLine SummaryCommandLine::cut(const QString &commandLine)
{
    SummaryCommandLine line;
    for (const Field &f : Fields)
        line.*(f.member) = ItemText::mid(commandLine, f.first, f.width);
    return line;
}

QString SummaryCommandLine::baseName() const
{
    return ArgFormulario + ArgPeriodo + ArgIndicador + ArgNumeroNC;
}

QString SummaryCommandLine::refusal(const QString &commandLine)
{
    const QString prefix = QStringLiteral("La línea de comandos no es válida: ");
    if (ItemText::isBlank(commandLine)) {
        return prefix + QStringLiteral("está vacía. Se esperan 36 columnas: tipo de documento (2), "
                                       "número de documento (15), formulario (4), periodo (6), "
                                       "indicador (1) y número NC (8).");
    }
    const SummaryCommandLine line = cut(commandLine);
    for (const Field &f : Fields) {
        const QString &value = line.*(f.member);
        for (QChar c : value) {
            if (isControl(c))
                return prefix + describe(f) + QStringLiteral(" contiene un carácter de control.");
        }
        if (!f.namesFiles)
            continue;
        // Only the fields marked as naming files are tested for these characters, since they join
        // into the files' names.
        for (const QChar c : {QChar(u'/'), QChar(u'\\'), QChar(u'.')}) {
            if (value.contains(c)) {
                return prefix + describe(f) +
                       QStringLiteral(" contiene \"%1\", que no puede ir "
                                      "en el nombre de un archivo.")
                           .arg(c);
            }
        }
    }
    const QString base = line.baseName();
    if (ItemText::isBlank(base)) {
        return prefix +
               QStringLiteral("no da nombre a los archivos del resumen (formulario, periodo, "
                              "indicador y número NC están vacíos).");
    }
    // Built once and kept across calls. Example: a line ending at column 25 with form "1234" and
    // period "5678" gives the base "12345678", which is refused.
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    if (eightDigits.match(base).hasMatch()) {
        return prefix +
               QStringLiteral("el nombre de los archivos del resumen, \"%1\", sería el de un "
                              "archivo de impresión de las declaraciones.")
                   .arg(base);
    }
    return {};
}
