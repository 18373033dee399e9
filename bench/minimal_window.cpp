// The yardstick of the app's start-up: an 800 x 480 Qt Widgets window with
// one button, built with the same flags, measured the same way.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("stage"));
    window.resize(800, 480);
    auto* button = new QPushButton(QStringLiteral("ENTRAR"), &window);
    button->setObjectName(QStringLiteral("btnentrar"));
    button->setGeometry(428, 304, 316, 54);
    window.show();
    return app.exec();
}
