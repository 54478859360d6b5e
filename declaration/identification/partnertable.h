#pragma once

#include <QString>
#include <functional>

class BoxModel;
class FormControls;
class ItemList;

// The table of the five principal partners (boxes 240 to 274 and 510 to
// 519) and the legal representative's document type (boxes 225, 226): what
// each pick-list choice forces on the rest of its row, the two date columns
// with their checks, and the scroll bar that shows the columns in groups.
class PartnerTable
{
  public:
    // The pick list of a control by its name.
    using Lists = std::function<ItemList &(const QString &name)>;
    // Fills a country list again, exactly as the form's load filled it.
    using CountryFiller = std::function<void(ItemList &list)>;

    PartnerTable(BoxModel &model, FormControls &controls, Lists lists);

    void setCountryFiller(CountryFiller filler) { m_fillCountries = std::move(filler); }

    // An item chosen in a list of row r (1 to 5), by the user or by code.
    void partnerTypeChosen(int row);
    void documentTypeChosen(int row);
    void countryChosen(int row);
    void legalRepDocumentTypeChosen();
    // The text of a partner's date box changed (birth: MaskEdBox1-5,
    // joining: MaskEdBox6-10).
    void dateChanged(int maskBox);
    // HScrollSocios moved to a value: the column groups are placed for it.
    // The declaration is not marked changed.
    void HScrollSocios_Change(int value);

    // Left edges (twips) of the five column groups for a scroll value; a
    // group out of view is hidden (-1). Values other than 1 to 4 give none.
    static bool groupPlaces(int value, int (&left)[5]);

  private:
    void emptyCountry(int row);

    BoxModel &m_model;
    FormControls &m_controls;
    Lists m_lists;
    CountryFiller m_fillCountries;
};
