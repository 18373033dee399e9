#include "app/screen.h"

#include <QLinearGradient>
#include <QPainter>

#include "app/designarea.h"

Screen::Screen(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setObjectName(QStringLiteral("screen%1").arg(number));
    DesignArea::place(this, QRect(0, 0, DesignArea::kWidth, DesignArea::kHeight));
}

void Screen::leave() {
    if (left_) {
        return;
    }
    left_ = true;
    onLeave();
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xf4f8fd));
    g.setColorAt(1, QColor(0xdde8f5));
    p.fillRect(rect(), g);
}
