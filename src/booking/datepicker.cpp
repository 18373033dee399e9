#include "booking/datepicker.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/designarea.h"
#include "booking/datepickeraccessible.h"
#include "platform/deviceclock.h"

namespace booking {

namespace {

// The widget's area in drawing units: the drawn bounds and room for the
// shadow, which reaches 5 to the sides and 10 below them.
constexpr QRectF kUnits{-6, -1, 252, 187};

constexpr QRectF kBackground{0, 0, 240, 175};
constexpr qreal kBackgroundCorner = 5;
constexpr qreal kBandCorner = 10;
constexpr QPointF kNextArrow{217, 12};
constexpr QPointF kPrevArrow{25, 12};
constexpr QPointF kDayNameRow{5, 25};
constexpr QPointF kCalendar{5, 0};
constexpr QPointF kTitle{80, 5};
constexpr qreal kCellWidth = 30;
constexpr qreal kCellHeight = 20;
constexpr qreal kColumnStep = 32;
constexpr qreal kRowStep = 20;
constexpr qreal kFirstRowTop = 30;
constexpr qreal kBandOpacity = 0.5;
constexpr qreal kPresetOpacity = 0.3;
constexpr qreal kHoverOpacity = 0.5;
// A text field keeps 2 units between its edge and its text.
constexpr qreal kGutter = 2;

const QString kPast = QStringLiteral("passado");

// The coverage of [from, to) on pixels 0..n-1 after `passes` box blurs
// `width` pixels wide, in 1/256 steps. The background is a rectangle but for
// corners far smaller than any blur, so its blur is the product of two of
// these.
std::vector<quint32> blurredCoverage(int n, double from, double to, double width, int passes) {
    const int r = std::max(0, int(std::lround((width - 1) / 2)));
    const int pad = passes * r + 1;
    const int m = n + 2 * pad;
    std::vector<float> v(m), out(m);
    for (int i = 0; i < m; ++i) {
        const double lo = i - pad;
        v[i] = float(std::clamp(std::min(lo + 1, to) - std::max(lo, from), 0.0, 1.0));
    }
    const float norm = 1.0f / float(2 * r + 1);
    for (int pass = 0; pass < passes; ++pass) {
        double sum = 0;
        for (int j = 0; j <= r && j < m; ++j) {
            sum += v[j];
        }
        for (int i = 0; i < m; ++i) {
            out[i] = float(sum) * norm;
            if (i + r + 1 < m) {
                sum += v[i + r + 1];
            }
            if (i - r >= 0) {
                sum -= v[i - r];
            }
        }
        std::swap(v, out);
    }
    std::vector<quint32> steps(n);
    std::transform(v.begin() + pad, v.begin() + pad + n, steps.begin(),
                   [](float f) { return quint32(std::lround(std::clamp(f, 0.0f, 1.0f) * 256)); });
    return steps;
}

// A pixel's four channels in 16-bit lanes, so one multiply weighs them all.
inline quint64 spread(QRgb c) {
    return (c & 0x00FF00FF) | (quint64(c & 0xFF00FF00) << 24);
}
inline QRgb gather(quint64 lanes) {
    lanes &= 0x00FF00FF00FF00FFull;
    return QRgb(lanes | (lanes >> 24));
}

QPainterPath arrowShape() {
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF{{0, -7.5}, {7.5, 0}, {0, 7.5}, {0, -7.5}});
    return triangle;
}

QTransform arrowPlace(bool next) {
    QTransform t;
    if (next) {
        t.translate(kNextArrow.x(), kNextArrow.y());
    } else {
        t.translate(kPrevArrow.x(), kPrevArrow.y());
        t.rotate(180);
    }
    return t;
}

}  // namespace

struct DatePicker::Skin {
    QColor font;
    QColor today;
    QColor gradientFrom;
    QColor gradientTo;
    QColor glow;
    QColor band;
    static inline const QColor kOutline = QColor(0xD9D9D9);

    bool operator==(const Skin&) const = default;

    static Skin of(const QString& style) {
        if (style == u"white") {
            return {QColor(0x333333), QColor(0x042162), QColor(0xEEEEEE),
                    QColor(0xBFBFBF), QColor(0x888888), QColor(0xFFFFFF)};
        }
        return {QColor(0xCCCCCC), QColor(0xFFE609),  QColor(0x4B5767),
                QColor(0x1F222E), QColor(Qt::black), QColor(Qt::black)};
    }
};

