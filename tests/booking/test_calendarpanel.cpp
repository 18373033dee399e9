// The calendar panel of screen 5 (`menudata`): its runs, the closed
// weekdays, the hand over them, and the choice of another day against a
// scripted server.
#include <QComboBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QtTest>

#include "booking/bookingsession.h"
#include "booking/calendarpanel.h"
#include "booking/datepicker.h"
#include "booking/daygrid.h"
#include "booking/daygridscreen.h"
#include "booking/helpoverlay.h"
#include "booking/slots.h"
#include "bookinganswers.h"
#include "support/testapp.h"

using booking::CalendarPanel;
using booking::DatePicker;
using testsupport::TestApp;

namespace {

using namespace bookingtests;

// The server's today: a Tuesday.
const QString kServerClock = QStringLiteral("2027-05-11 10:09:00");
// Seven entries, Monday first; "N" leaves the weekday open in the calendar.
const QStringList kNoDaysOff = {"N", "N", "N", "N", "N", "N", "N"};

// Ana, off on the weekdays marked "S" (Monday first).
QByteArray professionalsAnswer(const QStringList& weekdays) {
    // The final call passes a QList<Professional>, not a QStringList, so it reaches the shared
    // helper of the same name instead of calling itself.
    Professional ana(QStringLiteral("7"), QStringLiteral("Ana Souza"));
    ana.weekdays = weekdays;
    ana.nomefoto = QStringLiteral("ana.jpg");
    ana.formacao = QStringLiteral("Colorista");
    return professionalsAnswer(QList<Professional>{ana});
}

// On the day grid of 11/05/2027, the device's clock at `device`.
struct OnTheGrid {
    // Two clocks are at work: `device` is what the picker measures past days against, kServerClock
    // gives the day the grid shows. Both are set before launch(). The clock answer is scripted as
    // well, because a refresh of today asks for it.
    explicit OnTheGrid(const QStringList& weekdays = kNoDaysOff,
                       const QDateTime& device = QDateTime(QDate(2027, 5, 11), QTime(9, 0))) {
        app.platform.clock_.at = device;
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        app.v().state().dataservidor = kServerClock;
        app.server.answer(TestApp::kDominio, kProfessionals, professionalsAnswer(weekdays));
        app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer(kServerClock));
        app.server.answer(TestApp::kDominio, kParameters, "<root/>");
        app.server.answer(
            TestApp::kDominio, kClock,
            "<root><hora><dataservidor>" + kServerClock.toUtf8() + "</dataservidor></hora></root>");
        app.launch();
        app.v().goTo(3);
        auto* combo = app.find<QComboBox>("combofunc");
        QTRY_VERIFY(combo->isEnabled());
        combo->hidePopup();
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QTRY_COMPARE(app.v().currentNumber(), 4);
        app.step();
        QCOMPARE(app.v().currentNumber(), 5);
    }

    booking::DayGridScreen* screen() {
        return qobject_cast<booking::DayGridScreen*>(app.v().currentScreen());
    }
    // Valid only while screen 5 is current: on another screen the cast in screen() yields null.
    CalendarPanel* panel() { return screen()->menudata; }
    booking::DayGridState& grid() { return app.subsystems.booking->state.grid; }
    // isVisibleTo() the view tells whether the widget would show if the view did, so a widget
    // inside a hidden parent counts as hidden.
    bool shown(QWidget* w) { return w->isVisibleTo(app.view.get()); }

