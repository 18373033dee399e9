/*
 * Draws the spark image from a filtered copy kept in `shown_`. refresh() only marks the copy
 * stale, so several calls before a paint cost one filtering, and other repaints reuse the copy.
 */
#include "services/fireworkslayer.h"

#include <QPainter>

#include "services/sparkimage.h"

namespace services {

FireworksLayer::FireworksLayer(const SparkImage& image, QWidget* parent)
    : QWidget(parent), image_(image) {
    setObjectName(QStringLiteral("fogos"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FireworksLayer::refresh() {
    stale_ = true;
    update();
}

void FireworksLayer::paintEvent(QPaintEvent*) {
    if (stale_) {
        image_.renderShown(shown_);
        stale_ = false;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), shown_);
}

}  // namespace services
