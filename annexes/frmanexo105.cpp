/*
 * Builds the box-105 assistant as a deductions AnnexBoxDialog named FrmAnexo105.
 */
#include "frmanexo105.h"

FrmAnexo105::FrmAnexo105(Session &s, QWidget *parent)
    : AnnexBoxDialog(s, AnnexKind::Deductions, QStringLiteral("FrmAnexo105"), 9330, 4710, parent)
{}
