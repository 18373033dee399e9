/*
 * Builds one photo's box and keeps its geometry in step with two things that change it: the
 * animated offset and the size of the loaded picture. Either one leads to place(), which
 * recomputes the union of frame, thumbnail and caption, moves the widget to it and emits
 * extentChanged so that the owner can measure again. Positions are in design units, and painting
 * alone converts them to widget pixels. The two tweens are only prepared in the constructor;
 * fanOut() and fadeInCaption() start them.
 */
#include "services/photobox.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>

#include "app/designarea.h"
#include "app/textformat.h"
#include "services/photothumbnail.h"

namespace services {

namespace {
// Where the thumbnail and the caption sit, from the frame's top left.
const QPoint kThumbnailAt(10, 5);
// As wide as the frame, so centred text sits in the frame's middle. It ends at 160 + 32 = 192,
// inside the 200 high frame, so the caption never enlarges the box.
const QRect kCaption(0, 160, PhotoBox::kFrameSide, 32);

TextFormat captionFormat() {
    TextFormat f;
    f.font = QStringLiteral("Fonte1");
    f.bold = true;
    f.size = 18;
    f.color = QColor(0x666666);
    f.align = Qt::AlignCenter;
    return f;
}
}  // namespace

PhotoBox::PhotoBox(QNetworkAccessManager& network, int index, QWidget* parent)
    : QWidget(parent), index_(index) {
    setObjectName(QStringLiteral("caixa%1").arg(index));

    thumbnail = new PhotoThumbnail(network, index, this);
    DesignArea::place(thumbnail, QRect(kThumbnailAt, QSize(0, 0)));
    // A loaded thumbnail takes its own size: the box grows with it.
    connect(thumbnail, &PictureLoader::complete, this, &PhotoBox::place);

    caption = new QLabel(QStringLiteral("clique +"), this);
    caption->setObjectName(QStringLiteral("clique%1").arg(index));
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    caption->setTextInteractionFlags(Qt::NoTextInteraction);
    captionFormat().applyTo(caption);
    DesignArea::place(caption, kCaption);
    auto* fade = new QGraphicsOpacityEffect(caption);
    fade->setOpacity(0);
    caption->setGraphicsEffect(fade);

    // Animates through the Q_PROPERTY, so each step runs setOffset() and with it place(). The
    // index counts twice in the final position, once in origin() and once in the end value: box 2
    // starts at 210 and ends at 420, while box 0 stays at 0.
    fanOutTween = new QPropertyAnimation(this, "offset", this);
    fanOutTween->setStartValue(0.0);
    fanOutTween->setEndValue(double(kStep * index));
    fanOutTween->setDuration(kFanOutMs);
    fanOutTween->setEasingCurve(QEasingCurve::OutQuint);

    fadeInTween = new QPropertyAnimation(fade, "opacity", this);
    fadeInTween->setStartValue(0.0);
    fadeInTween->setEndValue(1.0);
    fadeInTween->setDuration(kFadeInMs);
    fadeInTween->setEasingCurve(QEasingCurve::OutQuint);

    // Needs the thumbnail to exist, since content() asks for its rectangle.
    place();
}

void PhotoBox::setOffset(double offset) {
    offset_ = offset;
    place();
}

void PhotoBox::fanOut() {
    fanOutTween->start();
}

void PhotoBox::fadeInCaption() {
    fadeInTween->start();
}

// Relative to the frame's top left. A thumbnail 240 wide placed at x 10 reaches 250, so the box
// becomes 250 wide instead of 200.
QRect PhotoBox::content() const {
    return QRect(0, 0, kFrameSide, kFrameSide)
        .united(DesignArea::designRect(thumbnail))
        .united(kCaption);
}

QRectF PhotoBox::frameInStrip() const {
    return QRectF(origin(), kFrameY, kFrameSide, kFrameSide);
}

double PhotoBox::stripRight() const {
    return origin() + content().width();
}

// The widget lands on a whole design unit, while frameInStrip() and stripRight() keep the
// unrounded origin.
void PhotoBox::place() {
    DesignArea::place(this, content().translated(qRound(origin()), kFrameY));
    emit extentChanged();
}

void PhotoBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One design unit wide, stretched with the stage.
    const QSizeF scale = DesignArea::scaleOf(this);
    // The smaller scale keeps the line equally thick on all sides. Half of it is then taken off
    // each edge, because a pen draws centred on its path and the outer half would be clipped.
    const double line = qMin(scale.width(), scale.height());
    QPen pen(kFrameColour);
    pen.setWidthF(line);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF frame(0, 0, kFrameSide * scale.width(), kFrameSide * scale.height());
    p.drawRect(frame.adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

}  // namespace services
