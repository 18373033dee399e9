#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

// Paints the demo business's pictures: friendly cartoon portraits and small
// illustrations, all our own, saved as small JPEGs.
class PicturePainter {
public:
    enum class Hair { Short, Long, Bun, Curly, Bald };
    struct Look {
        QColor backTop;
        QColor backBottom;
        QColor skin;
        QColor hair;
        QColor shirt;
        Hair style = Hair::Short;
        bool beard = false;
        bool glasses = false;
    };

    static QImage portrait(const Look& look, const QSize& size);
    // The picture shown for a customer without a photo.
    static QImage noPhoto(const QSize& size);
    // An earlier visit: the customer's portrait with the service and the date beneath.
    static QImage visit(const Look& look, const QString& title, const QString& date,
                        const QSize& size);
    // A promotion card, for picture notifications.
    static QImage promotion(const QString& title, const QString& text, const QSize& size);

    static bool saveJpeg(const QImage& image, const QString& path);

private:
    static void drawPortrait(QPainter& painter, const QRectF& area, const Look& look);
    static void fillBackground(QPainter& painter, const QSize& size, const QColor& top,
                               const QColor& bottom);
};
