#pragma once

#include <QImage>

#include <array>
#include <vector>

namespace services {

// The fireworks' trails: a transparent image (ARGB, not premultiplied) that
// fades and blurs each frame, and the sparks written into it pixel by pixel.
class SparkImage {
public:
    SparkImage(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }

    // Multiplies every pixel's alpha by `factor` (0 to 1), then blurs the
    // whole image by a box of 4 pixels across and 4 down, one pass each.
    void fadeAndBlur(double factor);
    // Makes the pixel the colour with `alpha` when `alpha` is greater than the
    // pixel's own. Pixels outside the image are left alone.
    void plot(int x, int y, quint32 rgb, int alpha);
    quint32 pixel(int x, int y) const;

    // The image as shown: half of each pixel's alpha added to red, green and
    // blue, alpha times 1.6, clamped; premultiplied for painting.
    void renderShown(QImage& out) const;

private:
    void setFade(double factor);

    QImage image_;
    std::array<quint8, 256> fade_{};
    quint32 fadeMultiplier_ = 0;
    double fadeFactor_ = -1;
    std::vector<quint32> row_;     // one faded row, padded with clear pixels
    std::vector<quint32> across_;  // the first pass's rows, padded with clear rows
};

}  // namespace services
