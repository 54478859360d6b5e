#pragma once

#include <QString>

// The arithmetic of the preview window, apart from its widgets. All
// measures are twips.
namespace PreviewRules {

// Overflow sheets of sheet 5 for a number of non-domiciled expense rows:
// 6 rows fit on sheet 5, then 24 a sheet, at most 4 more sheets.
int paginasExtra(int filas);
// Page total before the run: 5 declaration sheets (9 with the annexes)
// plus the overflow sheets.
int totalPaginas(int filas, bool bAnexo);
// txtPag: "2/9".
QString txtPag(int iHojaAct, int iTotHojas);

// pCuadre on the current page.
struct Fit
{
    int vsbMaximum; // the page's bottom can rise to 1000 above the bar's foot
    int hsbMaximum; // 0 once the background is wider than 11000
    int pageLeft;   // the page centred in a background wider than it
};
Fit pCuadre(int pageHeight, int vsbHeight, int fondoWidth, int pageWidth);

// Resize, from the window's outer width and height (caption and borders
// included), the toolbar's height, the horizontal bar's height and the
// vertical bar's width.
struct Layout
{
    int vsbLeft, vsbHeight;
    int fondoWidth, fondoHeight;
    int hsbWidth, hsbTop;
};
Layout resize(int width, int height, int toolbarHeight, int hsbHeight, int vsbWidth);

// Repaint: the width of the toolbar's first button (a placeholder that
// pushes the others to the middle) and the left of the page box, right of
// the last button.
int placeholderWidth(int toolbarWidth, int buttonHeight);
int txtPagLeft(int exitButtonLeft);

// The client size the window opens at. The design size (9510 x 6345) shows
// barely half a page; the window grows until the background holds the
// page's whole width with a grey band on each side and the page's whole
// height, as far as the room the screen leaves allows, and never opens
// below the design size. `frameWidth` and `frameHeight` are the border and
// caption the resize rules count on; the other measures are those of
// resize().
struct Size
{
    int width, height;
};
inline constexpr Size DesignSize{9510, 6345};
Size openingSize(int roomWidth, int roomHeight, int frameWidth, int frameHeight, int toolbarHeight,
                 int hsbHeight, int vsbWidth);

// Where the window opens: its outer corner, the frame's (title bar
// included), at 0, 100 of the screen; lower or further right where the
// screen's free area (the screen less its panels) begins past that point,
// so that no panel covers the title bar.
struct Corner
{
    int left, top;
};
inline constexpr Corner OpeningCorner{0, 100};
Corner openingCorner(int areaLeft, int areaTop);
// The room openingSize() takes for the client area: the free area right of
// and below the corner (`areaRight` and `areaBottom` are where the area
// ends, past its last pixel), less the window's decoration, its borders
// and title bar as the window manager drew them.
Size openingRoom(Corner corner, int areaRight, int areaBottom, int decorationWidth,
                 int decorationHeight);

} // namespace PreviewRules
