// A stand-in for the family's host program: one window titled
// "Programa Zel", which the declaration program looks for at start-up.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Programa Zel (host stand-in)"));
    window.setWindowTitle(QStringLiteral("Programa Zel"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(320, 80);
    window.show();
    return app.exec();
}
