#pragma once

#include "barraestado.h"
#include "claseutil.h"
#include "database.h"
#include "inifile.h"
#include "messagesink.h"

#include <QString>
#include <memory>

// The process-wide state of a program, under the names its rules use. One
// Session lives from start-up to exit; dialogs and models get it passed in.
struct Session
{
    Session() : settings(IniFile::inWindowsFolder(QStringLiteral("QV000.INI"))) {}
    explicit Session(IniFile ini) : settings(std::move(ini)) {}

    // Services.
    Database gdbBase;
    std::unique_ptr<ClaseUtil> goUtil;
    MessageSink *messages = nullptr;
    BusyPointer *busy = nullptr;
    IniFile settings;

    // Set at start-up.
    QString gsTasaReinv;   // rate of the tax on reinvested income, "20"
    QString gsFormulario;  // "0935"
    QString gsPeriodo;     // "2001"
    QString gsRutaSistema; // program folder, ends with "/"
    QString gsBaseDatos;   // database file
    QString gsRutaRpt;     // report folder
    QString gsRutaTmp;     // temporary folder (summary writer)
    QString gsUsuario;     // user name
    QString helpFile;      // the program's help file (program folder, "0935/Qv935.hlp")

    // Set while the program runs.
    int giOpcion = 0;  // menu mode, read by the dialog the menu opens
    QString gsSql;     // statement being built
    QString gsZona;    // zone handed to the location dialog
    QString gsUbigeo;  // location code chosen there
    QString gsTasa;    // current income-tax rate as text
    QString gsMensaje; // text of the current validation finding
    int giHayError = 0; // 1 once a validation check has recorded a finding
    // The findings file of the full validation: the program folder and
    // "Mens.txt".
    QString gsArchMens;
    // "A" once the findings dialog was closed during a validation run.
    QString gsAceptado;
    // State of the declaration on the form: 0 loaded, 1 saved complete, 2
    // validated, 3 saved incomplete or left.
    int giEstadoDecl = 0;

    // The row the buttons of the expense and loss grids hand to their
    // editor just before opening it: the declaration's RUC, the mode ("0"
    // new row, "1" change the row) and up to eight values of the grid's
    // current row. Only those buttons write them, only the editors read them.
    QString gsRucAnexo;
    QString gsAccionAnexo;
    QString gsDatoAnexo1;
    QString gsDatoAnexo2;
    QString gsDatoAnexo3;
    QString gsDatoAnexo4;
    QString gsDatoAnexo5;
    QString gsDatoAnexo6;
    QString gsDatoAnexo7;
    QString gsDatoAnexo8;

    // December price index of the year (list 975, entry "200112") in
    // ten-thousandths; 0 when that row is missing. Loaded by the declaration
    // form, read by the advance-payment total of box 128.
    qint64 gcIndiceDic = 0;

    // The main window's status bar (RUC, name, period, form number).
    BarraEstado barraEstado;
};
