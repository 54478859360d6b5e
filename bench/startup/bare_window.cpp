// The floor under the declaration program's start: a bare Qt program that
// shows a window like its main window at its first paint (same size and
// place, the same four menus with their items, the ten toolbar places with
// the same icons, the four status-bar fields with the same texts, the grey
// face) and marks when that window's first paint is done, the same way:
// "painted <nanoseconds>" on standard error, on the monotonic clock.
#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <chrono>
#include <cstdio>

namespace {

class PaintWatch : public QObject
{
  public:
    explicit PaintWatch(QEventLoop &loop) : m_loop(loop) {}
    bool painted = false;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
            m_loop.quit();
        }
        return false;
    }

  private:
    QEventLoop &m_loop;
};

QIcon printer()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!themed.isNull())
        return themed;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setBrush(Qt::gray);
    p.drawRect(0, 5, 15, 6);
    return QIcon(pixmap);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QColor grey = QColor::fromRgb(0xC0C0C0);
    QApplication::setPalette(QPalette(grey, grey));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral(
        "935 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2001 - v 1.1"));
    window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window.setCentralWidget(new QWidget);

    const QList<QStringList> menus = {
        {"&Declaraciones", "&Nueva", "&Modificar", "&Eliminar", "-", "&Imprimir", "-", "&Salir"},
        {"Declaraciones &Enviadas", "&Registrar número de orden", "&Eliminar", "-", "&Imprimir"},
        {"&Consultas", "&Número Indice Base 1994", "&Bancos", "&Paises", "&UIT"},
        {"&Ayuda", "&Contenido", "-", "Acerca &de ZEL"},
    };
    for (const QStringList &items : menus) {
        QMenu *menu = window.menuBar()->addMenu(items.first());
        for (const QString &item : items.mid(1)) {
            if (item == u"-")
                menu->addSeparator();
            else
                menu->addAction(item);
        }
    }

    QToolBar *toolbar = window.addToolBar(QStringLiteral("tlbMenu"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setFixedHeight(24);
    QStyle *style = window.style();
    toolbar->addAction(style->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Nueva"));
    toolbar->addAction(style->standardIcon(QStyle::SP_FileDialogDetailedView),
                       QStringLiteral("Modificar"));
    toolbar->addAction(style->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Eliminar"));
    toolbar->addAction(printer(), QStringLiteral("Imprimir"));
    toolbar->addAction(style->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Salir"));
    toolbar->addSeparator();
    toolbar->addAction(style->standardIcon(QStyle::SP_FileDialogInfoView),
                       QStringLiteral("Num. Orden"));
    toolbar->addSeparator();
    toolbar->addSeparator();
    toolbar->addAction(style->standardIcon(QStyle::SP_MessageBoxQuestion), QStringLiteral("Ayuda"));

    auto *fields = new QWidget;
    auto *layout = new QHBoxLayout(fields);
    layout->setContentsMargins(2, 1, 2, 1);
    const std::pair<const char *, int> texts[] = {
        {"RUC: ", 2}, {"", 6}, {"Periodo: ", 1}, {"Formulario: ", 1}};
    for (const auto &[text, stretch] : texts) {
        auto *label = new QLabel(QString::fromUtf8(text));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        layout->addWidget(label, stretch);
    }
    fields->setFixedHeight(24);
    window.statusBar()->setSizeGripEnabled(false);
    window.statusBar()->addWidget(fields, 1);

    window.move(-4, -4);
    window.resize(648, 488);
    QEventLoop loop;
    PaintWatch watch(loop);
    window.installEventFilter(&watch);
    window.show();
    if (!watch.painted)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "painted %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
    return app.exec();
}