struct DatePicker::TextLook {
    QFont font;
    QColor color;
    Qt::Alignment align;
    QFontMetricsF metrics;
};

// One month as drawn: replaced on every page turn.
struct DatePicker::Month {
    int index = 0;
    int year = 0;
    QString title;
    QList<Cell> cells;  // day d at d - 1
    // The skin when the month was drawn.
    QColor band;
    QColor today;
};

// What a paint is made of, at the widget's pixel size: antialiased shapes
// are costly to fill, so each is drawn once and copied.
struct DatePicker::Pictures {
    Pictures(const QSize& pixels, qreal dpr, const Skin& skin, const std::array<QString, 7>& names)
        : pixels(pixels), dpr(dpr), skin(skin), names(&names) {
        toPixels.scale(pixels.width() / kUnits.width(), pixels.height() / kUnits.height());
        toPixels.translate(-kUnits.left(), -kUnits.top());
        drawing = toPixels * QTransform::fromScale(1 / dpr, 1 / dpr);
    }

    // The top left pixel of a point in drawing units, in widget coordinates.
    QPointF snapped(const QPointF& at) const {
        const QPointF pixel = toPixels.map(at);
        return QPointF(std::floor(pixel.x()), std::floor(pixel.y())) / dpr;
    }
    // `paint` in drawing units, over `box`, on an image its own size.
    template <typename Paint>
    QImage stamp(const QRectF& box, Paint paint) const {
        const QPointF corner = snapped(box.topLeft()) * dpr;
        const QRectF pixel = toPixels.mapRect(box);
        QImage image(QSize(int(std::ceil(pixel.right() - corner.x())) + 1,
                           int(std::ceil(pixel.bottom() - corner.y())) + 1),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(toPixels * QTransform::fromTranslate(-corner.x(), -corner.y()));
            paint(p);
        }
        image.setDevicePixelRatio(dpr);
        return image;
    }

    struct Stamp {
        QImage image;
        QPointF at;
    };

    bool fits(const QSize& p, qreal r, const Skin& s, const std::array<QString, 7>& n) const {
        return pixels == p && dpr == r && skin == s && names == &n;
    }

    QSize pixels;
    qreal dpr;
    Skin skin;
    const std::array<QString, 7>* names;
    QTransform toPixels;  // drawing units to image pixels
    QTransform drawing;   // drawing units to widget coordinates
    QImage backdrop;
    std::array<Stamp, 2> arrows;  // next, previous
    QImage band;
    QColor bandColor;
};

