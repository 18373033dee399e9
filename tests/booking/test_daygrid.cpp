// The day grid: how a build judges the 103 slots and asks for scrolls, the
// widget `lista` that shows it and the renderer of its cells.
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/designarea.h"
#include "booking/customrender.h"
#include "booking/daygrid.h"
#include "booking/daygridbuilder.h"

using namespace booking;

namespace {

// A Tuesday; 2026-03-12 is the Thursday after it.
const QDate kToday(2026, 3, 10);
const QDate kLaterDay(2026, 3, 12);
// Weekday numbers as diasemana holds them, with Sunday as 0; dayState gets them from Qt's 1 to 7
// by taking the remainder of 7.
constexpr int kTuesday = 2;
constexpr int kThursday = 4;
// Slots are numbered from 1 in steps of ten minutes from 06:00, so 10:00 is 240 / 10 + 1 = 25 and
// 23:00 is slot 103. Slot n sits in row n - 1, which is why many checks subtract one.
constexpr int kSlot1000 = 25;
constexpr int kSlot1020 = 27;

// The grid's state as screen 5 leaves it on entry, the clock at `now`.
DayGridState dayState(const QDate& date, const QTime& now) {
    // The date goes in as padded texts and again with the time in completo, which decides the
    // slots closed by time. arranjo runs last, on the filled state. Tests that need bookings or
    // another clock change the returned copy before they build.
    DayGridState s;
    s.ano = date.toString(QStringLiteral("yyyy"));
    s.mess = date.toString(QStringLiteral("MM"));
    s.diaa = date.toString(QStringLiteral("dd"));
    s.completo = QDateTime(date, now);
    s.diasemana = date.dayOfWeek() % 7;
    arranjo(s);
    return s;
}

// A professional with every slot open but the slot numbers in `closed`.
ChosenProfessional professional(const QList<int>& closed = {}) {
    ChosenProfessional p;
    for (int n = 1; n <= slot::kCount; ++n) {
        // The flag reads the other way round from what one may expect: "False" leaves the slot
        // open and "True" closes it.
        p.chosenSlotFlags[n - 1] =
            closed.contains(n) ? QStringLiteral("True") : QStringLiteral("False");
    }
    return p;
}

// Both ends are included, and the list is empty when `from` is greater than `to`.
QList<int> range(int from, int to) {
    QList<int> out;
    for (int n = from; n <= to; ++n) {
        out << n;
    }
    return out;
}

QStringList statuses(const GridBuild& build) {
    QStringList out;
    for (const GridRow& row : build.rows) {
        out << row.agendamento;
    }
    return out;
}

// `closedByTime` leading rows Indisponível, then AGENDAR but the slots in
// `occupied`.
QStringList expectedStatuses(int closedByTime, const QList<int>& occupied = {}) {
    QStringList out;
    for (int n = 1; n <= slot::kCount; ++n) {
        // Time is asked first, so a slot both past and booked reads Indisponível. With
        // closedByTime 27 and occupied {28}, rows 0 to 26 are Indisponível, row 27 is OCUPADO and
        // the rest are AGENDAR.
        out << (n <= closedByTime ? kIndisponivel : occupied.contains(n) ? kOcupado : kAgendar);
    }
    return out;
}

// A shown grid at the screen's size in a window scaled like the stage.
struct ShownGrid {
    explicit ShownGrid(const QSizeF& scale = QSizeF(1, 1)) {
        window.resize(qRound(DesignArea::kWidth * scale.width()),
                      qRound(DesignArea::kHeight * scale.height()));
        // The window owns the grid. Its place is given in design units, and applying the scale
        // before the window is shown turns them into pixels.
        grid = new DayGrid(&window);
        DesignArea::place(grid, QRect(24, 80, 460, 300));
        DesignArea::apply(&window, scale);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qWarning("the grid's window was never exposed");
        }
    }
    // Whole rows the view shows at once.
    int fullRows() const { return grid->viewport()->height() / grid->rowHeight(0); }
    // The first and the last row shown whole.
    int firstFullRow() const {
        // The row at the top pixel may be cut off; its position is then negative and the next row
        // is the first whole one.
        const int r = grid->rowAt(0);
        return grid->rowViewportPosition(r) < 0 ? r + 1 : r;
    }
    int lastFullRow() const {
        const int h = grid->viewport()->height();
        const int r = grid->rowAt(h - 1);
        // The row at the bottom pixel counts if it ends within the view. With rows of 40 aligned
        // to the top of a view 255 high, row 6 ends at 280, so the answer is 5. The rows must
        // reach down to the bottom for this to work.
        return grid->rowViewportPosition(r) + grid->rowHeight(r) > h ? r - 1 : r;
    }
    // In the viewport's coordinates, so mouse events at this point have to be sent to the viewport
    // and not to the grid.
    QPoint cellCentre(int row, int column) const {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    QWidget window;
    DayGrid* grid = nullptr;
};

}  // namespace

