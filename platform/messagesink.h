#pragma once

#include <QString>

// Message boxes as the rules see them. Widgets implement it with
// QMessageBox; tests with a recorder that answers from a queue.
class MessageSink
{
public:
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~MessageSink() = default;
    virtual Answer show(const QString &text, const QString &title, Icon icon,
                        Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::Ok) = 0;
};

// The busy (hourglass) pointer.
class BusyPointer
{
public:
    virtual ~BusyPointer() = default;
    virtual void setBusy(bool busy) = 0;
};

// Shows the busy pointer for one scope and restores it on every way out.
class BusyScope
{
public:
    explicit BusyScope(BusyPointer *pointer) : m_pointer(pointer)
    {
        if (m_pointer)
            m_pointer->setBusy(true);
    }
    ~BusyScope()
    {
        if (m_pointer)
            m_pointer->setBusy(false);
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    BusyPointer *m_pointer;
};