const std::array<QString, 12> DatePicker::monthArray_en{
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
const std::array<QString, 12> DatePicker::monthArray_de = DatePicker::monthArray_en;
const std::array<QString, 7> DatePicker::dayNameArray_en{
    QStringLiteral("Seg"), QStringLiteral("Ter"), QStringLiteral("Qua"), QStringLiteral("Qui"),
    QStringLiteral("Sex"), QStringLiteral("Sab"), QStringLiteral("Dom")};
const std::array<QString, 7> DatePicker::dayNameArray_de = DatePicker::dayNameArray_en;

DatePicker::DatePicker(const platform::DeviceClock& clock, QWidget* parent)
    : QWidget(parent), todayDate(clock.now()), xDate(todayDate), arrowPath_(arrowShape()) {
    // Taps land on the whole outlined triangle.
    QPainterPathStroker outline;
    outline.setWidth(1);
    arrowPath_ = outline.createStroke(arrowPath_).united(arrowPath_);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(sizeHint());
    // Drawn days are no widgets: a screen reader finds them through this.
    DatePickerAccessible::install();
}

DatePicker::~DatePicker() = default;

void DatePicker::setDatum(int day, int month, int year) {
    // A day or month out of range rolls over, as a calendar date does. A
    // date that is none at all (year 0, no year) keeps the month shown.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    const QDate date = first.addDays(day - 1);
    if (!first.isValid() || !date.isValid()) {
        return;
    }
    xDate = QDateTime(date, QTime(0, 0));
    mCount = first.month() - 1;
    yCount = first.year();
}

void DatePicker::placeStretched(const QPointF& origin, const QSizeF& size) {
    const qreal sx = size.width() / kDrawnBounds.width();
    const qreal sy = size.height() / kDrawnBounds.height();
    const QPointF topLeft(origin.x() + kUnits.left() * sx, origin.y() + kUnits.top() * sy);
    DesignArea::place(
        this, QRect(topLeft.toPoint(), QSizeF(kUnits.width() * sx, kUnits.height() * sy).toSize()));
}

QList<DatePicker::Cell> DatePicker::cells() const {
    return calendar ? calendar->cells : QList<Cell>{};
}

QString DatePicker::monthTitle() const {
    return calendar ? calendar->title : QString();
}

QRectF DatePicker::nextArrowBox() const {
    return arrowPlace(true).map(arrowPath_).boundingRect();
}

QRectF DatePicker::prevArrowBox() const {
    return arrowPlace(false).map(arrowPath_).boundingRect();
}

QPointF DatePicker::toWidget(const QPointF& drawing) const {
    return {(drawing.x() - kUnits.left()) * width() / kUnits.width(),
            (drawing.y() - kUnits.top()) * height() / kUnits.height()};
}

QPointF DatePicker::toDrawing(const QPointF& widget) const {
    return {widget.x() * kUnits.width() / width() + kUnits.left(),
            widget.y() * kUnits.height() / height() + kUnits.top()};
}

QSize DatePicker::sizeHint() const {
    return kUnits.size().toSize();
}

// Drawn each time the picker is placed on the screen.
void DatePicker::init() {
    placedSkin_ = std::make_unique<Skin>(Skin::of(style));
    fontColor = placedSkin_->font;
    pictures_.reset();
    drawDateGrid(xDate.date().month() - 1, xDate.date().year());
}

void DatePicker::drawDayNameRow(QPainter& p) const {
    p.save();
    p.translate(kDayNameRow);
    rect(p, QRectF(0, 0, kDrawnBounds.width() - 15, 22), placedSkin_->band, kBandOpacity);
    const TextLook look = txtFormat(QStringLiteral("dayNameRow"));
    const auto& names = dayNames();
    for (int i = 0; i < int(names.size()); ++i) {
        paintText(p, QRectF(kColumnStep * i, 3, kCellWidth, kCellHeight), names[i], look);
    }
    p.restore();
}

void DatePicker::drawDateGrid(int monthIndex, int year) {
    if (monthIndex < 0 || monthIndex > 11 || !QDate(year, monthIndex + 1, 1).isValid()) {
        return;
    }
    auto month = std::make_unique<Month>();
    month->index = monthIndex;
    month->year = year;
    month->title = monthNames()[monthIndex] + u' ' + QString::number(year);
    const Skin skin = Skin::of(style);
    month->band = skin.band;
    month->today = skin.today;

    const QDate first(year, monthIndex + 1, 1);
    // Every year divisible by 4 but the centuries not divisible by 400 has
    // a 29 February: 2100 has none, or the grid would offer a day that does
    // not exist.
    const int length =
        daysMonthArray[monthIndex] + (monthIndex == 1 && QDate::isLeapYear(year) ? 1 : 0);
    int column = first.dayOfWeek();
    int row = 1;
    for (int d = 1; d <= length; ++d) {
        if (column == 1 && d != 1) {
            ++row;
        }
        const QDate date(year, monthIndex + 1, d);
        Cell cell;
        cell.name = QStringLiteral("%1/%2/%3").arg(d).arg(monthIndex + 1).arg(year);
        cell.date = date;
        cell.box = QRectF(kCalendar.x() + kColumnStep * (column - 1),
                          kCalendar.y() + kRowStep * row + kFirstRowTop, kCellWidth, kCellHeight);
        cell.opacity = date == xDate.date() ? kPresetOpacity : 1;
        cell.today = date == todayDate.date();
        month->cells.append(cell);
        column = column == 7 ? 1 : column + 1;
    }

    calendar = std::move(month);
    // A screen reader hears the new month's title.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // The old cells are gone, and with them any hover or press on them.
    if (hovered_.kind == Target::Day) {
        hovered_ = {};
        unsetCursor();
    }
    if (pressed_.kind == Target::Day) {
        pressed_ = {};
    }
    update();
}

void DatePicker::onDateClick(int day) {
    const QStringList parts = calendar->cells[day - 1].name.split(u'/');
    const QDate date(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
    selectDate = date >= todayDate.date() ? calendar->cells[day - 1].name : kPast;
    emit selected(selectDate);
}

void DatePicker::tapDay(int day) {
    if (calendar && day >= 1 && day <= int(calendar->cells.size())) {
        onDateClick(day);
    }
}

void DatePicker::tapArrow(bool next) {
    if (!calendar) {
        return;
    }
    if (next) {
        onNextClick();
    } else {
        onPrevClick();
    }
}

void DatePicker::onNextClick() {
    calendar.reset();
    if (!mCount) {
        mCount = xDate.date().month() - 1;
    }
    if (!yCount) {
        yCount = xDate.date().year();
    }
    if (*mCount == 11) {
        mCount = 0;
        ++*yCount;
    } else {
        ++*mCount;
    }
    drawDateGrid(*mCount, *yCount);
}

void DatePicker::onPrevClick() {
    if (!mCount || !yCount) {
        return;
    }
    // Only back down to the device's current month.
    const QDate today = todayDate.date();
    if (std::pair(*yCount, *mCount) <= std::pair(today.year(), today.month() - 1)) {
        return;
    }
    calendar.reset();
    if (*mCount == 0) {
        mCount = 11;
        --*yCount;
    } else {
        --*mCount;
    }
    drawDateGrid(*mCount, *yCount);
}

void DatePicker::onOver(const Target& target) {
    setOpacity(target, kHoverOpacity);
}

void DatePicker::onOut(const Target& target) {
    setOpacity(target, 1);
}

DatePicker::TextLook DatePicker::txtFormat(const QString& kind) const {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QColor color = fontColor;
    Qt::Alignment align = Qt::AlignRight;
    if (kind == u"dayNameRow") {
        font.setBold(true);
    } else if (kind == u"today") {
        font.setBold(true);
        color = calendar ? calendar->today : Skin::of(style).today;
    } else if (kind == u"month") {
        align = Qt::AlignLeft;
    }
    return {font, color, align, QFontMetricsF(font)};
}

void DatePicker::drawArrow(QPainter& p, bool next) const {
    p.save();
    p.setTransform(arrowPlace(next), true);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fontColor);
    p.drawPolygon(QPolygonF{{0, -7.5}, {7.5, 0}, {0, 7.5}});
    p.restore();
}

// A linear gradient in fact: the name is the picker's own.
void DatePicker::drawRadialBackground(QImage& image, int width, int height) const {
    const Skin& skin = *placedSkin_;
    const qreal sx = image.width() / kUnits.width();
    const qreal sy = image.height() / kUnits.height();
    QTransform toPixels = QTransform::fromScale(sx, sy);
    toPixels.translate(-kUnits.left(), -kUnits.top());
    {
        QPainter p(&image);
        // The gradient box turned by 90 radians, as the look was made.
        const qreal turn = 90;
        const qreal unit = 1638.4;
        QLinearGradient gradient(-unit / 2, 0, unit / 2, 0);
        gradient.setColorAt(0, skin.gradientFrom);
        gradient.setColorAt(1, skin.gradientTo);
        QBrush brush(gradient);
        brush.setTransform(QTransform(std::cos(turn) * width / unit, std::sin(turn) * height / unit,
                                      -std::sin(turn) * width / unit,
                                      std::cos(turn) * height / unit, width / 2.0, height / 2.0) *
                           toPixels);
        // Filled in pixels, as rect() does. The outline's inner half hides
        // the fill's edge and corners, so a plain rectangle fills it.
        const QRectF box(0, 0, width, height);
        p.fillRect(toPixels.mapRect(box.adjusted(0.5, 0.5, -0.5, -0.5)), brush);
        QPainterPath shape;
        shape.addRoundedRect(box, kBackgroundCorner / 2, kBackgroundCorner / 2);
        QPainterPathStroker outline;
        outline.setWidth(2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Skin::kOutline);
        p.drawPath(toPixels.map(outline.createStroke(shape)));
    }

    // Inner glow (blur 50 x 25, three passes, strength 1) and drop shadow
    // (5 down, blur 10 x 10, one pass, strength 0.9), both from the outlined
    // shape's bounds.
    const QRectF shape = toPixels.mapRect(kDrawnBounds);
    const int w = image.width(), h = image.height();
    const std::vector<quint32> glowX = blurredCoverage(w, shape.left(), shape.right(), 50 * sx, 3);
    const std::vector<quint32> glowY = blurredCoverage(h, shape.top(), shape.bottom(), 25 * sy, 3);
    const std::vector<quint32> shadowX =
        blurredCoverage(w, shape.left(), shape.right(), 10 * sx, 1);
    const std::vector<quint32> shadowY =
        blurredCoverage(h, shape.top() + 5 * sy, shape.bottom() + 5 * sy, 10 * sy, 1);
    // Where the glow has faded out, the fill stays as it is.
    const int clearFrom = int(std::find(glowX.begin(), glowX.end(), 256u) - glowX.begin());
    const int clearTo = int(glowX.rend() - std::find(glowX.rbegin(), glowX.rend(), 256u));
    const quint64 glow = spread(skin.glow.rgb() | 0xFF000000);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const quint32 glowRow = glowY[y], shadowRow = shadowY[y];
        const auto blend = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                QRgb px = line[x];
                const quint32 a = qAlpha(px);
                if (a > 0) {
                    // The glow atop the shape keeps its alpha: glow * a * s
                    // + px * (1 - s) on every channel.
                    const quint32 s = 256 - ((glowX[x] * glowRow) >> 8);
                    const quint32 g = (s * (a + (a >> 7))) >> 8;
                    px = gather((spread(px) * (256 - s) + glow * g) >> 8);
                }
                if (a < 255) {
                    // 0.9 strength, under the shape.
                    const quint32 shadow = (230 * ((shadowX[x] * shadowRow) >> 8)) >> 8;
                    px = (px & 0x00FFFFFF) | ((a + ((shadow * (255 - a) + 128) >> 8)) << 24);
                }
                line[x] = px;
            }
        };
        if (glowRow == 256 && clearFrom < clearTo) {
            blend(0, clearFrom);
            blend(clearTo, w);
        } else {
            blend(0, w);
        }
    }
}

