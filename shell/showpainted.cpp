#include "showpainted.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

// Ends the wait once the window has had its first paint. The paint event
// comes first and the flush to the screen follows in the same dispatch, so
// the loop, asked to quit here, returns only after both.
class PaintWatch : public QObject
{
  public:
    explicit PaintWatch(QEventLoop &loop) : m_loop(loop) {}
    bool painted = false;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            m_loop.quit();
        } else if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
            m_loop.quit();
        }
        return false;
    }

  private:
    QEventLoop &m_loop;
};

} // namespace

bool showPainted(QWidget *window, int timeoutMs)
{
    QEventLoop loop;
    PaintWatch watch(loop);
    window->installEventFilter(&watch);
    window->show();
    // A platform that paints within show() has nothing left to wait for
    // (a quit before exec() would be lost).
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (window->isVisible() && !watch.painted)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    window->removeEventFilter(&watch);
    if (!watch.painted)
        return false;
    if (qEnvironmentVariableIsSet("QV_PAINTED_CLOCK")) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "painted %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
    }
    return window->isVisible();
}