// The first group of tests calls buildDay and arranjo on plain state without a widget, the second
// checks the looks of the cells, and the third drives a shown grid. A test with a _data partner
// runs once for each of its rows.
class TestDayGrid : public QObject {
    Q_OBJECT
private slots:
    void closesSlotsNineMinutesPastTheirStart_data();
    void closesSlotsNineMinutesPastTheirStart();
    void chosenDayFollowsTheServiceDays_data();
    void chosenDayFollowsTheServiceDays();
    void bookedTimesMatchWholeTexts_data();
    void bookedTimesMatchWholeTexts();
    void onlyFalseFlagsOpen_data();
    void onlyFalseFlagsOpen();
    void firstScrollTarget_data();
    void firstScrollTarget();
    void firstBuildRequestsEachClosedSlotThenTheFirstScroll();
    void laterBuildRequestsOnlyArmedClosedSlots();
    void arranjoOnDayWithoutServiceRequestsEverySlot();

    void cellLooks_data();
    void cellLooks();
    void renderedCellsShowTheLooks();

    void scrollRequestsMoveTheLeastDistance_data();
    void scrollRequestsMoveTheLeastDistance();
    void scrollRequestOnEmptyGridDoesNothing();
    void buildWithoutRequestsKeepsTheScrollPosition();
    void headersAndBehaviour();
    void scalesRowsAndFonts_data();
    void scalesRowsAndFonts();
    void tapsAndRollOvers_data();
    void tapsAndRollOvers();
};

// `closed` is how many leading slots the time has shut. A slot stays open for eight minutes past
// its start and shuts at the ninth: at 10:08 the 24 slots before 10:00 are closed, at 10:09 it is
// 25.
void TestDayGrid::closesSlotsNineMinutesPastTheirStart_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("closed");
    QTest::newRow("06:00 opens all") << QTime(6, 0) << 0;
    QTest::newRow("06:08 still judges 06:00") << QTime(6, 8) << 0;
    QTest::newRow("06:09 closes 06:00") << QTime(6, 9) << 1;
    QTest::newRow("10:08 still judges 10:00") << QTime(10, 8) << kSlot1000 - 1;
    QTest::newRow("10:09 closes 10:00") << QTime(10, 9) << kSlot1000;
    QTest::newRow("23:08 still judges 23:00") << QTime(23, 8) << slot::kCount - 1;
    QTest::newRow("23:09 closes all") << QTime(23, 9) << slot::kCount;
    QTest::newRow("23:59 closes all") << QTime(23, 59) << slot::kCount;
}

void TestDayGrid::closesSlotsNineMinutesPastTheirStart() {
    QFETCH(QTime, now);
    QFETCH(int, closed);
    DayGridState s = dayState(kToday, now);
    const GridBuild build = buildDay(s, professional());
    QCOMPARE(statuses(build), expectedStatuses(closed));
    QCOMPARE(build.rows.first().hora, QStringLiteral("06:00"));
    QCOMPARE(build.rows[kSlot1000 - 1].hora, QStringLiteral("10:00"));
    QCOMPARE(build.rows.last().hora, QStringLiteral("23:00"));
    QCOMPARE(s.fator, QStringLiteral("S"));
}

