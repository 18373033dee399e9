// The date picker: its answers against the device's today, page turns,
// month layouts, the faded preset, hover and both skins.
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

#include "../support/fakeplatform.h"
#include "app/designarea.h"
#include "booking/datepicker.h"

using namespace booking;

namespace {

// A Tuesday.
const QDateTime kTuesday(QDate(2026, 3, 10), QTime(14, 30));

// A picker shown in a window, preset and skinned before it is shown.
struct Shown {
    // The order matters: the clock is set before the picker is made, because the picker reads
    // today in its constructor, and preset and skin are given before the window is shown. An
    // invalid date means no preset, and a null skin string leaves the picker's default skin.
    explicit Shown(const QDateTime& now, const QDate& preset = {}, const QString& skin = {},
                   const QSizeF& scale = QSizeF(1, 1)) {
        clock.at = now;
        window.resize(qRound(DesignArea::kWidth * scale.width()),
                      qRound(DesignArea::kHeight * scale.height()));
        picker = new DatePicker(clock, &window);
        if (preset.isValid()) {
            picker->setDatum(preset.day(), preset.month(), preset.year());
        }
        if (!skin.isNull()) {
            picker->setSkin(skin);
        }
        picker->placeStretched(QPointF(20, 20), QSizeF(400, 300));
        DesignArea::apply(&window, scale);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qWarning("the picker's window was never exposed");
        }
    }

    // Goes from drawing units, in which the cell and arrow boxes are given, to the picker's own
    // whole pixels. Taps and pixel reads both pass through here, so they agree at any scale.
    QPoint at(const QPointF& drawing) const { return picker->toWidget(drawing).toPoint(); }
    void tap(const QPointF& drawing) const {
        QTest::mouseClick(picker, Qt::LeftButton, {}, at(drawing));
    }
    // Looks a day up by its full name, such as "10/3/2026", among the cells of the month shown.
    // The result is a copy, as the list it comes from ends with the call, and is empty when that
    // month lacks the day. Callers that use -> on it directly rely on the day being there.
    std::optional<DatePicker::Cell> cell(const QString& name) const {
        const QList<DatePicker::Cell> all = picker->cells();
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const DatePicker::Cell& c) { return c.name == name; });
        return it == all.end() ? std::nullopt : std::optional(*it);
    }
    bool tapDay(const QString& name) const {
        const auto c = cell(name);
        if (c) {
            tap(c->box.center());
        }
        return c.has_value();
    }
    // 'n' taps the next arrow, every other character the previous one. The tap is sent even where
    // the page cannot turn, which is how the tests check that going back does nothing.
    void turn(QChar arrow) const {
        tap(arrow == u'n' ? picker->nextArrowBox().center() : picker->prevArrowBox().center());
    }
    // The picker alone, on nothing.
    QImage image() const {
        // The fill is needed because a new QImage starts with undefined pixels. Rendering with
        // DrawChildren alone leaves out the window background, so what the picker does not paint
        // stays transparent and the alpha of its shadow can be measured.
        QImage out(picker->size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        picker->render(&out, {}, {}, QWidget::DrawChildren);
        return out;
    }
    // The coordinates may be negative, as in skins, which reads the shadow at x = -3, but the
    // pixel has to fall within the picker's rectangle: outside it QImage returns an invalid
    // colour.
    QColor pixel(const QImage& image, const QPointF& drawing) const {
        return image.pixelColor(at(drawing));
    }

    // Declared before the window so that it is destroyed after it: the window deletes the picker,
    // its child, while the clock still exists.
    FakePlatform::Clock clock;
    QWidget window;
    DatePicker* picker = nullptr;
};

QStringList names(const QList<DatePicker::Cell>& cells) {
    QStringList out;
    for (const DatePicker::Cell& c : cells) {
        out << c.name;
    }
    return out;
}

// A list and not a yes or no, so a second cell marked as today would fail the comparison too. It
// is empty when the device's day is not in the month shown.
QStringList todayCells(const DatePicker& picker) {
    QStringList out;
    for (const DatePicker::Cell& c : picker.cells()) {
        if (c.today) {
            out << c.name;
        }
    }
    return out;
}

