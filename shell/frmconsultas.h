#pragma once

#include "referencelookupdialog.h"

// One reference list by the session's giOpcion when the dialog loads: 1 the
// banks, 2 the countries, 3 the UIT values.
class FrmConsultas : public ReferenceLookupDialog
{
    Q_OBJECT

  public:
    explicit FrmConsultas(Session &s, QWidget *parent = nullptr);

  protected:
    bool kind(ReferenceLookup::Kind *kind) const override;
    QSize sizeTwips() const override { return {7065, 4140}; }
    int helpContext() const override { return 1016; }
};
