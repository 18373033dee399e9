#include "services/photostrip.h"

#include <QtMath>

#include "app/designarea.h"
#include "services/photobox.h"

namespace services {

PhotoStrip::PhotoStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recebe"));
    place();
}

void PhotoStrip::add(PhotoBox* box) {
    box->setParent(this);
    boxes_.push_back(box);
    connect(box, &PhotoBox::extentChanged, this, [this, box] { boxMoved(box); });
    box->show();
    boxMoved(box);
}

void PhotoStrip::setStripX(double x) {
    x_ = x;
    place();
}

void PhotoStrip::drift(double pointerX) {
    const double v = (kCentre - pointerX) / kDivisor;
    x_ += v;
    if (x_ < kStage - width_) {
        x_ = kStage - width_;
    }
    // After the lower bound, so a strip narrower than the stage rests at 1.
    if (x_ > 0) {
        x_ = 1;
    }
    place();
}

// The boxes only grow while they fan out and their thumbnails load; the
// whole count is redone only when the widest one shrank.
void PhotoStrip::boxMoved(const PhotoBox* box) {
    const double right = box->stripRight();
    if (right >= width_) {
        width_ = right;
        widest_ = box;
    } else if (box == widest_) {
        width_ = 0;
        for (const PhotoBox* b : boxes_) {
            if (b->stripRight() >= width_) {
                width_ = b->stripRight();
                widest_ = b;
            }
        }
    }
    placeLater();
}

// Many boxes move in one frame: the strip takes its new size once.
void PhotoStrip::placeLater() {
    if (placing_) {
        return;
    }
    placing_ = true;
    QMetaObject::invokeMethod(this, &PhotoStrip::place, Qt::QueuedConnection);
}

void PhotoStrip::place() {
    placing_ = false;
    DesignArea::place(this, QRect(qRound(x_), 0, qCeil(width_), kHeight));
}

}  // namespace services