// `dias` lists the weekdays without service. If the chosen day's number is among them, fator
// becomes N and all 103 slots close, whatever the time.
void TestDayGrid::chosenDayFollowsTheServiceDays_data() {
    QTest::addColumn<QList<int>>("dias");
    QTest::addColumn<QString>("fator");
    QTest::addColumn<int>("closed");
    QTest::newRow("no days off") << QList<int>{} << "S" << 0;
    QTest::newRow("other days off") << QList<int>{0, kTuesday, 6} << "S" << 0;
    QTest::newRow("its weekday off") << QList<int>{0, kThursday} << "N" << slot::kCount;
}

void TestDayGrid::chosenDayFollowsTheServiceDays() {
    QFETCH(QList<int>, dias);
    QFETCH(QString, fator);
    QFETCH(int, closed);
    // Midnight on the chosen day is before every slot, so a closed slot can be due to the weekday
    // alone.
    DayGridState s = dayState(kLaterDay, QTime(0, 0));
    QCOMPARE(s.diasemana, kThursday);
    ChosenProfessional p = professional();
    p.dias = dias;
    const GridBuild build = buildDay(s, p);
    QCOMPARE(build.shownDate, QStringLiteral("12/03/2026"));
    QCOMPARE(s.fator, fator);
    QCOMPARE(statuses(build), expectedStatuses(closed));
}

// A booked text marks a slot when it equals, character for character, the slot's start or the
// minute nine past it, both with seconds. So 10:20:00 and 10:29:00 mark slot 27, while 10:25:00
// marks none.
void TestDayGrid::bookedTimesMatchWholeTexts_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QStringList>("hor");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QList<int>>("occupied");
    const QTime early(6, 0);
    QTest::newRow("at its start") << early << QStringList{"10:20:00"} << 0 << QList{kSlot1020};
    QTest::newRow("at its cut-off") << early << QStringList{"10:29:00"} << 0 << QList{kSlot1020};
    QTest::newRow("10:19 is 10:10's")
        << early << QStringList{"10:19:00"} << 0 << QList{kSlot1020 - 1};
    QTest::newRow("10:30 is the next")
        << early << QStringList{"10:30:00"} << 0 << QList{kSlot1020 + 1};
    QTest::newRow("between") << early << QStringList{"10:25:00"} << 0 << QList<int>{};
    QTest::newRow("no seconds") << early << QStringList{"10:20"} << 0 << QList<int>{};
    QTest::newRow("padded") << early << QStringList{" 10:20:00", "10:20:00.000"} << 0
                            << QList<int>{};
    // The unreadable "x" is passed over without stopping the others. 12:00 is slot 360 / 10 + 1 =
    // 37, and 23:09 is the cut-off of the last slot.
    QTest::newRow("several") << early << QStringList{"x", "06:00:00", "23:09:00", "12:00:00"} << 0
                             << QList{1, 37, slot::kCount};
    // At 10:29 slot 27 has just closed, so its booking no longer shows as OCUPADO; the booking for
    // 10:30 still does.
    QTest::newRow("past its cut-off") << QTime(10, 29) << QStringList{"10:20:00", "10:30:00"}
                                      << kSlot1020 << QList{kSlot1020 + 1};
}

void TestDayGrid::bookedTimesMatchWholeTexts() {
    QFETCH(QTime, now);
    QFETCH(QStringList, hor);
    QFETCH(int, closed);
    QFETCH(QList<int>, occupied);
    DayGridState s = dayState(kToday, now);
    s.hor = hor;
    QCOMPARE(statuses(buildDay(s, professional())), expectedStatuses(closed, occupied));
}

