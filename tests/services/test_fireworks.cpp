// The fireworks without a screen: the particle pools, the spark image's fade,
// blur, writes and shown filter, and the effect's frames.
#include <QSet>
#include <QtTest>

#include <cmath>

#include "services/fireworkseffect.h"
#include "services/particlepool.h"
#include "services/sparkimage.h"

using services::FireworksEffect;
using services::Particle;
using services::ParticlePool;
using services::SparkImage;

namespace {

// Copies the links into a list, so a test can compare order and identity in one step. It relies on
// the last live particle having a null next.
QList<Particle*> walk(const ParticlePool& pool) {
    QList<Particle*> all;
    for (Particle* p = pool.first(); p; p = p->next) {
        all << p;
    }
    return all;
}

// The fade and the 4 x 4 box the plain way: 16 reads a pixel.
QImage naiveFadeAndBlur(const QImage& in, double factor) {
    const int w = in.width(), h = in.height();
    QImage faded = in;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = in.pixel(x, y);
            // Only alpha is scaled, and the int cast cuts the fraction off: 255 x 0.87 = 221.85
            // gives 221. Red, green and blue pass through unchanged.
            faded.setPixel(x, y, (p & 0xFFFFFF) | (quint32(int(qAlpha(p) * factor)) << 24));
        }
    }
    // A neighbour beyond the border counts as transparent black, while the sums are still divided
    // by 4, so pixels near an edge lose some brightness.
    const auto at = [&](const QImage& img, int x, int y) -> QRgb {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : img.pixel(x, y);
    };
    // Each pass reads one image and writes another. Blurring in place would feed pixels already
    // averaged into the next ones.
    QImage across = faded;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int s[4] = {};
            // The window is lopsided, two back and one ahead, so a pixel at x spreads to x - 1
            // through x + 2.
            for (int dx = -2; dx <= 1; ++dx) {
                const QRgb p = at(faded, x + dx, y);
                s[0] += qAlpha(p), s[1] += qRed(p), s[2] += qGreen(p), s[3] += qBlue(p);
            }
            across.setPixel(x, y, qRgba(s[1] / 4, s[2] / 4, s[3] / 4, s[0] / 4));
        }
    }
    QImage out = faded;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int s[4] = {};
            for (int dy = -2; dy <= 1; ++dy) {
                const QRgb p = at(across, x, y + dy);
                s[0] += qAlpha(p), s[1] += qRed(p), s[2] += qGreen(p), s[3] += qBlue(p);
            }
            // Each pass cuts its own remainder, so this is not the same as one sum over 16. Four
            // rows summing to 7, 7, 7 and 3 become 1, 1, 1, 0 and then 0, where 24 / 16 would give
            // 1.
            out.setPixel(x, y, qRgba(s[1] / 4, s[2] / 4, s[3] / 4, s[0] / 4));
        }
    }
    return out;
}

QByteArray bytes(const SparkImage& image) {
    const QImage& i = image.image();
    return QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes());
}

}  // namespace

// Qt Test runs each private slot as a test of its own. They build their own objects from fixed
// seeds, so they share no state and a failure repeats.
class TestFireworks : public QObject {
    Q_OBJECT
private slots:
    void poolAddsWalksAndRecycles() {
        ParticlePool pool;
        Particle* a = pool.add(1, 2, 3, 4, 5, 6);
        Particle* b = pool.add(7, 0, 0, 0, 0, 0);
        Particle* c = pool.add(8, 0, 0, 0, 0, 0);
        QCOMPARE(walk(pool), (QList<Particle*>{c, b, a}));
        QCOMPARE(pool.liveCount(), 3);
        QCOMPARE(a->x, 1.0);
        QCOMPARE(a->vz, 6.0);
        QCOMPARE(a->age, 0);
        QVERIFY(!a->dead);
        // Recycled during a walk: its next is still read.
        b->age = 9;
        b->dead = true;
        b->color = 0x123456;
        // Takes out the middle one. The head and tail cases follow below, with d recycled as the
        // head and a as the tail.
        pool.recycle(b);
        QCOMPARE(b->next, a);
        QCOMPARE(walk(pool), (QList<Particle*>{c, a}));
        QCOMPARE(pool.liveCount(), 2);
        // Reused, with nothing carried over.
        Particle* d = pool.add(9, 9, 9, 0, 0, 0);
        // The same address shows that the spare particle was handed out again instead of a new one
        // being made.
        QCOMPARE(d, b);
        QCOMPARE(d->age, 0);
        QVERIFY(!d->dead);
        QCOMPARE(d->color, 0u);
        QCOMPARE(walk(pool), (QList<Particle*>{d, c, a}));
        pool.recycle(a);
        pool.recycle(d);
        QCOMPARE(walk(pool), QList<Particle*>{c});
        pool.clear();
        QCOMPARE(pool.liveCount(), 0);
        QVERIFY(!pool.first());
        for (int i = 0; i < 4; ++i) {
            pool.add(0, 0, 0, 0, 0, 0);
        }
        // Eight adds in all have needed four particles: a, b and c were kept through recycle and
        // clear, and only the last of these four adds had to make a new one.
        QCOMPARE(pool.made(), 4);
        QCOMPARE(pool.liveCount(), 4);
    }

