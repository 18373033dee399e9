#include "services/sparkimage.h"

#include <algorithm>
#include <cstring>

namespace services {

namespace {

// The box covers x - 2 .. x + 1 (and y - 2 .. y + 1): four pixels, so the
// mean is a shift. Rows are padded with clear pixels: 2 before, 1 after.
constexpr int kBefore = 2;
constexpr int kAfter = 1;

// The mean of four bytes a stride apart, over a run of bytes; written so the
// compiler turns it into vector code.
inline void boxOfFour(const quint8* __restrict a, const quint8* __restrict b,
                      const quint8* __restrict c, const quint8* __restrict d,
                      quint8* __restrict out, int n) {
    for (int i = 0; i < n; ++i) {
        out[i] = quint8((unsigned(a[i]) + b[i] + c[i] + d[i]) >> 2);
    }
}

}  // namespace

SparkImage::SparkImage(int width, int height)
    : image_(width, height, QImage::Format_ARGB32),
      row_(size_t(width + kBefore + kAfter)),
      across_(size_t(width) * size_t(height + kBefore + kAfter)) {
    image_.fill(0);
}

quint32 SparkImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return 0;
    }
    return reinterpret_cast<const quint32*>(image_.constScanLine(y))[x];
}

void SparkImage::plot(int x, int y, quint32 rgb, int alpha) {
    // A spark may stand on or just past the edges (the area lets it rise
    // above the top and reach x 800 or y 480): only pixels inside are written.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return;
    }
    alpha = std::clamp(alpha, 0, 255);
    auto* p = reinterpret_cast<quint32*>(image_.scanLine(y)) + x;
    if (alpha > int(*p >> 24)) {
        *p = (quint32(alpha) << 24) | (rgb & 0xFFFFFFu);
    }
}

void SparkImage::setFade(double factor) {
    fadeFactor_ = factor;
    // The fade as a multiply and a shift when one gives the same alphas as
    // the product cut to a whole number; a table otherwise.
    fadeMultiplier_ = 0;
    const auto base = quint32(std::max(0.0, factor) * 65536.0);
    for (quint32 m = base; m <= base + 2 && fadeMultiplier_ == 0; ++m) {
        bool same = true;
        for (int a = 0; a < 256 && same; ++a) {
            same = int((quint32(a) * m) >> 16) == std::clamp(int(a * factor), 0, 255);
        }
        fadeMultiplier_ = same ? m : 0;
    }
    for (int a = 0; a < 256; ++a) {
        fade_[size_t(a)] = quint8(std::clamp(int(a * factor), 0, 255));
    }
}

void SparkImage::fadeAndBlur(double factor) {
    if (factor != fadeFactor_) {
        setFade(factor);
    }
    const int w = image_.width();
    const int h = image_.height();
    if (w == 0 || h == 0) {
        return;
    }
    const int bytes = w * 4;
    // Across, row by row: the faded row with its padding, then the box.
    quint32* padded = row_.data() + kBefore;
    const auto acrossRow = [this, w](int y) {
        return reinterpret_cast<quint8*>(across_.data() + size_t(y + kBefore) * size_t(w));
    };
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const quint32*>(image_.constScanLine(y));
        if (fadeMultiplier_ != 0) {
            const quint32 m = fadeMultiplier_;
            for (int x = 0; x < w; ++x) {
                const quint32 p = in[x];
                padded[x] = (p & 0x00FFFFFFu) | ((((p >> 24) * m) >> 16) << 24);
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const quint32 p = in[x];
                padded[x] = (p & 0x00FFFFFFu) | (quint32(fade_[p >> 24]) << 24);
            }
        }
        const auto* r = reinterpret_cast<const quint8*>(row_.data());
        boxOfFour(r, r + 4, r + 8, r + 12, acrossRow(y), bytes);
    }
    // Down: the rows above the first and below the last stay clear.
    for (int y = 0; y < h; ++y) {
        boxOfFour(acrossRow(y - 2), acrossRow(y - 1), acrossRow(y), acrossRow(y + 1),
                  image_.scanLine(y), bytes);
    }
}

void SparkImage::renderShown(QImage& out) const {
    const int w = image_.width();
    const int h = image_.height();
    if (out.size() != image_.size() || out.format() != QImage::Format_ARGB32_Premultiplied) {
        out = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    }
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const quint32*>(image_.constScanLine(y));
        auto* dst = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint32 p = in[x];
            const int a = int(p >> 24);
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            const int half = a / 2;
            const int na = std::min(255, (a * 8) / 5);
            const int r = std::min(255, int((p >> 16) & 0xFF) + half);
            const int g = std::min(255, int((p >> 8) & 0xFF) + half);
            const int b = std::min(255, int(p & 0xFF) + half);
            dst[x] = (quint32(na) << 24) | (quint32(r * na / 255) << 16) |
                     (quint32(g * na / 255) << 8) | quint32(b * na / 255);
        }
    }
}

}  // namespace services
