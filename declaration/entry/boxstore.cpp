/*
 * Keeps the box array, turning each text change into a textChanged signal followed by a
 * synchronous, nested call of the change handler, while the other setters only emit stateChanged.
 * Out-of-range numbers and writes that change nothing return without any effect.
 */
#include "boxstore.h"

#include <QStringList>

namespace {
const BoxStore::Box noBox;
}

BoxStore::BoxStore(QObject *parent) : QObject(parent) {}

const BoxStore::Box &BoxStore::box(int box) const
{
    Q_ASSERT_X(isBox(box), "BoxStore", "box number out of range");
    // In release builds an out-of-range number reads the shared default box (empty, enabled,
    // white, black text, no limit) instead of indexing past the array.
    return isBox(box) ? m_boxes[size_t(box)] : noBox;
}

// Callers have checked the number.
BoxStore::Box &BoxStore::at(int box)
{
    return m_boxes[size_t(box)];
}

void BoxStore::setText(int box, const QString &text)
{
    Q_ASSERT_X(isBox(box), "BoxStore", "box number out of range");
    if (!isBox(box))
        return;
    Box &b = at(box);
    if (b.text == text)
        return;
    b.text = text;
    emit textChanged(box);
    if (!m_handler)
        return;
#ifndef NDEBUG
    // The chain records the cascade's boxes only so the fatal message can name them in order.
    m_chain.append(box);
    // The check runs before the increment, so the abort fires when MaxDepth handlers are already
    // running inside one another.
    if (m_depth >= MaxDepth) {
        QStringList chain;
        for (int n : m_chain)
            chain.append(QString::number(n));
        qFatal("Box changes nested %d deep without settling: %s", m_depth,
               qPrintable(chain.join(u' ')));
    }
#endif
    ++m_depth;
    // The guard's destructor also runs if the handler throws, so depth() and the chain stay in
    // step with the handlers really running.
    struct Leave
    {
        BoxStore *store;
        ~Leave()
        {
            --store->m_depth;
#ifndef NDEBUG
            store->m_chain.removeLast();
#endif
        }
    } leave{this};
    m_handler(box);
}

void BoxStore::setEnabled(int box, bool enabled)
{
    if (!isBox(box) || at(box).enabled == enabled)
        return;
    at(box).enabled = enabled;
    emit stateChanged(box);
}

void BoxStore::setLocked(int box, bool locked)
{
    if (!isBox(box) || at(box).locked == locked)
        return;
    at(box).locked = locked;
    emit stateChanged(box);
}

void BoxStore::setBackColor(int box, quint32 color)
{
    if (!isBox(box) || at(box).backColor == color)
        return;
    at(box).backColor = color;
    emit stateChanged(box);
}

void BoxStore::setForeColor(int box, quint32 color)
{
    if (!isBox(box) || at(box).foreColor == color)
        return;
    at(box).foreColor = color;
    emit stateChanged(box);
}

void BoxStore::setMaxLength(int box, int length)
{
    if (!isBox(box) || at(box).maxLength == length)
        return;
    at(box).maxLength = length;
    emit stateChanged(box);
}
