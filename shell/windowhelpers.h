#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

class QAbstractButton;
class QIcon;
class QComboBox;
class QPalette;
class QTableView;
class QWidget;

// Placement of windows and sizes of drop-down lists. Window measures are
// twips, as the forms were laid out: 15 twips to a pixel (96 dots per inch).
namespace Twips {
constexpr int PerPixel = 15;
int toPixels(int twips);
int fromPixels(int pixels);
} // namespace Twips

// The light grey background (C0C0C0) of the family's windows.
inline constexpr unsigned LightGreyRgb = 0xC0C0C0;
void paintGrey(QWidget *widget);
// The program's palette: the light grey for the face of every window and
// button (the forms' C0C0C0 was also the desktop's button face, so windows
// that used the system colour showed the same grey); grids and entry
// fields stay white.
QPalette familyPalette();
// Makes familyPalette() the application's palette.
void useFamilyPalette();

// A grid the user only reads and picks from: whole rows, one at a time, no
// editing, rows 18 pixels high (more when the font needs it); Tab leaves it
// for the next control. Its captions are never cut short with "...", nor
// drawn bold when a row is chosen, so that they take the width measured
// for them.
void setUpReadOnlyGrid(QTableView *grid);

// The width a grid's column needs to show its caption whole, in the font
// the header draws it with and within the header's margins: on one line,
// or on up to `lines` lines broken between words (line breaks written in
// the caption are kept).
int captionWidth(const QTableView *grid, int column, int lines = 1);
// The width a grid's column needs to show its widest cell whole (pictures
// included), as the grid's delegate draws it.
int cellsWidth(const QTableView *grid, int column);

// Sizes the visible columns of a read-only grid to their caption and their
// widest cell in the fonts actually used (and at least to `minimum`, in
// pixels, by column); the column `stretchColumn` takes whatever width is
// left, at least what its own caption and cells need. Returns how much the
// grid must grow to show every column whole without a horizontal scroll
// bar and, with `allRows`, every row without a vertical one; (0, 0) when it
// fits.
QSize fitGridColumns(QTableView *grid, int stretchColumn, bool allRows = false,
                     const QHash<int, int> &minimum = {});
// Makes a fixed-size window larger by what its grid lacks (fitGridColumns),
// as far as the screen holds it; it never shrinks. A column that still does
// not fit is the stretch column, which then shows as much as the screen
// leaves.
void growToFitGrid(QWidget *window, QTableView *grid, int stretchColumn, bool allRows = false,
                   const QHash<int, int> &minimum = {});

// The room a window's frame (its borders and title bar) takes beside the
// window itself, kept free on the screen wherever a window is sized to it.
inline constexpr QSize WindowFrameRoom{16, 40};
// The size a window drawn at `wanted` takes on a screen whose free area (the
// screen less its panels) is `available`: its own where the area holds it
// and its frame; in a direction where it does not, the area less the
// frame's room.
QSize sizeWithinScreen(const QSize &wanted, const QSize &available);

// Lays out a window (shown or not) with its nested layouts, so that its
// widgets have their real sizes before it is shown.
void layOutWindow(QWidget *window);
// Widens a fixed-size window by `pixels`, as far as the screen holds it.
void widenWindow(QWidget *window, int pixels);

// Sizes the visible columns of a read-only grid that fills its room: each
// column as wide as its caption (on up to `captionLines` lines) and its
// cells need, and never narrower than `minimum` (pixels, by column); the
// width the grid has beyond that goes to the columns in proportion to their
// `weights` (the last weighted column takes what rounding leaves). Returns
// the width the grid lacks to show every column whole (0 when it fits);
// then the columns keep what they need and the grid scrolls sideways. Run
// it again when the grid's size or rows change.
int spreadGridColumns(QTableView *grid, const QHash<int, int> &weights, int captionLines = 1,
                      const QHash<int, int> &minimum = {});

// Enter (or the keypad's Enter) on the focused button presses it, as Space
// does. Buttons that are not their dialog's default need it: Enter
// elsewhere in the dialog (in a grid) keeps its own meaning.
void pressOnEnter(QAbstractButton *button);

// The print buttons' picture: the theme's printer, else a small drawn one
// (the style has no printer of its own).
QIcon printerIcon();

// Puts the window in normal state, then sets left, top, height and width.
void UbicaVentana(QWidget *frmForma, int iLeft, int iTop, int iHeight, int iWidth);

// Centres a dialog on the main window: left is the whole part of half the
// difference of the widths, top half the difference of the heights, and
// 240 twips higher for the declaration form (object name "Frm935"), as far
// as the dialog's frame, title bar included, stays within the screen's free
// area (placeFrameOnScreen). The main window is `mainWindow`, or else the
// top-level window named "MDIFrm"; without one the form stays where it is.
void CentraFormulario(QWidget *frmForma, const QWidget *mainWindow = nullptr);
// The same against the given main window, without the declaration form's
// adjustment (the about box).
void CentraEnMDI(const QWidget *mdiForma, QWidget *frmForma);
// Lets pending events run for a modal dialog that loads before it stands on
// screen (the declaration form, the preview): until then it is not modal,
// so the user's keys and clicks wait, and the dialog, modal by then, keeps
// them from the window that opened it. Run there, a second Enter on a list
// opened the dialog again inside the one loading, and a key held down
// opened dialogs inside dialogs until memory ran out.
void processEventsWhileOpening(const QWidget *dialog);

// Shows or hides the frames 1, 2, 4 and 5 of a form's frame array (index =
// element; missing or null elements are skipped). bMarco0 and bMarco3 are
// accepted and not applied: the array has no element 0 and its element 3
// is not one of the box pages.
void MuestraMarcos(const QList<QWidget *> &frame1, bool bMarco0, bool bMarco1, bool bMarco2,
                   bool bMarco3, bool bMarco4, bool bMarco5);

// Average character width, in pixels, of the system's proportional font
// over the 52 letters A-Z and a-z (the fraction dropped), whatever font the
// form itself uses.
int AnchoLetra(const QWidget *frmForma);
// Drop-down width of a list: AnchoLetra x (longest item's length - 2)
// pixels; a list without items keeps its width.
void AjustaAnchoCombo(const QWidget *frmForma, QComboBox *cboCombo);
// Drop-down width of a list: AnchoLetra x (iLargo - 2) pixels.
void FijaAnchoCombo(const QWidget *frmForma, QComboBox *cboCombo, int iLargo);

// Enter as Tab: for exactly "TAB", queues one Tab keystroke for the focused
// control, so that the focus moves on once the current key event has
// ended. Any other text does nothing.
void EnviaTab(const QString &sTecla);
// The same for the control that has (or last had) the focus in `window`:
// a message box closing over the window has not given the focus back yet
// when the rules that showed it move on.
void EnviaTab(const QString &sTecla, QWidget *window);
