/*
 * Builds the form's widgets and registers each one by box number, control name or question, so
 * that the signals connected in the constructor can carry each model change to the screen.
 * BoxStore changes reach the BoxEdit registered for the box; FormControls changes reach every
 * widget bound to the name through apply and textChanged. Each answer pair is two non-exclusive
 * radio buttons whose checks are recomputed from the model after every click. refreshAll replays
 * all three registries, so widgets built before the model was loaded catch up in one pass.
 */
#include "formbuilder.h"

#include "boxedit.h"
#include "fieldedit.h"
#include "itemcombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A list's keys: Enter goes to the form's key handling, which moves on
// from the lists that take it (the partners' lists, the accountant's
// zone), locked or not, and does nothing in the others. Locked lists keep their choice: the user
// can look but not change it.
class ListKeyFilter : public QObject
{
  public:
    ListKeyFilter(DeclarationForm &form, const QString &name, QObject *parent)
        : QObject(parent), m_form(form), m_name(name)
    {}

    // Enter is consumed for every list, locked or not. For a locked list, presses, double-clicks,
    // wheel turns and every key but Tab and Backtab are eaten, so the focus can still leave while
    // the choice stays.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_form.field_KeyPress(m_name, BoxNavigation::Enter);
                return true;
            }
        }
        // An unlocked list receives every other event unchanged.
        if (!m_form.controls().isLocked(m_name))
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

  private:
    DeclarationForm &m_form;
    QString m_name;
};

} // namespace

FormBuilder::FormBuilder(DeclarationForm &form, QObject *parent) : QObject(parent), m_form(form)
{
    BoxStore &store = form.model().boxes();
    // value returns null for a box that has no widget, so changes to boxes never built are
    // dropped.
    connect(&store, &BoxStore::textChanged, this, [this](int box) {
        if (BoxEdit *edit = m_boxes.value(box))
            edit->showText();
    });
    connect(&store, &BoxStore::stateChanged, this, [this](int box) {
        if (BoxEdit *edit = m_boxes.value(box))
            edit->showState();
    });
    FormControls &controls = form.controls();
    connect(&controls, &FormControls::stateChanged, this, &FormBuilder::stateChanged);
    connect(&controls, &FormControls::textChanged, this, &FormBuilder::textChanged);
}

// A second widget for the same box replaces the first in the registry; only the last one is
// refreshed.
BoxEdit *FormBuilder::box(int box, QWidget *parent)
{
    auto *edit = new BoxEdit(m_form, box, parent);
    m_boxes.insert(box, edit);
    return edit;
}

QLabel *FormBuilder::number(int box, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("%1").arg(box, 3, 10, QChar(u'0')), parent);
    label->setObjectName(QStringLiteral("numero%1").arg(box));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setMinimumWidth(34);
    return label;
}

QLabel *FormBuilder::label(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // An unnamed label is a fixed caption and takes no part in state or text changes.
    if (!name.isEmpty()) {
        l->setObjectName(name);
        bind(name, l);
    }
    return l;
}

QGroupBox *FormBuilder::frame(const QString &name, const QString &caption, QWidget *parent)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    bind(name, g);
    return g;
}

QWidget *FormBuilder::tabPage(QWidget *content)
{
    // Where the form is smaller than its pages need (a small screen), the
    // page scrolls; where it is not, the content fills the page as before:
    // no frame, and nothing painted over the tab's own background.
    auto *page = new QScrollArea;
    // The page itself is no stop for Tab: the focus goes from box to box.
    page->setFocusPolicy(Qt::NoFocus);
    page->setFrameShape(QFrame::NoFrame);
    page->setWidgetResizable(true);
    page->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns autoFillBackground on for its widget; restoring the saved value
    // keeps the content painted as it was.
    const bool filled = content->autoFillBackground();
    page->setWidget(content);
    content->setAutoFillBackground(filled);
    return page;
}

QWidget *FormBuilder::page(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    bind(name, w);
    return w;
}

FieldEdit *FormBuilder::field(const QString &name, bool date, QWidget *parent)
{
    auto *f =
        new FieldEdit(m_form, name, date ? FieldEdit::Kind::Date : FieldEdit::Kind::Text, parent);
    // Registered under its name like any bound widget, so apply hands its state to
    // FieldEdit::showState.
    m_bound[name].append(f);
    return f;
}

