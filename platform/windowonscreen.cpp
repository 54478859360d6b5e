#include "windowonscreen.h"

#include "windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// What the window manager's frame adds around the client area; nothing
// before the manager has framed the window.
QMargins decorationOf(const QWidget *window)
{
    if (!window->isVisible())
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame the window has or, not framed yet, the one it will get.
QMargins expectedDecoration(const QWidget *window)
{
    const QMargins own = decorationOf(window);
    if (!own.isNull())
        return own;
    if (const QWidget *parent = window->parentWidget()) {
        const QMargins parents = decorationOf(parent->window());
        if (!parents.isNull())
            return parents;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        const QMargins others = other == window ? QMargins() : decorationOf(other);
        if (!others.isNull())
            return others;
    }
    return {};
}

// The free area of the screen the window is to stand on: the one under
// the middle of its frame, else its parent's, else its own.
QRect freeArea(const QWidget *window, const QRect &frame)
{
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen && window->parentWidget())
        screen = window->parentWidget()->screen();
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void place(QWidget *window, const QPoint &wanted, const QMargins &decoration)
{
    const QRect frame(wanted, window->size().grownBy(decoration));
    const QRect area = freeArea(window, frame);
    const QPoint corner =
        area.isEmpty() ? wanted
                       : WindowPlacement::frameCorner(wanted, window->size(), decoration, area);
    if (corner != window->frameGeometry().topLeft() || !window->testAttribute(Qt::WA_Moved))
        window->move(corner);
    if (!decorationOf(window).isNull())
        return;
    // A window whose native window exists takes a point given to it as
    // its client area's, and the manager would put the title bar above
    // it; given as the frame's, the manager puts the frame's corner there.
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(corner);
}

// Places the window again once the manager has framed it, its own frame
// counted then.
class FramedPlacement : public QObject
{
    Q_OBJECT

  public:
    explicit FramedPlacement(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    static FramedPlacement *of(QWidget *window)
    {
        auto *found = window->findChild<FramedPlacement *>(QString(), Qt::FindDirectChildrenOnly);
        return found ? found : new FramedPlacement(window);
    }

    void awaitFrame(const QPoint &wanted)
    {
        m_wanted = wanted;
        m_pending = true;
    }
    void framed() { m_pending = false; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The manager reports the window's first place and size once it
        // has framed it; Qt takes them in after the filters have run.
        if (m_pending && watched == m_window && event->spontaneous() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            QTimer::singleShot(0, this, &FramedPlacement::placeIfFramed);
        return false;
    }

  private:
    void placeIfFramed()
    {
        if (!m_pending || !m_window)
            return;
        const QMargins decoration = decorationOf(m_window);
        if (decoration.isNull())
            return;
        m_pending = false;
        place(m_window, m_wanted, decoration);
    }

    QPointer<QWidget> m_window;
    QPoint m_wanted;
    bool m_pending = false;
};

} // namespace

void placeFrameOnScreen(QWidget *window, const QPoint &wanted)
{
    if (!window)
        return;
    const QMargins own = decorationOf(window);
    FramedPlacement *later = FramedPlacement::of(window);
    if (own.isNull())
        later->awaitFrame(wanted);
    else
        later->framed();
    place(window, wanted, own.isNull() ? expectedDecoration(window) : own);
}

void keepFrameOnScreen(QWidget *window)
{
    if (window)
        placeFrameOnScreen(window, window->frameGeometry().topLeft());
}

#include "windowonscreen.moc"
