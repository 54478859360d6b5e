#pragma once

#include "reportbuilders.h"

// The table of the program's sheet builders, one entry per sheet in the
// report run's order. A sheet joins the report by filling its entry in
// declarationbuilders.cpp; an entry left empty draws nothing.
ReportBuilders declarationBuilders();
