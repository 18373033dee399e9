/*
 * Paints a pill against the widget's right edge, with a signal mark and a caption, in an online or
 * an offline look. The inherited clip supplies the step and the playing state; painting keeps
 * nothing between calls and derives the rest from those two and the widget's size.
 */
#include "login/connectionindicator.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
constexpr int kSteps = 30;
}

ConnectionIndicator::ConnectionIndicator(FrameTicker& ticker, QWidget* parent)
    : Clip(ticker, kSteps, parent) {
    setObjectName(QStringLiteral("conexao"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ConnectionIndicator::paintStep(QPainter& p, int step) {
    // Only a clip at rest on step 1 looks online; one halted on a later step still shows the
    // offline look.
    const bool offline = playing() || step > 1;
    const QString caption =
        offline ? QStringLiteral("Sem conexão com a internet") : QStringLiteral("Conectado");
    QFont f = font();
    f.setPixelSize(qMax(8, int((height() - 2) * 0.36)));
    f.setBold(true);
    p.setFont(f);
    // The pill hugs its caption, against the right edge.
    const double side = height() - 2;
    // The text below starts at 1.4 heights and gives up 1.5 in all, so 1.6 leaves a little slack:
    // with a side of 40, the text area is the caption plus 4. Keep these factors in step.
    const double wanted = side * 1.6 + QFontMetricsF(f).horizontalAdvance(caption);
    const double width = qMin(double(this->width() - 2), wanted);
    const QRectF pill(this->width() - 1 - width, 1, width, side);
    p.setPen(Qt::NoPen);
    p.setBrush(offline ? QColor(255, 235, 235) : QColor(232, 244, 234));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    // Three arcs of a signal mark.
    const double h = pill.height();
    const QPointF base(pill.left() + h * 0.75, pill.top() + h * 0.78);
    const QColor ink = offline ? QColor(0x999999) : QColor(0x2e7d32);
    for (int i = 1; i <= 3; ++i) {
        const double r = h * 0.18 * i;
        p.setPen(QPen(ink, h * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree: from 45 to 135 degrees, so the arcs open
        // upwards.
        p.drawArc(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(base, h * 0.06, h * 0.06);

    const QRectF textRect(pill.left() + h * 1.4, pill.top(), pill.width() - h * 1.5, h);
    if (offline) {
        // Stays within 0.10 and 1.0, so the caption never vanishes. Step 1 gives 0.55, as step 31
        // would, so the loop closes without a jump.
        const double pulse = 0.55 + 0.45 * qSin(2 * M_PI * (step - 1) / kSteps);
        QColor red(0xFF0000);
        red.setAlphaF(pulse);
        p.setPen(red);
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, caption);
    } else {
        p.setPen(QColor(0x2e7d32));
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, caption);
    }
}
