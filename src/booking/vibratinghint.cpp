/*
 * Draws a hint box with an icon and a text, as a clip of two steps: 1 is rest, 2 is the hint.
 * avisa and repousa only change the step; the painting, the visibility of the children and the
 * vibration follow from it.
 */
#include "booking/vibratinghint.h"

#include <QLabel>
#include <QPainter>
#include <QSvgWidget>

#include "app/controls.h"
#include "app/designarea.h"
#include "app/deviceservices.h"

namespace booking {

VibratingHint::VibratingHint(FrameTicker& ticker, DeviceServices& devices, QWidget* parent)
    : Clip(ticker, 2, parent), devices_(devices) {
    setObjectName(QStringLiteral("maozinha"));
    setStopSteps({1, 2});
    // Presses pass through to what lies beneath, even while nothing is drawn.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* art = new QSvgWidget(QStringLiteral(":/artwork/icon-alert.svg"), this);
    art->setObjectName(QStringLiteral("artesemservico"));
    DesignArea::place(art, QRect(12, 14, 44, 44));
    texto_ = controls::label(this, QStringLiteral("textosemservico"),
                             QStringLiteral("Este profissional ainda não tem serviços para agendar "
                                            "pelo aplicativo. Toque em “Outro profissional”."),
                             QRect(64, 8, 244, 100), 16);
    texto_->setStyleSheet(QStringLiteral("color: #7a3b00;"));
    // The icon and the text are child widgets, which paintStep does not draw, so they are switched
    // here.
    connect(this, &Clip::stepChanged, this, [this, art](int step) {
        const bool hint = step == 2;
        art->setVisible(hint);
        texto_->setVisible(hint);
    });
    setRoutine(2, [this] { devices_.vibrate(kVibrationMs); });
    gotoAndStop(1);
}

void VibratingHint::paintStep(QPainter& painter, int step) {
    if (step != 2) {
        return;
    }
    // The pen, 2 wide, reaches 1 beyond the box; the inset of 1.5 keeps the outline from being
    // clipped.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(0xef6c00), 2));
    painter.setBrush(QColor(0xfff3e0));
    painter.drawRoundedRect(box, 12, 12);
}

void VibratingHint::avisa() {
    if (!showingHint()) {
        gotoAndStop(2);
    }
}

void VibratingHint::repousa() {
    gotoAndStop(1);
}

}  // namespace booking