// The largest difference in a single channel, from 0 to 255, with alpha left out. For 0xCCCCCC
// against 0x333333 it is 204 - 51 = 153.
int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The pixel of `box` (drawing units) nearest to `color`, as a distance.
int nearest(const Shown& shown, const QImage& image, const QRectF& box, const QColor& color) {
    const QRect pixels(shown.at(box.topLeft()), shown.at(box.bottomRight()));
    int best = 255;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            best = std::min(best, distance(image.pixelColor(x, y), color));
        }
    }
    return best;
}

// How far the strongest pixel of `box` leans to yellow (red and green over blue).
int yellowness(const Shown& shown, const QImage& image, const QRectF& box) {
    const QRect pixels(shown.at(box.topLeft()), shown.at(box.bottomRight()));
    int best = -255;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Integer arithmetic: 0xFFE609 gives (255 + 230) / 2 - 9 = 233, a neutral grey gives
            // 0, and 0x042162 gives (4 + 33) / 2 - 98 = -80.
            best = std::max(best, (c.red() + c.green()) / 2 - c.blue());
        }
    }
    return best;
}

// A second way to the title, used to check that the title and the month in a table row agree. It
// needs a valid date, whose month of 1 to 12 is shifted to the list's 0 to 11.
QString monthName(const QDate& first) {
    static const QStringList kNames = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                       "Maio",     "Junho",     "Julho",    "Agosto",
                                       "Setembro", "Outubro",   "Novembro", "Dezembro"};
    return kNames[first.month() - 1] + u' ' + QString::number(first.year());
}

}  // namespace

// QtTest runs each private slot as a test, and one with a partner ending in _data once for each
// row the partner adds. Names and types in QFETCH must match the columns added there. Every test
// builds its own clock, window and picker, so nothing carries over between rows.
class TestDatePicker : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyAndDrawsWhenShown();
    void answersTheTappedDay_data();
    void answersTheTappedDay();
    void pagesBetweenMonths_data();
    void pagesBetweenMonths();
    void earlierPresetAnswersPastForEveryDay();
    void presetOfADayTheDeviceMonthLacks_data();
    void presetOfADayTheDeviceMonthLacks();
    void presetPastAMonthsEndRollsOver();
    void presetThatIsNoDateKeepsTheMonth_data();
    void presetThatIsNoDateKeepsTheMonth();
    void februaryLength_data();
    void februaryLength();
    void weekRowsAndCellPlaces_data();
    void weekRowsAndCellPlaces();
    void todayAndPresetOnOneCell();
    void hoverHalvesOpacity_data();
    void hoverHalvesOpacity();
    void skins_data();
    void skins();
    void skinChangedWhileShownReachesOnlyNewMonths();
    void languageChangesNothingShown_data();
    void languageChangesNothingShown();
    void stretchesToItsPlace_data();
    void stretchesToItsPlace();
};

void TestDatePicker::startsEmptyAndDrawsWhenShown() {
    FakePlatform::Clock clock;
    clock.at = kTuesday;
    QWidget window;
    DatePicker* picker = new DatePicker(clock, &window);
    QCOMPARE(picker->getDatum(), QString());
    // A null QString compares equal to an empty one, so the comparison above would accept both;
    // this check tells them apart.
    QVERIFY(picker->getDatum().isNull());
    QCOMPARE(picker->getLang(), QStringLiteral("en"));
    QCOMPARE(picker->getSkin(), QStringLiteral("blue"));
    QVERIFY(picker->cells().isEmpty());

    // The clock moving on changes nothing: today was read when it was made.
    clock.at = kTuesday.addDays(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 40 days after 10 March is 19 April, so a picker that read the clock again on being shown
    // would be titled Abril 2026.
    QCOMPARE(picker->monthTitle(), QStringLiteral("Março 2026"));
    QCOMPARE(todayCells(*picker), QStringList{"10/3/2026"});
    // Without a preset, the preset is today.
    for (const DatePicker::Cell& c : picker->cells()) {
        QCOMPARE(c.opacity, c.today ? 0.3 : 1.0);
    }
}

// Each row gives the device's time, the day to tap and the answer: the word "passado" for a day
// before the device's, the day's own text for today and later. The times near midnight show that
// only the date counts.
void TestDatePicker::answersTheTappedDay_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("answer");
    const QDate tuesday = kTuesday.date();
    QTest::newRow("today") << kTuesday << "10/3/2026"
                           << "10/3/2026";
    QTest::newRow("today at its last second")
        << QDateTime(tuesday, QTime(23, 59, 59)) << "10/3/2026"
        << "10/3/2026";
    QTest::newRow("yesterday") << QDateTime(tuesday, QTime(0, 0)) << "9/3/2026"
                               << "passado";
    QTest::newRow("the month's first") << kTuesday << "1/3/2026"
                                       << "passado";
    QTest::newRow("tomorrow") << kTuesday << "11/3/2026"
                              << "11/3/2026";
    QTest::newRow("no leading zeros") << QDateTime(QDate(2026, 3, 2), QTime(9, 0)) << "5/3/2026"
                                      << "5/3/2026";
    QTest::newRow("the month's last") << kTuesday << "31/3/2026"
                                      << "31/3/2026";
}

