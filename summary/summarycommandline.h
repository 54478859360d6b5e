#pragma once

#include <QString>
#include <QStringList>

// The summary writer's command line: 36 fixed columns naming one
// declaration. Each field is the text found in its columns, blanks
// included; a short command line gives short or empty fields and
// characters past column 36 are ignored.
//
// | columns | field         |
// |  1- 2   | ArgTipoDoc    | document type
// |  3-17   | ArgNumeroDoc  | document number
// | 18-21   | ArgFormulario | form number
// | 22-27   | ArgPeriodo    | year and month ("00": the whole year)
// | 28      | ArgIndicador  | one character of the files' names
// | 29-36   | ArgNumeroNC   | the number printed after "NC "
struct SummaryCommandLine
{
    QString ArgTipoDoc;
    QString ArgNumeroDoc;
    QString ArgFormulario;
    QString ArgPeriodo;
    QString ArgIndicador;
    QString ArgNumeroNC;

    static constexpr int Width = 36;

    // The command line as the program receives it: its arguments joined
    // with one blank, so a caller passes the 36 columns as one quoted
    // argument to keep blanks inside them.
    static QString join(const QStringList &arguments);
    static SummaryCommandLine cut(const QString &commandLine);

    // The base name of the summary's own files: form, period, indicator
    // and number joined.
    QString baseName() const;

    // Why the command line cannot be used, in the words of the message that
    // refuses it; empty when it can. The fields name files, so none may hold
    // a control character, and those of the base name no "/", "\" or ".";
    // the base name may be neither empty nor eight digits, the name of the
    // declaration program's spool files.
    static QString refusal(const QString &commandLine);
};
