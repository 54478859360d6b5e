#pragma once

#include "expenselosshost.h"

#include <QList>
#include <functional>

// Stands in for the declaration form around the expense and loss grids:
// answers with the values a test sets and counts what the grids ask of it.
class RecordingHost : public ExpenseLossHost
{
  public:
    int iAccion() const override { return accion; }
    QString cmbRucText() const override { return cmbRuc; }
    QString txtNumRucText() const override { return txtNumRuc; }
    bool bHistorico() const override { return historico; }
    void marcaCambio() override { ++cambios; }
    QString caption() const override
    {
        return QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta");
    }
    void sstab4GotFocus() override
    {
        ++gotFocus;
        if (onGotFocus)
            onGotFocus();
    }
    void setHelpContext(int context) override { helpContexts.append(context); }

    // A saved declaration of the contributor.
    void openDeclaration(const QString &ruc)
    {
        accion = 1;
        txtNumRuc = ruc;
        cmbRuc.clear();
    }

    int accion = 1;
    QString cmbRuc;
    QString txtNumRuc;
    bool historico = false;
    int cambios = 0;
    int gotFocus = 0;
    std::function<void()> onGotFocus;
    QList<int> helpContexts;
};
