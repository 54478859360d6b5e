#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class BoxEntry;
class BoxModel;

// The keys and mouse of the box array beyond the editing and display forms
// of BoxEntry: what Enter does (the adjustment question of the balance
// sheet, the move to the next box, the page jumps of the balance sheet),
// the annex dialogs opened from boxes 103, 105, 112 and 128, the clipboard
// rule against pasting, and the two scroll bars that page the balance
// sheet. The widget forwards its events here and types the key returned.
class BoxNavigation
{
  public:
    // Opens an annex dialog (the launcher AbreAnexo): the declaration's RUC
    // and mode, the dialog key, two box texts, the sent-copy flag and copy
    // number, the limit text. Its result is the dialog's total (a number or
    // a text); an invalid value when no dialog could be opened.
    using AnnexLauncher = std::function<QVariant(
        const QString &sRuc, int iAccion, const QString &sForma, const QString &sCasillaA,
        const QString &sCasillaB, bool bHistorico, const QString &sCorrel, const QString &sTotMax)>;
    // The adjustment question of a balance box (ConfirmaAjuste), given the
    // historical box: false when the user declined.
    using AdjustmentQuestion = std::function<bool(int box)>;

    static constexpr int Enter = 13;
    static constexpr int Backspace = 8;
    static constexpr int KeyInsert = 45; // key code of Insert
    static constexpr int ShiftMask = 1;
    static constexpr int RightButton = 2;

    // Declares the balance-sheet pages and their scroll bars on the model's
    // controls when the form has not: "Frame26"/"Frame34" paged by
    // "VScroll1", "Frame35"/"Frame36" by "VScroll2", each bar at 1.
    BoxNavigation(BoxModel &model, BoxEntry &entry);

    void setAnnexLauncher(AnnexLauncher launcher) { m_annex = std::move(launcher); }
    void setAdjustmentQuestion(AdjustmentQuestion question) { m_confirm = std::move(question); }

    // The historical box whose adjustment Enter in `box` confirms (300 for
    // both 300 and 400); 0 when Enter in the box asks nothing.
    static int adjustmentBox(int box);
    // The box Enter jumps to across a balance-sheet page, with the scroll
    // bar ("VScroll1"/"VScroll2") and the value that shows its page; box 0
    // when Enter simply moves to the next control.
    struct PageJump
    {
        int box = 0;
        QString scrollBar;
        int value = 0;
    };
    static PageJump pageJump(int box);
    // Whether a key in the box opens its annex dialog (before the box 112
    // conditions on the answers and the box's state).
    static bool opensAnnex(int box, int keyAscii);
    // Box 112 opens its dialog only outside the regimes that exclude the
    // reinvestment and while it is enabled and not light grey.
    bool reinvestmentAllowed() const;

    // A key typed in a box: Enter handling, annex dialogs, then the key
    // filter. Returns the character to type, 0 to drop the key.
    int TxtValor_KeyPress(int box, int keyAscii);
    // Shift+Insert (key code 45, shift 1) empties the clipboard.
    void TxtValor_KeyDown(int box, int keyCode, int shift);
    // The right button (2) empties the clipboard.
    void TxtValor_MouseDown(int box, int button);

    // A scroll bar's value changed (or its thumb moved): the value 1 shows
    // the first page of its block, any other value the second.
    void VScroll1_Change();
    void VScroll2_Change();

  private:
    void openAnnex(int box);
    void showPage(const QString &bar, const QString &first, const QString &second);

    BoxModel &m_model;
    BoxEntry &m_entry;
    AnnexLauncher m_annex;
    AdjustmentQuestion m_confirm;
};