void TestDayGrid::onlyFalseFlagsOpen_data() {
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("status");
    QTest::newRow("False") << false << "False" << kAgendar;
    QTest::newRow("True") << false << "True" << kOcupado;
    QTest::newRow("empty") << false << "" << kOcupado;
    QTest::newRow("lower case") << false << "false" << kOcupado;
    QTest::newRow("padded") << false << "False " << kOcupado;
    QTest::newRow("absent") << true << "" << kOcupado;
}

void TestDayGrid::onlyFalseFlagsOpen() {
    QFETCH(bool, absent);
    QFETCH(QString, flag);
    QFETCH(QString, status);
    DayGridState s = dayState(kToday, QTime(8, 0));
    ChosenProfessional p = professional();
    // An absent value and an empty text are separate cases here, and both must count as occupied.
    // At 08:00 the time does not yet close this slot, so the flag decides.
    p.chosenSlotFlags[kSlot1020 - 1] = absent ? Value() : Value(flag);
    const GridBuild build = buildDay(s, p);
    QCOMPARE(build.rows[kSlot1020 - 1].agendamento, status);
    QCOMPARE(build.rows[kSlot1020].agendamento, kAgendar);
}

// The first scroll goes to a slot's number plus six, held to the last row, 102. An open slot
// counts from number 14, 08:10, on; the rows also show booked slots 7 and 13 counting, but not
// those from 14 on. With 14 to 19 booked, slot 20 is chosen and row 26 requested. If nothing
// qualifies, valorcoleta stays 1 and row 7 is requested.
void TestDayGrid::firstScrollTarget_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QList<int>>("closedFlags");
    QTest::addColumn<int>("valorcoleta");
    QTest::addColumn<int>("row");
    QTest::newRow("nothing qualifies") << QTime(6, 0) << range(14, slot::kCount) << 1 << 7;
    QTest::newRow("first open from 08:10") << QTime(6, 0) << QList<int>{} << 14 << 20;
    QTest::newRow("booked 07:00 comes first") << QTime(6, 0) << QList{7, 9} << 7 << 13;
    QTest::newRow("booked 08:00 counts") << QTime(6, 0) << QList{13} << 13 << 19;
    QTest::newRow("open 08:00 does not") << QTime(6, 0) << range(14, 19) << 20 << 26;
    QTest::newRow("past slots never qualify") << QTime(12, 0) << QList{7} << 37 << 43;
    QTest::newRow("past the last row") << QTime(6, 0) << range(14, 102) << 103 << 102;
}

void TestDayGrid::firstScrollTarget() {
    QFETCH(QTime, now);
    QFETCH(QList<int>, closedFlags);
    QFETCH(int, valorcoleta);
    QFETCH(int, row);
    DayGridState s = dayState(kToday, now);
    const GridBuild build = buildDay(s, professional(closedFlags));
    QCOMPARE(s.valorcoleta, valorcoleta);
    // umavez stays 1 when no slot qualified and drops to 0 once one has been found.
    QCOMPARE(s.umavez, closedFlags == range(14, slot::kCount) ? 1 : 0);
    QCOMPARE(s.chamaajuste, 0);
    // last() must not be called on an empty list, so this check comes first.
    QVERIFY(!build.scrolls.isEmpty());
    QCOMPARE(build.scrolls.last(), row);
}

void TestDayGrid::firstBuildRequestsEachClosedSlotThenTheFirstScroll() {
    DayGridState s = dayState(kToday, QTime(10, 9));
    const GridBuild build = buildDay(s, professional());
    // Each closed slot names its own row (the rows after it are not there
    // yet); then the first open slot, 10:10, plus six.
    QList<int> expected = range(0, kSlot1000 - 1);
    expected << kSlot1000 + 1 + 6;
    QCOMPARE(build.scrolls, expected);
    for (int n = 1; n <= slot::kCount; ++n) {
        // A closed slot uses up its scroll request: its entry goes to 0, while the open slots stay
        // armed for later builds.
        QCOMPARE(s.scrollArmed[n - 1], n <= kSlot1000 ? 0 : 1);
    }
}