// With no preset the picker opens on the device's month, so every day in the table has a cell to
// tap. The answer is checked twice, as the signal's argument and as what getDatum returns
// afterwards.
void TestDatePicker::answersTheTappedDay() {
    QFETCH(QDateTime, now);
    QFETCH(QString, day);
    QFETCH(QString, answer);
    Shown shown(now);
    QCOMPARE(todayCells(*shown.picker), QStringList{QStringLiteral("%1/%2/%3")
                                                        .arg(now.date().day())
                                                        .arg(now.date().month())
                                                        .arg(now.date().year())});
    QSignalSpy selected(shown.picker, &DatePicker::selected);
    QVERIFY(shown.tapDay(day));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toString(), answer);
    QCOMPARE(shown.picker->getDatum(), answer);
}

// `taps` lists arrow taps in order, n for next and p for previous, and `shown` is the first day of
// the month expected at the end. Together the rows pin one rule: back works while the month shown
// lies after the device's month, and there is no such limit going forward.
void TestDatePicker::pagesBetweenMonths_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("preset");
    QTest::addColumn<QString>("taps");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("title");
    const QDateTime november(QDate(2026, 11, 20), QTime(10, 0));
    QTest::newRow("December to January")
        << november << QDate(2026, 12, 15) << "n" << QDate(2027, 1, 1) << "Janeiro 2027";
    QTest::newRow("January back to December")
        << november << QDate(2027, 1, 15) << "p" << QDate(2026, 12, 1) << "Dezembro 2026";
    QTest::newRow("December and back")
        << november << QDate(2026, 12, 3) << "np" << QDate(2026, 12, 1) << "Dezembro 2026";
    QTest::newRow("current month, no preset: back does nothing")
        << kTuesday << QDate() << "p" << QDate(2026, 3, 1) << "Março 2026";
    QTest::newRow("current month, preset: back does nothing")
        << kTuesday << QDate(2026, 3, 20) << "pp" << QDate(2026, 3, 1) << "Março 2026";
    QTest::newRow("one month later, back once")
        << kTuesday << QDate() << "np" << QDate(2026, 3, 1) << "Março 2026";
    QTest::newRow("one month later, back twice")
        << kTuesday << QDate() << "npp" << QDate(2026, 3, 1) << "Março 2026";
    QTest::newRow("and forward again")
        << kTuesday << QDate() << "nppn" << QDate(2026, 4, 1) << "Abril 2026";
    QTest::newRow("earlier preset: back does nothing")
        << kTuesday << QDate(2026, 1, 15) << "p" << QDate(2026, 1, 1) << "Janeiro 2026";
    // From January 2026 the n leads to February, which still lies before the device's March, so
    // the p that follows changes nothing.
    QTest::newRow("earlier preset paged forward: still no way back")
        << kTuesday << QDate(2026, 1, 15) << "np" << QDate(2026, 2, 1) << "Fevereiro 2026";
    // Forty months are three years and four months, which takes March 2026 to July 2029.
    QTest::newRow("no upper limit")
        << kTuesday << QDate() << QString(40, u'n') << QDate(2029, 7, 1) << "Julho 2029";
    QTest::newRow("first of the month at midnight")
        << QDateTime(QDate(2026, 4, 1), QTime(0, 0)) << QDate() << "npp" << QDate(2026, 4, 1)
        << "Abril 2026";
}

