#pragma once

#include "boxstore.h"

#include <QString>

// Colours of the form's controls outside the box array.
namespace ControlColor {
// The system's button-face colour, as the original kept it (a system colour
// code, not an RGB value): the widget shows the palette's button colour.
constexpr quint32 ButtonFace = 0x8000000F;
} // namespace ControlColor

// The state of one control of the declaration form that is not a box of the
// box array: a text box, a masked date box, a label, a frame, an option
// button, a command button, a pick list or a scroll bar. Each control keeps
// its own Enabled, as the original did: a frame disabled makes its contents
// unusable without changing their own state.
struct ControlState
{
    QString text;
    bool enabled = true;
    bool visible = true;
    bool locked = false;
    quint32 backColor = BoxColor::White;
    int maxLength = 0;     // 0: no limit; limits typing only
    int value = 0;         // scroll bar position
    int left = 0;          // left edge in twips, for the partners' column groups
    int width = 0;         // width in twips; 0 keeps the layout's width
    int dropDownChars = 0; // drop-down width of a list in characters; 0 keeps the layout's
};
