#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace platform {
class DeviceClock;
}

namespace booking {

// The app's month calendar: background, two arrows, the month title, a
// Monday-first weekday row and one cell per day, all drawn here. A tap on a
// day answers d/m/yyyy, or "passado" for a day before the device's today.
//
// It draws in its own units: the background's outline spans (-1, -1) to
// (241, 176); the widget adds room for the shadow around that and stretches
// all of it to its size.
class DatePicker : public QWidget {
    Q_OBJECT
public:
    // The drawn bounds in drawing units, outline included.
    static constexpr QRectF kDrawnBounds{-1, -1, 242, 177};

    // `clock` gives today once, now; the picker keeps no reference to it.
    explicit DatePicker(const platform::DeviceClock& clock, QWidget* parent = nullptr);
    ~DatePicker() override;

    // Presets the first month drawn and its faded day; call before the
    // picker is shown. month is 1-12; a day past the month's end rolls over
    // into the next, as a calendar date does.
    void setDatum(int day, int month, int year);
    // The answer of the last day tap; null before the first.
    QString getDatum() const { return selectDate; }
    void setLang(const QString& code) { language = code; }
    QString getLang() const { return language; }
    // Read when the picker is shown (texts, arrows, background, weekday
    // band) and on each month drawn (cell bands, today's colour).
    void setSkin(const QString& name) { style = name; }
    QString getSkin() const { return style; }

    // Places the picker in its parent's design units with its drawing origin
    // at `origin` and its drawn bounds stretched to `size`, as a stage
    // stretches a clip; the widget itself is a little larger, for the shadow.
    void placeStretched(const QPointF& origin, const QSizeF& size);

    // The shown month's day cells, day 1 first; boxes in drawing units.
    struct Cell {
        QString name;  // d/m/yyyy
        QDate date;
        QRectF box;
        qreal opacity = 1;
        bool today = false;
    };
    QList<Cell> cells() const;
    QString monthTitle() const;
    QRectF nextArrowBox() const;
    QRectF prevArrowBox() const;
    qreal nextArrowOpacity() const { return nextOpacity_; }
    qreal prevArrowOpacity() const { return prevOpacity_; }
    // Drawing units to this widget's pixels and back.
    QPointF toWidget(const QPointF& drawing) const;
    QPointF toDrawing(const QPointF& widget) const;

    // A screen reader's press on a day (1-based) or an arrow: the same
    // handlers as a tap on it.
    void tapDay(int day);
    void tapArrow(bool next);
    // The weekdays (1 = Monday .. 7 = Sunday) the business is closed on, as
    // its screen marks them; told to a screen reader, not drawn.
    void setClosedWeekdays(QList<int> weekdays) { closedWeekdays_ = std::move(weekdays); }
    bool closedOn(const QDate& date) const { return closedWeekdays_.contains(date.dayOfWeek()); }
    // A tap on a day before the device's today answers "passado".
    bool beforeToday(const QDate& date) const { return date < todayDate.date(); }

    QSize sizeHint() const override;
    // The private rect() below paints a band; this one stays the widget's.
    using QWidget::rect;

    // "de" picks the _de name tables, anything else the _en ones.
    QString language = QStringLiteral("en");
    // "white" picks the white skin, anything else the blue one. It hides
    // QWidget::style(): name that in full for the widget's QStyle.
    QString style = QStringLiteral("blue");

signals:
    // After every day tap, past or not; `answer` is getDatum(). A listener
    // that closes the picker deletes it later, not in the slot.
    void selected(const QString& answer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Skin;
    struct TextLook;
    struct Month;
    struct Pictures;
    // What the pointer can be over.
    struct Target {
        enum Kind { None, Next, Prev, Day } kind = None;
        int day = 0;  // with Day, 1-based
        bool operator==(const Target&) const = default;
    };

    void init();
    void drawDayNameRow(QPainter& p) const;
    void drawDateGrid(int monthIndex, int year);
    void onDateClick(int day);
    void onNextClick();
    void onPrevClick();
    void onOver(const Target& target);
    void onOut(const Target& target);
    TextLook txtFormat(const QString& kind) const;
    void drawArrow(QPainter& p, bool next) const;
    void drawRadialBackground(QImage& image, int width, int height) const;
    void rect(QPainter& p, const QRectF& box, const QColor& color, qreal opacity) const;

    void makePictures(const QSize& pixels, qreal dpr);
    void paintMonth(QPainter& p);
    void paintText(QPainter& p, const QRectF& field, const QString& text,
                   const TextLook& look) const;
    Target targetAt(const QPointF& widgetPos) const;
    void setOpacity(const Target& target, qreal opacity);
    void hoverTo(const Target& target);
    const std::array<QString, 12>& monthNames() const;
    const std::array<QString, 7>& dayNames() const;

    QColor fontColor;
    QString selectDate;
    std::unique_ptr<Month> calendar;
    std::optional<int> mCount;  // month index, 0 = January
    std::optional<int> yCount;
    QDateTime todayDate;
    QDateTime xDate;
    static const std::array<QString, 12> monthArray_en;
    static const std::array<QString, 12> monthArray_de;
    static const std::array<QString, 7> dayNameArray_en;
    static const std::array<QString, 7> dayNameArray_de;
    static constexpr std::array<int, 12> daysMonthArray{31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};

    std::unique_ptr<Skin> placedSkin_;  // the skin read when shown
    bool initialised_ = false;
    qreal nextOpacity_ = 1;
    qreal prevOpacity_ = 1;
    Target hovered_;
    Target pressed_;
    QPainterPath arrowPath_;
    std::shared_ptr<Pictures> pictures_;
    QList<int> closedWeekdays_;
};

}  // namespace booking