void DatePicker::rect(QPainter& p, const QRectF& box, const QColor& color, qreal opacity) const {
    QPainterPath shape;
    shape.addRoundedRect(box, kBandCorner / 2, kBandCorner / 2);
    // In pixels: a translucent antialiased fill through a scaled painter
    // costs ten times more.
    const QTransform toPixels = p.transform();
    p.save();
    p.resetTransform();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(toPixels.map(shape));
    p.restore();
}

void DatePicker::paintMonth(QPainter& p) {
    const Month& month = *calendar;
    Pictures& pictures = *pictures_;
    if (pictures.bandColor != month.band) {
        pictures.bandColor = month.band;
        pictures.band = pictures.stamp(QRectF(0, 0, 27, 18), [&](QPainter& stamp) {
            rect(stamp, QRectF(0, 0, 27, 18), month.band, kBandOpacity);
        });
    }
    // Bands first, then texts: no cell overlaps another.
    for (const Cell& cell : month.cells) {
        p.setOpacity(cell.opacity);
        p.drawImage(pictures.snapped(cell.box.topLeft() + QPointF(3, 0)), pictures.band);
    }

    p.save();
    p.setTransform(pictures.drawing);
    const TextLook title = txtFormat(QStringLiteral("month"));
    p.setOpacity(1);
    // Sized to its text.
    paintText(p,
              QRectF(kCalendar + kTitle,
                     QSizeF(title.metrics.horizontalAdvance(month.title), title.metrics.height()) +
                         QSizeF(2 * kGutter, 2 * kGutter)),
              month.title, title);
    const TextLook plain = txtFormat(QStringLiteral("dateGrid"));
    const TextLook today = txtFormat(QStringLiteral("today"));
    for (int i = 0; i < int(month.cells.size()); ++i) {
        const Cell& cell = month.cells[i];
        p.setOpacity(cell.opacity);
        paintText(p, cell.box, QString::number(i + 1), cell.today ? today : plain);
    }
    p.restore();
}