void TestDatePicker::pagesBetweenMonths() {
    QFETCH(QDateTime, now);
    QFETCH(QDate, preset);
    QFETCH(QString, taps);
    QFETCH(QDate, shown);
    QFETCH(QString, title);
    Shown s(now, preset);
    QSignalSpy selected(s.picker, &DatePicker::selected);
    for (const QChar arrow : taps) {
        s.turn(arrow);
    }
    QCOMPARE(s.picker->monthTitle(), title);
    // Checks the table itself: title and month of a row must describe the same page.
    QCOMPARE(monthName(shown), title);
    const QList<DatePicker::Cell> cells = s.picker->cells();
    QCOMPARE(cells.size(), shown.daysInMonth());
    QCOMPARE(cells.first().name, QStringLiteral("1/%1/%2").arg(shown.month()).arg(shown.year()));
    QCOMPARE(selected.count(), 0);
}

// January lies wholly before the device's 10 March, so no cell is today and each of the 31 days
// must answer "passado", the preset included. Each tap must send its own signal, although the text
// stays the same.
void TestDatePicker::earlierPresetAnswersPastForEveryDay() {
    Shown shown(kTuesday, QDate(2026, 1, 15));
    QCOMPARE(shown.picker->monthTitle(), QStringLiteral("Janeiro 2026"));
    QVERIFY(todayCells(*shown.picker).isEmpty());
    QSignalSpy selected(shown.picker, &DatePicker::selected);
    const QStringList days = names(shown.picker->cells());
    QCOMPARE(days.size(), 31);
    for (const QString& day : days) {
        QVERIFY(shown.tapDay(day));
        QCOMPARE(shown.picker->getDatum(), QStringLiteral("passado"));
    }
    QCOMPARE(selected.count(), 31);
    for (const QList<QVariant>& answer : selected) {
        QCOMPARE(answer.first().toString(), QStringLiteral("passado"));
    }
    shown.turn(u'p');
    QCOMPARE(shown.picker->monthTitle(), QStringLiteral("Janeiro 2026"));
}

// In each row the device's month is too short for the preset's day. Were the day put into today's
// date before the month, 31 in February 2026 would carry to 3 March: the title would be right, but
// the wrong cell faded. Hence the test checks both.
void TestDatePicker::presetOfADayTheDeviceMonthLacks_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("preset");
    QTest::addColumn<QString>("title");
    const QDateTime february(QDate(2026, 2, 10), QTime(9, 0));
    QTest::newRow("31 March in February") << february << QDate(2026, 3, 31) << "Março 2026";
    QTest::newRow("30 April in February") << february << QDate(2026, 4, 30) << "Abril 2026";
    QTest::newRow("31 May in April")
        << QDateTime(QDate(2026, 4, 30), QTime(23, 0)) << QDate(2026, 5, 31) << "Maio 2026";
    QTest::newRow("29 February in a common February")
        << QDateTime(QDate(2027, 2, 10), QTime(9, 0)) << QDate(2028, 2, 29) << "Fevereiro 2028";
}

void TestDatePicker::presetOfADayTheDeviceMonthLacks() {
    QFETCH(QDateTime, now);
    QFETCH(QDate, preset);
    QFETCH(QString, title);
    Shown shown(now, preset);
    QCOMPARE(shown.picker->monthTitle(), title);
    const QList<DatePicker::Cell> cells = shown.picker->cells();
    QCOMPARE(cells.size(), preset.daysInMonth());
    const QString name =
        QStringLiteral("%1/%2/%3").arg(preset.day()).arg(preset.month()).arg(preset.year());
    for (const DatePicker::Cell& c : cells) {
        QCOMPARE(c.opacity, c.name == name ? 0.3 : 1.0);
    }
    // The loop above would also pass if no cell bore the preset's name, so its presence is checked
    // on its own.
    QVERIFY(shown.cell(name));
}

// Shown is of no use here: it takes the preset as a QDate, and 31 April makes an invalid one,
// which it would skip. The three numbers go straight to setDatum, and one day past 30 April is 1
// May, the first cell.
void TestDatePicker::presetPastAMonthsEndRollsOver() {
    FakePlatform::Clock clock;
    clock.at = kTuesday;
    QWidget window;
    auto* picker = new DatePicker(clock, &window);
    picker->setDatum(31, 4, 2026);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picker->monthTitle(), QStringLiteral("Maio 2026"));
    QCOMPARE(picker->cells().first().opacity, 0.3);
}

