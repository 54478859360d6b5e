#pragma once

#include <QLineEdit>

class ClaseUtil;

// An amount box of the annex assistants. It shows the editing or the
// display form as it gains or loses the focus, limits typing (never text
// set by the program) to ten characters while focused and thirteen after,
// passes every typed key through the number filter, and empties the
// clipboard before the paste keys or the right button's menu could paste.
// Enter is reported (enterPressed) before the filter drops it; what it
// does is the dialog's business.
class AnnexAmountEdit : public QLineEdit
{
    Q_OBJECT

  public:
    AnnexAmountEdit(const ClaseUtil &util, QWidget *parent = nullptr);

    // How many characters typing may fill.
    int typingLimit() const { return m_limit; }

  signals:
    void enterPressed();

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

  private:
    void typeKey(int keyAscii);

    const ClaseUtil &m_util;
    int m_limit;
};
