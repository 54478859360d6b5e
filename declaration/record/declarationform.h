#pragma once

#include "boxentry.h"
#include "boxhelp.h"
#include "boxmodel.h"
#include "boxnavigation.h"
#include "boxrows.h"
#include "identification.h"

#include <QString>
#include <functional>

struct Session;

// The declaration form Frm935 without its screen: the three modes (new,
// stored, sent copy), the load sequence with the identification set-up,
// the December price-index gate, the sent-copy locks, the activation, the
// help lines, the contributor choice and the list and answer choices that
// write boxes. The widget places itself, binds its controls to model() and
// forwards the events; tests drive it directly.
//
// The public members of the form (iAccion, sRuc, sRazon, bHistorico,
// sCorrel, sNumControl, AlgunCambio) are the model's FormState; the
// launcher sets them before Form_Load.
class DeclarationForm
{
  public:
    // The identification questions, each a pair of option buttons.
    enum class Question
    {
        TipoCont,     // exoneration, flag sExonerado, box 803
        ConvEstab,    // stability agreement, sConvenio, 804
        Agraria,      // agrarian promotion, sAgrario, 802
        Domiciliado,  // 0 "No Domiciliado", 1 "Domiciliado"; sDomiciliado, 807
        LeyAmazonia,  // sLeyAmazonia, 810
        UbicAmazonia, // sUbicAmazonia, 809
        DomFiscal,    // sDomFiscal, 860
        Zona,         // 0 "Zona 1", 1 "Zona 2"; sZona, 811
        Rectifica     // sRectifica, 805
    };
    // In the order the identification set-up selects them.
    static const QList<Question> &questions();
    static QString optionName(Question q); // "OptTipoCont"
    // The question of an option pair's name; false for another name.
    static bool questionOf(const QString &optionName, Question *q);
    OptionPair &pair(Question q);
    QString &flag(Question q);

    // What the form reaches outside its rules: the screen and the dialogs.
    // Each may be left empty in tests.
    struct Hooks
    {
        // The effects of an answer on the controls that depend on it (the
        // frames and fields it opens, closes or clears). Runs inside the
        // answer's click, after its flag is recorded (the flag it held before
        // is passed) and before the tax boxes are recomputed. Set to the
        // identification rules by the form.
        std::function<void(Question q, int index, const QString &previousFlag)> answerEffects;
        // The partner row's dependent controls after a partner type or a
        // document type was chosen (row 0 to 4). Set to the partners' rules
        // by the form.
        std::function<void(int row)> partnerTypeChosen;
        std::function<void(int row)> documentTypeChosen;
        // A tab chosen by the user (a click or a key on the tab bar; never a
        // tab moved by the rules or the load). The form sets it to the
        // identification check; while empty, entering a box page shows the
        // pages that a new declaration keeps hidden.
        std::function<void(TabControl control, int index)> tabClicked;
        // The selection of an answer pair changed (by a click or by code).
        std::function<void(Question q)> answerChanged;
        // The location dialog, shown modally with the caption given.
        std::function<void(const QString &caption)> abreUbigeo;
        // Enables a top-level window by its name (the list that opened
        // the form).
        std::function<void(const QString &windowName)> enableWindow;
        // Closes the form.
        std::function<void()> close;
        // The buttons that later parts of the form take over; while
        // empty, a click says that the option is not available yet.
        std::function<void()> validar;
        std::function<void()> grabar;
        std::function<void()> salir;
    };

    // Title of every message box of the form.
    static QString caption() { return BoxModel::Caption; }
    // Text of the missing-index warning, ending with the agency's web
    // address.
    static QString indexWarning(const QString &webAddress);
    // The agency's web address: key PaginaWeb of section Options of the
    // settings, or the agency's address when the key is missing.
    static QString webAddress(const Session &s);

    explicit DeclarationForm(Session &session);
    DeclarationForm(const DeclarationForm &) = delete;
    DeclarationForm &operator=(const DeclarationForm &) = delete;

    Session &session() { return m_session; }
    BoxModel &model() { return m_model; }
    const BoxModel &model() const { return m_model; }
    FormState &state() { return m_model.state(); }
    const FormState &state() const { return m_model.state(); }
    FormControls &controls() { return m_model.controls(); }
    const FormControls &controls() const { return m_model.controls(); }
    BoxEntry &entry() { return m_entry; }
    BoxNavigation &navigation() { return m_navigation; }
    BoxHelp &help() { return m_help; }
    BoxRows &rows() { return m_rows; }
    Identification &identification() { return m_identification; }
    Hooks &hooks() { return m_hooks; }

    // Form events.
    void Form_Initialize();
    // The load sequence, run once before the form is first shown.
    void Form_Load();
    // Each time the form becomes the active window (not after its own
    // message boxes).
    void Form_Activate();
    // A click on the bare form, or the form taking the focus itself.
    void Form_Click();
    // The mouse over the bare form, a page or the rectifying frame.
    void Form_MouseMove();
    void Form_Unload();

    // Load sequence parts.
    void pCargaZona();
    void pCargaIdent(int iAccion);
    void pCargaRuc();
    // The sent-copy locks: every box of the save list but 103, 105, 128,
    // 150 locked and grey (112 locked in its own colour), the
    // identification and complementary controls disabled.
    void applySentCopyLocks();

    // Identification services of the form.
    void CmbRuc_Click(int index);
    void TxtRazon_Change();
    void TxtUbigeo_Change();
    void CmdZona1_Click();
    // An answer chosen: by the user's click or by code selecting it.
    void Opt_Click(Question q, int index);
    // Sets an answer pair's selection without running its click (a
    // deselection, or a selection whose click the caller runs itself).
    void setAnswer(Question q, int selected);
    // The Amazonía sub-tab (SSTab2 tab 2) that an answer hides or shows: it
    // decides the rate of box 113. Hidden by "No Domiciliado" and by "Si" to
    // exoneration, agreement or agrarian promotion; shown by "Domiciliado"
    // or a "No" to those three while all four regular answers hold.
    void amazonTabRule(Question q, int index);
    void CmbZona_Click(int index);
    void cboTipDocRepLegal_Click(int index);
    void cboTipoSocio_Click(int row, int index);
    void CmbTipDoc_Click(int row, int index);
    void cboPais_Click(int row, int index);

    // A key typed in a text field of the form (not a box): the character to
    // type, 0 to drop it. Enter moves on to the next control.
    int field_KeyPress(const QString &name, int keyAscii);
    // The focus enters a text field of the form.
    void field_GotFocus(const QString &name);
    // A mouse button pressed on a text field of the form (Qt's button).
    void field_MouseDown(const QString &name, Qt::MouseButton button);

    // A tab chosen by the user: FormState records it, then the tab's
    // handling runs.
    void SSTab_Click(TabControl control, int index);

    // The form's buttons.
    void CmdValidar_Click();
    void CmdGrabar_Click();
    void cmdCancelar_Click();

  private:
    void connectLists();
    void comboFailure(const DbError &e);
    bool selectByCode(const QString &list, const QString &code, bool fromEnd, int length);
    void notAvailable(const QString &option);

    Session &m_session;
    BoxModel m_model;
    BoxEntry m_entry;
    BoxNavigation m_navigation;
    BoxHelp m_help;
    BoxRows m_rows;
    Identification m_identification;
    Hooks m_hooks;
    bool m_loadErrorShown = false;
};
