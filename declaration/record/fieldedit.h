#pragma once

#include <QLineEdit>

class DeclarationForm;

// A text box of the declaration form other than the box array (telephone,
// names, registry data, order numbers, the masked dates), bound to its
// control of the model by the form's name. Typed keys go through the
// form's key handling; the typing limit is the control's maximum length and
// never cuts a text set by the rules. A date field has the mask
// "##/##/####" with "_" for each empty place: its text reads "__/__/____"
// when nothing is typed.
class FieldEdit : public QLineEdit
{
    Q_OBJECT

  public:
    enum class Kind
    {
        Text,
        Date
    };

    FieldEdit(DeclarationForm &form, const QString &name, Kind kind = Kind::Text,
              QWidget *parent = nullptr);

    const QString &name() const { return m_name; }
    // The text as the rules read it (a date field with its "_" places).
    QString fieldText() const;
    void showText();
    void showState();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    DeclarationForm &m_form;
    QString m_name;
    Kind m_kind;
};
