/*
 * Draws one icon from its SVG artwork, leaves the taps to QAbstractButton and gives the network's
 * name to screen readers and the tooltip alike.
 */
#include "services/socialicon.h"

#include <QPainter>

namespace services {

SocialIcon::SocialIcon(QWidget* parent, const QString& objectName, const QString& network,
                       const QString& artwork)
    : QAbstractButton(parent), art_(artwork) {
    setObjectName(objectName);
    setText(network);
    setAccessibleName(network);
    setToolTip(network);
    setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab, not by a tap, so tapping draws no ring.
    setFocusPolicy(Qt::TabFocus);
}

void SocialIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // At a width of 44 a pressed icon shrinks by 2.64 on each side.
    const double inset = isDown() ? width() * 0.06 : 0.0;
    art_.render(&p, QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    if (hasFocus()) {
        p.setPen(QPen(QColor(0xFFFFFF), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

}  // namespace services
