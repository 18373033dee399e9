/*
 * Paints pictures in memory with QPainter and writes them out as JPEG. Each picture starts with a
 * background over the whole image and then adds shapes from back to front, so the order of the
 * drawing calls decides what hides what. portrait() and visit() share drawPortrait(), which works
 * in its own fixed coordinates, while everything around it is placed by fractions of the image
 * size. Nothing is random: the same arguments give the same shapes.
 */
#include "picturepainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

namespace {
// Portraits are drawn in a 200 x 240 design space and fitted into their area.
constexpr qreal kDesignWidth = 200.0;
// The numbers in drawPortrait() are all in these units, so changing the size here means redrawing
// the figure.
constexpr qreal kDesignHeight = 240.0;

QFont pixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Set in pixels, not points, so the text keeps its share of the picture whatever the image's
    // resolution setting.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

void PicturePainter::fillBackground(QPainter& painter, const QSize& size, const QColor& top,
                                    const QColor& bottom) {
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

void PicturePainter::drawPortrait(QPainter& painter, const QRectF& area, const Look& look) {
    painter.save();
    // The smaller ratio keeps the whole figure in view; it is then centred across and set on the
    // bottom edge. For a 300 x 300 portrait() the area is 300 x 288 from y = 12, so the scale is
    // min(1.5, 1.2) = 1.2 and the figure is 240 wide, starting at x = 30.
    const qreal scale = qMin(area.width() / kDesignWidth, area.height() / kDesignHeight);
    painter.translate(area.center().x() - kDesignWidth * scale / 2,
                      area.bottom() - kDesignHeight * scale);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);

    // Hair that falls behind the head.
    painter.setBrush(look.hair);
    // Painted first so that the body and head cover its middle. The other styles have nothing
    // behind the head.
    if (look.style == Hair::Long) {
        painter.drawEllipse(QRectF(44, 38, 112, 130));
        painter.drawRoundedRect(QRectF(44, 100, 112, 95), 30, 30);
    } else if (look.style == Hair::Curly) {
        for (int i = 0; i < 9; ++i) {
            // Nine steps of 13 run from 48 to 152, and the remainders of i shift the curls up and
            // down so the rows look uneven.
            const qreal x = 48 + i * 13;
            painter.drawEllipse(QRectF(x - 14, 38 + (i % 2) * 6, 30, 30));
            painter.drawEllipse(QRectF(x - 14, 120 + (i % 3) * 5, 26, 26));
        }
        painter.drawEllipse(QRectF(36, 50, 128, 100));
    }

    // Body and neck.
    QPainterPath body;
    // The outline rises from the bottom left to the base of the neck at (100, 176), falls to the
    // bottom right, and closes along the lower edge.
    body.moveTo(16, 240);
    body.cubicTo(16, 192, 58, 176, 100, 176);
    body.cubicTo(142, 176, 184, 192, 184, 240);
    body.closeSubpath();
    painter.setBrush(look.shirt);
    painter.drawPath(body);
    // A darker skin tone sets the neck off from the face. It begins at y = 140, and the head,
    // painted later, reaches down to 150 and hides the join.
    painter.setBrush(look.skin.darker(112));
    painter.drawRoundedRect(QRectF(86, 140, 28, 44), 10, 10);
    QPainterPath collar;
    collar.moveTo(86, 178);
    collar.lineTo(114, 178);
    collar.lineTo(100, 198);
    collar.closeSubpath();
    painter.drawPath(collar);

    // Ears and head.
    painter.setBrush(look.skin.darker(106));
    // Each ear is 16 wide and the head covers its inner 8, so the ears must come before the head.
    painter.drawEllipse(QRectF(52, 96, 16, 24));
    painter.drawEllipse(QRectF(132, 96, 16, 24));
    painter.setBrush(look.skin);
    painter.drawEllipse(QRectF(60, 50, 80, 100));

    // Hair on top.
    painter.setBrush(look.hair);
    switch (look.style) {
        case Hair::Short:
            // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock.
            // From 0 over 180 degrees is the upper half of the ellipse, which gives a cap with a
            // flat edge at y = 75.
            painter.drawChord(QRectF(57, 42, 86, 66), 0, 180 * 16);
            painter.drawEllipse(QRectF(58, 62, 22, 22));
            break;
        case Hair::Long:
            painter.drawChord(QRectF(56, 40, 88, 76), 0, 180 * 16);
            // From 200 to 340 degrees is the lower side of the ellipse, so this hair hangs down
            // over the forehead.
            painter.drawPie(QRectF(62, 48, 60, 44), 200 * 16, 140 * 16);
            break;
        case Hair::Bun:
            painter.drawEllipse(QRectF(80, 14, 40, 38));
            painter.drawChord(QRectF(57, 42, 86, 66), 0, 180 * 16);
            break;
        case Hair::Curly:
            for (int i = 0; i < 6; ++i)
                painter.drawEllipse(QRectF(58 + i * 13, 40 + (i % 2) * 5, 24, 24));
            break;
        case Hair::Bald:
            // Only tufts at the sides: the left half of one ellipse, from 90 to 270 degrees, and
            // the right half of the other, from 270 round to 90.
            painter.drawChord(QRectF(58, 84, 16, 30), 90 * 16, 180 * 16);
            painter.drawChord(QRectF(126, 84, 16, 30), 270 * 16, 180 * 16);
            break;
    }

    if (look.beard) {
        // The lower half of an ellipse that ends at the chin, y = 150. It has to come before the
        // mouth, which would otherwise be painted over.
        painter.setBrush(look.hair);
        painter.drawChord(QRectF(60, 80, 80, 70), 180 * 16, 180 * 16);
    }

    // Cheeks, eyes, brows, nose and a smile.
    painter.setBrush(QColor(255, 120, 140, 70));
    painter.drawEllipse(QRectF(68, 112, 16, 10));
    painter.drawEllipse(QRectF(116, 112, 16, 10));
    painter.setBrush(QColor(0x33, 0x26, 0x1f));
    painter.drawEllipse(QRectF(79, 94, 10, 12));
    painter.drawEllipse(QRectF(111, 94, 10, 12));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(84, 96, 3, 3));
    painter.drawEllipse(QRectF(116, 96, 3, 3));
    QPen line(look.hair.darker(130), 3, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    // Brows span 20 to 160 degrees, the top of their ellipse, and so arch upwards; the nose and
    // the smile span 200 to 340 degrees and curve downwards.
    painter.drawArc(QRectF(76, 84, 16, 8), 20 * 16, 140 * 16);
    painter.drawArc(QRectF(108, 84, 16, 8), 20 * 16, 140 * 16);
    painter.setPen(QPen(look.skin.darker(135), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(95, 104, 10, 12), 200 * 16, 140 * 16);
    // With a beard the mouth lies on hair, so it takes a lightened skin tone in place of the red.
    painter.setPen(QPen(look.beard ? look.skin.lighter(130) : QColor(0xb0, 0x40, 0x50), 3,
                        Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(84, 112, 32, 20), 200 * 16, 140 * 16);

    // The brush has been off since the brows, so the frames stay hollow and the eyes show through.
    if (look.glasses) {
        painter.setPen(QPen(QColor(0x22, 0x22, 0x33), 2.5));
        painter.drawRoundedRect(QRectF(72, 90, 24, 20), 6, 6);
        painter.drawRoundedRect(QRectF(104, 90, 24, 20), 6, 6);
        painter.drawLine(QPointF(96, 99), QPointF(104, 99));
    }
    // Undoes the scaling and the pen, as visit() goes on drawing in image pixels.
    painter.restore();
}

QImage PicturePainter::portrait(const Look& look, const QSize& size) {
    // A new QImage holds uninitialized pixels, so the background fill has to cover the full size
    // before anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillBackground(painter, size, look.backTop, look.backBottom);
    QRadialGradient glow(size.width() / 2.0, size.height() * 0.4, size.width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 110));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), glow);
    drawPortrait(painter, QRectF(0, size.height() * 0.04, size.width(), size.height() * 0.96),
                 look);
    return image;
}