void TestDayGrid::laterBuildRequestsOnlyArmedClosedSlots() {
    DayGridState s = dayState(kToday, QTime(10, 9));
    const ChosenProfessional p = professional();
    // The result is dropped on purpose: this build uses up the first scroll and the requests of
    // the 25 slots already closed.
    buildDay(s, p);

    // Twenty minutes later slots 26 and 27 have closed as well, so only their rows, 25 and 26, may
    // be requested.
    s.completo = QDateTime(kToday, QTime(10, 29));
    const GridBuild next = buildDay(s, p);
    QCOMPARE(next.scrolls, (QList<int>{kSlot1000, kSlot1020 - 1}));
    QCOMPARE(statuses(next), expectedStatuses(kSlot1020));

    const GridBuild same = buildDay(s, p);
    QCOMPARE(same.scrolls, QList<int>{});
    QCOMPARE(same.rows, next.rows);
}

void TestDayGrid::arranjoOnDayWithoutServiceRequestsEverySlot() {
    DayGridState s = dayState(kLaterDay, QTime(0, 0));
    ChosenProfessional p = professional();
    p.dias = {kThursday};
    buildDay(s, p);
    // All slots are closed, but the build before has used up their requests, so nothing is left to
    // ask for.
    QCOMPARE(buildDay(s, p).scrolls, QList<int>{});

    // Values set by hand, to see that arranjo leaves both alone on a day without service while it
    // arms the slots again.
    s.umavez = 1;
    s.valorcoleta = 40;
    arranjo(s);
    QCOMPARE(s.umavez, 1);
    QCOMPARE(s.valorcoleta, 40);
    QCOMPARE(s.chamaajuste, 0);
    const GridBuild build = buildDay(s, p);
    // Slot 103's request is for row 109, beyond the grid.
    QCOMPARE(build.scrolls, range(0, slot::kCount - 1));
    // Still the value set above: without service no slot is picked for the first scroll.
    QCOMPARE(s.valorcoleta, 40);
    for (int armed : s.scrollArmed) {
        QCOMPARE(armed, 0);
    }
}

// The status sets the text colour. OCUPADO keeps one background, while the other two statuses
// alternate by row, even rows with kAlterna1 and odd rows with kAlterna2.
void TestDayGrid::cellLooks_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    const QColor white(0xFFFFFF), navy(0x003399), grey(0x999999);
    QTest::newRow("OCUPADO even") << kOcupado << 0 << white << customRender::kOccupied;
    QTest::newRow("OCUPADO odd") << kOcupado << 1 << white << customRender::kOccupied;
    QTest::newRow("AGENDAR even") << kAgendar << 0 << navy << customRender::kAlterna1;
    QTest::newRow("AGENDAR odd") << kAgendar << 1 << navy << customRender::kAlterna2;
    QTest::newRow("AGENDAR last") << kAgendar << 102 << navy << customRender::kAlterna1;
    QTest::newRow("Indisponível even") << kIndisponivel << 4 << grey << customRender::kAlterna1;
    QTest::newRow("Indisponível odd") << kIndisponivel << 7 << grey << customRender::kAlterna2;
}

void TestDayGrid::cellLooks() {
    QFETCH(QString, status);
    QFETCH(int, row);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(customRender::lookFor(status, row), (customRender::Look{text, background}));
    // If the two backgrounds were equal, the even and odd rows of the table would prove nothing.
    QVERIFY(customRender::kAlterna1 != customRender::kAlterna2);
}

