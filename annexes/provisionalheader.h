#pragma once

#include "dberror.h"

class Database;
struct StoredDeclaration;

// A declaration that has never been saved gets a header before an
// assistant stores its rows: a CAB row holding only the declaration key and
// the control code "0". That marks it provisional: leaving the declaration
// without saving removes it with the declaration's DET and ACTA rows, and
// saving fills it. A header that exists, provisional or saved, is left as
// it is.
DbError ensureProvisionalHeader(Database &db, const StoredDeclaration &key);
