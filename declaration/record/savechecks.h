#pragma once

#include "dberror.h"
#include "validationform.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class BoxModel;

// The few entries that must not be stored in a bad form, checked before the
// declaration is written (ValidaGrabacion): the contributor of a new
// declaration, the dates of the identification and partner pages, the
// partners', beneficiaries', accountant's and legal representative's
// document numbers and the investment sum of box 230. The first check that
// fails stops the save with its message on the page of the faulty entry;
// nothing else is checked here (the full validation is the Validate
// button's), so incomplete declarations are stored.
class SaveChecks
{
  public:
    // Where a refusal takes the user.
    enum class Page
    {
        Identification,            // SSTab1 tab 0
        Partners,                  // SSTab1 tab 5, SSTab4 tab 1
        PartnersWithFrame,         // the same with frame1(5) made visible
        GeneralInformation,        // frame1(5) made visible, SSTab1 tab 5, SSTab4 tab 0
        GeneralInformationNoFrame, // SSTab1 tab 5, SSTab4 tab 0
        Complementary              // SSTab1 tab 5 alone
    };

    struct Refusal
    {
        int check = 0; // place in the order, from 1
        QString message;
        Page page = Page::Identification;
        int focusBox = -1;                 // a box to focus, or -1
        std::optional<ControlRef> focusOn; // else a control to focus, or none
    };

    SaveChecks(
        BoxModel &m, ValidationForm &form,
        std::function<QDate()> today = [] { return QDate::currentDate(); });

    // The first check that fails, none when the declaration may be
    // written. A failed read of the document types (the RUC checks) ends
    // the checks with a refusal of check 0 and fills *error.
    std::optional<Refusal> firstRefusal(DbError *error = nullptr) const;

    // True when every check passes (the pointer stays busy for the writing
    // that follows). Otherwise one message has been shown (critical, the
    // form's caption; a failed read as an SQL failure), the page of the
    // entry is in front, the entry focused where the check says so, and the
    // pointer is the default one.
    bool ValidaGrabacion();

  private:
    BoxModel &m_model;
    ValidationForm &m_form;
    std::function<QDate()> m_today;
};