    void initSetsTheTable() {
        FireworksEffect fx(1);
        // Runs some frames and spoils two settings first, so the checks below show init putting
        // values back, not just the constructor's defaults.
        for (int i = 0; i < 30; ++i) {
            fx.onEnter();
        }
        fx.minWait = 0;
        fx.gravity = 1;
        fx.init();
        QCOMPARE(fx.displayWidth, 800);
        QCOMPARE(fx.displayHeight, 480);
        QCOMPARE(fx.waitCount, 100);
        // One short of waitCount, which fits with a new effect bursting on its very first frame.
        QCOMPARE(fx.count, 99);
        QCOMPARE(fx.minWait, 10);
        QCOMPARE(fx.maxWait, 130);
        QCOMPARE(fx.maxNumFlares, 90);
        QCOMPARE(fx.maxNumSparksPerFlare, 2);
        QCOMPARE(fx.maxNumSparksAtNewFirework, 3000);
        QCOMPARE(fx.gravity, 0.03);
        QCOMPARE(fx.maxDragFactorFlare, 0.6);
        QCOMPARE(fx.maxDragFactorSpark, 0.6);
        QCOMPARE(fx.topMargin, 6);
        QCOMPARE(fx.flareList.liveCount(), 0);
        QCOMPARE(fx.sparkList.liveCount(), 0);
        QCOMPARE(fx.image().image().size(), QSize(800, 480));
        QCOMPARE(fx.image().image().format(), QImage::Format_ARGB32);
        QCOMPARE(bytes(fx.image()).count('\0'), bytes(fx.image()).size());
    }

    void randomColorDrawsEachOfTheSixteen() {
        FireworksEffect fx(3);
        QSet<quint32> seen;
        for (int i = 0; i < 2000; ++i) {
            seen.insert(fx.randomColor());
        }
        const QSet<quint32> all(FireworksEffect::colorList.begin(),
                                FireworksEffect::colorList.end());
        // Equal sets check both directions: no colour from outside the list was drawn, and none of
        // the list was missed. With 2000 draws over sixteen colours, a miss by chance is
        // practically ruled out.
        QCOMPARE(seen, all);
    }

    // Bursts as the frames start them: flare count, speed, lifetime, colour.
    void burstsOverManyFrames() {
        FireworksEffect fx(11);
        int bursts = 0;
        int last = 0;
        for (int frame = 1; frame <= 700; ++frame) {
            const int before = fx.flareList.liveCount();
            // Read before the frame, because a burst sets a new waitCount and the gap must be
            // judged against the old one.
            const int waitBefore = fx.waitCount;
            const bool burst = fx.onEnter();
            if (frame == 1) {
                QVERIFY(burst);
            }
            if (!burst) {
                continue;
            }
            ++bursts;
            QVERIFY(frame == 1 || frame - last >= waitBefore);
            last = frame;
            // The upper end is exclusive: maxWait is 130, so the longest wait drawn is 129.
            QVERIFY(fx.waitCount >= 10 && fx.waitCount <= 129);
            QCOMPARE(fx.count, 0);
            // The new flares are first in the walk; some of them may have
            // left already in this frame's step.
            const int added = fx.flareList.liveCount() - before;
            QVERIFY2(added <= 90, qPrintable(QString::number(added)));
        }
        // Even if each wait were the longest, bursts near frames 1, 130, 259, 388, 517 and 646
        // would fit in the run.
        QVERIFY(bursts >= 5);
    }

