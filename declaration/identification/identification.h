#pragma once

#include "contributorchoice.h"
#include "formcontrols.h"
#include "identificationanswers.h"
#include "partnertable.h"
#include "textfields.h"

#include <QHash>
#include <QObject>

class BoxModel;
class ItemList;

// The identification and complementary data of the declaration form as one
// object that the form holds: the controls outside the box array with their
// states, their pick lists, and the rules behind them (answers, contributor
// choice, text fields, partners). The form's widgets bind to the controls
// and lists by name and forward their events here; tests drive it without
// a screen.
class Identification : public QObject
{
    Q_OBJECT

  public:
    explicit Identification(BoxModel &model, QObject *parent = nullptr);

    BoxModel &model() { return m_model; }
    FormControls &controls() { return m_controls; }
    IdentificationAnswers &answers() { return m_answers; }
    ContributorChoice &contributor() { return m_contributor; }
    PartnerTable &partners() { return m_partners; }

    // The pick list of a list control ("CmbRuc", "CmbZona",
    // "cboTipDocRepLegal", "cboTipoSocio240", "CmbTipDoc245", "cboPais260",
    // ...). A choice made on it, by the user or by code, runs its handling.
    ItemList &list(const QString &name);
    static QStringList listNames();

    // Fills the pick lists of this tab from the reference lists, as the
    // form's load does: partner types (978), countries (976), document types
    // (044) of the partners and of the legal representative, and the
    // accountant's zones (030). The first failure is returned.
    DbError cargaListas();
    // The accountant's zones: one item per department of list 030, the
    // first 15 characters of its name, 100 blanks and its code.
    DbError pCargaZona();

    // Loading a declaration, once its boxes are in place: each list selects
    // the item its box names (CmbZona by the last two characters, the legal
    // representative's and partners' types by the first two, the countries
    // by the first four), in the load order; a code no item carries, or an
    // empty box, leaves the list without a choice.
    void restoreLists();

    // A key pressed in a text box, a date box or a list of this tab. `key`
    // is the character code (8 Backspace, 13 Enter); the result is the code
    // to type, 0 to drop it, and whether the focus moves on (Enter).
    struct Key
    {
        int key;
        bool moveOn;
    };
    Key keyPress(const QString &control, int key);
    // A right button press in the control empties the clipboard.
    static bool rightButtonEmptiesClipboard(const QString &control);
    // The focus enters a control: a partner's names take 30 characters.
    void gotFocus(const QString &control);

    // The box pages frame1(1), (2), (4) and (5) shown or hidden.
    void MuestraMarcos(bool visible);
    // The user chose a tab of SSTab1 (never a move made by code or by the
    // load): the pages are hidden, and tabs 1 to 5 open only past the
    // identification check, which otherwise moves the user back. True when
    // the chosen tab may show.
    bool SSTab1_Click(int tab);

  private:
    static QHash<QString, ItemList *> makeLists(Identification *owner);
    void listChosen(const QString &name);

    BoxModel &m_model;
    FormControls m_controls;
    QHash<QString, ItemList *> m_lists;
    IdentificationAnswers m_answers;
    ContributorChoice m_contributor;
    PartnerTable m_partners;
};
