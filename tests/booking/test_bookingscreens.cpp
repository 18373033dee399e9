// The booking road's screens: the professional choice (3), the loading step
// (4) and the day grid (5), against a scripted server.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "booking/bookingsession.h"
#include "booking/daygrid.h"
#include "booking/daygridscreen.h"
#include "booking/professionalchoicescreen.h"
#include "booking/slots.h"
#include "bookinganswers.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using booking::DayGrid;
using testsupport::TestApp;

namespace {

using namespace bookingtests;

// Ana sets no mostrafoto, so the default applies and her grid shows the photo button, while Bruno
// carries an explicit "False". The order matters: tests pick Ana with index 0 and Bruno with index
// 1.
QList<Professional> two() {
    Professional ana("7", "Ana Souza");
    ana.weekdays = {"S", "N", "N", "N", "N", "N", "S"};
    ana.nomefoto = QStringLiteral("ana.jpg");
    ana.formacao = QStringLiteral("Colorista");
    Professional bruno("9", "Bruno Lima");
    bruno.mostrafoto = QStringLiteral("False");
    bruno.nomefoto = QStringLiteral("bruno.jpg");
    bruno.formacao = QStringLiteral("Barbeiro");
    return {ana, bruno};
}
const QList<Professional> kTwo = two();

// Logged in, on screen 3 with the professionals answered.
struct OnScreen3 {
    // The state and the scripted answer must be in place before launch() and goTo(3), since
    // entering screen 3 sends the request for the list. The dataservidor set here is the day a
    // later pick asks bookings for: 2027-05-10 becomes 20270510. An enabled combo box is the sign
    // that the list has arrived.
    explicit OnScreen3(const QList<Professional>& list = kTwo) {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        app.v().state().dataservidor = QStringLiteral("2027-05-10 10:05:00");
        app.server.answer(TestApp::kDominio, kProfessionals, professionalsAnswer(list));
        app.launch();
        app.v().goTo(3);
        QTRY_VERIFY(combo()->isEnabled());
    }
    QComboBox* combo() { return app.find<QComboBox>("combofunc"); }
    booking::BookingState& state() { return app.subsystems.booking->state; }
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the signal
    // is emitted by hand. The index is set first, so that a handler reading the combo box sees the
    // new row.
    void pick(int index) {
        combo()->setCurrentIndex(index);
        emit combo()->activated(index);
    }
    // Picks, answers the bookings and passes screen 4.
    void toGrid(int index, const QString& clock, const QStringList& booked = {}) {
        // An earlier bookings script is dropped first, so a test can come here twice with
        // different clocks, as backAndAgainRunsOneTimer does with 10:09 and then 10:12.
        app.server.forget(TestApp::kDominio, kBookings);
        app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer(clock, booked));
        pick(index);
        QTRY_COMPARE(app.v().currentNumber(), 4);
        app.step();
        QCOMPARE(app.v().currentNumber(), 5);
    }
    DayGrid* grid() { return app.find<DayGrid>("lista"); }
    TestApp app;
};

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// _data, where there is one. The test functions build their own TestApp or OnScreen3, so no screen
// or server state carries over from one to the next.
class TestBookingScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void screen3LoadsTheListAndOpensIt() {
        TestApp app;
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        // hold() keeps the answer back until release(), so the loading state lasts long enough to
        // be checked. With answer() the list could be in before the checks run.
        app.server.hold(TestApp::kDominio, kProfessionals, professionalsAnswer(kTwo));
        app.launch();
        app.v().goTo(3);
        auto* combo = app.find<QComboBox>("combofunc");
        QVERIFY(!combo->isEnabled());
        QVERIFY(app.shown("animaespera"));
        QVERIFY(!app.shown("animahora"));
        QTRY_COMPARE(app.server.heldCount(kProfessionals), 1);
        const ScriptedServer::Request sent = app.server.requestsTo(kProfessionals).first();
        QVERIFY(sent.body.contains("<root><id>42</id></root>"));
        app.render("03-professional-loading");
        app.server.release(kProfessionals);
        QTRY_VERIFY(combo->isEnabled());
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QStringLiteral("Bruno Lima"));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(),
                 QStringLiteral("SELECIONE O PROFISSIONAL PARA AGENDAMENTO"));
        // The drop-down opens by itself once the list is in; nothing in this test calls
        // showPopup().
        QVERIFY(combo->view()->isVisible());
        QVERIFY(!app.shown("animaespera"));
        // quebolto on the text and on the list's rows.
        QVERIFY(combo->font().bold());
        QCOMPARE(combo->property("designFontPx").toInt(), 22);
        QCOMPARE(combo->palette().color(QPalette::Text), QColor(0x003366));
        QCOMPARE(combo->view()->palette().color(QPalette::Text), QColor(0x003366));
        combo->hidePopup();
        app.render("03-professional-choosing");
    }

    // dias holds weekday numbers, not list positions. The list starts on Monday, so position p
    // becomes (p + 1) % 7: Monday's 0 gives 1, Saturday's 5 gives 6 and Sunday's 6 gives 0. Only a
    // capital "S" counts; "s", "x" and an empty text add nothing.
    void pickCopiesTheProfessional_data() {
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<QList<int>>("dias");
        QTest::newRow("monday and sunday")
            << QStringList{"S", "N", "N", "N", "N", "N", "S"} << QList<int>{1, 0};
        QTest::newRow("lower-case s is service")
            << QStringList{"s", "N", "N", "N", "N", "N", "s"} << QList<int>{};
        QTest::newRow("every day but none")
            << QStringList{"", "x", "N", "N", "N", "N", "N"} << QList<int>{};
        QTest::newRow("saturday") << QStringList{"N", "N", "N", "N", "N", "S", "N"}
                                  << QList<int>{6};
    }
    void pickCopiesTheProfessional() {
        QFETCH(QStringList, weekdays);
        QFETCH(QList<int>, dias);
        Professional second("9", "Bruno Lima");
        second.weekdays = weekdays;
        // Flags 3, 6, 9 and so on are "True" and the rest "False", so flags copied one slot off
        // show up as a mismatch.
        for (int n = 1; n <= booking::slot::kCount; ++n) {
            second.flags.append(n % 3 == 0 ? QStringLiteral("True") : QStringLiteral("False"));
        }
        // Slot 5 gets a null text, which compares equal to an empty one. A flag missing from the
        // copy would read "?" below and fail.
        second.flags[4] = QString();
        OnScreen3 s({kTwo[0], second});
        s.app.server.hold(TestApp::kDominio, kBookings, bookingsAnswer("2027-05-10 10:05:00", {}));
        s.pick(1);
        const booking::ChosenProfessional& c = s.state().chosen;
        // The pick copies the row before it returns, so no wait is needed. value_or("?") turns an
        // absent value into a text that none of the expected values has.
        QCOMPARE(c.funcionario.value_or("?"), QStringLiteral("9"));
        QCOMPARE(c.nnomefuncionario, QStringLiteral("Bruno Lima"));
        QCOMPARE(c.nfuncionario, QStringLiteral("9"));
        QCOMPARE(c.dias, dias);
        for (int n = 1; n <= booking::slot::kCount; ++n) {
            QCOMPARE(c.chosenSlotFlags[std::size_t(n - 1)].value_or("?"), second.flags.at(n - 1));
        }
        // `second` sets neither mostrafoto nor formacao, so these are the defaults a new
        // Professional brings along.
        QCOMPARE(c.mostrafinal.value_or("?"), QStringLiteral("True"));
        QCOMPARE(c.formacao.value_or("?"), QStringLiteral("Cabeleireira"));
        // Day loading: the drop-down closed and off, help and back do nothing.
        QVERIFY(!s.combo()->isEnabled());
        QVERIFY(s.app.shown("animahora"));
        s.app.click("back2");
        QCOMPARE(s.app.v().currentNumber(), 3);
        // The bookings of the server's day leave with the chosen id.
        QTRY_COMPARE(s.app.server.heldCount(kBookings), 1);
        QVERIFY(s.app.server.requestsTo(kBookings).first().body.contains(
            "<funcionario>9</funcionario><dataconsulta>20270510</dataconsulta>"));
        if (QTest::currentDataTag() == QByteArray("monday and sunday")) {
            s.app.render("03-professional-day-loading");
        }
        s.app.server.release(kBookings);
        QTRY_COMPARE(s.app.v().currentNumber(), 4);
    }

    // A row lacking an element takes the next row's (the column rule).
    void rowLackingAnElementTakesTheNextOnes() {
        // The answer carries two nomefoto elements for three rows. Row 0 gets "segunda.jpg", row 1
        // gets "terceira.jpg" and row 2 is left without one, although it is the row that sent the
        // last element.
        QList<Professional> three = {kTwo[0], kTwo[1], kTwo[0]};
        three[0].nomefoto.reset();
        three[1].nomefoto = QStringLiteral("segunda.jpg");
        three[2] = Professional("11", "Carla Reis");
        three[2].nomefoto = QStringLiteral("terceira.jpg");
        OnScreen3 s(three);
        QCOMPARE(s.combo()->count(), 3);
        const booking::ProfessionalList& l = s.state().professionals;
        QCOMPARE(l.nomfoto.value(0).value_or("?"), QStringLiteral("segunda.jpg"));
        QCOMPARE(l.nomfoto.value(1).value_or("?"), QStringLiteral("terceira.jpg"));
        QVERIFY(!l.nomfoto.value(2));
        s.app.server.hold(TestApp::kDominio, kBookings, "<root/>");
        s.pick(2);
        // Picking the row that ended up without a photo leaves nomefinal absent, not empty.
        QVERIFY(!s.state().chosen.nomefinal);
    }

    // An empty answer still ends the loading: the OnScreen3 constructor waits for the combo box to
    // be enabled, and that happens even with no rows to choose from.
    void emptyListLeavesOnlyThePrompt() {
        OnScreen3 s(QList<Professional>{});
        QCOMPARE(s.combo()->count(), 0);
        QVERIFY(!s.app.shown("animaespera"));
        QCOMPARE(s.combo()->currentText(), QString());
    }

    void failedListKeepsLoadingAndBackWorks() {
        TestApp app;
        app.v().state().config.dominio = TestApp::kDominio;
        app.server.fail(TestApp::kDominio, kProfessionals);
        app.launch();
        app.v().goTo(3);
        QTRY_VERIFY(app.server.count(kProfessionals) > 0);
        // That nothing changes cannot be polled for, because a QTRY check would pass at once. The
        // fixed pause gives the failure time to be handled first.
        QTest::qWait(100);
        QVERIFY(app.shown("animaespera"));
        QVERIFY(!app.find<QComboBox>("combofunc")->isEnabled());
        int agenda = 0;
        // Back from screen 3 leads to screen 15, so a blank screen is registered under that number
        // to give the click a target.
        app.v().registry().add(15, "Agenda", [&agenda] {
            ++agenda;
            return new testsupport::BlankScreen(15, nullptr);
        });
        app.click("back2");
        QCOMPARE(app.v().currentNumber(), 15);
    }

    void gridShowsTheServersDay() {
        OnScreen3 s;
        // The clock in the bookings answer, not the 2027-05-10 held in the state, decides the day
        // shown and which times are gone.
        s.toGrid(0, "2027-05-11 10:09:00", {"10:20:00", "11:00:00"});
        DayGrid* grid = s.grid();
        QCOMPARE(grid->rowCount(), 103);
        QVERIFY(grid->isEnabled());
        QCOMPARE(s.app.find<QLabel>("txtdataatual")->text(), QStringLiteral("11/05/2027"));
        QCOMPARE(s.app.find<QLabel>("nomefuncionario")->text(), QStringLiteral("Ana Souza"));
        QCOMPARE(s.app.find<QLabel>("numerofuncionario")->text(), QStringLiteral("7"));
        // The rows checked here lie ten minutes apart, counted from 06:00: row 24 is 240 minutes
        // on, so 10:00. At 10:09 that time has passed, while 10:10 can still be booked.
        QCOMPARE(grid->row(24).agendamento, QStringLiteral("Indisponível"));  // 10:00
        QCOMPARE(grid->row(25).agendamento, QStringLiteral("AGENDAR"));       // 10:10
        QCOMPARE(grid->row(26).agendamento, QStringLiteral("OCUPADO"));       // 10:20
        QCOMPARE(grid->row(30).agendamento, QStringLiteral("OCUPADO"));       // 11:00
        QVERIFY(!s.app.shown("animagrade"));
        QVERIFY(s.app.shown("btnfoto"));
        s.app.render("05-daygrid");
    }

    // The match is exact and case-sensitive: "true" hides the button just as an empty text does.
    void photoButtonOnlyForTrue_data() {
        QTest::addColumn<QString>("mostrafoto");
        QTest::addColumn<bool>("shown");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("true lower-case") << "true" << false;
    }
    void photoButtonOnlyForTrue() {
        QFETCH(QString, mostrafoto);
        QFETCH(bool, shown);
        Professional p("7", "Ana Souza");
        p.mostrafoto = mostrafoto;
        OnScreen3 s({p});
        s.toGrid(0, "2027-05-11 10:09:00");
        QCOMPARE(s.app.shown("btnfoto"), shown);
    }

    // Only the status column counts; every tap there takes the time.
    void tapTakesTheTimeOnTheStatusColumn() {
        OnScreen3 s;
        s.toGrid(0, "2027-05-11 10:09:00", {"10:20:00"});
        emit s.grid()->cellTapped(25, 0);
        QCOMPARE(s.state().grid.escolhahora, QString());
        // Row 26 is booked, and its time is taken all the same. escolhahora keeps hours and
        // minutes and drops the seconds.
        emit s.grid()->cellTapped(26, 1);
        QCOMPARE(s.state().grid.escolhahora, QStringLiteral("10:20"));
        emit s.grid()->cellTapped(25, 1);
        QCOMPARE(s.state().grid.escolhahora, QStringLiteral("10:10"));
    }

    // A positive offsetY moves the selection seven rows towards the top, a negative one seven
    // towards the bottom, kept within rows 0 to 102: 3 - 7 gives 0 and 100 + 7 gives 102. With no
    // row touched, both directions end on row 0.
    void swipeMovesSevenRowsFromTheRowTouched_data() {
        QTest::addColumn<int>("touched");  // -1: no row touched yet
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<int>("selected");
        QTest::newRow("down from row 3 stops at the top") << 3 << 1 << 0;
        QTest::newRow("up from row 100 stops at the bottom") << 100 << -1 << 102;
        QTest::newRow("down from row 50") << 50 << 1 << 43;
        QTest::newRow("up from row 50") << 50 << -1 << 57;
        QTest::newRow("none touched, down") << -1 << 1 << 0;
        QTest::newRow("none touched, up") << -1 << -1 << 0;
    }
    void swipeMovesSevenRowsFromTheRowTouched() {
        QFETCH(int, touched);
        QFETCH(int, offsetY);
        QFETCH(int, selected);
        OnScreen3 s;
        s.toGrid(0, "2027-05-11 06:00:00");
        s.state().grid.rowID.reset();
        if (touched >= 0) {
            emit s.grid()->rowRolledOver(touched);
            QCOMPARE(s.state().grid.rowID.value_or(-1), touched);
        }
        auto* screen = qobject_cast<booking::DayGridScreen*>(s.app.v().currentScreen());
        Swipe swipe;
        swipe.offsetY = offsetY;
        swipe.from = s.grid()->mapToGlobal(s.grid()->rect().center());
        screen->onSwipe(swipe);
        QCOMPARE(s.grid()->selectedRow(), selected);
        if (selected == 0) {
            QCOMPARE(s.grid()->topRow(), 0);
        }
    }

    // A real drag on the grid reaches the screen's swipe handler.
    void dragOnTheGridIsASwipe() {
        OnScreen3 s;
        s.toGrid(0, "2027-05-11 06:00:00");
        emit s.grid()->rowRolledOver(60);
        QWidget* cells = s.grid()->viewport();
        QTest::mousePress(cells, Qt::LeftButton, {}, QPoint(100, 250));
        // The release is 210 pixels above the press, with no move events in between, and that
        // alone has to count as an upward swipe.
        QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(100, 40));
        // Pressing took the row under the pointer; upward goes seven rows on.
        const int from = s.state().grid.rowID.value_or(-1);
        QCOMPARE(s.grid()->selectedRow(), from + 7);
    }

    // Leaving by the back button and coming back runs exactly one timer.
    void backAndAgainRunsOneTimer() {
        OnScreen3 s;
        s.toGrid(0, "2027-05-11 10:09:00");
        // A QPointer turns null when its object is destroyed. Right after leaving, the timer may
        // still exist but must not run; that it is gone is checked only after settle().
        QPointer<QTimer> first = s.app.v().currentScreen()->findChild<QTimer*>();
        QVERIFY(first && first->isActive());
        QCOMPARE(first->interval(), 60000);
        s.app.click("btnretu");
        QCOMPARE(s.app.v().currentNumber(), 3);
        QVERIFY(!first || !first->isActive());
        QTRY_VERIFY(s.combo()->isEnabled());
        s.toGrid(1, "2027-05-11 10:12:00");
        s.app.settle();
        QVERIFY(first.isNull());
        // The search covers the whole view, so a timer left over from the first visit would count
        // too. The interval of 60000 ms singles out the refresh timers from others.
        const QList<QTimer*> timers = s.app.v().findChildren<QTimer*>();
        int active = 0;
        for (QTimer* t : timers) {
            active += t->isActive() && t->interval() == 60000 ? 1 : 0;
        }
        QCOMPARE(active, 1);
        // Scroll state armed again: a second first scroll.
        QCOMPARE(s.state().grid.chamaajuste, 0);
        QCOMPARE(s.state().grid.umavez, 0);
    }

    // A tick refreshes today; its late answers after the screen was left
    // build nothing.
    void tickRefreshesAndLateAnswersBuildNothing() {
        OnScreen3 s;
        s.toGrid(0, "2027-05-11 10:09:00");
        s.app.server.answer(TestApp::kDominio, kParameters, "<root/>");
        // A refresh of today asks the server for its clock again, so that answer is scripted along
        // with the bookings. Both say 10:31, which turns 10:20 from free to unavailable.
        s.app.server.answer(TestApp::kDominio, kClock,
                            "<root><hora><dataservidor>2027-05-11 10:31:00</dataservidor></hora>"
                            "</root>");
        s.app.server.forget(TestApp::kDominio, kBookings);
        s.app.server.answer(TestApp::kDominio, kBookings,
                            bookingsAnswer("2027-05-11 10:31:00", {"11:00:00"}));
        auto* screen = qobject_cast<booking::DayGridScreen*>(s.app.v().currentScreen());
        QVERIFY(screen->timer->isActive());
        // Called directly instead of waiting a minute for the timer. The grid goes off at once and
        // comes back on when the new bookings are in.
        screen->chamaatualiza();
        QVERIFY(!s.grid()->isEnabled());
        QTRY_VERIFY(s.grid()->isEnabled());
        QCOMPARE(s.grid()->row(26).agendamento, QStringLiteral("Indisponível"));  // 10:20
        QCOMPARE(s.grid()->row(30).agendamento, QStringLiteral("OCUPADO"));       // 11:00

        s.app.server.forget(TestApp::kDominio, kBookings);
        // Holding the bookings lets the screen be left with the request still open. The answer is
        // released only after the back button, when no grid may take it.
        s.app.server.hold(TestApp::kDominio, kBookings, bookingsAnswer("x", {"12:00:00"}));
        screen->chamaatualiza();
        QTRY_COMPARE(s.app.server.heldCount(kBookings), 1);
        QPointer<DayGrid> old = s.grid();
        s.app.click("btnretu");
        s.app.server.release(kBookings);
        s.app.settle();
        QTest::qWait(50);
        QCOMPARE(s.app.v().currentNumber(), 3);
        QVERIFY(!old || old->rowCount() == 0);
    }
};

QTEST_MAIN(TestBookingScreens)
#include "test_bookingscreens.moc"