    void aBurstsFlares() {
        FireworksEffect fx(5);
        fx.burst(200, 100, 1.0, 0xFFC100);
        const QList<Particle*> flares = walk(fx.flareList);
        QVERIFY(flares.size() >= 23 && flares.size() <= 90);
        for (Particle* f : flares) {
            QCOMPARE(f->x, 200.0);
            QCOMPARE(f->y, 100.0);
            QCOMPARE(f->z, 0.0);
            // The direction is random but the length of the velocity is not: at intensity 1.0 it
            // is 18, within rounding.
            QVERIFY(qAbs(std::sqrt(f->vx * f->vx + f->vy * f->vy + f->vz * f->vz) - 18.0) < 1e-9);
            QCOMPARE(f->airResistance, 0.015);
            QVERIFY(f->lifetime >= 45 && f->lifetime < 105);
            QCOMPARE(f->color, 0xFFC100u);
        }
    }

    // Once warm, the pools reuse what they hold: never more particles made
    // than were ever live at once.
    void poolsStopGrowing() {
        FireworksEffect fx(21);
        int peakFlares = 0, peakSparks = 0;
        // A frame's steps one by one: the flares peak after the burst, the
        // sparks after the flares have shed theirs.
        for (int frame = 0; frame < 700; ++frame) {
            // Counting only after a whole frame would miss sparks that stepSparks had already
            // recycled, and made() would then exceed the peak seen.
            fx.burstIfDue();
            peakFlares = qMax(peakFlares, fx.flareList.liveCount());
            fx.stepFlares();
            peakSparks = qMax(peakSparks, fx.sparkList.liveCount());
            fx.image().fadeAndBlur(0.87);
            fx.stepSparks();
        }
        // Guards the two comparisons below, which would also hold for an effect that made nothing.
        QVERIFY(peakSparks > 500);
        QCOMPARE(fx.flareList.made(), peakFlares);
        QCOMPARE(fx.sparkList.made(), peakSparks);
    }

    void fadeAndBlurAsTheBox() {
        SparkImage image(37, 23);
        QRandomGenerator rng(99);
        // Writes past plot, which keeps the brighter pixel, so that any mix of alpha and colour
        // can be in the input.
        QImage& raw = const_cast<QImage&>(image.image());
        for (int y = 0; y < raw.height(); ++y) {
            for (int x = 0; x < raw.width(); ++x) {
                raw.setPixel(x, y, rng.generate());
            }
        }
        // Worked out before the call below, which changes the image in place.
        const QImage expected = naiveFadeAndBlur(image.image(), 0.87);
        image.fadeAndBlur(0.87);
        QCOMPARE(image.image(), expected);
    }

