#include "reportfonts.h"

#include <QStringList>

void ReportFonts::install()
{
    static const bool installed = [] {
        if (!QFont::substitutes(Family).contains(StandIn))
            QFont::insertSubstitution(Family, StandIn);
        // The summary names the face "Courier New"; the lookup ignores case,
        // but the table is keyed by the exact name on some platforms.
        if (!QFont::substitutes(QStringLiteral("Courier New")).contains(StandIn))
            QFont::insertSubstitution(QStringLiteral("Courier New"), StandIn);
        return true;
    }();
    Q_UNUSED(installed);
}

QFont ReportFonts::font(const QString &family, double pointSize, bool bold, bool italic,
                        bool underline)
{
    install();
    QFont f(family);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}