    // A tap on the open button and the opening run to the open state.
    void open() {
        // The click puts the run on step 1, so kOpenStep - 1 further steps land on kOpenStep.
        // openingSetsUpThePanel counts the same way and reads step 2 after its first step().
        app.click("botaoabrir");
        QVERIFY(panel()->playing());
        app.step(CalendarPanel::kOpenStep - 1);
        QVERIFY(panel()->isOpen());
    }
    // A tap on the picker's cell named d/m/yyyy.
    void tap(const QString& name) {
        // Cell names carry no leading zeros ("11/5/2027"), unlike the date label on the screen.
        // The tap is a mouse click at the middle of the cell, mapped from the picker's own
        // coordinates to the widget's.
        DatePicker* cal = panel()->cal;
        QVERIFY(cal);
        for (const DatePicker::Cell& cell : cal->cells()) {
            if (cell.name == name) {
                QTest::mouseClick(cal, Qt::LeftButton, {},
                                  cal->toWidget(cell.box.center()).toPoint());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no cell ") + name));
    }
    // The closing run from its first step back to closed.
    void playClosingRun() {
        // kSteps - kOpenStep steps reach the last step and one more wraps round to closed. A step
        // taken beforehand does no harm: choiceReloadsTheGrid takes one,
        // reopeningPresetsTheLastChosenDay takes none, and both end closed.
        app.step(CalendarPanel::kSteps - CalendarPanel::kOpenStep + 1);
        QVERIFY(panel()->isClosed());
    }
    // A refresh of today asks for the clock, another day goes straight to the bookings, so the sum
    // is 0 only when neither kind of reload started. Call clearRequests() first, or the fixture's
    // own bookings request is counted too.
    int reloads() { return app.server.count(kBookings) + app.server.count(kClock); }

    TestApp app;
};

// The picker draws its preset day with an opacity below 1 and other days at 1, so the opacity
// tells which day is marked.
qreal opacityOf(const DatePicker* cal, const QString& name) {
    for (const DatePicker::Cell& cell : cal->cells()) {
        if (cell.name == name) {
            return cell.opacity;
        }
    }
    return -1;
}

}  // namespace

// The test functions build their own OnTheGrid, which ends on screen 5 with the panel closed.
// Panel runs are moved on by hand with step(), so step counts have to match the CalendarPanel
// constants.
class TestCalendarPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void openingSetsUpThePanel() {
        OnTheGrid g;
        CalendarPanel* panel = g.panel();
        QVERIFY(panel->isClosed());
        QVERIFY(!g.shown(panel));
        g.app.click("botaoabrir");
        // The click hides the date and the back button at once, while the open button stays until
        // step 2.
        QVERIFY(!g.shown(g.screen()->txtdataatual));
        QVERIFY(!g.shown(g.screen()->mostradata));
        QVERIFY(!g.shown(g.screen()->btnretu));
        QVERIFY(g.shown(g.screen()->botaoabrir));
        g.app.step();
        QCOMPARE(panel->currentStep(), 2);
        QVERIFY(!g.shown(g.screen()->botaoabrir));
        // The picker does not exist yet at step 2; it is built on the way to kOpenStep.
        QVERIFY(!panel->cal);
        g.app.step(CalendarPanel::kOpenStep - 2);
        QVERIFY(panel->isOpen());

        DatePicker* cal = panel->cal;
        QVERIFY(cal);
        QCOMPARE(cal->parentWidget(), panel->panel());
        QCOMPARE(opacityOf(cal, "11/5/2027") < 1, true);
        QCOMPARE(opacityOf(cal, "12/5/2027"), 1.0);
        QCOMPARE(panel->text_txt->text(), QStringLiteral("A data é 11.05.2027"));
        QCOMPARE(g.screen()->txtdataatual->text(), QStringLiteral("11/05/2027"));
        // The picker took tester's place; tester went to the top.
        const QObjectList kids = panel->panel()->children();
        // The order of child widgets is their stacking order, with the last one on top. The picker
        // sits directly below the second hover area, the place the first one held before it was
        // raised.
        QCOMPARE(kids.last(), panel->hoverAreas[0]);
        QCOMPARE(kids.indexOf(cal) + 1, kids.indexOf(panel->hoverAreas[1]));
        QCOMPARE(panel->btnclosecal->text(), QStringLiteral("Fechar"));
        QCOMPARE(panel->btnajuda->text(), QStringLiteral("Ajuda"));

        g.app.click("btnajuda");
        QVERIFY(panel->filmeajuda->playing());
        QVERIFY(panel->isOpen());
    }

    void pastDayLeavesThePanelOpen() {
        OnTheGrid g;
        g.open();
        // The grid is moved off the top first, so that row 0 after the tap shows that even a
        // refused day resets it.
        g.screen()->lista->scrollRequest(40);
        g.app.server.clearRequests();
        g.tap("10/5/2027");
        QCOMPARE(g.panel()->cal->getDatum(), QStringLiteral("passado"));
        QCOMPARE(g.screen()->lista->selectedRow(), 0);
        g.app.step(5);
        QVERIFY(g.panel()->isOpen());
        QVERIFY(g.panel()->cal);
        QVERIFY(g.grid().atualizaatual);
        QCOMPARE(g.screen()->txtdataatual->text(), QStringLiteral("11/05/2027"));
        QCOMPARE(g.app.messageBox(), nullptr);
        // Anything still queued gets its chance to go out before the zero is read.
        g.app.settle();
        QCOMPARE(g.reloads(), 0);
    }