void TestDayGrid::renderedCellsShowTheLooks() {
    ShownGrid shown;
    DayGrid& grid = *shown.grid;
    // 10:00 is past, 10:20 booked, 10:10 and 10:30 open.
    DayGridState s = dayState(kToday, QTime(10, 9));
    s.hor = {QStringLiteral("10:20:00")};
    grid.show(buildDay(s, professional()));
    const int selected = grid.selectedRow();
    QCOMPARE(selected, kSlot1000 + 1 + 6);
    // Row 22 lies above the selected row 32, so the view scrolls up until it is the top row. From
    // there rows 24, 25 and 26 show a past, an open and a booked slot.
    grid.scrollRequest(kSlot1000 - 3);
    // A selected row is painted in the view's highlight, which would hide the look under test.
    grid.selectionModel()->clearSelection();
    QCOMPARE(grid.topRow(), kSlot1000 - 3);

    const QImage image = grid.grab().toImage();
    const QPalette palette = grid.palette();
    // Whether the window is active depends on the desktop, so both highlight colours are accepted.
    const QList<QColor> highlights = {palette.color(QPalette::Active, QPalette::Highlight),
                                      palette.color(QPalette::Inactive, QPalette::Highlight)};
    QStringList seen;
    for (int r = grid.topRow(); r < grid.topRow() + shown.fullRows(); ++r) {
        seen << grid.row(r).agendamento;
        const customRender::Look look = customRender::lookFor(grid.row(r).agendamento, r);
        for (int c = 0; c < 2; ++c) {
            // visualRect counts from the viewport, but the picture is of the whole grid with its
            // header, so the corner has to be mapped across.
            const QRect cell(
                grid.viewport()->mapTo(&grid, grid.visualRect(grid.model()->index(r, c)).topLeft()),
                grid.visualRect(grid.model()->index(r, c)).size());
            QCOMPARE(image.pixelColor(cell.topLeft() + QPoint(3, 3)), look.background);
            int textPixels = 0;
            for (int y = cell.top(); y < cell.bottom(); ++y) {
                for (int x = cell.left(); x < cell.right(); ++x) {
                    // Counts pixels in the exact text colour. Antialiased edges do not match, so
                    // more than ten are enough to show that text was drawn.
                    textPixels += image.pixelColor(x, y) == look.text ? 1 : 0;
                }
            }
            QVERIFY2(textPixels > 10, qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
        }
    }
    // Makes sure that the rows looked at covered all three statuses; with a shorter view the loop
    // could pass without them.
    QVERIFY(seen.contains(kIndisponivel) && seen.contains(kOcupado) && seen.contains(kAgendar));
    QVERIFY(image.save(QDir(QStringLiteral(APP_SCREENS_DIR)).filePath("daygrid.png")));

    // The selection is the view's own look.
    grid.scrollRequest(kSlot1020 - 1);
    const QImage picked = grid.grab().toImage();
    const QRect rect = grid.visualRect(grid.model()->index(kSlot1020 - 1, 0));
    QVERIFY(highlights.contains(
        picked.pixelColor(grid.viewport()->mapTo(&grid, rect.topLeft()) + QPoint(3, 3))));
}

// `from` is requested first to set the starting position. `anchor` says where the second request
// must leave its row: the view unmoved, or the row whole at the top or bottom edge. Requests
// beyond the ends are held to rows 0 and 102.
void TestDayGrid::scrollRequestsMoveTheLeastDistance_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("in view") << 0 << 2 << 2 << "same";
    QTest::newRow("below the view") << 0 << 50 << 50 << "bottom";
    QTest::newRow("above the view") << 80 << 10 << 10 << "top";
    QTest::newRow("before the first") << 50 << -5 << 0 << "top";
    QTest::newRow("past the last") << 0 << 200 << 102 << "bottom";
}

void TestDayGrid::scrollRequestsMoveTheLeastDistance() {
    QFETCH(int, from);
    QFETCH(int, request);
    QFETCH(int, selected);
    QFETCH(QString, anchor);
    ShownGrid shown;
    DayGrid& grid = *shown.grid;
    DayGridState s = dayState(kLaterDay, QTime(0, 0));
    // With this at 0 and no slot closed by time, the build brings no scrolls of its own, and the
    // start depends on `from` alone.
    s.chamaajuste = 0;
    grid.show(buildDay(s, professional()));
    QCOMPARE(grid.rowCount(), slot::kCount);
    grid.scrollRequest(from);
    const int top = grid.topRow();
    // Row 2 has to be in view from the top, or the row "in view" would test something else.
    QVERIFY(shown.fullRows() >= 4);

    grid.scrollRequest(request);
    QCOMPARE(grid.selectedRow(), selected);
    if (anchor == u"same") {
        QCOMPARE(grid.topRow(), top);
    } else if (anchor == u"top") {
        QCOMPARE(shown.firstFullRow(), selected);
    } else {
        QCOMPARE(shown.lastFullRow(), selected);
    }
}

