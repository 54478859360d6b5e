#pragma once

#include <QDialog>
#include <QString>

// The launcher's properties of the preview for the saved declaration of
// 20451872363: the declaration alone (TQD001) or with its annexes (TQD003).
inline void setUpSavedDeclaration(QDialog &d, int iOpcion, bool bAnexo)
{
    d.setProperty("iOpcion", iOpcion);
    d.setProperty("bAnexo", bAnexo);
    d.setProperty("sRuc", QStringLiteral("20451872363"));
    d.setProperty("sRaSoc", QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    d.setProperty("sPeriodo", QStringLiteral("2001"));
    d.setProperty("sFormulario", QStringLiteral("0935"));
    d.setProperty("bHistorico", false);
    d.setProperty("sCodReporte", bAnexo ? QStringLiteral("TQD003") : QStringLiteral("TQD001"));
}