QImage PicturePainter::noPhoto(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillBackground(painter, size, QColor(0xf2, 0xf4, 0xf7), QColor(0xd9, 0xde, 0xe4));
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xa9, 0xb2, 0xbd));
    painter.drawEllipse(QPointF(w / 2, h * 0.32), w * 0.16, w * 0.16);
    // Shoulders as the upper half of an ellipse. Its flat edge lies at 0.56 + 0.25 = 0.81 of the
    // height, just above the text, which starts at 0.84.
    painter.drawChord(QRectF(w * 0.2, h * 0.56, w * 0.6, h * 0.5), 0, 180 * 16);
    painter.setPen(QColor(0x66, 0x66, 0x66));
    // The text is a twelfth of the height but at least 10 pixels, a floor that takes over in
    // pictures less than 120 high.
    painter.setFont(pixelFont(qMax(10, int(h / 12)), true));
    painter.drawText(QRectF(0, h * 0.84, w, h * 0.14), Qt::AlignCenter, QStringLiteral("SEM FOTO"));
    return image;
}

QImage PicturePainter::visit(const Look& look, const QString& title, const QString& date,
                             const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    fillBackground(painter, size, look.backTop, look.backBottom);
    const qreal w = size.width();
    const qreal h = size.height();
    // The strip for the two lines of text. At a height of 200 it is 54 high and starts at y = 146,
    // while the portrait ends at 150, so the shoulders run under the strip and leave no gap.
    const qreal band = h * 0.27;
    // A few sparkles around the fresh look.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    for (int i = 0; i < 7; ++i) {
        const qreal x = w * (0.08 + 0.14 * i);
        const qreal y = h * (0.1 + 0.09 * (i % 3));
        painter.drawEllipse(QPointF(x, y), w * 0.012 + (i % 2) * 2, w * 0.012 + (i % 2) * 2);
    }
    drawPortrait(painter, QRectF(0, h * 0.02, w, h - band), look);
    // Must follow the portrait to cover its lower edge; at 225 of 255 the white lets a little of
    // it through.
    painter.fillRect(QRectF(0, h - band, w, band), QColor(255, 255, 255, 225));
    painter.setPen(QColor(0x00, 0x33, 0x66));
    painter.setFont(pixelFont(qMax(9, int(band * 0.36)), true));
    painter.drawText(QRectF(4, h - band, w - 8, band * 0.58), Qt::AlignCenter, title);
    painter.setPen(QColor(0x66, 0x66, 0x66));
    painter.setFont(pixelFont(qMax(8, int(band * 0.28)), false));
    painter.drawText(QRectF(4, h - band * 0.45, w - 8, band * 0.42), Qt::AlignCenter, date);
    return image;
}

