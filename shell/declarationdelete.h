#pragma once

#include "dberror.h"

#include <QVariant>

struct Session;

// Deleting a declaration with every row that hangs on it. Each delete is
// one transaction: either the whole declaration goes or, when any statement
// fails, nothing does and the engine's error is returned. The key values
// are compared as listed (a RUC stored with trailing blanks is passed with
// them); period and form number are the session's.

// A saved declaration: F935PTCEA, F935NODOMIC, F935REPROV, ACTA, DET and
// CAB, in that order. Sent copies are never touched.
DbError EliminaDeclaracion(Session &s, const QVariant &ruc);

// One sent copy: HACTA, HDET, HCAB, HF935NODOMIC, HF935PTCEA and
// HF935REPROV rows with its CORREL only; other copies of the same
// contributor and the saved declaration stay.
DbError EliminaDeclaracionEnviada(Session &s, const QVariant &ruc, const QVariant &correl);
