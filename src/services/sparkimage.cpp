#include "services/sparkimage.h"

#include <algorithm>
#include <cstring>

namespace services {

namespace {

// A pixel spread into four 16-bit lanes (A, R, G, B), so that the running
// sums of the box add all four channels at once.
inline quint64 spread(quint32 p) {
    return (quint64(p & 0xFF000000u) << 24) | (quint64(p & 0x00FF0000u) << 16) |
           (quint64(p & 0x0000FF00u) << 8) | quint64(p & 0x000000FFu);
}

// A sum of four spread pixels back to one pixel: each lane divided by 4.
inline quint32 pack4(quint64 s) {
    s = (s >> 2) & 0x00FF00FF00FF00FFull;
    return quint32(((s >> 24) & 0xFF000000u) | ((s >> 16) & 0x00FF0000u) |
                   ((s >> 8) & 0x0000FF00u) | (s & 0xFFu));
}

// The box covers x - 2 .. x + 1: four pixels, so the mean is a shift.
constexpr int kBehind = 2;
constexpr int kAhead = 1;

}  // namespace

SparkImage::SparkImage(int width, int height)
    : image_(width, height, QImage::Format_ARGB32),
      across_(size_t(width) * size_t(height)),
      sums_(size_t(width)) {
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

void SparkImage::fadeAndBlur(double factor) {
    if (factor != fadeFactor_) {
        fadeFactor_ = factor;
        for (int a = 0; a < 256; ++a) {
            fade_[size_t(a)] = quint8(std::clamp(int(a * factor), 0, 255));
        }
    }
    const int w = image_.width();
    const int h = image_.height();
    if (w == 0 || h == 0) {
        return;
    }
    auto faded = [this](quint32 p) { return (p & 0x00FFFFFFu) | (quint32(fade_[p >> 24]) << 24); };
    // Across: faded pixels into running sums, row by row.
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const quint32*>(image_.constScanLine(y));
        quint32* out = across_.data() + size_t(y) * size_t(w);
        quint64 sum = 0;
        for (int x = 0; x < kAhead && x < w; ++x) {
            sum += spread(faded(in[x]));
        }
        for (int x = 0; x < w; ++x) {
            const int enter = x + kAhead;
            if (enter < w) {
                sum += spread(faded(in[enter]));
            }
            const int leave = x - kBehind - 1;
            if (leave >= 0) {
                sum -= spread(faded(in[leave]));
            }
            out[x] = pack4(sum);
        }
    }
    // Down: one running sum per column, row by row, so reads stay in order.
    std::fill(sums_.begin(), sums_.end(), 0);
    const auto row = [this, w](int y) { return across_.data() + size_t(y) * size_t(w); };
    for (int y = 0; y < kAhead && y < h; ++y) {
        const quint32* r = row(y);
        for (int x = 0; x < w; ++x) {
            sums_[size_t(x)] += spread(r[x]);
        }
    }
    for (int y = 0; y < h; ++y) {
        const int enter = y + kAhead;
        const int leave = y - kBehind - 1;
        const quint32* in = enter < h ? row(enter) : nullptr;
        const quint32* out = leave >= 0 ? row(leave) : nullptr;
        auto* dst = reinterpret_cast<quint32*>(image_.scanLine(y));
        quint64* s = sums_.data();
        for (int x = 0; x < w; ++x) {
            quint64 v = s[x];
            if (in) {
                v += spread(in[x]);
            }
            if (out) {
                v -= spread(out[x]);
            }
            s[x] = v;
            dst[x] = pack4(v);
        }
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
