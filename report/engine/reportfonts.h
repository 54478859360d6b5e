#pragma once

#include <QFont>
#include <QString>

// The report's one typeface. Every sheet is laid out in columns of blanks
// for the fixed-pitch "Courier new", which this platform does not carry:
// its metric-compatible Liberation Mono stands in through Qt's own font
// substitution, so no system font setting is touched.
namespace ReportFonts {

inline const QString Family = QStringLiteral("Courier new");
inline const QString StandIn = QStringLiteral("Liberation Mono");

// Registers the substitution once; every drawing path calls it first.
void install();
// The report font at a size in points.
QFont font(const QString &family, double pointSize, bool bold, bool italic = false,
           bool underline = false);

} // namespace ReportFonts