void TestDatePicker::presetThatIsNoDateKeepsTheMonth_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("all zero") << 0 << 0 << 0;
    QTest::newRow("year zero") << 15 << 6 << 0;
    QTest::newRow("negative month, no year") << 1 << -40 << 0;
}

// A clock read from a text that is no date gives zeros: the picker keeps
// the device's month, and a page turn stays within the twelve months.
void TestDatePicker::presetThatIsNoDateKeepsTheMonth() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    FakePlatform::Clock clock;
    clock.at = kTuesday;
    QWidget window;
    auto* picker = new DatePicker(clock, &window);
    // Passed as plain numbers, since Shown would treat an invalid QDate as no preset and would not
    // call setDatum at all.
    picker->setDatum(day, month, year);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picker->monthTitle(), QStringLiteral("Março 2026"));
    QCOMPARE(picker->cells().size(), 31);
    QTest::mouseClick(picker, Qt::LeftButton, {},
                      picker->toWidget(picker->nextArrowBox().center()).toPoint());
    QCOMPARE(picker->monthTitle(), QStringLiteral("Abril 2026"));
}

// The rows cover the Gregorian leap rule: 2024 divides by 4, 2100 by 100 but not by 400, 2000 by
// 400, and 2023 by none of them.
void TestDatePicker::februaryLength_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("2024") << 2024 << 29;
    QTest::newRow("2100") << 2100 << 28;
    QTest::newRow("2000") << 2000 << 29;
    QTest::newRow("2023") << 2023 << 28;
}

void TestDatePicker::februaryLength() {
    QFETCH(int, year);
    QFETCH(int, days);
    Shown shown(kTuesday, QDate(year, 2, 1));
    const QList<DatePicker::Cell> cells = shown.picker->cells();
    QCOMPARE(cells.size(), days);
    QCOMPARE(cells.last().name, QStringLiteral("%1/2/%2").arg(days).arg(year));
    for (const DatePicker::Cell& c : cells) {
        QVERIFY2(QDate::fromString(c.name, QStringLiteral("d/M/yyyy")).isValid(),
                 qPrintable(c.name));
    }
    // Paged into from January, the same.
    Shown paged(kTuesday, QDate(year, 1, 31));
    // The page turns from a preset on the 31st, a day February lacks; a step that kept the day
    // number would overshoot into March.
    paged.turn(u'n');
    QCOMPARE(names(paged.picker->cells()), names(cells));
}

// `rows` counts the week rows that hold at least one day, with weeks starting on Monday. August
// 2026 starts on a Saturday, which leaves five empty places before it; 5 + 31 = 36 places need six
// rows of seven.
void TestDatePicker::weekRowsAndCellPlaces_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("rows");
    QTest::newRow("31 days from a Saturday") << QDate(2026, 8, 1) << 6;
    QTest::newRow("31 days from a Sunday") << QDate(2026, 3, 1) << 6;
    QTest::newRow("30 days from a Sunday") << QDate(2026, 11, 1) << 6;
    QTest::newRow("30 days from a Saturday") << QDate(2025, 11, 1) << 5;
    QTest::newRow("28 days from a Monday") << QDate(2027, 2, 1) << 4;
    QTest::newRow("28 days from a Sunday") << QDate(2026, 2, 1) << 5;
    QTest::newRow("31 days from a Thursday") << QDate(2026, 1, 1) << 5;
}

