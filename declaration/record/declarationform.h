#pragma once

#include "boxentry.h"
#include "boxhelp.h"
#include "boxmodel.h"
#include "boxnavigation.h"
#include "boxrows.h"
#include "formvalidationview.h"
#include "identification.h"
#include "tabhandling.h"

#include <QDate>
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
        // The identification check (ValidaContForm1) that must pass before
        // the user leaves the identification tab for another main tab. On
        // a refusal it has shown its message and moved the focus to the
        // entry to correct. While empty, every tab opens.
        std::function<bool()> identificationGate;
        // The grids of the prior-year losses (sub-tab 2 of SSTab4) and of
        // the non-domiciled expenses (sub-tab 3): neither "&Nuevo" stays the
        // default button, then the grid of the sub-tab given reads its rows
        // and its "&Nuevo" becomes the default button (any other sub-tab:
        // nothing more).
        std::function<void(int subTab)> complementaryGrids;
        // The selection of an answer pair changed (by a click or by code).
        std::function<void(Question q)> answerChanged;
        // The location dialog, shown modally with the caption given.
        std::function<void(const QString &caption)> abreUbigeo;
        // Enables a top-level window by its name (the list that opened
        // the form).
        std::function<void(const QString &windowName)> enableWindow;
        // Closes the form.
        std::function<void()> close;
        // "&Validar"; while empty, a click says that the option is not
        // available yet.
        std::function<void()> validar;
    };

    // Title of every message box of the form.
    static QString caption() { return BoxModel::Caption; }
    // Text of the missing-index warning, ending with the agency's web
    // address.
    static QString indexWarning(const QString &webAddress);
    // Why a stored declaration (or the rows of a contributor chosen for a
    // new one) could not be read, and what the user can do: the database
    // held by another program, the disk full, or the engine's failure.
    static QString unreadDeclaration(const DbError &e, bool newDeclaration);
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
    // The form's controls as the validations and the save's checks read
    // them.
    FormValidationView &validationView() { return m_validationView; }
    TabHandling &tabs() { return m_tabs; }

    // The clock of the save (the header's date) and of its date checks.
    const std::function<QDate()> &today() const { return m_today; }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Closes the form once (the close hook runs at most once).
    void closeForm();

    // The load could not read the stored declaration or sent copy whole
    // (its box rows, its header or the copy of its suppliers into the
    // working table): its message was shown and the form must not be
    // shown. Nothing of it is saved or discarded: "&Grabar" does nothing
    // and "&Salir" only closes.
    bool refusedOpen() const { return m_refusedOpen; }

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

    // The payment control as the user left it: the state takes its values;
    // a change of the payment type, the bank or the cheque number marks the
    // declaration changed, as a box's change does (not while it loads).
    void FormaDePagoZEL1_Change(const PaymentControl &shown);

    // A tab chosen by the user: FormState records it, then the tab's
    // handling runs (TabHandling).
    void SSTab_Click(TabControl control, int index);

    // The form's buttons. "&Grabar" is true when the declaration was
    // stored (or a sent copy's order number recorded); "&Salir" when the
    // form closed.
    void CmdValidar_Click();
    bool CmdGrabar_Click();
    bool cmdCancelar_Click();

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
    FormValidationView m_validationView;
    TabHandling m_tabs;
    std::function<QDate()> m_today;
    bool m_loadErrorShown = false;
    bool m_closed = false;
    // The last load of the declaration's rows failed.
    bool m_unread = false;
    // The name shown is being emptied with an undone pick: nothing loads.
    bool m_emptyingName = false;
    bool m_refusedOpen = false;
};
