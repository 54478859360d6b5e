#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class BoxModel;

// The identification check (ValidaContForm1): before any tab but the
// identification one opens, the identification answers must be complete.
// The checks run in a fixed order and the first that fails stops the user
// at its entry; nothing is written and no findings flag is raised.
class IdentificationGate
{
  public:
    // Refusal of a contributor who already has a declaration of the period
    // and form: at the pick, at this check, at saving and at validation.
    static inline const QString YaExiste = QStringLiteral(
        "La declaración que desea registrar ya existe, elija la opción modificar declaración o "
        "elija otro contribuyente.");

    struct Refusal
    {
        int row; // the check's place in the order, from 1
        QString message;
        int subTab;    // SSTab2 tab brought to the front; -1 keeps the one shown
        QString focus; // the control given the focus ("cmdCancelar": the exit button)
    };

    // One step of the order: a check that refuses, or a condition under
    // which the remaining checks do not apply.
    struct Step
    {
        std::function<bool(const BoxModel &)> when;
        std::optional<Refusal> refusal; // none: the tab may be left when `when` holds
    };
    static const QList<Step> &steps();

    explicit IdentificationGate(BoxModel &model) : m_model(model) {}

    // The first check that fails; none when the tab may be left.
    static std::optional<Refusal> firstRefusal(const BoxModel &model);

    // True when the identification tab may be left. Otherwise SSTab1 is back
    // on the identification tab, SSTab2 on the refusal's sub-tab, the
    // message has been shown (critical, the form's caption), the focus is on
    // the entry to correct and the pointer is the default one.
    bool ValidaContForm1();

  private:
    BoxModel &m_model;
};