    void choiceReloadsTheGrid_data() {
        QTest::addColumn<QDateTime>("device");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<bool>("atualizaatual");
        QTest::addColumn<QString>("shownAtOnce");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shownAfter");
        const QDateTime server(QDate(2027, 5, 11), QTime(8, 0));
        QTest::newRow("server's today")
            << server << "11/5/2027" << true << "11/05/2027" << kClock << "11/05/2027";
        QTest::newRow("later day")
            << server << "20/5/2027" << false << "20/05/2027" << kBookings << "20/05/2027";
        // The device is on 9/5, so 10/5 is not past and is accepted, yet the choice counts as
        // today and asks for the clock. The label shows 10/05 at first and the server's 11/05
        // after the refresh.
        QTest::newRow("device behind the server")
            << server.addDays(-2) << "10/5/2027" << true << "10/05/2027" << kClock << "11/05/2027";
    }
    void choiceReloadsTheGrid() {
        QFETCH(QDateTime, device);
        QFETCH(QString, tapped);
        QFETCH(bool, atualizaatual);
        QFETCH(QString, shownAtOnce);
        QFETCH(QString, asked);
        QFETCH(QString, shownAfter);
        OnTheGrid g(kNoDaysOff, device);
        g.open();
        g.app.server.clearRequests();
        // The flag starts as the opposite of the expected value, so the check passes only if the
        // tap writes it.
        g.grid().atualizaatual = !atualizaatual;
        g.tap(tapped);
        QCOMPARE(g.grid().atualizaatual, atualizaatual);
        QCOMPARE(g.screen()->txtdataatual->text(), shownAtOnce);
        QVERIFY(g.shown(g.screen()->txtdataatual));
        QVERIFY(g.shown(g.screen()->mostradata));
        QVERIFY(!g.shown(g.screen()->btnretu));
        QVERIFY(g.panel()->playing());
        QTRY_COMPARE(g.app.server.count(asked), 1);
        QTRY_COMPARE(g.screen()->txtdataatual->text(), shownAfter);
        const QStringList dmy = shownAfter.split(u'/');
        QVERIFY(g.app.server.requestsTo(kBookings).last().body.contains(
            ("<dataconsulta>" + dmy[2] + dmy[1] + dmy[0] + "</dataconsulta>").toUtf8()));
        g.app.step();
        QVERIFY(!g.panel()->cal);
        g.playClosingRun();
        QVERIFY(g.shown(g.screen()->btnretu));
        QVERIFY(g.shown(g.screen()->botaoabrir));
    }

    void closeWithoutChoiceReArms() {
        OnTheGrid g;
        g.open();
        g.app.server.clearRequests();
        // Zeroed first, so the ones found after the click can only come from closing.
        g.grid().scrollArmed.fill(0);
        const QString shown = g.screen()->txtdataatual->text();
        g.app.click("btnclosecal");
        QVERIFY(std::all_of(g.grid().scrollArmed.begin(), g.grid().scrollArmed.end(),
                            [](int armed) { return armed == 1; }));
        g.app.step();
        QCOMPARE(g.panel()->currentStep(), CalendarPanel::kRemovesPickerStep);
        QVERIFY(!g.panel()->cal);
        // Stops one step short of kRewireStep to show that the buttons and the date return on
        // exactly that step. After a chosen day, by contrast, the date is back at once.
        g.app.step(CalendarPanel::kRewireStep - CalendarPanel::kRemovesPickerStep - 1);
        QVERIFY(!g.shown(g.screen()->btnretu));
        QVERIFY(!g.shown(g.screen()->botaoabrir));
        QVERIFY(!g.shown(g.screen()->txtdataatual));
        g.app.step();
        QVERIFY(g.shown(g.screen()->btnretu));
        QVERIFY(g.shown(g.screen()->botaoabrir));
        QVERIFY(g.shown(g.screen()->txtdataatual));
        QVERIFY(g.shown(g.screen()->mostradata));
        g.app.step(CalendarPanel::kSteps - CalendarPanel::kRewireStep + 1);
        QVERIFY(g.panel()->isClosed());
        g.app.settle();
        QCOMPARE(g.reloads(), 0);
        QCOMPARE(g.screen()->txtdataatual->text(), shown);
        QVERIFY(g.grid().atualizaatual);
        // Wired again: the open button opens it once more.
        g.app.click("botaoabrir");
        QVERIFY(g.panel()->playing());
    }