void TestDatePicker::weekRowsAndCellPlaces() {
    QFETCH(QDate, first);
    QFETCH(int, rows);
    // The clock stands a year before the month, so the month shown comes from the preset and no
    // cell is today.
    Shown shown(QDateTime(first.addYears(-1), QTime(12, 0)), first);
    const QList<DatePicker::Cell> cells = shown.picker->cells();
    QCOMPARE(cells.size(), first.daysInMonth());
    QSet<qreal> tops;
    for (int i = 0; i < int(cells.size()); ++i) {
        const QDate date = first.addDays(i);
        // Rows count from 1, and the empty places before the first day count as filled. March 2026
        // starts on a Sunday, so for the 10th, where i is 9, this is (7 - 1 + 9) / 7 + 1 = 3.
        const int row = (first.dayOfWeek() - 1 + i) / 7 + 1;
        const QRectF box = cells[i].box;
        // Cells are 30 wide at steps of 32, which leaves a gap of 2 between columns, while rows of
        // height 20 touch. 10 March 2026, a Tuesday in row 3, has its corner at 5 + 32 = 37 and 20
        // * 3 + 30 = 90.
        QCOMPARE(box, QRectF(5 + 32 * (date.dayOfWeek() - 1), 20 * row + 30, 30, 20));
        tops.insert(box.top());
    }
    // Each row has one top, so the distinct tops count the rows; the lowest of them, 150 for six
    // rows, then shows that no row was skipped.
    QCOMPARE(int(tops.size()), rows);
    QCOMPARE(*std::max_element(tops.begin(), tops.end()), 20.0 * rows + 30);
}

// The first picker has its preset on today, the second on the 20th, so the same cell can be
// compared faded and at full strength, both in the reported opacity and in the pixels.
void TestDatePicker::todayAndPresetOnOneCell() {
    Shown preset(kTuesday, kTuesday.date());
    Shown plain(kTuesday, QDate(2026, 3, 20));
    const std::optional<DatePicker::Cell> faded = preset.cell(QStringLiteral("10/3/2026"));
    const std::optional<DatePicker::Cell> full = plain.cell(QStringLiteral("10/3/2026"));
    QVERIFY(faded && full);
    QVERIFY(faded->today && full->today);
    QCOMPARE(faded->opacity, 0.3);
    QCOMPARE(full->opacity, 1.0);

    // Today's yellow, faded: weaker than unfaded, stronger than a plain day.
    const QImage presetImage = preset.image();
    const QImage plainImage = plain.image();
    const int fadedToday = yellowness(preset, presetImage, faded->box);
    const int fullToday = yellowness(plain, plainImage, full->box);
    const int otherDay = yellowness(plain, plainImage, plain.cell("11/3/2026")->box);
    QVERIFY2(fullToday > 150, qPrintable(QString::number(fullToday)));
    QVERIFY2(fadedToday < fullToday - 60, qPrintable(QString::number(fadedToday)));
    QVERIFY2(fadedToday > otherDay + 30,
             qPrintable(QStringLiteral("%1 vs %2").arg(fadedToday).arg(otherDay)));
}

void TestDatePicker::hoverHalvesOpacity_data() {
    QTest::addColumn<QString>("element");
    QTest::newRow("day") << "12/3/2026";
    QTest::newRow("preset day") << "20/3/2026";
    QTest::newRow("next arrow") << "next";
    QTest::newRow("previous arrow") << "prev";
}

