#pragma once

#include "messagesink.h"

class QFontMetricsF;
class QWidget;

// Message boxes and the busy pointer on screen.
class QtMessageSink : public MessageSink
{
  public:
    explicit QtMessageSink(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                Answer defaultButton) override;

    // The text as the box shows it, in lines at most `lineWidth` wide in
    // `metrics`. A word that fits on a line never breaks inside, a path
    // ("RPT/00000001.pdf") included, which the line breaker would otherwise
    // cut after a "/". A longer word (a long path) breaks after its "/"
    // and, where a part between them is still wider than a line, anywhere
    // in that part, so that all of it shows. What the text says is
    // unchanged: only characters that draw nothing are added.
    static QString shownText(const QString &text, const QFontMetricsF &metrics, qreal lineWidth);
    // The same on a line without end: no word breaks inside.
    static QString shownText(const QString &text);

  private:
    QWidget *m_parent;
};

class QtBusyPointer : public BusyPointer
{
  public:
    void setBusy(bool busy) override;
};
