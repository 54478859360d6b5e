#pragma once

#include <QString>

// Descriptions of the run-time error numbers, in our own Spanish words:
// one table for the report run, the report's printer and the submission
// summary writer, so that a number reads the same wherever it is shown or
// traced.
namespace RuntimeErrors {

// The description of `number`; empty for a number the table does not hold
// (each caller words those its own way).
QString description(int number);

} // namespace RuntimeErrors
