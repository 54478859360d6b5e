#pragma once

#include "boundquery.h"
#include "dberror.h"

#include <QString>

struct Session;

// Reads of the reference tables (PARAM, CONT, CLAVES, ERROR) and of a saved
// declaration's boxes. Each call runs its own read-only query; every value
// travels as a bound parameter. A row that is absent gives the documented
// default; a database failure gives the same default and is reported in
// *error for the caller to handle (none of these shows a message).

// Characters iDesde .. iDesde + iLenFuncion - 1 of the Funcion of the entry
// sArgumento of list sNumParm, as stored; empty when the entry is absent.
QString ValorParam(Session &s, const QString &sNumParm, const QString &sArgumento, int iLenFuncion,
                   int iDesde, DbError *error = nullptr);

// Names of a geographic code's department (list 030, first 2 characters),
// province (031, first 4) and district (001, the whole code), blanks
// removed; empty when absent.
QString NombreDepartamento(Session &s, const QString &sUbigeo, DbError *error = nullptr);
QString NombreProvincia(Session &s, const QString &sUbigeo, DbError *error = nullptr);
QString NombreDistrito(Session &s, const QString &sUbigeo, DbError *error = nullptr);

// Name of a document type of list 044 (code with blanks removed): the long
// name (characters 1-30) in mode 1, the short name (32-42) in any other
// mode, as stored; empty when absent.
QString DescripcionDoc(Session &s, const QString &sCodigo, int bModo, DbError *error = nullptr);

// Whether a document number fits its type: the length rule of the type's
// list-044 entry and the utility object's content check.
bool ValidaDocumento(Session &s, const QString &sTipoDoc, const QString &sNumDoc,
                     DbError *error = nullptr);

// The contributors the current user may declare for: every CONT column in
// table order, RUC rows only, ordered by type and number.
BoundQuery SqlContribuyentes(Session &s, const QString &sFormulario, DbError *error = nullptr);

// The user's class from CLAVES ("0" sees every contributor); "1" when the
// user has no row. User names compare without case.
QString TipoUsuario(Session &s, DbError *error = nullptr);

// CONT.Nombre of a contributor, blanks removed; empty when absent.
// *isNull tells a row whose Nombre is Null from a name that is empty.
QString NombreContribuyente(Session &s, int iTipDoc, const QString &sNumDoc,
                            DbError *error = nullptr, bool *isNull = nullptr);

// Short name of a bank of list 004 (characters 38-49 of its Funcion,
// blanks removed); empty when the code has no entry. The code is taken as
// given: callers that hold a padded code strip it first. *isNull tells an
// entry whose Funcion is Null from a missing entry.
QString GetBanco(Session &s, const QString &pCodBanco, DbError *error = nullptr,
                 bool *isNull = nullptr);

// ERROR.DescError of a message code (written with four digits); empty when
// absent.
QString MensajeError(Session &s, int iCodError, DbError *error = nullptr);

// The stored value of one box of a saved declaration (DET) or of a sent
// copy (HDET with its CORREL); "0" when the box has no row.
QString ValorCasilla(Session &s, const QString &sCasilla, const QString &sRuc,
                     const QString &sPeriodo, const QString &sFormulario, bool bHistorico,
                     const QString &sCorrel, DbError *error = nullptr);
