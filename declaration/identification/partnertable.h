#pragma once

#include <QString>

class BoxModel;
class ItemList;

// The table of the five principal partners (boxes 240 to 274 and 510 to
// 519): what a partner type or document type forces on the rest of its
// row once the choice has written its box, the two date columns with their
// checks, and the column groups that the scroll bar shows.
class PartnerTable
{
  public:
    explicit PartnerTable(BoxModel &model);

    // Row r (1 to 5): after its partner type's code went into box 239 + r.
    void partnerTypeChosen(int row);
    // Row r: after its document type's code went into box 244 + r.
    void documentTypeChosen(int row);
    // The text of a partner's date box changed (birth: MaskEdBox1-5,
    // joining: MaskEdBox6-10).
    void dateChanged(int maskBox);
    // HScrollSocios moved: the column groups in view for its value. Never
    // a change of the declaration.
    void HScrollSocios_Change();

    // Left edges (twips) of the five column groups for a scroll value; a
    // group out of view is -1. False for a value other than 1 to 4.
    static bool groupPlaces(int value, int (&left)[5]);

  private:
    ItemList &list(const QString &name);
    void refillCountries(int row);
    void emptyCountry(int row);

    BoxModel &m_model;
};
