// The day's schedule: the server's clock, the bookings of the shown day and
// the day parameters, and which refresh an answer belongs to.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

#include "booking/dayschedule.h"
#include "booking/slots.h"
#include "bookinganswers.h"
#include "exchange/xmlexchange.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using booking::DaySchedule;
using booking::Value;
using testsupport::BlankScreen;
using testsupport::TestApp;

namespace {

using bookingtests::kBookings;
using bookingtests::kClock;
using bookingtests::kParameters;
// Markers for the two schedule signals. They share the `events` list with URL paths, so one
// QStringList comparison checks the order of signals and requests together.
const QString kDisabled = QStringLiteral("disabled");
const QString kRebuild = QStringLiteral("rebuild");

using Body = QList<std::pair<QString, QString>>;

// A recorded request body as its root's name and children, in order.
std::pair<QString, Body> readBody(const QByteArray& text) {
    // Expects flat XML: `<root><funcionario>7</funcionario></root>` gives "root" and one pair,
    // funcionario and 7. A body without a readable root element gives an empty name and an empty
    // list, so it fails a comparison instead of stopping the test.
    QXmlStreamReader reader(text);
    std::pair<QString, Body> body;
    if (reader.readNextStartElement()) {
        body.first = reader.name().toString();
        while (reader.readNextStartElement()) {
            const QString name = reader.name().toString();
            // readElementText moves the reader to the child's end tag, which is where the loop's
            // next readNextStartElement has to start to find the sibling.
            body.second.append({name, reader.readElementText()});
        }
    }
    return body;
}

// Compared as a list, so the order of the elements counts as well as their values. The 7 is the
// `funcionario` that Fixture puts into the booking state.
Body bookingsBody(const QString& dayKey) {
    return {{"funcionario", "7"}, {"dataconsulta", dayKey}};
}

// Same values as bookingsBody, but the first element is named `idfuncionario` here. The two
// requests are not interchangeable.
Body parametersBody(const QString& dayKey) {
    return {{"idfuncionario", "7"}, {"dataconsulta", dayKey}};
}

// A clock answer as the server writes it: the time inside a row.
QByteArray clockAnswer(const QString& dateTime) {
    return ScriptedServer::rows({{{"dataservidor", dateTime}}});
}

// Booked times, one row each.
QByteArray bookingsAnswer(const QStringList& times) {
    // An empty `times` gives an answer without rows. That still counts as a successful answer: the
    // second refresh in todayModeAcrossMidnight gets one and ends in a rebuild with no booked
    // times.
    QList<ScriptedServer::Fields> rows;
    for (const QString& t : times) {
        rows.append({{"hora", t}});
    }
    return ScriptedServer::rows(rows);
}

// One row holding all 103 slot flags, each from `flag(n)`.
ScriptedServer::Fields slotRow(const std::function<QString(int)>& flag) {
    ScriptedServer::Fields row;
    // Slot numbers run from 1 to kCount inclusive, while the array of chosen flags is indexed from
    // 0: slot 1 lands in element 0.
    for (int n = 1; n <= booking::slot::kCount; ++n) {
        row.append({booking::slot::name(n), flag(n)});
    }
    return row;
}

// The schedule over the real stage and exchange, with screen 4 standing in
// as a blank. Records the schedule's signals and every request leaving, in
// one list, to see their order.
struct Fixture {
    Fixture()
        : app([this](ScreenRegistry& r, AppServices&) {
              // The blank screen gets the address of `pickedUps`. The tests read 1 there after a
              // pick that reaches screen 4 and 0 after one that does not.
              r.add(4, QStringLiteral("Blank4"), [this] { return new BlankScreen(4, &pickedUps); });
          }),
          schedule(app.v().state(), booking, app.v().services().exchange,
                   app.v().services().stage) {
        // The scripted answers are registered under this host, so it has to be in place before a
        // test sends its first request.
        app.v().state().config.dominio = TestApp::kDominio;
        booking.chosen.funcionario = QStringLiteral("7");
        // Only the path is kept, which makes the entries comparable with kClock, kBookings and
        // kParameters. With no receiver object given, the lambda runs directly inside the
        // emission, so `events` holds the true order.
        QObject::connect(&app.v().services().exchange, &exchange::XmlExchange::requestSent,
                         [this](const QString&, const QUrl& url) { events.append(url.path()); });
        QObject::connect(&schedule, &DaySchedule::gridDisabled,
                         [this] { events.append(kDisabled); });
        QObject::connect(&schedule, &DaySchedule::rebuildWanted,
                         [this] { events.append(kRebuild); });
        // The exchange's handler runs in the same emission as this one: once
        // a path is counted here, its answer has been handled.
        QObject::connect(&app.v().network(), &QNetworkAccessManager::finished,
                         [this](QNetworkReply* reply) { ++finished[reply->url().path()]; });
    }