void DatePicker::paintText(QPainter& p, const QRectF& field, const QString& text,
                           const TextLook& look) const {
    const QRectF inner = field.adjusted(kGutter, kGutter, -kGutter, -kGutter);
    const qreal x = look.align & Qt::AlignRight
                        ? inner.right() - look.metrics.horizontalAdvance(text)
                        : inner.left();
    p.setFont(look.font);
    p.setPen(look.color);
    p.drawText(QPointF(x, inner.top() + look.metrics.ascent()), text);
}

void DatePicker::makePictures(const QSize& pixels, qreal dpr) {
    // The panel makes a new picker each time it opens: the last one's
    // pictures serve the next, if it looks the same.
    static std::shared_ptr<Pictures> last;
    if (last && last->fits(pixels, dpr, *placedSkin_, dayNames())) {
        pictures_ = last;
        return;
    }
    pictures_ = std::make_shared<Pictures>(pixels, dpr, *placedSkin_, dayNames());
    last = pictures_;
    Pictures& pictures = *pictures_;
    // Background, effects and the weekday row stay while the picker is shown.
    pictures.backdrop = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    pictures.backdrop.fill(Qt::transparent);
    drawRadialBackground(pictures.backdrop, int(kBackground.width()), int(kBackground.height()));
    {
        QPainter p(&pictures.backdrop);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(pictures.toPixels);
        drawDayNameRow(p);
    }
    pictures.backdrop.setDevicePixelRatio(dpr);
    for (const bool next : {true, false}) {
        const QRectF box = arrowPlace(next).map(arrowPath_).boundingRect();
        Pictures::Stamp& arrow = pictures.arrows[next ? 0 : 1];
        arrow.image = pictures.stamp(box, [&](QPainter& p) { drawArrow(p, next); });
        arrow.at = pictures.snapped(box.topLeft());
    }
}

