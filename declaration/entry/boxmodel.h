#pragma once

#include "boxstore.h"
#include "dberror.h"
#include "formcontrols.h"
#include "formstate.h"
#include "formulas.h"
#include "messagesink.h"

#include <QString>
#include <initializer_list>
#include <optional>

struct Session;
class FormView;

// The declaration's boxes with their change dispatch: the part of the form
// Frm935 that the box formulas, loading, saving, validation and the widget
// share. It owns the box store, the form state and the formula table, and
// runs the dispatch on every change of a box's text.
//
// Formulas are plain functions taking the model (see formulas.h). They read
// boxes with amount()/magnitude()/text(), write them with setText() (which
// cascades), change box states through boxes() or openBox()/closeBox(), and
// reach the rest of the form through state(), session(), setTab(),
// setFocus(), message(). The wrappers named after the formulas run them
// through the table and do nothing for a formula not built yet; the
// identification answers and the form's load call those.
class BoxModel
{
  public:
    // Title of every message box of the declaration form.
    static inline const QString Caption =
        QStringLiteral("935 Declaración Pago Anual Impuesto a la Renta");

    explicit BoxModel(Session &session, Formulas formulas = Formulas::standard());
    BoxModel(const BoxModel &) = delete;
    BoxModel &operator=(const BoxModel &) = delete;

    Session &session() { return m_session; }
    BoxStore &boxes() { return m_boxes; }
    const BoxStore &boxes() const { return m_boxes; }
    FormState &state() { return m_state; }
    const FormState &state() const { return m_state; }
    const Formulas &formulas() const { return m_formulas; }
    void setFormulas(Formulas formulas) { m_formulas = std::move(formulas); }
    void setView(FormView *view) { m_view = view; }
    // The form's controls other than the boxes (text fields, answers,
    // frames, lists, buttons), by the form's names.
    FormControls &controls() { return m_controls; }
    const FormControls &controls() const { return m_controls; }

    // Readings of box n (the amount-text rules of AmountFormat).
    QString text(int box) const { return m_boxes.text(box); }
    qint64 amount(int box) const;    // a(n)
    qint64 magnitude(int box) const; // |n|
    double plainValue(int box) const;
    // Whether the text has no character at all ("0" and blanks are not empty).
    bool isEmpty(int box) const { return m_boxes.text(box).isEmpty(); }
    bool allEmpty(std::initializer_list<int> boxes) const;

    // Writes a text; the dispatch runs for the box when the text changed.
    void setText(int box, const QString &text) { m_boxes.setText(box, text); }

    // Open: enabled with a white background. Closed: disabled, light grey.
    // Neither touches Locked.
    void openBox(int box);
    void closeBox(int box);

    // What the rules do to the rest of the form: FormState is updated, then
    // the view is told.
    void setTab(TabControl control, int index);
    void setTabVisible(TabControl control, int index, bool visible);
    void setFocus(int box);
    void setFormaPago(const QString &formapago);
    void setImporte(const QString &importe);
    void setBanco(const QString &banco);
    void setNumcheque(const QString &numcheque);
    // A control other than a box receives the focus.
    void setFocus(const QString &control);
    // Enter as Tab, pending events, the clipboard emptied: told to the view.
    void nextControl();
    void processEvents();
    void clearClipboard();

    // A message box titled with the form's caption. Without a message sink
    // it answers with the default button.
    MessageSink::Answer message(const QString &text, MessageSink::Icon icon,
                                MessageSink::Buttons buttons = MessageSink::Buttons::Ok,
                                MessageSink::Answer defaultButton = MessageSink::Answer::Ok);

    // An inflation-adjustment result is present: box 481 above zero or box
    // 483 not zero.
    bool inflationAdjustment() const;
    // Box 140 (the adjustment's debt) is open with an inflation-adjustment
    // result; otherwise closed and emptied.
    void adjustmentRule();
    // The debt boxes 140, 141 and 145 disabled and grey. Emptied too, except
    // while the form loads, which keeps their stored values.
    void closeDebtBoxes();

    // The box change dispatch: run for every change of a box's text.
    void TxtValor_Change(int box);