ItemCombo *FormBuilder::list(const QString &name, ItemCombo::Display display, QWidget *parent)
{
    auto *combo = new ItemCombo(m_form.controls().list(name), display, parent);
    combo->setObjectName(name);
    // The filter is parented to the combo and is deleted with it.
    combo->installEventFilter(new ListKeyFilter(m_form, name, combo));
    bind(name, combo);
    return combo;
}

QList<QRadioButton *> FormBuilder::answer(DeclarationForm::Question q, const QString &caption0,
                                          const QString &caption1, QWidget *parent)
{
    QList<QRadioButton *> buttons;
    const QString base = DeclarationForm::optionName(q);
    for (int index = 0; index < 2; ++index) {
        auto *b = new QRadioButton(index == 0 ? caption0 : caption1, parent);
        // Buttons are named base(0) and base(1), the index matching the one passed to Opt_Click.
        const QString name = base + u'(' + QString::number(index) + u')';
        b->setObjectName(name);
        // The pair's selection is the model's: an unanswered question shows
        // neither button, and a click on the chosen one runs its click again.
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::clicked, this, [this, q, index] {
            m_form.Opt_Click(q, index);
            // The checks are read back from the model after the click, since the rules may keep,
            // change or clear the selection.
            showAnswer(q);
        });
        bind(name, b);
        buttons << b;
    }
    // Registered before showAnswer runs, so the first call finds the buttons.
    m_answers.insert(int(q), buttons);
    showAnswer(q);
    return buttons;
}

QRadioButton *FormBuilder::answerButton(DeclarationForm::Question q, int index) const
{
    // Null for a question never built or an index other than 0 or 1.
    return m_answers.value(int(q)).value(index);
}

void FormBuilder::showAnswer(DeclarationForm::Question q)
{
    const QList<QRadioButton *> buttons = m_answers.value(int(q));
    // Any selected value other than 0 or 1 leaves both buttons unchecked.
    const int selected = m_form.pair(q).selected;
    for (int index = 0; index < buttons.size(); ++index) {
        const QSignalBlocker quiet(buttons[index]);
        buttons[index]->setChecked(index == selected);
    }
}

void FormBuilder::bind(const QString &name, QWidget *widget)
{
    // A name may carry several widgets, and every one of them is updated on each change to that
    // name.
    m_bound[name].append(widget);
}

void FormBuilder::apply(const QString &name, QWidget *widget)
{
    // A FieldEdit applies the whole state itself, including its lock and both colours, and takes
    // nothing more here.
    if (auto *f = qobject_cast<FieldEdit *>(widget)) {
        f->showState();
        return;
    }
    const FormControls::Control &c = m_form.controls().control(name);
    widget->setEnabled(c.enabled);
    // A tab page is shown by its tab control; showing it here would lay it
    // over the current page.
    if (!qobject_cast<QStackedWidget *>(widget->parentWidget()))
        widget->setVisible(c.visible);
    // The bar takes the control's value with its signals blocked, so setting it raises no
    // valueChanged.
    if (auto *bar = qobject_cast<QScrollBar *>(widget)) {
        const QSignalBlocker quiet(bar);
        bar->setValue(c.value);
    }
    // Other line edits take only the text colour; their background is left as it is.
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        QPalette p = line->palette();
        p.setColor(QPalette::Text, QColor::fromRgb(BoxColor::toRgb(c.foreColor)));
        line->setPalette(p);
    }
}

void FormBuilder::stateChanged(const QString &name)
{
    // A name that nothing was bound to gives an empty list, so its changes are ignored.
    const QList<QWidget *> widgets = m_bound.value(name);
    for (QWidget *w : widgets)
        apply(name, w);
}

void FormBuilder::textChanged(const QString &name)
{
    const QList<QWidget *> widgets = m_bound.value(name);
    for (QWidget *w : widgets) {
        // A FieldEdit compares before setting its text; other line edits are overwritten on each
        // change.
        if (auto *f = qobject_cast<FieldEdit *>(w))
            f->showText();
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            line->setText(m_form.controls().text(name));
    }
}

void FormBuilder::refreshAll()
{
    // Names come in the hash's order, and each is given its state before its text.
    const QStringList names = m_bound.keys();
    for (const QString &name : names) {
        stateChanged(name);
        textChanged(name);
    }
    // std::as_const keeps the loop from detaching the hash.
    for (BoxEdit *edit : std::as_const(m_boxes)) {
        edit->showText();
        edit->showState();
    }
    for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it)
        showAnswer(DeclarationForm::Question(it.key()));
}
