#pragma once

#include "declarationform.h"
#include "formview.h"
#include "messagesink.h"

#include <QDialog>
#include <memory>

class FormGridsHost;
class FormaDePagoZEL;
class FormBuilder;
class ModObjetos;
class NoDomicPanel;
class PerdidaPanel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The declaration form: one declaration of one contributor, new, stored or
// a sent copy. The launcher AbreDeclaracion sets the public properties and
// shows it modally; its load runs before it is first shown. The rules are
// DeclarationForm's; this window lays the controls out, binds them and
// forwards their events.
//
// The rules bind the identification answers' effects and the check run
// before the user leaves the identification tab through their hooks.
// "&Validar" runs the validation through the rules' FormValidationView;
// "&Grabar" and "&Salir" are the rules' (DeclarationSave, LeaveForm); a tab
// chosen by the user runs the rules' TabHandling (and the signal). The
// panels of the prior-year losses and the non-domiciled expenses stand on
// annexPage(2) and annexPage(3).
class Frm935 : public QDialog, private FormView, private MessageSink
{
    Q_OBJECT
    Q_PROPERTY(int iAccion READ iAccion WRITE setIAccion)
    Q_PROPERTY(QString sRuc READ sRuc WRITE setSRuc)
    Q_PROPERTY(QString sRazon READ sRazon WRITE setSRazon)
    Q_PROPERTY(bool bHistorico READ bHistorico WRITE setBHistorico)
    Q_PROPERTY(QString sCorrel READ sCorrel WRITE setSCorrel)
    Q_PROPERTY(QString sNumControl READ sNumControl WRITE setSNumControl)
    Q_PROPERTY(bool AlgunCambio READ AlgunCambio WRITE setAlgunCambio)

  public:
    Frm935(Session &session, ModObjetos &objetos, QWidget *parent = nullptr);
    ~Frm935() override;

    DeclarationForm &rules() { return m_form; }
    FormBuilder &builder() { return *m_builder; }

    int iAccion() const { return m_form.model().state().iAccion; }
    QString sRuc() const { return m_form.model().state().sRuc; }
    QString sRazon() const { return m_form.model().state().sRazon; }
    bool bHistorico() const { return m_form.model().state().bHistorico; }
    QString sCorrel() const { return m_form.model().state().sCorrel; }
    QString sNumControl() const { return m_form.model().state().sNumControl; }
    bool AlgunCambio() const { return m_form.model().state().AlgunCambio; }
    void setIAccion(int v) { m_form.state().iAccion = v; }
    void setSRuc(const QString &v) { m_form.state().sRuc = v; }
    void setSRazon(const QString &v) { m_form.state().sRazon = v; }
    void setBHistorico(bool v) { m_form.state().bHistorico = v; }
    void setSCorrel(const QString &v) { m_form.state().sCorrel = v; }
    void setSNumControl(const QString &v) { m_form.state().sNumControl = v; }
    void setAlgunCambio(bool v) { m_form.state().AlgunCambio = v; }

    // The tab controls: SSTab1 the main tabs, SSTab2 identification,
    // SSTab3 statements, SSTab4 complementary information.
    QTabWidget *tabControl(TabControl control) const;
    // Sub-tab 2 (prior-year losses) or 3 (non-domiciled expenses) of SSTab4.
    QWidget *annexPage(int index) const;
    // The panels on those pages.
    PerdidaPanel *perdidaPanel() const { return m_perdida; }
    NoDomicPanel *noDomicPanel() const { return m_noDomic; }
    QPushButton *button(const QString &name) const;
    FormaDePagoZEL *paymentControl() const { return m_payment; }

    // The load ran (the form has been shown, or load() was called).
    bool loaded() const { return m_loaded; }
    // Runs the load sequence now (showing the form runs it too, once).
    void load();

    // A declaration that could not be read (the rules' refusedOpen()) is
    // never shown: show() and exec() return at once, and the list that
    // opened it is enabled again.
    void setVisible(bool visible) override;
    int exec() override;
    // The window's show, not the message sink's.
    using QDialog::show;

  signals:
    // A tab was chosen by the user (a click or a key on the tab bar).
    void tabClicked(TabControl control, int index);

  protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // FormView: what the rules do to the window.
    void tabChanged(TabControl control, int index) override;
    void tabVisibilityChanged(TabControl control, int index, bool visible) override;
    void focusBox(int box) override;
    void focusControl(const QString &name) override;
    void paymentControlChanged() override;
    void nextControl() override;
    void processEvents() override;
    void clearClipboard() override;

    // MessageSink: the program's message boxes, shown while the form is
    // open. When one closes over the form, the form is active again at once,
    // so the focus moves that the rules make next leave and enter boxes.
    Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                Answer defaultButton) override;

    void build();
    void reveal(QWidget *widget);
    void fijaAnchos();
    // On a screen whose free area cannot hold the form and its frame, the
    // form takes that area (its pages scroll); true when it was made
    // smaller.
    bool fitToScreen();
    // Scrolls the page that holds `widget` so that it stands wholly in
    // view, as far as the page's view can hold it.
    void showWhole(QWidget *widget);
    PaymentControl shownPayment() const;
    void paymentEdited();
    void unload();

    Session &m_session;
    ModObjetos &m_objetos;
    DeclarationForm m_form;
    FormBuilder *m_builder = nullptr;
    QTabWidget *m_tabs[4] = {};
    QWidget *m_annexPages[2] = {};
    FormaDePagoZEL *m_payment = nullptr;
    QLineEdit *m_ayuda = nullptr;
    QLineEdit *m_ayuda1 = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
    int m_codeTabChange = 0;
    bool m_showingPayment = false;
    bool m_deactivatedForMessage = false;
    MessageSink *m_messages = nullptr;
    std::unique_ptr<FormGridsHost> m_gridsHost;
    PerdidaPanel *m_perdida = nullptr;
    NoDomicPanel *m_noDomic = nullptr;
};