QImage PicturePainter::promotion(const QString& title, const QString& text, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    fillBackground(painter, size, QColor(0xff, 0xd6, 0xe0), QColor(0xc9, 0xe4, 0xff));
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor(255, 255, 255, 90 + (i % 3) * 40));
        // The multiplications modulo 100 scatter the dots in a fixed pattern: i = 3 gives 11 and
        // 59, so the dot sits at 0.11 of the width and 0.59 of the height.
        painter.drawEllipse(QPointF(w * ((i * 37) % 100) / 100.0, h * ((i * 53) % 100) / 100.0),
                            6 + (i % 4) * 3, 6 + (i % 4) * 3);
    }
    painter.setBrush(QColor(0x00, 0x33, 0x66));
    painter.drawRoundedRect(QRectF(w * 0.08, h * 0.18, w * 0.84, h * 0.34), 18, 18);
    painter.setPen(Qt::white);
    // The largest size at which the title fits its band.
    QFont titleFont = pixelFont(int(h * 0.12), true);
    // The limit of 0.78 is narrower than the 0.84 box, which keeps a margin at both ends.
    // Shrinking stops at 8 pixels, so a very long title may still be wider than that.
    while (titleFont.pixelSize() > 8 &&
           QFontMetricsF(titleFont).horizontalAdvance(title) > w * 0.78)
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    painter.setFont(titleFont);
    painter.drawText(QRectF(w * 0.08, h * 0.18, w * 0.84, h * 0.34), Qt::AlignCenter, title);
    painter.setPen(QColor(0x00, 0x33, 0x66));
    painter.setFont(pixelFont(int(h * 0.065), true));
    painter.drawText(QRectF(w * 0.06, h * 0.58, w * 0.88, h * 0.3),
                     Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

bool PicturePainter::saveJpeg(const QImage& image, const QString& path) {
    QSaveFile file(path);
    // Returning before commit() drops the new data and leaves a file already at this path
    // untouched. 85 is the JPEG quality.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPG", 85))
        return false;
    return file.commit();
}
