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

// The frame the window has or, not framed yet, the one it will get.
QMargins expectedDecoration(const QWidget *window)
{
    const QMargins own = frameMargins(window);
    if (!own.isNull())
        return own;
    if (const QWidget *parent = window->parentWidget()) {
        const QMargins parents = frameMargins(parent->window());
        if (!parents.isNull())
            return parents;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        const QMargins others = other == window ? QMargins() : frameMargins(other);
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
    moveFrameTo(window, area.isEmpty() ? wanted
                                       : WindowPlacement::frameCorner(wanted, window->size(),
                                                                      decoration, area));
}

// Runs what waits for the window manager to frame a window, once it has.
class FrameWatch : public QObject
{
    Q_OBJECT

  public:
    explicit FrameWatch(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    static FrameWatch *of(QWidget *window)
    {
        auto *found = window->findChild<FrameWatch *>(QString(), Qt::FindDirectChildrenOnly);
        return found ? found : new FrameWatch(window);
    }

    void await(std::function<void()> then) { m_then = std::move(then); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The manager reports the window's first place and size once it
        // has framed it; Qt takes them in after the filters have run.
        if (m_then && watched == m_window && event->spontaneous() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            QTimer::singleShot(0, this, &FrameWatch::runIfFramed);
        return false;
    }

  private:
    void runIfFramed()
    {
        if (!m_then || !m_window || frameMargins(m_window).isNull())
            return;
        const std::function<void()> then = std::move(m_then);
        m_then = nullptr;
        then();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_then;
};

} // namespace

QMargins frameMargins(const QWidget *window)
{
    if (!window->isVisible())
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void moveFrameTo(QWidget *window, const QPoint &corner)
{
    if (corner != window->frameGeometry().topLeft() || !window->testAttribute(Qt::WA_Moved))
        window->move(corner);
    if (!frameMargins(window).isNull())
        return;
    // A window whose native window exists takes a point given to it as
    // its client area's, and the manager would put the title bar above
    // it; given as the frame's, the manager puts the frame's corner there.
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(corner);
}

void whenFramed(QWidget *window, std::function<void()> then)
{
    FrameWatch::of(window)->await(std::move(then));
}

void placeFrameOnScreen(QWidget *window, const QPoint &wanted)
{
    if (!window)
        return;
    const QMargins own = frameMargins(window);
    // Once framed, placed again from `wanted`, its own frame counted.
    whenFramed(window, own.isNull() ? std::function<void()>([window, wanted] {
                   place(window, wanted, frameMargins(window));
               })
                                    : std::function<void()>());
    place(window, wanted, own.isNull() ? expectedDecoration(window) : own);
}

void keepFrameOnScreen(QWidget *window)
{
    if (window)
        placeFrameOnScreen(window, window->frameGeometry().topLeft());
}

#include "windowonscreen.moc"
