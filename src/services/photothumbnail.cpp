/*
 * Turns a picture loader into something that can be tapped, by mouse or keyboard, and reports each
 * tap with the photo's index. The loader's complete signal switches on mouse input, focus and the
 * hand cursor. A mouse tap needs a press and a release, with pressed_ carrying the first over to
 * the second.
 */
#include "services/photothumbnail.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace services {

PhotoThumbnail::PhotoThumbnail(QNetworkAccessManager& network, int index, QWidget* parent)
    : PictureLoader(network, QSizeF(1, 1), parent), index_(index) {
    setObjectName(QStringLiteral("miniatura%1").arg(index));
    connect(this, &PictureLoader::complete, this, &PhotoThumbnail::becomeTappable);
}

void PhotoThumbnail::becomeTappable() {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PhotoThumbnail::mousePressEvent(QMouseEvent* event) {
    if (!loaded() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

// A press dragged off the thumbnail is no tap. The flag is cleared on every release, so an old
// press cannot pair with a later one.
void PhotoThumbnail::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tap) {
        emit tapped(index_);
    } else {
        event->ignore();
    }
}

void PhotoThumbnail::keyPressEvent(QKeyEvent* event) {
    if (loaded() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     event->key() == Qt::Key_Space)) {
        emit tapped(index_);
        return;
    }
    PictureLoader::keyPressEvent(event);
}

void PhotoThumbnail::paintEvent(QPaintEvent* event) {
    PictureLoader::paintEvent(event);
    // Reached by the keyboard, it shows where the focus is.
    if (hasFocus()) {
        QPainter p(this);
        // The pen is 3 wide, so an inset of 1.5 keeps the whole stroke inside the widget.
        p.setPen(QPen(QColor(0x003399), 3));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

}  // namespace services
