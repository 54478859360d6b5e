#pragma once

#include "reportform.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class QWidget;
struct Session;

// The preview window "Vista Preliminar del Impuesto a la Renta": the report
// form shown. Its load builds every sheet once into the page pictures and
// shows page 1; the toolbar at the bottom turns the pages (buttons 2 and 3),
// prints (4) and closes (5); two scroll bars move the page inside the grey
// background. The rules live in ReportForm and PreviewRules; this class
// places the parts and forwards the events.
//
// The launcher sets the public properties, then shows it modally (iOpcion
// 1) or calls pImprimir() without showing it (iOpcion 2).
class frmVPrevia : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int iOpcion READ iOpcion WRITE setIOpcion)
    Q_PROPERTY(bool bAnexo READ bAnexo WRITE setBAnexo)
    Q_PROPERTY(QString sRuc READ sRuc WRITE setSRuc)
    Q_PROPERTY(QString sRaSoc READ sRaSoc WRITE setSRaSoc)
    Q_PROPERTY(QString sPeriodo READ sPeriodo WRITE setSPeriodo)
    Q_PROPERTY(QString sFormulario READ sFormulario WRITE setSFormulario)
    Q_PROPERTY(bool bHistorico READ bHistorico WRITE setBHistorico)
    Q_PROPERTY(QString sCorrel READ sCorrel WRITE setSCorrel)
    Q_PROPERTY(QString sControl READ sControl WRITE setSControl)
    Q_PROPERTY(QString sCodReporte READ sCodReporte WRITE setSCodReporte)

  public:
    frmVPrevia(Session &session, ReportBuilders builders, QWidget *parent = nullptr);
    ~frmVPrevia() override;

    ReportForm &form() { return m_form; }

    int iOpcion() const { return m_form.iOpcion; }
    void setIOpcion(int v) { m_form.iOpcion = v; }
    bool bAnexo() const { return m_form.bAnexo; }
    void setBAnexo(bool v) { m_form.bAnexo = v; }
    QString sRuc() const { return m_form.sRuc; }
    void setSRuc(const QString &v) { m_form.sRuc = v; }
    QString sRaSoc() const { return m_form.sRaSoc; }
    void setSRaSoc(const QString &v) { m_form.sRaSoc = v; }
    QString sPeriodo() const { return m_form.sPeriodo; }
    void setSPeriodo(const QString &v) { m_form.sPeriodo = v; }
    QString sFormulario() const { return m_form.sFormulario; }
    void setSFormulario(const QString &v) { m_form.sFormulario = v; }
    bool bHistorico() const { return m_form.bHistorico; }
    void setBHistorico(bool v) { m_form.bHistorico = v; }
    QString sCorrel() const { return m_form.sCorrel; }
    void setSCorrel(const QString &v) { m_form.sCorrel = v; }
    QString sControl() const { return m_form.sControl; }
    void setSControl(const QString &v) { m_form.sControl = v; }
    QString sCodReporte() const { return m_form.sCodReporte; }
    void setSCodReporte(const QString &v) { m_form.sCodReporte = v; }

    // Prints the report; with iOpcion 2 the form then closes.
    Q_INVOKABLE void pImprimir();
    // Shows page n (sheet index n - 1) at the top left of the background.
    void pMostrar(int nroHoja);
    // Fits the scroll ranges and the page's horizontal place to the window.
    void pCuadre();
    // A toolbar button by its index (2 previous, 3 next, 4 print, 5 exit).
    void tlbPrevia_ButtonClick(int index);

    // The parts, for the tests.
    QToolButton *toolbarButton(int index) const;
    QLineEdit *txtPag() const { return m_txtPag; }
    QScrollBar *vsbPic() const { return m_vsbPic; }
    QScrollBar *hsbPrevia() const { return m_hsbPrevia; }
    QWidget *picFondo() const { return m_picFondo; }
    QLabel *page() const { return m_page; }

  protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void load();
    void place();
    void applyLayout();
    void layoutToolbar();
    void showTxtPag();

    ReportForm m_form;
    bool m_loaded = false;
    QWidget *m_picFondo;
    QLabel *m_page;
    QScrollBar *m_vsbPic;
    QScrollBar *m_hsbPrevia;
    QWidget *m_tlbPrevia;
    QList<QToolButton *> m_buttons; // indexes 2 to 5
    QLineEdit *m_txtPag;
};

class DialogFactory;

// Registers the report form "frmVPrevia" with the program's sheet builders.
void registerReportDialogs(DialogFactory &factory);