    // The exclusive-pair check of a changed box and its partner (211/212,
    // 352/353, 354/355, 452/453, 454/455, 481/483).
    void pTemCasillas(int box, int partner);

    // A failed database read of a formula ("Error Número : ...", titled
    // "Error al Ejecutar Sentencia SQL"). Inside a box change or a formula
    // run it is held back and shown when the outermost one returns: the
    // cascade of one keystroke can repeat a failing read many times, and
    // shows it once. Of several failures the first is shown.
    void reportSqlError(const DbError &e);

    // Holds back reportSqlError's messages while it lives; the last batch to
    // end shows the held message. Every box change and formula run is one;
    // the form wraps its own sequences (a load) in one the same way.
    class SqlErrorBatch
    {
      public:
        explicit SqlErrorBatch(BoxModel &model) : m_model(model) { ++m_model.m_batchDepth; }
        ~SqlErrorBatch();
        SqlErrorBatch(const SqlErrorBatch &) = delete;
        SqlErrorBatch &operator=(const SqlErrorBatch &) = delete;

      private:
        BoxModel &m_model;
    };

    // Total reinvestment benefit of the declaration's working supplier rows
    // in the plain pattern; the empty text when no row matches. A failed
    // read also gives the empty text and fills *error.
    QString SumaAcogimiento(DbError *error = nullptr);

    // The formulas, run through the table.
    void Calcular330() { run(m_formulas.Calcular330); }
    void Calcular430() { run(m_formulas.Calcular430); }
    void Calcular342() { run(m_formulas.Calcular342); }
    void Calcular442() { run(m_formulas.Calcular442); }
    void Calcular356() { run(m_formulas.Calcular356); }
    void Calcular456() { run(m_formulas.Calcular456); }
    void Calcular358() { run(m_formulas.Calcular358); }
    void Calcular458() { run(m_formulas.Calcular458); }
    void Calcular463() { run(m_formulas.Calcular463); }
    void Calcular466y467() { run(m_formulas.Calcular466y467); }
    void Calcular470y471() { run(m_formulas.Calcular470y471); }
    void Calcular484y485() { run(m_formulas.Calcular484y485); }
    void Calcular487y489() { run(m_formulas.Calcular487y489); }
    void Calcular492y493() { run(m_formulas.Calcular492y493); }
    void Calcular106y107() { run(m_formulas.Calcular106y107); }
    void Calcular110y111() { run(m_formulas.Calcular110y111); }
    void Calcular113() { run(m_formulas.Calcular113); }
    void Calcular151() { run(m_formulas.Calcular151); }
    void Calcular152() { run(m_formulas.Calcular152); }
    void Calcular153() { run(m_formulas.Calcular153); }
    void Calcular500() { run(m_formulas.Calcular500); }
    void Calcular504() { run(m_formulas.Calcular504); }
    void CalcularMax124() { run(m_formulas.CalcularMax124); }
    void Calcular505_138y139() { run(m_formulas.Calcular505_138y139); }
    void Calcular146() { run(m_formulas.Calcular146); }
    void Calcular128_131(int box)
    {
        SqlErrorBatch batch(*this);
        if (m_formulas.Calcular128_131)
            m_formulas.Calcular128_131(*this, box);
    }
    void Calcular103105(const QString &box)
    {
        SqlErrorBatch batch(*this);
        if (m_formulas.Calcular103105)
            m_formulas.Calcular103105(*this, box);
    }

  private:
    void run(const Formulas::Formula &formula)
    {
        SqlErrorBatch batch(*this);
        if (formula)
            formula(*this);
    }

    void amazonInvestmentRule();
    void priorLossTabRule();
    bool balanceRule();
    void inflationExposureRule();
    void refundChoiceRule();
    void amountToPayRule();
    void rucRule(int box);
    void legalRepRucRule();
    void percentageRule(int box);

    Session &m_session;
    BoxStore m_boxes;
    FormControls m_controls;
    FormState m_state;
    Formulas m_formulas;
    FormView *m_view = nullptr;
    int m_batchDepth = 0;
    std::optional<DbError> m_heldError;
};
