// The floor under the declaration program's start: a bare Qt program that
// shows a window like its main window at its first paint (same size and
// place, the same four menus with their items, the ten toolbar places with
// the same icons, the four status-bar fields with the same texts, the grey
// face) and marks when that window's first paint is done, the same way and
// with the same code: "painted <nanoseconds>" on standard error, on the
// monotonic clock.
#include "showpainted.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    useFamilyPalette();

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
    toolbar->addAction(printerIcon(), QStringLiteral("Imprimir"));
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
    // The same mark as the program's (QV_PAINTED_CLOCK, set by the bench).
    showPainted(&window);
    return app.exec();
}
