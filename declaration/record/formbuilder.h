#pragma once

#include "declarationform.h"
#include "itemcombo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class BoxEdit;
class FieldEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// Makes the declaration form's screen controls and binds each to its entry
// in the model: the boxes to the box store, the named controls to
// FormControls, the answer buttons to their pairs. Every page of the form
// is built through one builder, so a control's state reaches the screen in
// one way.
class FormBuilder : public QObject
{
    Q_OBJECT

  public:
    explicit FormBuilder(DeclarationForm &form, QObject *parent = nullptr);

    DeclarationForm &form() { return m_form; }

    // An element of the box array.
    BoxEdit *box(int box, QWidget *parent = nullptr);
    // The box number beside a box ("300", "028").
    static QLabel *number(int box, QWidget *parent = nullptr);
    // A caption label; bound to a control when a name is given.
    QLabel *label(const QString &text, const QString &name = {}, QWidget *parent = nullptr);
    QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent = nullptr);
    // A page or any other container bound to a named control.
    QWidget *page(const QString &name, QWidget *parent = nullptr);
    // A tab page holding a bound page: hiding the bound page leaves the tab
    // with an empty page, as the form's pages are hidden and shown. The page
    // scrolls (a QScrollArea) when the form is smaller than its content.
    static QWidget *tabPage(QWidget *content);
    FieldEdit *field(const QString &name, bool date = false, QWidget *parent = nullptr);
    // A pick list; `display` is how its items read on screen.
    ItemCombo *list(const QString &name, ItemCombo::Display display, QWidget *parent = nullptr);
    // The two option buttons of an answer pair, with their captions.
    QList<QRadioButton *> answer(DeclarationForm::Question q, const QString &caption0,
                                 const QString &caption1, QWidget *parent = nullptr);
    // Binds any widget to a named control's enabled and visible state.
    void bind(const QString &name, QWidget *widget);

    BoxEdit *boxEdit(int box) const { return m_boxes.value(box); }
    QList<QWidget *> widgets(const QString &name) const { return m_bound.value(name); }
    QRadioButton *answerButton(DeclarationForm::Question q, int index) const;

    // Shows every bound control's current state and text (after the load).
    void refreshAll();
    void showAnswer(DeclarationForm::Question q);

  private:
    void stateChanged(const QString &name);
    void textChanged(const QString &name);
    void apply(const QString &name, QWidget *widget);

    DeclarationForm &m_form;
    QHash<int, BoxEdit *> m_boxes;
    QHash<QString, QList<QWidget *>> m_bound;
    QHash<int, QList<QRadioButton *>> m_answers;
};