    // Columns run from 0 for Monday to 6 for Sunday, in the order of the weekdays list, so the "S"
    // entries at positions 0 and 6 close columns 0 and 6.
    void closedWeekdaysAreMarked_data() {
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<QList<int>>("closedColumns");
        QTest::newRow("no days off") << kNoDaysOff << QList<int>{};
        QTest::newRow("all seven off")
            << QStringList{"S", "S", "S", "S", "S", "S", "S"} << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("monday and sunday off")
            << QStringList{"S", "N", "N", "N", "N", "N", "S"} << QList<int>{0, 6};
    }
    void closedWeekdaysAreMarked() {
        QFETCH(QStringList, weekdays);
        QFETCH(QList<int>, closedColumns);
        OnTheGrid g(weekdays);
        g.open();
        const CalendarPanel* panel = g.panel();
        for (int c = 0; c < 7; ++c) {
            const bool closed = closedColumns.contains(c);
            // A closed column shows its marker and its hover area; an open one shows the plain
            // mark instead, never both.
            QCOMPARE(g.shown(panel->markers[c]), closed);
            QCOMPARE(g.shown(panel->hoverAreas[c]), closed);
            QCOMPARE(g.shown(panel->plainMarks[c]), !closed);
            QVERIFY(panel->hoverAreas[c]->cursor().shape() != Qt::PointingHandCursor);
        }
        QCOMPARE(panel->markers[0]->objectName(), QStringLiteral("segunda"));
        QCOMPARE(panel->plainMarks[6]->objectName(), QStringLiteral("domingos"));
        QCOMPARE(panel->hoverAreas[6]->objectName(), QStringLiteral("testerdomingo"));
    }

    void reopeningPresetsTheLastChosenDay() {
        OnTheGrid g;
        g.open();
        g.tap("20/5/2027");
        // The first of the two requests is the fixture's own on the way to the grid, the second is
        // for 20/5.
        QTRY_COMPARE(g.app.server.count(kBookings), 2);
        g.app.settle();
        g.playClosingRun();
        g.open();
        QCOMPARE(opacityOf(g.panel()->cal, "20/5/2027") < 1, true);
        QCOMPARE(opacityOf(g.panel()->cal, "11/5/2027"), 1.0);
        QCOMPARE(g.panel()->text_txt->text(), QStringLiteral("A data é 20.05.2027"));
    }

    void handFollowsThePointerOverAClosedDay() {
        OnTheGrid g({"S", "N", "N", "N", "N", "N", "N"});
        g.open();
        CalendarPanel* panel = g.panel();
        QWidget* tester = panel->hoverAreas[0];
        // Counts by object name among all descendants, so a hand left behind by an earlier round
        // would raise the number above 1.
        const auto hands = [&] {
            return panel->findChildren<QSvgWidget*>(QStringLiteral("pincel_mc")).size();
        };
        for (int round = 0; round < 3; ++round) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(tester, &enter);
            QVERIFY(panel->pincel_mc);
            QCOMPARE(hands(), 1);
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
            // Without this attribute the hand, lying right under the pointer, would take the mouse
            // events and the hover area would see a leave.
            QVERIFY(panel->pincel_mc->testAttribute(Qt::WA_TransparentForMouseEvents));
            const QPoint pointer = panel->panel()->mapFromGlobal(QCursor::pos());
            // Pushed 17 and 9 pixels off the pointer, so that a single step has to bring it back.
            panel->pincel_mc->move(pointer + QPoint(17, 9));
            g.app.step();
            QCOMPARE(panel->pincel_mc->pos(), pointer);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(tester, &leave);
            QVERIFY(!panel->pincel_mc);
            QCOMPARE(hands(), 0);
            QVERIFY(!QGuiApplication::overrideCursor());
        }
        // No leave event follows this time, so closing itself has to remove the hand and lift the
        // override cursor. That cursor applies to the whole application and would otherwise leave
        // the pointer blank.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(tester, &enter);
        QCOMPARE(hands(), 1);
        g.app.click("btnclosecal");
        QCOMPARE(hands(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!g.shown(tester));
    }

    void rendersTheOpenPanel() {
        OnTheGrid g({"S", "N", "N", "N", "N", "N", "S"});
        g.open();
        const QImage shot(g.app.render("05-calendar-panel-open"));
        QVERIFY(!shot.isNull());
    }
};

QTEST_MAIN(TestCalendarPanel)
#include "test_calendarpanel.moc"