void TestDatePicker::hoverHalvesOpacity() {
    QFETCH(QString, element);
    Shown shown(kTuesday, QDate(2026, 3, 20));
    DatePicker& picker = *shown.picker;
    // Asks the picker anew at each call, because cell returns a copy that would not follow a later
    // change.
    const auto opacity = [&] {
        return element == u"next"   ? picker.nextArrowOpacity()
               : element == u"prev" ? picker.prevArrowOpacity()
                                    : shown.cell(element)->opacity;
    };
    const QRectF box = element == u"next"   ? picker.nextArrowBox()
                       : element == u"prev" ? picker.prevArrowBox()
                                            : shown.cell(element)->box;
    const qreal before = opacity();
    QCOMPARE(before, element == u"20/3/2026" ? 0.3 : 1.0);

    // Below the last week, on the bare background.
    const QPoint bare = shown.at(QPointF(120, 173));
    // March 2026 fills six rows and the last one ends at 150 + 20 = 170, so y = 173 is clear of
    // all cells. Starting from here makes the next move a real entry into the element.
    QTest::mouseMove(&picker, bare);
    QCOMPARE(picker.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(opacity(), before);

    QTest::mouseMove(&picker, shown.at(box.center()));
    // Hover sets one half and does not multiply: the preset day goes up from 0.3 to 0.5, not down
    // to 0.15.
    QCOMPARE(opacity(), 0.5);
    QCOMPARE(picker.cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseMove(&picker, bare);
    // Leaving sets full opacity for the preset day too, so its fade of 0.3 is gone after the first
    // hover.
    QCOMPARE(opacity(), 1.0);
    QCOMPARE(picker.cursor().shape(), Qt::ArrowCursor);
}

// `background` holds three gradient colours, whose smallest and largest channel values bound what
// may be seen between the bands.
void TestDatePicker::skins_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("png");
    QTest::addColumn<QColor>("font");
    QTest::addColumn<QColor>("today");
    QTest::addColumn<QList<QColor>>("background");
    const QList<QColor> blue = {QColor(0x4B5767), QColor(0x1F222E), QColor(Qt::black)};
    QTest::newRow("blue") << "blue"
                          << "datepicker-skin1.png" << QColor(0xCCCCCC) << QColor(0xFFE609) << blue;
    QTest::newRow("white") << "white"
                           << "datepicker-skin2.png" << QColor(0x333333) << QColor(0x042162)
                           << QList<QColor>{QColor(0xEEEEEE), QColor(0xBFBFBF), QColor(0x888888)};
    // Skin names are case-sensitive: "White" is kept as given but drawn like blue. Its picture
    // name is empty, so no file is written for it.
    QTest::newRow("any other") << "White" << QString() << QColor(0xCCCCCC) << QColor(0xFFE609)
                               << blue;
}

void TestDatePicker::skins() {
    QFETCH(QString, skin);
    QFETCH(QString, png);
    QFETCH(QColor, font);
    QFETCH(QColor, today);
    QFETCH(QList<QColor>, background);
    Shown shown(kTuesday, QDate(2026, 3, 20), skin);
    QCOMPARE(shown.picker->getSkin(), skin);
    const QImage image = shown.image();
    if (!png.isEmpty()) {
        QVERIFY(image.save(QDir(QStringLiteral(APP_SCREENS_DIR)).filePath(png)));
    }

    // The arrows' fill.
    QCOMPARE(shown.pixel(image, QPointF(220, 12)), font);
    QCOMPARE(shown.pixel(image, QPointF(22, 12)), font);
    // Texts: the weekday row ("Seg" over Monday), a plain day and today.
    QVERIFY(nearest(shown, image, QRectF(5, 28, 30, 20), font) <= 8);
    QVERIFY(nearest(shown, image, shown.cell("12/3/2026")->box, font) <= 8);
    QVERIFY(nearest(shown, image, shown.cell("10/3/2026")->box, today) <= 8);
    QVERIFY(nearest(shown, image, shown.cell("12/3/2026")->box, today) > 40);

    // Between the bands, the gradient shaded by the glow; lighter toward
    // the upper right.
    const QColor upperRight = shown.pixel(image, QPointF(197.5, 60));
    const QColor lowerLeft = shown.pixel(image, QPointF(37.5, 140));
    for (const QColor& c : {upperRight, lowerLeft}) {
        for (auto channel : {&QColor::red, &QColor::green, &QColor::blue}) {
            // minmax over a braced list returns its pair by value, so lo and hi stay valid. For
            // the blue skin the bounds are 0 to 75 in red, 0 to 87 in green and 0 to 103 in blue.
            const auto [lo, hi] =
                std::minmax({(background[0].*channel)(), (background[1].*channel)(),
                             (background[2].*channel)()});
            QVERIFY2((c.*channel)() >= lo && (c.*channel)() <= hi, qPrintable(c.name()));
        }
    }
    QVERIFY(upperRight.lightness() > lowerLeft.lightness() + 10);

    // The black shadow below and beside the outline.
    for (const QPointF& outside : {QPointF(120, 180), QPointF(-3, 100)}) {
        const QColor c = shown.pixel(image, outside);
        QVERIFY2(c.alpha() > 50, qPrintable(QString::number(c.alpha())));
        // The mask drops the alpha byte, which rgb() sets to 0xFF, and leaves the three colour
        // channels, all zero for black.
        QCOMPARE(c.rgb() & 0xFFFFFF, 0u);
    }
    QVERIFY(shown.pixel(image, QPointF(120, 178)).alpha() >
            shown.pixel(image, QPointF(120, 184)).alpha() + 50);
}

void TestDatePicker::skinChangedWhileShownReachesOnlyNewMonths() {
    Shown shown(kTuesday, QDate(2026, 3, 20));
    const QRectF band = shown.cell("12/3/2026")->box;
    const QPointF bandOnly(band.left() + 6, band.top() + 9);
    const QImage before = shown.image();
    shown.picker->setSkin(QStringLiteral("white"));
    // One page on and one back, so that March is drawn anew under the white skin and can be
    // compared with the picture taken before.
    shown.turn(u'n');
    shown.turn(u'p');
    const QImage after = shown.image();
    // Texts and arrows keep the skin they were shown with; cell bands and
    // today's colour follow the month drawn.
    QCOMPARE(shown.pixel(after, QPointF(220, 12)), QColor(0xCCCCCC));
    QVERIFY(nearest(shown, after, shown.cell("12/3/2026")->box, QColor(0xCCCCCC)) <= 8);
    QVERIFY(nearest(shown, after, shown.cell("10/3/2026")->box, QColor(0x042162)) <= 8);
    QVERIFY(shown.pixel(after, bandOnly).lightness() >
            shown.pixel(before, bandOnly).lightness() + 40);
}

void TestDatePicker::languageChangesNothingShown_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("other") << "pt";
}

