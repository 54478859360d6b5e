#pragma once

#include "annexboxdialog.h"

// The box-105 assistant: the deductions from the result, 7 concepts,
// amounts for 2000 and 2001; the 2001 total goes into box 105.
class FrmAnexo105 : public AnnexBoxDialog
{
    Q_OBJECT

  public:
    explicit FrmAnexo105(Session &s, QWidget *parent = nullptr);
};
