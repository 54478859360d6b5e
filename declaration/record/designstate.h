#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class BoxModel;

// The declaration form as it stands before any of its code runs: which
// boxes of the array exist, which are locked, grey, cyan or hidden, every
// other control with its design state (enabled, visible, colour, typing
// limit), the answers selected at design and the hidden tabs. Applied to a
// model before the form writes its first box, so the box-entry rules never
// rewrite a result box that takes the focus.
class DesignState
{
  public:
    // The save list aCasillas: the 201 boxes that the save writes, in the
    // order it writes them (327, 328 before 326; 427 before 426).
    static const QList<int> &saveList();

    // Whether the box array has an element for the box: the boxes of the
    // save list. Elements 0 to 4 stand outside the visible area and are
    // counted too.
    static bool exists(int box);
    // Boxes that hold a list's code and are never shown: 209, 225, 240 to
    // 249, 260 to 264.
    static bool isHidden(int box);

    // Names of the controls the design declares, by kind.
    static QStringList textFields();
    static QStringList dateFields();
    static QStringList lists();

    // Applies the design to the model: box states, controls, answers and
    // tab visibility.
    static void applyTo(BoxModel &model);
};
