#pragma once

#include "dberror.h"

#include <QString>
#include <functional>

class BoxModel;
class FormControls;
class ItemList;
struct Session;

// The contributor of a new declaration, picked in CmbRuc (items: the RUC,
// seven blanks, the name), and the load that setting the name runs.
class ContributorChoice
{
  public:
    // Whether the contributor already has a saved declaration of the
    // session's period and form; a failed read fills *error.
    using DeclarationLookup = std::function<bool(const QString &ruc, DbError *error)>;

    ContributorChoice(BoxModel &model, FormControls &controls, ItemList &cmbRuc);

    void setLookup(DeclarationLookup lookup) { m_lookup = std::move(lookup); }
    // What a change of TxtRazon runs: `load` puts the stored boxes of sRuc
    // on the form and tells whether a row was found (pCargaCasillas); when
    // none was, `emptyAll` empties every box of the save list in order.
    void setBoxLoading(std::function<bool()> load, std::function<void()> emptyAll);

    // An item of CmbRuc was chosen (by the user or by code).
    void CmbRuc_Click();

    // The CAB read behind the lookup: a header row for the RUC (document
    // type 6), the period and the form.
    static bool declarationExists(Session &s, const QString &ruc, DbError *error);

  private:
    void TxtRazon_Change();

    BoxModel &m_model;
    FormControls &m_controls;
    ItemList &m_cmbRuc;
    DeclarationLookup m_lookup;
    std::function<bool()> m_load;
    std::function<void()> m_emptyAll;
};
