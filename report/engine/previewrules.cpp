/*
 * Pure twip arithmetic for the preview window: overflow sheets and page totals from the expense
 * row count, the page box's text, the scroll limits and centring of the current page, the resize
 * layout, and the size and corner the window opens at. No widget is touched; each function gets
 * its result from its arguments alone.
 */
#include "previewrules.h"

#include <algorithm>

int PreviewRules::paginasExtra(int filas)
{
    // Each threshold adds 24 rows: 6 rows give 0 extra sheets, 7 to 30 give 1, 31 give 2, and from
    // 79 rows on the result stays 4.
    if (filas <= 6)
        return 0;
    if (filas <= 30)
        return 1;
    if (filas <= 54)
        return 2;
    if (filas <= 78)
        return 3;
    return 4;
}

int PreviewRules::totalPaginas(int filas, bool bAnexo)
{
    // For example, 31 rows with annexes give 2 + 9 = 11 pages; without annexes, 2 + 5 = 7.
    return paginasExtra(filas) + (bAnexo ? 9 : 5);
}

QString PreviewRules::txtPag(int iHojaAct, int iTotHojas)
{
    return QStringLiteral("%1/%2").arg(iHojaAct).arg(iTotHojas);
}

PreviewRules::Fit PreviewRules::pCuadre(int pageHeight, int vsbHeight, int fondoWidth,
                                        int pageWidth)
{
    Fit fit;
    // A scroll bar cannot take a negative maximum (a window taller than the
    // page) nor one past 16 bits.
    fit.vsbMaximum = std::clamp(pageHeight - vsbHeight + 1000, 0, 32767);
    fit.hsbMaximum = fondoWidth > 11000 ? 0 : 2000;
    // Integer halving: a background 12000 wide and a page 11175 wide give 412. A background
    // narrower than the page gives a negative half, which pins the page at 0.
    const int half = (fondoWidth - pageWidth) / 2;
    fit.pageLeft = half > 0 ? half : 0;
    return fit;
}

PreviewRules::Layout PreviewRules::resize(int width, int height, int toolbarHeight, int hsbHeight,
                                          int vsbWidth)
{
    Layout l;
    // The client height is shared by the vertical bar and the background, and it is also the
    // horizontal bar's top. For example, a window 9000 high with a toolbar of 400 and a bar of 240
    // gives 9000 - 1040 = 7960.
    const int client = height - (toolbarHeight + hsbHeight + 400);
    l.vsbLeft = width - (vsbWidth + 100);
    l.vsbHeight = client;
    l.fondoWidth = width - (vsbWidth + 200);
    l.fondoHeight = client;
    l.hsbWidth = width - (vsbWidth + 100);
    l.hsbTop = client;
    return l;
}

int PreviewRules::placeholderWidth(int toolbarWidth, int buttonHeight)
{
    return toolbarWidth / 2 - 2 * buttonHeight;
}

int PreviewRules::txtPagLeft(int exitButtonLeft)
{
    return exitButtonLeft + 1000;
}

PreviewRules::Size PreviewRules::openingSize(int roomWidth, int roomHeight, int frameWidth,
                                             int frameHeight, int toolbarHeight, int hsbHeight,
                                             int vsbWidth)
{
    constexpr int PageWidth = 11175;
    constexpr int PageHeight = 15900;
    constexpr int Band = 300; // grey on each side of the page
    // The inverse of resize(): the client size whose background is this big.
    const int wantWidth = PageWidth + 2 * Band + vsbWidth + 200 - frameWidth;
    const int wantHeight = PageHeight + toolbarHeight + hsbHeight + 400 - frameHeight;
    // On each side the wanted size is first capped by the room and then raised to the design size,
    // so a screen with too little room still opens at 9510 x 6345.
    return {std::max(DesignSize.width, std::min(wantWidth, roomWidth)),
            std::max(DesignSize.height, std::min(wantHeight, roomHeight))};
}

PreviewRules::Corner PreviewRules::openingCorner(int areaLeft, int areaTop)
{
    return {std::max(OpeningCorner.left, areaLeft), std::max(OpeningCorner.top, areaTop)};
}

PreviewRules::Size PreviewRules::openingRoom(Corner corner, int areaRight, int areaBottom,
                                             int decorationWidth, int decorationHeight)
{
    return {areaRight - corner.left - decorationWidth, areaBottom - corner.top - decorationHeight};
}
