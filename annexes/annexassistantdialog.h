#pragma once

#include "dberror.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
struct Session;

// What the assistants of boxes 103, 105 and 128 share as windows: the
// properties the launcher sets (sRuc, iAccion, bHistorico, sCorrel) and
// the result it reads (dTotal), a fixed grey dialog without control box
// laid out in twips, loading on the first showing, and closing only
// through its two buttons (a close from the window manager cancels).
// Escape does nothing; Enter on a focused button presses it.
class AnnexAssistantDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER m_sRuc)
    Q_PROPERTY(int iAccion MEMBER m_iAccion)
    Q_PROPERTY(bool bHistorico MEMBER m_bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER m_sCorrel)
    Q_PROPERTY(double dTotal READ dTotal)

  public:
    void setVisible(bool visible) override;
    // The result for the box: the total once accepted, 0 otherwise.
    virtual double dTotal() const = 0;

  protected:
    AnnexAssistantDialog(Session &s, const QString &name, const QString &caption, int widthTwips,
                         int heightTwips, QWidget *parent);

    // Reads the stored rows into the boxes (the Load event). A failed read
    // is returned, to be shown once the busy pointer is gone.
    virtual DbError Form_Load() = 0;
    // Puts the focus on the first box (the first activation).
    virtual void Form_Activate() = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    Session &session() const { return m_s; }
    // Shows a failed statement or read.
    void showError(const DbError &e);
    // "&Grabar": runs `write` under the busy pointer and closes accepted
    // once it stored; otherwise the dialog stays open (the user may try
    // again or cancel) and a database error is shown.
    void grabar(const std::function<bool(DbError *error)> &write);

    // Controls placed in twips from the client area's corner.
    static void place(QWidget *widget, int left, int top, int width, int height);
    QLabel *addLabel(const QString &name, const QString &text, int left, int top);
    QPushButton *addButton(const QString &name, const QString &text, int left, int top);
    // A computed box: disabled, grey, right-aligned.
    QLineEdit *addComputedBox(const QString &name, int left, int top, int width, int height);
    // An amount box of a sent copy: read-only and grey.
    static void lockBox(QLineEdit *box);
    // The end of the Load event, once the stored rows are shown: a sent
    // copy locks the amount boxes and hides "&Grabar"; rows that could not
    // be read leave "&Grabar" disabled, so that they are never written
    // over. Returns the read's failure, to be shown.
    DbError endLoad(bool loaded, const DbError &e, const QList<QLineEdit *> &amountBoxes,
                    QPushButton *cmdGrabar) const;

    QString m_sRuc;
    int m_iAccion = 0;
    bool m_bHistorico = false;
    QString m_sCorrel;

  private:
    Session &m_s;
    bool m_loaded = false;
};
