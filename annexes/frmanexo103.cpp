/*
 * Builds the box-103 assistant as an additions AnnexBoxDialog named FrmAnexo103.
 */
#include "frmanexo103.h"

FrmAnexo103::FrmAnexo103(Session &s, QWidget *parent)
    : AnnexBoxDialog(s, AnnexKind::Additions, QStringLiteral("FrmAnexo103"), 9465, 6825, parent)
{}
