#pragma once

#include "dberror.h"

class BoxModel;
class ValidationForm;

// The silent completeness check the save runs to label a declaration
// complete (estado 0 in CAB) or incomplete (estado 9). It walks one fixed
// list of conditions over the form as it stands and stops at the first gap.
// It shows nothing, writes no findings, moves no tab or focus and checks no
// document number; the declaration is saved either way.
//
// Its shared checks leave what they always leave: a failing ValidaPar or
// ValidaExcluyentes raises giHayError, a failing ValidarMax124 sets
// gsMensaje; the next full validation sets both afresh. When the loss page
// is shown it refreshes the form's loss grid.
class CompletenessCheck
{
  public:
    CompletenessCheck(BoxModel &m, ValidationForm &form);

    // True when the declaration is complete. A failed read of the supplier
    // or loss rows ends the check with False and fills *error, so the save
    // can stop and report it instead of labelling the declaration.
    bool DeclaracionCompleta(DbError *error = nullptr);

  private:
    bool identificationAndBalanceComplete();
    bool statementsAndAnnexesComplete(DbError *error);

    BoxModel &m_model;
    ValidationForm &m_form;
};
