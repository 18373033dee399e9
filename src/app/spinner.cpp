/*
 * Paints one frame of a ring of twelve dots whose brightest dot moves on every second step.
 */
#include "app/spinner.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int kDots = 12;
}

Spinner::Spinner(FrameTicker& ticker, QWidget* parent) : Clip(ticker, kDots * 2, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Spinner::paintStep(QPainter& p, int step) {
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = qMin(width(), height()) * 0.36;
    const double dot = qMin(width(), height()) * 0.09;
    // Steps 1 and 2 give lead 0, steps 23 and 24 give 11; the lead dot is opaque and the oldest,
    // age 11, still has alpha 3/14.
    const int lead = (step - 1) / 2;
    for (int i = 0; i < kDots; ++i) {
        const double a = 2 * M_PI * i / kDots - M_PI / 2;
        const int age = (lead - i + kDots) % kDots;
        QColor color(0x003399);
        color.setAlphaF(1.0 - age / double(kDots + 2));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(c + QPointF(r * qCos(a), r * qSin(a)), dot, dot);
    }
}