void DatePicker::paintEvent(QPaintEvent*) {
    if (!calendar) {
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (!pictures_ || pictures_->pixels != pixels || pictures_->dpr != dpr) {
        makePictures(pixels, dpr);
    }
    QPainter p(this);
    p.drawImage(QPointF(0, 0), pictures_->backdrop);
    for (const bool next : {true, false}) {
        p.setOpacity(next ? nextOpacity_ : prevOpacity_);
        const Pictures::Stamp& arrow = pictures_->arrows[next ? 0 : 1];
        p.drawImage(arrow.at, arrow.image);
    }
    paintMonth(p);
}

void DatePicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!initialised_) {
        initialised_ = true;
        init();
    }
}

void DatePicker::changeEvent(QEvent* event) {
    // A picker moved to another parent is placed anew.
    if (event->type() == QEvent::ParentChange) {
        initialised_ = false;
    }
    QWidget::changeEvent(event);
}

void DatePicker::resizeEvent(QResizeEvent* event) {
    pictures_.reset();
    QWidget::resizeEvent(event);
}

DatePicker::Target DatePicker::targetAt(const QPointF& widgetPos) const {
    const QPointF at = toDrawing(widgetPos);
    if (calendar) {
        for (int i = 0; i < int(calendar->cells.size()); ++i) {
            if (calendar->cells[i].box.contains(at)) {
                return {Target::Day, i + 1};
            }
        }
    }
    for (const bool next : {true, false}) {
        if (arrowPlace(next).map(arrowPath_).contains(at)) {
            return {next ? Target::Next : Target::Prev, 0};
        }
    }
    return {};
}

void DatePicker::setOpacity(const Target& target, qreal opacity) {
    switch (target.kind) {
        case Target::Next:
            nextOpacity_ = opacity;
            break;
        case Target::Prev:
            prevOpacity_ = opacity;
            break;
        case Target::Day:
            calendar->cells[target.day - 1].opacity = opacity;
            break;
        case Target::None:
            return;
    }
    update();
}

void DatePicker::hoverTo(const Target& target) {
    if (target == hovered_) {
        return;
    }
    onOut(std::exchange(hovered_, target));
    onOver(hovered_);
    if (hovered_.kind == Target::None) {
        unsetCursor();
    } else {
        setCursor(Qt::PointingHandCursor);
    }
}

void DatePicker::mouseMoveEvent(QMouseEvent* event) {
    if (calendar) {
        hoverTo(targetAt(event->position()));
    }
    QWidget::mouseMoveEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    if (calendar && event->button() == Qt::LeftButton) {
        // A finger comes over what it touches.
        const Target target = targetAt(event->position());
        hoverTo(target);
        pressed_ = target;
    }
}

void DatePicker::mouseReleaseEvent(QMouseEvent* event) {
    if (!calendar || event->button() != Qt::LeftButton) {
        return;
    }
    const Target target = targetAt(event->position());
    if (std::exchange(pressed_, {}) != target) {
        return;
    }
    switch (target.kind) {
        case Target::Next:
            onNextClick();
            break;
        case Target::Prev:
            onPrevClick();
            break;
        case Target::Day:
            // Last: a listener may close the picker.
            onDateClick(target.day);
            break;
        case Target::None:
            break;
    }
}

void DatePicker::leaveEvent(QEvent* event) {
    hoverTo({});
    QWidget::leaveEvent(event);
}

const std::array<QString, 12>& DatePicker::monthNames() const {
    return language == u"de" ? monthArray_de : monthArray_en;
}

const std::array<QString, 7>& DatePicker::dayNames() const {
    return language == u"de" ? dayNameArray_de : dayNameArray_en;
}

}  // namespace booking
