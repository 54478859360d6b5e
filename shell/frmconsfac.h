#pragma once

#include "referencelookupdialog.h"

// The monthly price index numbers of 2001 (list 975), the base of the
// adjustment factors.
class FrmConsFac : public ReferenceLookupDialog
{
    Q_OBJECT

  public:
    explicit FrmConsFac(Session &s, QWidget *parent = nullptr);

  protected:
    bool kind(ReferenceLookup::Kind *kind) const override;
    QSize sizeTwips() const override { return {4770, 4365}; }
};
