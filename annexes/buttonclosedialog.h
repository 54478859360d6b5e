#pragma once

#include <QDialog>

// A modal dialog of the annexes without a control box: only its own
// buttons close it. Escape and the window manager's close do nothing.
class ButtonCloseDialog : public QDialog
{
    Q_OBJECT

  public:
    // The first showing runs activate() once the dialog is on screen.
    void setVisible(bool visible) override;

  public slots:
    // Escape does not close the dialog; its buttons do (closeThrough).
    void reject() override;

  protected:
    explicit ButtonCloseDialog(QWidget *parent = nullptr);

    // Closes the dialog with `result`: the way its buttons close it.
    void closeThrough(int result);
    // True from the moment a button closes the dialog.
    bool closing() const { return m_closing; }

    void closeEvent(QCloseEvent *event) override;
    // The dialog's first activation (focus and first values); nothing by
    // default.
    virtual void activate() {}

  private:
    bool m_closing = false;
    bool m_activated = false;
};
