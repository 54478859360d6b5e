#pragma once

#include <QString>

// The system's reason for a failed file step, in Spanish as every other text
// of both programs: the numbers that file work meets (no space, no
// permission, a folder at the name, an input/output error...) read in our
// own words; any other keeps its number ("Error del sistema número 132").
namespace SystemError {

QString text(int errnum);

// A reason that Qt already put into words (QFile::errorString(), which is
// the system's own text of the failing call): read as text() of the number
// whose system text it is. Qt's own words for opening a folder read as the
// system's "is a directory". Any other text is returned as it stands.
QString fromQt(const QString &reason);

// Whether the number says that the disk (or the user's quota on it) is full.
bool isDiskFull(int errnum);

} // namespace SystemError