// The second picker is built by hand because setLang is called before the window is shown, a step
// Shown does not offer. Window size and placement repeat those of Shown; otherwise the two
// pictures could not be equal.
void TestDatePicker::languageChangesNothingShown() {
    QFETCH(QString, language);
    Shown english(kTuesday);
    FakePlatform::Clock clock;
    clock.at = kTuesday;
    QWidget window;
    window.resize(english.window.size());
    auto* picker = new DatePicker(clock, &window);
    picker->setLang(language);
    QCOMPARE(picker->getLang(), language);
    picker->placeStretched(QPointF(20, 20), QSizeF(400, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picker->monthTitle(), QStringLiteral("Março 2026"));
    QCOMPARE(english.image(), [&] {
        QImage out(picker->size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        picker->render(&out, {}, {}, QWidget::DrawChildren);
        return out;
    }());
}

void TestDatePicker::stretchesToItsPlace_data() {
    QTest::addColumn<QSizeF>("scale");
    QTest::newRow("design size") << QSizeF(1, 1);
    // The factors differ for width and height, so mixing up the axes would show.
    QTest::newRow("scaled") << QSizeF(2, 1.5);
}

void TestDatePicker::stretchesToItsPlace() {
    QFETCH(QSizeF, scale);
    Shown shown(kTuesday, {}, {}, scale);
    const DatePicker& picker = *shown.picker;
    // Origin at (20, 20) and the outlined bounds over 400 x 300 design units.
    const QRectF bounds = DatePicker::kDrawnBounds;
    // The drawing's origin goes through the picker into the window's coordinates; at scale (2,
    // 1.5) it is expected near (40, 30), and the bounds span about 800 x 450 pixels.
    const QPointF origin = picker.mapToParent(picker.toWidget(QPointF(0, 0)));
    const QPointF size = picker.toWidget(bounds.bottomRight()) - picker.toWidget(bounds.topLeft());
    QVERIFY(std::abs(origin.x() - 20 * scale.width()) < 1.5);
    QVERIFY(std::abs(origin.y() - 20 * scale.height()) < 1.5);
    QVERIFY(std::abs(size.x() - 400 * scale.width()) < 1.5);
    QVERIFY(std::abs(size.y() - 300 * scale.height()) < 1.5);

    // A tap lands where the cell is drawn, whatever the scale.
    QSignalSpy selected(shown.picker, &DatePicker::selected);
    QVERIFY(shown.tapDay(QStringLiteral("24/3/2026")));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(shown.picker->getDatum(), QStringLiteral("24/3/2026"));
    // Just outside the cell, in the gap before the next: nothing.
    const QRectF box = shown.cell(QStringLiteral("24/3/2026"))->box;
    // 24 March sits in Tuesday's column, from 37 to 67. The tap at 68 falls in the gap of two
    // units before the next box at 69, so the count stays at one.
    shown.tap(QPointF(box.right() + 1, box.center().y()));
    QCOMPARE(selected.count(), 1);
}

// Supplies a main with a QApplication, which widgets need. The moc file has to come after the
// class, as it holds the meta-object code for it.
QTEST_MAIN(TestDatePicker)
#include "test_datepicker.moc"
