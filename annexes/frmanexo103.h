#pragma once

#include "annexboxdialog.h"

// The box-103 assistant: the additions to the result, 26 concepts on two
// pages, amounts for 2000 and 2001; the 2001 total goes into box 103.
class FrmAnexo103 : public AnnexBoxDialog
{
    Q_OBJECT

  public:
    explicit FrmAnexo103(Session &s, QWidget *parent = nullptr);
};