// Without rows a request selects nothing, the top row is -1, and reading a row that does not exist
// gives an empty GridRow.
void TestDayGrid::scrollRequestOnEmptyGridDoesNothing() {
    ShownGrid shown;
    shown.grid->scrollRequest(5);
    QCOMPARE(shown.grid->selectedRow(), -1);
    QCOMPARE(shown.grid->topRow(), -1);
    QCOMPARE(shown.grid->row(0), GridRow{});
}

void TestDayGrid::buildWithoutRequestsKeepsTheScrollPosition() {
    ShownGrid shown;
    DayGrid& grid = *shown.grid;
    DayGridState s = dayState(kToday, QTime(6, 0));
    const ChosenProfessional p = professional();
    grid.show(buildDay(s, p));
    grid.scrollRequest(60);
    const int top = grid.topRow();
    QVERIFY(top > 0);

    // 16:00 is slot 600 / 10 + 1 = 61, so the booking changes row 60, the selected one. The
    // contents must change while scroll position and selection stay.
    s.hor = {QStringLiteral("16:00:00")};
    const GridBuild next = buildDay(s, p);
    QCOMPARE(next.scrolls, QList<int>{});
    grid.show(next);
    QCOMPARE(grid.topRow(), top);
    QCOMPARE(grid.selectedRow(), 60);
    QCOMPARE(grid.row(60), (GridRow{QStringLiteral("16:00"), kOcupado}));

    // Fewer rows: a new grid from the top.
    grid.show(GridBuild{{}, next.rows.mid(0, 50), {}});
    QCOMPARE(grid.rowCount(), 50);
    QCOMPARE(grid.topRow(), 0);
}

void TestDayGrid::headersAndBehaviour() {
    ShownGrid shown;
    DayGrid& grid = *shown.grid;
    DayGridState s = dayState(kToday, QTime(9, 0));
    s.hor = {QStringLiteral("12:00:00")};
    grid.show(buildDay(s, professional()));
    // Copies the rows before the clicks, so that a change of order can be seen afterwards.
    const QList<GridRow> before = [&] {
        QList<GridRow> rows;
        for (int r = 0; r < grid.rowCount(); ++r) {
            rows << grid.row(r);
        }
        return rows;
    }();

    QCOMPARE(grid.objectName(), QStringLiteral("lista"));
    QCOMPARE(grid.model()->columnCount(), 2);
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Hora"));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Agendamento"));
    QCOMPARE(grid.model()->index(3, 0).data().toString(), QStringLiteral("06:30"));
    QCOMPARE(grid.model()->index(3, 1).data().toString(), kIndisponivel);
    QVERIFY(!grid.verticalHeader()->isVisible());
    QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(qobject_cast<customRender*>(grid.itemDelegate()));
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable));

    // A click on a header sorts nothing.
    QVERIFY(!grid.isSortingEnabled());
    QHeaderView* header = grid.horizontalHeader();
    const int selected = grid.selectedRow();
    for (int c = 0; c < 2; ++c) {
        // Clicks 20 pixels into the section, away from the edge where a header is dragged wider.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(c) + 20, header->height() / 2));
    }
    for (int r = 0; r < grid.rowCount(); ++r) {
        QCOMPARE(grid.row(r), before[r]);
    }
    QCOMPARE(grid.selectedRow(), selected);

    // A double click edits nothing.
    const QPoint cell = shown.cellCentre(grid.topRow(), 1);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    // Qt's usual editor for text is a QLineEdit placed inside the viewport, so finding none means
    // that no editing began.
    QVERIFY(grid.viewport()->findChildren<QLineEdit*>().isEmpty());
}