    AppState& state() { return app.v().state(); }
    booking::DayGridState& grid() { return booking.grid; }
    // Leaves the optional filled even for an empty text. A clock that was never known is a
    // different state and has to be assigned directly, as dayKeyAndTodayComeFromTheServerClock
    // does.
    void setClock(const QString& text) { state().dataservidor = text; }
    int count(const QString& event) const { return int(events.count(event)); }
    // Reads what the server has recorded, not what the schedule has queued, so wait for the
    // request to arrive first, for example with heldCount. With no request to `path` the result is
    // empty and `root` stays untouched.
    Body lastBody(const QString& path, QString* root = nullptr) {
        const QList<ScriptedServer::Request> sent = app.server.requestsTo(path);
        if (sent.isEmpty()) {
            return {};
        }
        auto [name, body] = readBody(sent.last().body);
        if (root) {
            *root = name;
        }
        return body;
    }

    // The order of these members matters. `app` is built with a callback that uses the address of
    // `pickedUps`, and `schedule` is built from parts of `app` and from `booking`, so each must be
    // declared after what it uses.
    int pickedUps = 0;
    TestApp app;
    booking::BookingState booking;
    DaySchedule schedule;
    QStringList events;
    QHash<QString, int> finished;
};

}  // namespace

// Each test function builds its own Fixture, so scripted answers, clock, events and counters start
// afresh for every data row. Expected effects are awaited with QTRY_COMPARE. Where nothing may
// happen, the test waits for the finished reply, lets the app settle and then checks that the
// state is unchanged.
class TestSchedule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void dayKeyAndTodayComeFromTheServerClock_data() {
        // Optional, so that the last row can pass a clock that was never set.
        QTest::addColumn<std::optional<QString>>("clock");
        QTest::addColumn<QString>("dayKey");
        QTest::addColumn<QStringList>("today");  // day, month, year
        QTest::newRow("with seconds") << std::optional<QString>("2027-05-10 14:00:00") << "20270510"
                                      << QStringList{"10", "05", "2027"};
        QTest::newRow("without seconds") << std::optional<QString>("2027-12-31 23:59") << "20271231"
                                         << QStringList{"31", "12", "2027"};
        QTest::newRow("date only") << std::optional<QString>("2027-01-04") << "20270104"
                                   << QStringList{"04", "01", "2027"};
        // An unknown clock gives empty texts, with no fallback to the device's date.
        QTest::newRow("never known") << std::optional<QString>() << "" << QStringList{"", "", ""};
    }
    void dayKeyAndTodayComeFromTheServerClock() {
        QFETCH(std::optional<QString>, clock);
        QFETCH(QString, dayKey);
        QFETCH(QStringList, today);
        Fixture f;
        f.state().dataservidor = clock;
        // The key is the date part without its dashes: 2027-05-10 14:00:00 becomes 20270510. The
        // time part, whole, short or absent, has no effect on it.
        QCOMPARE(f.schedule.pegadata(), dayKey);
        // uno() splits the same date into the three grid fields: 2027-12-31 23:59 gives 31, 12 and
        // 2027, with leading zeros kept as in "05".
        f.schedule.uno();
        QCOMPARE(
            QStringList({f.grid().diaverdadeiro, f.grid().mesverdadeiro, f.grid().anoverdadeiro}),
            today);
    }

    void cutClockCutsTheServerDateTime_data() {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QStringList>("texts");  // ano, mess, diaa, hora, minuto
        QTest::addColumn<QDateTime>("completo");
        QTest::addColumn<int>("diasemana");
        // Seconds are left out of `completo`: 14:35:20 becomes 14:35:00. The weekday 1 is a
        // Monday.
        QTest::newRow("full, seconds dropped")
            << "2027-05-10 14:35:20" << QStringList{"2027", "05", "10", "14", "35"}
            << QDateTime(QDate(2027, 5, 10), QTime(14, 35)) << 1;
        // QDate::dayOfWeek numbers Sunday 7, while `diasemana` counts from Sunday as 0 to Saturday
        // as 6.
        QTest::newRow("Sunday is 0")
            << "2027-05-16 09:05" << QStringList{"2027", "05", "16", "09", "05"}
            << QDateTime(QDate(2027, 5, 16), QTime(9, 5)) << 0;
        QTest::newRow("Saturday is 6")
            << "2027-05-15 23:50:00" << QStringList{"2027", "05", "15", "23", "50"}
            << QDateTime(QDate(2027, 5, 15), QTime(23, 50)) << 6;
        // The missing hour and minute stay empty texts; just `completo` fills them in, as 00:00.
        QTest::newRow("no time part is midnight")
            << "2027-05-11" << QStringList{"2027", "05", "11", "", ""}
            << QDateTime(QDate(2027, 5, 11), QTime(0, 0)) << 2;
        QTest::newRow("empty minute is 0")
            << "2027-05-11 08" << QStringList{"2027", "05", "11", "08", ""}
            << QDateTime(QDate(2027, 5, 11), QTime(8, 0)) << 2;
        // The texts are cut by position even when they name no real date, so "02" and "30" are
        // still stored while `completo` becomes invalid. The weekday is then 0, the same as for a
        // Sunday, so only the validity of `completo` tells the two apart.
        QTest::newRow("no such day")
            << "2027-02-30 10:00" << QStringList{"2027", "02", "30", "10", "00"} << QDateTime()
            << 0;
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", ""} << QDateTime() << 0;
    }
    void cutClockCutsTheServerDateTime() {
        QFETCH(QString, clock);
        QFETCH(QStringList, texts);
        QFETCH(QDateTime, completo);
        QFETCH(int, diasemana);
        Fixture f;
        // A value that no row expects, so a 0 afterwards proves that cutClock wrote the weekday
        // and did not merely leave it alone.
        f.grid().diasemana = 3;
        f.setClock(clock);
        f.schedule.cutClock();
        const booking::DayGridState& g = f.grid();
        QCOMPARE(QStringList({g.ano, g.mess, g.diaa, g.horaservidor, g.minutoservidor}), texts);
        QCOMPARE(g.completo.isValid(), completo.isValid());
        if (completo.isValid()) {
            QCOMPARE(g.completo, completo);
            // Checked separately because QDateTime's equality compares moments in time: a UTC
            // value could pass the line above on a machine whose zone is UTC.
            QCOMPARE(g.completo.timeSpec(), Qt::LocalTime);
        }
        QCOMPARE(g.diasemana, diasemana);
    }

    void pickTakesTheServerDayAndGoesToScreen4_data() {
        QTest::addColumn<QString>("clockName");
        // The pick takes the clock from the first child of the root whatever its name; the second
        // row proves that the name plays no part.
        QTest::newRow("named dataservidor") << "dataservidor";
        QTest::newRow("any other name") << "agora";
    }
    void pickTakesTheServerDayAndGoesToScreen4() {
        QFETCH(QString, clockName);
        Fixture f;
        // The device's own date is nowhere near this one.
        f.setClock("2031-11-20 08:15:00");
        // A leftover time, there to show that the list is emptied when the request leaves and not
        // when the answer arrives.
        f.grid().hor = {"07:00:00"};
        // Here the clock is a direct child of the root, ahead of the rows. An answer to the clock
        // request differs: there it has to sit inside a row.
        const QByteArray answer = "<?xml version=\"1.0\"?><root><" + clockName.toUtf8() +
                                  ">2031-11-20 08:16:42</" + clockName.toUtf8() +
                                  "><row><hora>09:00:00</hora></row>"
                                  "<row><hora>10:30:00</hora></row></root>";
        // Held back so that the state between request and answer can be checked: the old times are
        // gone while the new ones are not yet there.
        f.app.server.hold(TestApp::kDominio, kBookings, answer);
        f.schedule.chamafuncionario();
        QTRY_COMPARE(f.app.server.heldCount(kBookings), 1);
        QVERIFY(f.grid().hor.isEmpty());
        QString root;
        // The day comes from the known server clock, 2031-11-20, giving 20311120.
        QCOMPARE(f.lastBody(kBookings, &root), bookingsBody("20311120"));
        QCOMPARE(root, QStringLiteral("root"));
        const ScriptedServer::Request sent = f.app.server.requestsTo(kBookings).last();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.host, TestApp::kDominio);
        QVERIFY(sent.contentType.startsWith("text/xml"));

        f.app.server.release(kBookings);
        QTRY_COMPARE(f.app.v().currentNumber(), 4);
        QCOMPARE(f.pickedUps, 1);
        // The first child's text replaces the known clock, here moving it from 08:15:00 to
        // 08:16:42, and the rows fill `hor`.
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2031-11-20 08:16:42"));
        QCOMPARE(f.grid().hor, QStringList({"09:00:00", "10:30:00"}));
        // A pick ends in the change to screen 4, not in a rebuild signal; that signal belongs to a
        // refresh started by revela.
        QCOMPARE(f.count(kRebuild), 0);
    }

    void pickWithoutAnAnswerStays_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("root without child") << "empty root";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("transfer failure") << "fail";
        // In this row and the ones below, `kind` is itself the body the server sends; see the last
        // branch of the test.
        QTest::newRow("first child no date") << "<root><saida>nada</saida></root>";
        // Shaped like a date, but February has no 30th day. The text has to name a real day to
        // count as an answer.
        QTest::newRow("first child not a real day") << "<root><d>2027-02-30 10:00</d></root>";
        // Without a leading clock the first row takes its place, and its content is no date, so
        // the bookings are not used either.
        QTest::newRow("first child holding rows")
            << "<root><row><hora>09:00:00</hora></row></root>";
        // An empty first child is not skipped in favour of a later one.
        QTest::newRow("first child empty") << "<root><d/><row><hora>09:00:00</hora></row></root>";
    }
    void pickWithoutAnAnswerStays() {
        QFETCH(QString, kind);
        Fixture f;
        f.setClock("2027-05-10 14:00:00");
        if (kind == "empty root") {
            f.app.server.answer(TestApp::kDominio, kBookings, "<root/>");
        } else if (kind == "unreadable") {
            f.app.server.answerUnreadable(TestApp::kDominio, kBookings);
        } else if (kind == "fail") {
            f.app.server.fail(TestApp::kDominio, kBookings);
        } else {
            f.app.server.answer(TestApp::kDominio, kBookings, kind.toUtf8());
        }
        f.schedule.chamafuncionario();
        QTRY_COMPARE(f.finished.value(kBookings), 1);
        f.app.settle();
        QCOMPARE(f.pickedUps, 0);
        QVERIFY(f.app.v().currentNumber() != 4);
        // A refused answer leaves the earlier clock in place, opens no message box and keeps the
        // app off screen 4.
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2027-05-10 14:00:00"));
        QVERIFY(!f.app.messageBox());
    }

    // The parameters go with the day known before the clock answers, the
    // bookings with the clock's new day.
    void todayModeAcrossMidnight() {
        Fixture f;
        // `atualizaatual` is left at its default here, which is today mode: the refresh asks for
        // the clock before it asks for the bookings.
        f.setClock("2027-05-10 23:59:00");
        f.grid().hor = {"08:00:00"};
        f.app.server.answer(TestApp::kDominio, kParameters, ScriptedServer::rows({}));
        // The first refresh's answers are held; the next one's come at once.
        f.app.server.hold(TestApp::kDominio, kClock, clockAnswer("2027-05-11 00:00:00"));
        f.app.server.answer(TestApp::kDominio, kClock, clockAnswer("2027-05-11 00:01:00"));
        f.app.server.hold(TestApp::kDominio, kBookings, bookingsAnswer({"09:00:00", "11:20:00"}));
        f.app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer({}));

        f.schedule.revela("10/05/2027");
        // Compared without waiting, so all three steps happen inside revela itself. The parameters
        // leave first, while the known clock still reads 23:59 on the 10th, hence the key 20270510
        // below.
        QCOMPARE(f.events, QStringList({kParameters, kDisabled, kClock}));
        QTRY_COMPARE(f.app.server.heldCount(kClock), 1);
        QCOMPARE(f.lastBody(kParameters), parametersBody("20270510"));
        const ScriptedServer::Request clock = f.app.server.requestsTo(kClock).last();
        QCOMPARE(clock.method, QByteArray("POST"));
        QVERIFY(clock.body.isEmpty());
        QVERIFY(clock.contentType.startsWith("text/xml"));
        // The bookings need the day from the clock's answer, so nothing is asked yet and the old
        // times stay in the grid until that request leaves.
        QCOMPARE(f.app.server.count(kBookings), 0);
        QCOMPARE(f.grid().hor, QStringList({"08:00:00"}));

        f.app.server.release(kClock);
        QTRY_COMPARE(f.app.server.heldCount(kBookings), 1);
        QCOMPARE(f.events, QStringList({kParameters, kDisabled, kClock, kBookings}));
        // The key follows the new clock, not the "10/05/2027" handed to revela: in today mode that
        // argument does not decide the day of the bookings.
        QCOMPARE(f.lastBody(kBookings), bookingsBody("20270511"));
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2027-05-11 00:00:00"));
        QCOMPARE(QStringList({f.grid().ano, f.grid().mess, f.grid().diaa, f.grid().horaservidor,
                              f.grid().minutoservidor}),
                 QStringList({"2027", "05", "11", "00", "00"}));
        QCOMPARE(f.grid().completo, QDateTime(QDate(2027, 5, 11), QTime(0, 0)));
        // 11 May 2027 is a Tuesday, 2 when Sunday is 0.
        QCOMPARE(f.grid().diasemana, 2);
        // Emptied when the request left, filled only by its answer.
        QVERIFY(f.grid().hor.isEmpty());
        QCOMPARE(f.count(kRebuild), 0);

        f.app.server.release(kBookings);
        QTRY_COMPARE(f.count(kRebuild), 1);
        QCOMPARE(f.grid().hor, QStringList({"09:00:00", "11:20:00"}));

        // The next refresh asks both for the new day.
        f.schedule.revela("11/05/2027");
        QTRY_COMPARE(f.count(kRebuild), 2);
        QCOMPARE(f.lastBody(kParameters), parametersBody("20270511"));
        QCOMPARE(f.lastBody(kBookings), bookingsBody("20270511"));
        // The second bookings answer has no rows. The rebuild still comes, with an empty list in
        // place of the two earlier times.
        QVERIFY(f.grid().hor.isEmpty());
        // One gridDisabled for each of the two refreshes.
        QCOMPARE(f.count(kDisabled), 2);
    }

    // Only a grandchild of the root carries the clock.
    void clockNotFoundEndsTheRefresh_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("child of the root")
            << "answer"
            << QByteArray(
                   "<root><dataservidor>2027-05-11 00:00:00</dataservidor>"
                   "</root>");
        QTest::newRow("deeper than a grandchild")
            << "answer"
            << QByteArray(
                   "<root><row><hora><dataservidor>2027-05-11 00:00:00</dataservidor>"
                   "</hora></row></root>");
        // The transfer succeeds but brings no XML, which ends the refresh just as a failed
        // transfer does.
        QTest::newRow("empty answer") << "answer" << QByteArray();
        QTest::newRow("unreadable") << "answer" << ScriptedServer::unreadableBody();
        QTest::newRow("transfer failure") << "fail" << QByteArray();
    }
    void clockNotFoundEndsTheRefresh() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, answer);
        Fixture f;
        f.setClock("2027-05-10 23:59:00");
        // Matches the known 23:59. Had one of the misplaced clocks been accepted, the hour would
        // have become "00".
        f.grid().horaservidor = "23";
        f.app.server.answer(TestApp::kDominio, kParameters, ScriptedServer::rows({}));
        if (kind == "fail") {
            f.app.server.fail(TestApp::kDominio, kClock);
        } else {
            f.app.server.answer(TestApp::kDominio, kClock, answer);
        }
        f.schedule.revela("10/05/2027");
        QTRY_COMPARE(f.finished.value(kClock), 1);
        f.app.settle();
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2027-05-10 23:59:00"));
        QCOMPARE(f.grid().horaservidor, QStringLiteral("23"));
        // Without a clock the refresh stops before the bookings request. The grid has been
        // disabled by then, and no rebuild signal follows.
        QCOMPARE(f.app.server.count(kBookings), 0);
        QCOMPARE(f.count(kDisabled), 1);
        QCOMPARE(f.count(kRebuild), 0);
        QVERIFY(!f.app.messageBox());
    }

    void chosenDayAsksForTheShownDate() {
        Fixture f;
        // Switches to chosen-day mode, in which the date handed to revela decides everything and
        // the server's clock is not asked.
        f.grid().atualizaatual = false;
        f.setClock("2027-05-10 14:00:00");
        // Preset so that the end of the test can show that the server's hour and minute survive a
        // refresh for another day.
        f.grid().horaservidor = "14";
        f.grid().minutoservidor = "00";
        f.grid().hor = {"08:00:00"};
        f.app.server.answer(TestApp::kDominio, kParameters, ScriptedServer::rows({}));
        f.app.server.hold(TestApp::kDominio, kBookings, bookingsAnswer({"10:00:00"}));

        f.schedule.revela("15/05/2027");
        // The grid is disabled before the parameters leave, the reverse of today mode. With no
        // clock to wait for, the bookings request also goes out within the call.
        QCOMPARE(f.events, QStringList({kDisabled, kParameters, kBookings}));
        // The argument is day/month/year: 15/05/2027 is cut into 2027, 05 and 15 and sent as
        // 20270515.
        QCOMPARE(QStringList({f.grid().ano, f.grid().mess, f.grid().diaa}),
                 QStringList({"2027", "05", "15"}));
        // The shown date carries no time, so `completo` is midnight of that day, a Saturday, hence
        // the 6 below.
        QCOMPARE(f.grid().completo, QDateTime(QDate(2027, 5, 15), QTime(0, 0)));
        QCOMPARE(f.grid().diasemana, 6);
        QVERIFY(f.grid().hor.isEmpty());
        QTRY_COMPARE(f.app.server.heldCount(kBookings), 1);
        QCOMPARE(f.lastBody(kParameters), parametersBody("20270515"));
        QCOMPARE(f.lastBody(kBookings), bookingsBody("20270515"));
        QCOMPARE(f.app.server.count(kClock), 0);

        f.app.server.release(kBookings);
        QTRY_COMPARE(f.count(kRebuild), 1);
        QCOMPARE(f.grid().hor, QStringList({"10:00:00"}));
        // Showing another day must not move the clock: it still names the server's day, from which
        // pegadata takes its key.
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2027-05-10 14:00:00"));
        QCOMPARE(f.grid().horaservidor, QStringLiteral("14"));
        QCOMPARE(f.grid().minutoservidor, QStringLiteral("00"));
    }

    // Booked times by the column rule: the i-th `hora` among all rows'
    // children, for as many as there are rows.
    void bookedTimesFollowTheColumnRule() {
        Fixture f;
        f.grid().atualizaatual = false;
        f.app.server.answer(TestApp::kDominio, kParameters, ScriptedServer::rows({}));
        // The four rows hold two, none, none and two `hora` elements. Counted across all rows they
        // are four, within the limit of four rows, so all are taken although two rows have none.
        // Reading one time per row would lose 09:10 and 14:00.
        f.app.server.answer(TestApp::kDominio, kBookings,
                            "<root><row><hora>09:00:00</hora><hora>09:10:00</hora></row>"
                            "<row><livre>S</livre></row><row/>"
                            "<row><hora>13:00:00</hora><hora>14:00:00</hora></row></root>");
        f.schedule.revela("15/05/2027");
        QTRY_COMPARE(f.count(kRebuild), 1);
        // Four rows: the fifth `hora` has no row of its own.
        QCOMPARE(f.grid().hor, QStringList({"09:00:00", "09:10:00", "13:00:00", "14:00:00"}));
    }

    void bookingsFailureLeavesNoRebuild_data() {
        QTest::addColumn<bool>("today");
        QTest::addColumn<QString>("kind");
        QTest::newRow("today, unreadable") << true << "unreadable";
        QTest::newRow("today, transfer failure") << true << "fail";
        QTest::newRow("chosen day, unreadable") << false << "unreadable";
        QTest::newRow("chosen day, transfer failure") << false << "fail";
    }
    void bookingsFailureLeavesNoRebuild() {
        QFETCH(bool, today);
        QFETCH(QString, kind);
        Fixture f;
        f.grid().atualizaatual = today;
        f.setClock("2027-05-10 14:00:00");
        f.grid().hor = {"08:00:00"};
        f.app.server.answer(TestApp::kDominio, kParameters, ScriptedServer::rows({}));
        // Only the today rows use this answer; a chosen day sends no clock request.
        f.app.server.answer(TestApp::kDominio, kClock, clockAnswer("2027-05-10 14:01:00"));
        if (kind == "fail") {
            f.app.server.fail(TestApp::kDominio, kBookings);
        } else {
            f.app.server.answerUnreadable(TestApp::kDominio, kBookings);
        }
        f.schedule.revela("15/05/2027");
        QTRY_COMPARE(f.finished.value(kBookings), 1);
        f.app.settle();
        QCOMPARE(f.count(kRebuild), 0);
        // The list was emptied when the request left and a failure does not restore it, so
        // 08:00:00 is gone. The failure raises neither a rebuild nor a message box.
        QVERIFY(f.grid().hor.isEmpty());
        QVERIFY(!f.app.messageBox());
    }

    void parametersAnswerSetsTheSlotFlags_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("answer");
        // Expected flags by slot number; "=" for the flags left as they were.
        QTest::addColumn<QList<Value>>("flags");
        const auto all = [](const Value& v) { return QList<Value>(booking::slot::kCount, v); };
        QList<Value> second;
        for (int n = 1; n <= booking::slot::kCount; ++n) {
            // Odd slots hold "False", even ones "S". The alternation would reveal flags shifted by
            // one slot, and "False" has to arrive as text, not as a boolean.
            second.append(n % 2 ? Value("False") : Value("S"));
        }
        const auto secondFlag = [](int n) { return n % 2 ? QString("False") : QString("S"); };
        QTest::newRow("two complete rows: the second stays")
            << "answer"
            << ScriptedServer::rows(
                   {slotRow([](int) { return QString("N"); }), slotRow(secondFlag)})
            << second;
        // The last row decides every slot. It names slot 1 alone, so element 0 becomes "N" and the
        // others become absent; the "S" values of the first row do not show through.
        QList<Value> shortSecond = all(std::nullopt);
        shortSecond[0] = Value("N");
        QTest::newRow("short second row: the rest absent")
            << "answer"
            << ScriptedServer::rows(
                   {slotRow([](int) { return QString("S"); }), {{booking::slot::name(1), "N"}}})
            << shortSecond;
        // No row means no change, whereas the next case, a row that names no slot, clears all the
        // flags.
        QTest::newRow("empty root changes nothing")
            << "answer" << QByteArray("<root/>") << all(Value("="));
        QTest::newRow("rows without slots: all absent")
            << "answer" << ScriptedServer::rows({{{"outro", "1"}}}) << all(std::nullopt);
        QTest::newRow("unreadable")
            << "answer" << ScriptedServer::unreadableBody() << all(Value("="));
        QTest::newRow("transfer failure") << "fail" << QByteArray() << all(Value("="));
    }
    void parametersAnswerSetsTheSlotFlags() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, answer);
        QFETCH(QList<Value>, flags);
        Fixture f;
        // A marker that no scripted answer contains, so a flag still holding it was not written.
        f.booking.chosen.chosenSlotFlags.fill(Value("="));
        if (kind == "fail") {
            f.app.server.fail(TestApp::kDominio, kParameters);
        } else {
            f.app.server.answer(TestApp::kDominio, kParameters, answer);
        }
        // Called directly, outside a refresh: both arguments go into the request as given, and
        // neither gridDisabled nor rebuildWanted is emitted.
        f.schedule.quediaehj("7", "20270512");
        QTRY_COMPARE(f.finished.value(kParameters), 1);
        f.app.settle();
        QCOMPARE(f.lastBody(kParameters), parametersBody("20270512"));
        const auto& got = f.booking.chosen.chosenSlotFlags;
        // Copied into a QList to compare number, order and values in one step with the expected
        // list.
        QCOMPARE(QList<Value>(got.begin(), got.end()), flags);
        QCOMPARE(f.count(kRebuild), 0);
        QCOMPARE(f.count(kDisabled), 0);
        QVERIFY(!f.app.messageBox());
    }

    // A tick's refresh is still waiting for the clock when the customer
    // picks another day: the late clock must not drag the grid back.
    void supersededRefreshChangesNothing() {
        Fixture f;
        f.setClock("2027-05-10 14:00:00");
        f.app.server.answer(TestApp::kDominio, kParameters, ScriptedServer::rows({}));
        f.app.server.hold(TestApp::kDominio, kClock, clockAnswer("2027-05-10 14:01:00"));
        f.app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer({"10:00:00"}));

        f.schedule.revela("10/05/2027");
        // The first refresh must have reached its wait for the clock before the second one starts;
        // otherwise there would be no late answer to test.
        QTRY_COMPARE(f.app.server.heldCount(kClock), 1);

        f.grid().atualizaatual = false;
        f.schedule.revela("15/05/2027");
        // The chosen day's refresh runs to its end while the older clock request is still open.
        QTRY_COMPARE(f.count(kRebuild), 1);
        QCOMPARE(f.grid().hor, QStringList({"10:00:00"}));

        f.app.server.release(kClock);
        QTRY_COMPARE(f.finished.value(kClock), 1);
        f.app.settle();
        // The late 14:01:00 is dropped whole: it is not stored, does not move the grid's date from
        // the 15th and, as the single bookings request below shows, does not continue its own
        // refresh.
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2027-05-10 14:00:00"));
        QCOMPARE(QStringList({f.grid().ano, f.grid().mess, f.grid().diaa}),
                 QStringList({"2027", "05", "15"}));
        QCOMPARE(f.grid().completo, QDateTime(QDate(2027, 5, 15), QTime(0, 0)));
        QCOMPARE(f.grid().hor, QStringList({"10:00:00"}));
        QCOMPARE(f.app.server.count(kBookings), 1);
        QCOMPARE(f.lastBody(kBookings), bookingsBody("20270515"));
        QCOMPARE(f.count(kRebuild), 1);
    }

    // The same rule for a pick's answer and the parameters: a refresh
    // started meanwhile owns the state, whichever answer comes first.
    void supersededPickAndParametersChangeNothing() {
        Fixture f;
        f.setClock("2027-05-10 14:00:00");
        f.booking.chosen.chosenSlotFlags.fill(Value("="));
        // Held answers go out in the order of the requests: this one to the pick, the one with
        // 11:00:00 to the later refresh. The parameters follow the same pattern, "N" for the early
        // request and "S" for the refresh.
        f.app.server.hold(TestApp::kDominio, kBookings,
                          "<root><agora>2027-05-10 14:05:00</agora>"
                          "<row><hora>09:00:00</hora></row></root>");
        f.app.server.hold(TestApp::kDominio, kBookings, bookingsAnswer({"11:00:00"}));
        f.app.server.hold(TestApp::kDominio, kParameters,
                          ScriptedServer::rows({slotRow([](int) { return QString("N"); })}));
        f.app.server.hold(TestApp::kDominio, kParameters,
                          ScriptedServer::rows({slotRow([](int) { return QString("S"); })}));
        f.schedule.chamafuncionario();
        f.schedule.quediaehj("7", "20270510");
        QTRY_COMPARE(f.app.server.heldCount(kBookings), 1);
        QTRY_COMPARE(f.app.server.heldCount(kParameters), 1);

        f.grid().atualizaatual = false;
        f.schedule.revela("15/05/2027");
        // Both requests of each kind must be open before anything is released, so that the older
        // answers arrive after the refresh has taken over.
        QTRY_COMPARE(f.app.server.heldCount(kParameters), 2);
        QTRY_COMPARE(f.app.server.heldCount(kBookings), 2);
        // One release per path lets both held answers go, which is why the counts below are
        // awaited up to 2.
        f.app.server.release(kBookings);
        f.app.server.release(kParameters);
        QTRY_COMPARE(f.finished.value(kBookings), 2);
        QTRY_COMPARE(f.finished.value(kParameters), 2);
        f.app.settle();
        // The old pick no longer leads to screen 4, and its 14:05:00 and 09:00:00 are dropped.
        // Times, flags and the single rebuild all come from the refresh.
        QCOMPARE(f.pickedUps, 0);
        QCOMPARE(f.state().dataservidor.value_or(""), QStringLiteral("2027-05-10 14:00:00"));
        QCOMPARE(f.grid().hor, QStringList({"11:00:00"}));
        QCOMPARE(f.count(kRebuild), 1);
        const auto& flags = f.booking.chosen.chosenSlotFlags;
        QVERIFY(std::all_of(flags.begin(), flags.end(), [](const Value& v) { return v == "S"; }));
    }
};

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp, so its meta-object code must be compiled
// along with it.
QTEST_MAIN(TestSchedule)
#include "test_schedule.moc"
