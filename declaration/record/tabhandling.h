#pragma once

#include "formstate.h"

#include <QString>

class DeclarationForm;

// What the declaration form does when the user enters one of its tabs:
// leaving the identification tab is gated by the identification check;
// entering a tab shows its pages, puts the focus on its first box that
// takes input and sets the help topic; entering the loss or the
// non-domiciled-expense sub-tab reads its grid and makes its "&Nuevo" the
// default button.
//
// A focus move of these handlers goes only to an entry on the page that is
// shown: an entry on a sub-tab the user did not choose keeps its page in
// the background, so a click on a sub-tab always leaves the user there.
class TabHandling
{
  public:
    explicit TabHandling(DeclarationForm &form);

    // A tab chosen by the user: the tab control's click and focus handling.
    void tabChosen(TabControl control);

    // The focus handling of each tab control, by its current tab.
    void SSTab1_GotFocus();
    void SSTab2_GotFocus();
    void SSTab3_GotFocus();
    void SSTab4_GotFocus();
    // A sub-tab of the complementary information chosen: pending events
    // run, then the main tab's handling (which gives SSTab4 the focus).
    void SSTab4_Click();

  private:
    void setBusy(bool busy);
    void showBoxPages(bool visible);
    void repaint(const QString &frame);
    // Gives the focus to a box or control when it is enabled and its page
    // is the one shown; false otherwise.
    bool focusBox(int box);
    bool focusControl(const QString &name);
    bool pageShown(TabControl control, int index) const;

    DeclarationForm &m_form;
    // SSTab4's own focus handling is running: giving it the focus again
    // from the main tab's handling raises nothing.
    int m_sstab4Depth = 0;
};