// Row height and font follow the height scale, the first column's width the width scale. The scale
// (1, 2) tells the two apart: rows grow from 40 to 80, while the column stays at 150.
void TestDayGrid::scalesRowsAndFonts_data() {
    QTest::addColumn<QSizeF>("scale");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("fontPx");
    QTest::newRow("design size") << QSizeF(1, 1) << 40 << 20;
    QTest::newRow("twice as high") << QSizeF(1, 2) << 80 << 40;
    QTest::newRow("half size") << QSizeF(0.5, 0.5) << 20 << 10;
}

void TestDayGrid::scalesRowsAndFonts() {
    QFETCH(QSizeF, scale);
    QFETCH(int, rowHeight);
    QFETCH(int, fontPx);
    ShownGrid shown(scale);
    DayGrid& grid = *shown.grid;
    DayGridState s = dayState(kToday, QTime(6, 0));
    grid.show(buildDay(s, professional()));
    QCOMPARE(grid.rowHeight(0), rowHeight);
    QCOMPARE(grid.rowHeight(slot::kCount - 1), rowHeight);
    QCOMPARE(grid.columnWidth(0), qRound(150 * scale.width()));
    QCOMPARE(customRender::heightScale(&grid), scale.height());
    const QFont font = customRender::cellFont(customRender::heightScale(&grid));
    QCOMPARE(font.family(), QStringLiteral("verdana"));
    QVERIFY(font.bold());
    QCOMPARE(font.pixelSize(), fontPx);

    // The window rescaled, as the stage does on a resize.
    DesignArea::apply(&shown.window, QSizeF(1, 1));
    // Back to 40 from 80 or 20: each scale applies to the design size and not to the size reached
    // before.
    QCOMPARE(grid.rowHeight(0), 40);
}

void TestDayGrid::tapsAndRollOvers_data() {
    QTest::addColumn<int>("rowFromTop");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("time") << 0 << 0 << true;
    QTest::newRow("status") << 3 << 1 << true;
    QTest::newRow("disabled") << 2 << 1 << false;
}

void TestDayGrid::tapsAndRollOvers() {
    QFETCH(int, rowFromTop);
    QFETCH(int, column);
    QFETCH(bool, enabled);
    ShownGrid shown;
    DayGrid& grid = *shown.grid;
    DayGridState s = dayState(kToday, QTime(6, 0));
    grid.show(buildDay(s, professional()));
    grid.setEnabled(enabled);
    // Counted from the top row, as the first build has already scrolled the grid and row 0 may be
    // out of view.
    const int row = grid.topRow() + rowFromTop;
    QSignalSpy taps(&grid, &DayGrid::cellTapped);
    QSignalSpy rolls(&grid, &DayGrid::rowRolledOver);

    // Sent to the grid itself: the pointer moves with no button held.
    const QPoint over = shown.cellCentre(row + 1, column);
    // Aimed at the row below the one clicked later, so that the two roll-overs can be told apart
    // by their row numbers.
    QMouseEvent move(QEvent::MouseMove, over, grid.viewport()->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, shown.cellCentre(row, column));
    // Move and click were sent all the same; a disabled grid must turn neither into a signal.
    if (!enabled) {
        QCOMPARE(taps.count(), 0);
        QCOMPARE(rolls.count(), 0);
        return;
    }
    QCOMPARE(taps.count(), 1);
    QCOMPARE(taps.first(), (QVariantList{row, column}));
    // Over the next row, then the pressed row.
    QVERIFY(rolls.count() >= 2);
    // The total is left open upward, since the click may bring further moves; the first and the
    // last row are what counts.
    QCOMPARE(rolls.first(), QVariantList{row + 1});
    QCOMPARE(rolls.last(), QVariantList{row});
}

QTEST_MAIN(TestDayGrid)
#include "test_daygrid.moc"