    void onePixelSpreadsOverItsBox() {
        SparkImage image(40, 30);
        image.plot(10, 10, 0xFFFFFF, 255);
        image.fadeAndBlur(0.87);
        // 255 x 0.87 = 221, then a quarter across and a quarter down.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The window runs from -2 to +1, so x = 9 reaches the dot at 10 with its last read
                // and x = 12 with its first.
                const bool inBox = x >= 9 && x <= 12 && y >= 9 && y <= 12;
                // 221 / 4 = 55 and 55 / 4 = 13, with the remainder dropped each time.
                QCOMPARE(int(image.pixel(x, y) >> 24), inBox ? 13 : 0);
            }
        }
    }

    void plotKeepsTheBrighter() {
        SparkImage image(10, 10);
        image.plot(3, 4, 0x112233, 100);
        QCOMPARE(image.pixel(3, 4), 0x64112233u);
        // Equal alpha does not replace: the first colour stays. Only a higher alpha wins, and it
        // then brings its own colour, unblended.
        image.plot(3, 4, 0xFFFFFF, 100);
        QCOMPARE(image.pixel(3, 4), 0x64112233u);
        image.plot(3, 4, 0xFF0000, 200);
        QCOMPARE(image.pixel(3, 4), 0xC8FF0000u);
    }

    // On the edges and just past them: nothing is written, nothing else
    // changes (run under ASan too).
    void plotOutsideTheImageWritesNothing() {
        SparkImage image(10, 10);
        // An unchecked row x 10 + column would put (10, 9) and (0, 10) at index 100, one past the
        // end, but (-1, 3) at 29, the last pixel of row 2. ASan can't see that one, so the bytes
        // are counted too.
        for (const QPoint& at : {QPoint(10, 9), QPoint(0, 10), QPoint(10, 10), QPoint(3, -1),
                                 QPoint(-1, 3), QPoint(9, -6), QPoint(-1, -1)}) {
            image.plot(at.x(), at.y(), 0xFFFFFF, 255);
        }
        QCOMPARE(bytes(image).count('\0'), bytes(image).size());
        image.plot(9, 9, 0xFFFFFF, 255);
        image.plot(0, 0, 0xFFFFFF, 255);
        QCOMPARE(image.pixel(9, 9), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(0, 0), 0xFFFFFFFFu);
    }

    void shownFilter() {
        SparkImage image(4, 1);
        image.plot(0, 0, 0x0AC8FA, 100);  // R 10, G 200, B 250
        image.plot(1, 0, 0xFFFFFF, 250);
        QImage shown;
        image.renderShown(shown);
        QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage straight = shown.convertToFormat(QImage::Format_ARGB32);
        const QRgb a = straight.pixel(0, 0);
        // Alpha 100 is shown as 160, a factor of 1.6, and 250 stops at 255 instead of wrapping.
        // Red and green each rise by 50, and blue stops at 255.
        QCOMPARE(qAlpha(a), 160);
        // The shown image is premultiplied, so colours are rounded on the way there and back: 60
        // is stored as 38 at alpha 160 and returns as about 61.
        QVERIFY(qAbs(qRed(a) - 60) <= 2);
        QVERIFY(qAbs(qGreen(a) - 250) <= 2);
        QCOMPARE(qBlue(a), 255);
        QCOMPARE(qAlpha(straight.pixel(1, 0)), 255);
        // An empty pixel stays fully zero, so the lift in colour does not tint the background.
        QCOMPARE(straight.pixel(2, 0), 0u);
    }

    // Sparks on and just past every edge: the ones still in the area live on,
    // only pixels inside the image are written (run under ASan too).
    void sparksAtTheEdges() {
        FireworksEffect fx(8);
        const QList<QPointF> spots = {{800, 100},   {799.99, 479.99}, {0, 0},       {400, 480},
                                      {400, -0.5},  {400, -5.9},      {0.01, -5.5}, {800, -6},
                                      {-0.001, 50}, {800.0, 480.0},   {12, 479.999}};
        for (int round = 0; round < 20; ++round) {
            for (const QPointF& at : spots) {
                Particle* s = fx.sparkList.add(at.x(), at.y(), 0, 0, 0, 0);
                s->lifetime = 30;
                s->fadeEnd = 40;
                s->airResistance = 0.2;
                s->color = 0xFFFFFF;
            }
            fx.stepSparks();
            for (Particle* s = fx.sparkList.first(); s; s = s->next) {
                // The living area includes its far edges and reaches 6 above the top, so a spark
                // at x = 800 or y = 480 is alive with no pixel to write to.
                QVERIFY(s->x >= 0 && s->x <= 800 && s->y >= -6 && s->y <= 480);
            }
            fx.image().fadeAndBlur(0.87);
        }
        // Sparks above the top edge live on, though not drawn.
        int above = 0;
        for (Particle* s = fx.sparkList.first(); s; s = s->next) {
            above += s->y < 0 ? 1 : 0;
        }
        QVERIFY(above > 0);
    }

    void sameSeedSameFrames() {
        FireworksEffect a(42), b(42), c(43);
        for (int i = 0; i < 60; ++i) {
            a.onEnter();
            b.onEnter();
            c.onEnter();
        }
        QCOMPARE(bytes(a.image()), bytes(b.image()));
        // The other seed must differ, or the equality above could come from frames that ignore the
        // seed.
        QVERIFY(bytes(a.image()) != bytes(c.image()));
        QCOMPARE(a.sparkList.liveCount(), b.sparkList.liveCount());
    }
};

// QImage works without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestFireworks)
#include "test_fireworks.moc"
