// The app against the stand-in business server in its own process: the real
// stage and real HTTP through the proxy, fakes only for what this machine
// lacks (keychain, vibrator, toast, push).
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/mainview.h"
#include "app/messagebox.h"
#include "app/screenregistry.h"
#include "booking/appointmentgrid.h"
#include "booking/bookingbox.h"
#include "booking/bookingsession.h"
#include "booking/daygrid.h"
#include "booking/daygridscreen.h"
#include "booking/packagenotice.h"
#include "booking/slots.h"
#include "standin.h"
#include "support/probingplatform.h"
#include "support/testapp.h"

namespace {

QString hostOnly(const QString& host) {
    return host.section(u':', 0, 0);
}

// Collects matching elements at any depth, in document order and with duplicates kept. An element
// that is present but empty adds an empty string, so it differs from a missing one, which adds
// nothing. Malformed XML ends the loop with what was gathered so far.
QStringList elementTexts(const QByteArray& xml, const QString& name) {
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            texts.append(reader.readElementText());
        }
    }
    return texts;
}

// The children of the professional row whose idfuncionario is `id`.
QMap<QString, QString> professionalRow(const QByteArray& xml, const QString& id) {
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();  // root
    // readNextStartElement() returns false at the end of the enclosing element, so the outer loop
    // walks the rows and the inner one the fields of a single row.
    while (reader.readNextStartElement()) {
        QMap<QString, QString> row;
        while (reader.readNextStartElement()) {
            // readElementText() also consumes the closing tag, which leaves the reader ready for
            // the next field.
            row.insert(reader.name().toString(), reader.readElementText());
        }
        // Compared once the row has been read whole, since the id may stand anywhere among the
        // fields.
        if (row.value("idfuncionario") == id) {
            return row;
        }
    }
    // An unknown id gives an empty map, which the callers see as empty values or as no flags.
    return {};
}

// An unknown professional and a missing field both come back as an empty string.
QString professionalValue(const QByteArray& xml, const QString& id, const QString& name) {
    return professionalRow(xml, id).value(name);
}

// Walks the slot numbers rather than the map, because the map is sorted by name and not by slot. A
// missing flag is skipped, which would shift those after it; the caller therefore checks for 103
// entries before it takes slot n from index n - 1.
QStringList professionalFlags(const QByteArray& xml, const QString& id) {
    const QMap<QString, QString> row = professionalRow(xml, id);
    QStringList flags;
    for (int n = 1; n <= 103; ++n) {
        const QString name = booking::slot::name(n);
        if (row.contains(name)) {
            flags.append(row.value(name));
        }
    }
    return flags;
}

}  // namespace

using testsupport::TestApp;

class TestEndToEnd : public QObject {
    Q_OBJECT

    static std::unique_ptr<MainView> startedStage(ProbingPlatform& platform,
                                                  const StandIn& server) {
        // The tests declare the platform and the server ahead of the view, so the view is
        // destroyed before the objects it was built with.
        std::unique_ptr<MainView> view = testsupport::makeView(platform, server.proxy(), false);
        testsupport::showAndStart(*view);
        return view;
    }

    // Waits for the log-in button, then logs in with the demo password and
    // waits for the screen the answer leads to.
    static void logIn(MainView& view, const QString& login) {
        // A wait that fails here leaves this helper but not the calling test, so callers check
        // currentNumber() straight afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
        view.findChild<QLineEdit*>("txtlogin")->setText(login);
        view.findChild<QLineEdit*>("txtsenha")->setText("demo123");
        // The target is not fixed because it depends on the login: "demo" leads to screen 2 and
        // "pendente" to 35. The number is taken before the click so that even an immediate change
        // is noticed.
        const int before = view.currentNumber();
        QTest::mouseClick(view.findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(view.currentNumber() != before, 20000);
    }

private slots:
    // QtTest runs this slot once, ahead of the tests. The helpers above are not private slots, so
    // they are not run as tests.
    void initTestCase() { testsupport::initTestEnvironment(); }

    void startUpToAcceptedLogin() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> stage = startedStage(platform, server);
        MainView& view = *stage;

        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), 20000);
        // The configuration must be in place by the time the log-in button shows; an unset cliente
        // fails just as an empty one does.
        QVERIFY(!view.state().config.cliente.value_or("").isEmpty());
        view.findChild<QLineEdit*>("txtlogin")->setText("demo");
        view.findChild<QLineEdit*>("txtsenha")->setText("demo123");
        QTest::mouseClick(view.findChild<QPushButton*>("btnentrar"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view.currentNumber(), 2, 20000);
        QVERIFY(!view.state().identity.cod.value_or("").isEmpty());
        // The whole list is compared, so a second vibration would fail as surely as a missing one.
        QCOMPARE(platform.vibrations, QList<int>{200});
        // Just the date is compared; the time that may follow it is left open.
        QVERIFY(view.state().dataservidor.value_or("").startsWith("2027-01-04"));

        // Held in a local because login points into it and is used after the loop.
        const QList<LoggedRequest> log = server.log();
        int configs = 0;
        const LoggedRequest* login = nullptr;
        for (const LoggedRequest& r : log) {
            if (r.path == "/sistema/config.txt") {
                ++configs;
                QCOMPARE(r.method, QStringLiteral("GET"));
                QCOMPARE(hostOnly(r.host), TestApp::kWebHost);
            }
            if (r.path == "/sistema/php/loggin.php") {
                login = &r;
            }
        }
        // Start-up and log-in together may fetch the configuration once, not again for each step.
        QCOMPARE(configs, 1);
        QVERIFY(login);
        QCOMPARE(login->method, QStringLiteral("POST"));
        // The log-in goes to the domain named by the configuration, while the configuration itself
        // came from kWebHost. The "?" keeps an unset domain from matching an empty host.
        QCOMPARE(hostOnly(login->host), view.state().config.dominio.value_or("?"));
        QVERIFY(login->body.contains("<nomeusuario>demo</nomeusuario>"));
        QVERIFY(login->body.contains("<senhausuario>demo123</senhausuario>"));
    }

    // From the accepted login to the day grid of a demo professional, judged
    // against the stand-in's own bookings and its fixed clock (a Monday, 09:00).
    void loginToTheDayGrid() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        logIn(*view, QStringLiteral("demo"));
        QCOMPARE(view->currentNumber(), 2);
        // Main menu, agenda menu, professional choice.
        QTest::mouseClick(view->findChild<QPushButton*>("btnwh1"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 15, 20000);
        QTest::mouseClick(view->findChild<QPushButton*>("btnaddagenda"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 3, 20000);
        auto* combo = view->findChild<QComboBox*>("combofunc");
        // The list is filled from an answer of the server, so reaching screen 3 does not yet mean
        // there is something to choose.
        QTRY_VERIFY_WITH_TIMEOUT(combo->isEnabled() && combo->count() > 0, 20000);
        // What the stand-in says, asked apart from the app: the first
        // professional with bookings on the stand-in's day.
        const QString dominio = view->state().config.dominio.value_or("");
        const QByteArray professionals =
            server.post(dominio, "/sistema/php/profissional.php", "<root><id>1</id></root>");
        const QStringList ids = elementTexts(professionals, "idfuncionario");
        // The index found in the server's list is used in the combo below, so the two must have
        // the same length.
        QCOMPARE(combo->count(), ids.size());
        QString id;
        QStringList booked;
        int index = 0;
        // The step to the next index still runs after the round that finds bookings. A match at
        // index 2 leaves the loop with 3, which is why the index is taken back by one afterwards;
        // id already holds the right professional.
        for (; index < ids.size() && booked.isEmpty(); ++index) {
            id = ids.at(index);
            booked = elementTexts(
                server.post(dominio, "/sistema/php/horarios.php",
                            "<root><funcionario>" + id.toUtf8() +
                                "</funcionario><dataconsulta>20270104</dataconsulta></root>"),
                "hora");
        }
        QVERIFY2(!booked.isEmpty(), "the demo day has bookings");
        --index;
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // the test emits it.
        emit combo->activated(index);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 5, 20000);
        auto* grid = view->findChild<booking::DayGrid*>("lista");
        // Row count and enabled state are awaited together, so the rows are not judged while the
        // day is still being built.
        QTRY_VERIFY_WITH_TIMEOUT(grid && grid->isEnabled() && grid->rowCount() == 103, 20000);
        QCOMPARE(view->findChild<QLabel*>("numerofuncionario")->text(), id);
        const QStringList flags = professionalFlags(professionals, id);
        QCOMPARE(flags.size(), 103);
        const bool mondayOff = professionalValue(professionals, id, "segunda") == u"S";
        QCOMPARE(view->findChild<QLabel*>("txtdataatual")->text(), QStringLiteral("04/01/2027"));
        int ocupados = 0;
        for (int n = 1; n <= 103; ++n) {
            const QTime start = booking::slot::start(n);
            // Stays in force for the whole day if the professional is off on Mondays, and
            // otherwise for slots that the clock has passed.
            QString expected = QStringLiteral("Indisponível");
            // Judged while 09:00 is before the slot's ninth minute.
            if (!mondayOff && QTime(9, 0) < start.addSecs(9 * 60)) {
                // A booking takes the slot if it is stamped with the slot's start or with nine
                // minutes later: for 10:00 that is "10:00:00" or "10:09:00".
                const bool taken = booked.contains(start.toString("HH:mm:00")) ||
                                   booked.contains(start.addSecs(9 * 60).toString("HH:mm:00"));
                // A slot is free when its flag reads "False" and no booking hits it; any other
                // flag value makes it taken even without a booking.
                expected = flags.at(n - 1) == u"False" && !taken ? QStringLiteral("AGENDAR")
                                                                 : QStringLiteral("OCUPADO");
            }
            ocupados += expected == u"OCUPADO" ? 1 : 0;
            QCOMPARE(grid->row(n - 1).agendamento, expected);
            QCOMPARE(grid->row(n - 1).hora, start.toString("HH:mm"));
        }
        // Shows that the loop met taken slots. It also means that the chosen professional must
        // work on Mondays, since a day off would leave the count at 0.
        QVERIFY(ocupados > 0);
    }

    // The demo customer's appointments ahead of the stand-in's day, through
    // the agenda menu; one is cancelled and the stand-in no longer lists it.
    void myAppointmentsAndACancellation() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        logIn(*view, QStringLiteral("demo"));
        QCOMPARE(view->currentNumber(), 2);
        QTest::mouseClick(view->findChild<QPushButton*>("btnwh1"), Qt::LeftButton);
        // Compared without a wait, so the menu must change the screen within the click itself; the
        // same holds for the next step.
        QCOMPARE(view->currentNumber(), 15);
        QTest::mouseClick(view->findChild<QPushButton*>("btnconsultaagenda"), Qt::LeftButton);
        QCOMPARE(view->currentNumber(), 16);

        // What the stand-in holds, asked apart from the app.
        const QString dominio = view->state().config.dominio.value_or("");
        // Uses the customer code received at log-in, so the list asked for here is that of the
        // customer the app shows.
        const QByteArray listBody = "<geral><id>" +
                                    view->state().identity.cod.value_or("").toUtf8() +
                                    "</id><datadodia>20270104</datadodia></geral>";
        // Asks the server anew on each call, once before and once after the cancellation. Despite
        // its path this request serves to list; the removal goes to removeagendamento.php.
        const auto held = [&] {
            return elementTexts(server.post(dominio, "/sistema/php/cancelaagenda.php", listBody),
                                "idagenda");
        };
        const QStringList before = held();
        // With two or more, the grid still has a row to check after one is cancelled.
        QVERIFY2(before.size() >= 2, "the demo customer has appointments ahead");
        auto* grid = view->findChild<booking::AppointmentGrid*>("itensagendados");
        QTRY_COMPARE_WITH_TIMEOUT(grid->rowCount(), int(before.size()), 20000);
        for (int r = 0; r < grid->rowCount(); ++r) {
            // The order must agree too, not just the set of appointments.
            QCOMPARE(grid->item(r).Idagenda, before.at(r));
        }
        // A copy, because the row is gone from the grid by the time its values are compared with
        // the request.
        const booking::AppointmentItem chosen = grid->item(0);
        // The date is shown as day, month and year with dashes, such as 05-01-2027, and the same
        // text is expected in the removal request below.
        QVERIFY2(QRegularExpression("^\\d\\d-\\d\\d-2027$").match(chosen.Data).hasMatch(),
                 qPrintable(chosen.Data));

        const QModelIndex cell = grid->model()->index(0, booking::AppointmentGrid::kCancelColumn);
        // An item view takes its mouse events on the viewport, and visualRect() is given in
        // viewport coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        // 200 comes from the accepted log-in; the tap on the cancel column adds 300.
        QCOMPARE(platform.vibrations, (QList<int>{200, 300}));
        QPushButton* sim = nullptr;
        for (MessageBox* box : view->findChildren<MessageBox*>()) {
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                // Hidden boxes are found as children too, so a "Sim" button counts just when its
                // box is visible.
                sim = box->isVisible() && b->text() == u"Sim" ? b : sim;
            }
        }
        QVERIFY(sim);
        QTest::mouseClick(sim, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(grid->rowCount(), int(before.size()) - 1, 20000);
        for (int r = 0; r < grid->rowCount(); ++r) {
            QVERIFY(grid->item(r).Idagenda != chosen.Idagenda);
        }
        // The grid could drop the row by itself; asking the server again shows that the
        // appointment is gone there as well.
        const QStringList after = held();
        QCOMPARE(after.size(), before.size() - 1);
        QVERIFY(!after.contains(chosen.Idagenda));
        QVERIFY(!view->findChild<MessageBox*>() || !view->findChild<MessageBox*>()->isVisible());

        // The cancellation named the appointment as the app showed it.
        const QList<LoggedRequest> log = server.log();
        const LoggedRequest* removal = nullptr;
        for (const LoggedRequest& r : log) {
            // Keeps the last matching request; the pointer stays valid because log is a local
            // list.
            removal = r.path == "/sistema/php/removeagendamento.php" ? &r : removal;
        }
        QVERIFY(removal);
        QVERIFY(removal->body.contains("<id>" + chosen.Idagenda + "</id>"));
        QVERIFY(removal->body.contains("<data>" + chosen.Data + "</data>"));
    }

    void unauthorisedCustomerReachesTheNotice() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        logIn(*view, QStringLiteral("pendente"));
        QCOMPARE(view->currentNumber(), 35);
        // The accepted log-in vibrates once, while this one must not vibrate at all.
        QVERIFY(platform.vibrations.isEmpty());
    }

    void passwordMailRoad() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        const std::unique_ptr<MainView> view = startedStage(platform, server);
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QPushButton*>("btnesqueci")->isVisible(), 20000);
        QTest::mouseClick(view->findChild<QPushButton*>("btnesqueci"), Qt::LeftButton);
        QCOMPARE(view->currentNumber(), 55);
        view->findChild<QLineEdit*>("campo")->setText("mariana@espacobeleza.example");
        QTest::mouseClick(view->findChild<QPushButton*>("btnsenha"), Qt::LeftButton);
        // A known address leads on to screen 57 once the server has answered.
        QTRY_COMPARE_WITH_TIMEOUT(view->currentNumber(), 57, 20000);
        // An address the business does not know comes back to screen 55.
        QTest::mouseClick(view->findChild<QPushButton*>("btnvoltasenha"), Qt::LeftButton);
        // The way back ends at the log-in screen, whose button must be visible before it can be
        // clicked again.
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<QPushButton*>("btnesqueci")->isVisible(), 20000);
        QTest::mouseClick(view->findChild<QPushButton*>("btnesqueci"), Qt::LeftButton);
        view->findChild<QLineEdit*>("campo")->setText("ninguem@exemplo.com");
        QTest::mouseClick(view->findChild<QPushButton*>("btnsenha"), Qt::LeftButton);
        // The box is awaited rather than the screen number: the form is already on 55 when the
        // button is clicked, so a wait for 55 could end before the answer came.
        QTRY_VERIFY_WITH_TIMEOUT(view->findChild<MessageBox*>(), 20000);
        QCOMPARE(view->currentNumber(), 55);
        QCOMPARE(view->findChild<MessageBox*>()->text(),
                 QStringLiteral("Não existe este E-MAIL no sistema"));
    }

    // Two bookings of the demo customer from the day grid: an ordinary
    // service, whose slots read "OCUPADO" after the next refresh, and a
    // service that the customer's package would suit better, booked on
    // through the package notice.
    void bookingFromTheDayGrid() {
        StandIn server;
        QVERIFY(server.start());
        ProbingPlatform platform;
        // Filled by makeView() through the pointer, which gives the test access to the booking
        // state it changes further down. It is declared before the view and so outlives it.
        Subsystems subsystems;
        const std::unique_ptr<MainView> view =
            testsupport::makeView(platform, server.proxy(), false, {}, &subsystems);
        testsupport::showAndStart(*view);
        logIn(*view, QStringLiteral("demo"));
        QCOMPARE(view->currentNumber(), 2);
        view->goTo(3);

        // Looked up on each call because the current screen changes during the test. It gives null
        // on any other screen, so freeRun() and chooseService() may be called only after toGrid()
        // has succeeded.
        const auto dayGrid = [&] {
            return qobject_cast<booking::DayGridScreen*>(view->currentScreen());
        };
        // Picks the professional on screen 3; true once the day is built.
        const auto toGrid = [&](const QString& professional) {
            auto* combo = view->currentScreen()->findChild<QComboBox*>("combofunc");
            if (!combo || !QTest::qWaitFor([&] { return combo->isEnabled(); }, 20000)) {
                return false;
            }
            // An unknown name gives -1, which the return below turns into false before any
            // waiting.
            const int index = combo->findText(professional);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            return index >= 0 && QTest::qWaitFor(
                                     [&] {
                                         // The screen itself may not be there yet, so it is
                                         // fetched again on each poll and checked for null first.
                                         booking::DayGridScreen* s = dayGrid();
                                         return s && s->lista->isEnabled() &&
                                                s->lista->rowCount() == booking::slot::kCount;
                                     },
                                     20000);
        };
        // The first row of `count` free slots in a row, or -1.
        const auto freeRun = [&](int count) {
            const booking::DayGrid* grid = dayGrid()->lista;
            // The bound keeps a run inside the grid: with 103 rows and a count of 2, the last
            // start tried is row 101. For rows free, taken, free, free, a count of 2 returns 2.
            for (int r = 0; r + count <= grid->rowCount(); ++r) {
                int free = 0;
                while (free < count && grid->row(r + free).agendamento == booking::kAgendar) {
                    ++free;
                }
                if (free == count) {
                    return r;
                }
            }
            return -1;
        };
        // Taps the row's status cell and picks the service; true once the
        // package check has answered.
        const auto chooseService = [&](int row, const QString& service) {
            booking::DayGrid* grid = dayGrid()->lista;
            const QModelIndex cell = grid->model()->index(row, 1);
            // A row outside the visible part has no place in the viewport to click on, so it is
            // scrolled into view before its rectangle is asked for.
            grid->scrollTo(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(cell).center());
            booking::BookingBox* box = dayGrid()->agendamento;
            // The services arrive after the form is asked for, so both the state and a filled list
            // are awaited before the name is searched.
            if (!QTest::qWaitFor(
                    [&] {
                        return box->state() == booking::BookingBox::State::Form &&
                               box->comboservice->count() > 0;
                    },
                    20000)) {
                return false;
            }
            const int index = box->comboservice->findText(service);
            box->comboservice->setCurrentIndex(index);
            emit box->comboservice->activated(index);
            // Any non-empty answer ends the wait, so callers compare relata with the value they
            // expect.
            return index >= 0 && QTest::qWaitFor([&] { return !box->relata.isEmpty(); }, 20000);
        };
        // Later requests overwrite earlier ones, so after the second booking this gives the second
        // body. With no request to the path it is empty, which the element checks on the result
        // would catch.
        const auto lastBody = [&](const QString& path) {
            QString body;
            for (const LoggedRequest& r : server.log()) {
                body = r.path == path ? r.body : body;
            }
            return body.toUtf8();
        };
        const QString verify = QStringLiteral("/sistema/php/verificaaagendamento.php");
        const QString save = QStringLiteral("/sistema/php/gravaagendamento.php");

        // Bruno works on the stand-in's Monday; his "Barba" takes two slots.
        QVERIFY(toGrid(QStringLiteral("Bruno Carvalho")));
        const int row = freeRun(2);
        QVERIFY(row >= 0);
        // Read before booking, to be compared with the hour in the request that is sent.
        const QString hora = dayGrid()->lista->row(row).hora;
        QVERIFY(chooseService(row, QStringLiteral("Barba")));
        booking::BookingBox* box = dayGrid()->agendamento;
        QCOMPARE(box->relata, QStringLiteral("negado"));
        QTRY_VERIFY_WITH_TIMEOUT(box->btnagendar->isEnabled(), 20000);
        QTest::mouseClick(box->btnagendar, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(box->state(), booking::BookingBox::State::Success, 20000);
        QCOMPARE(platform.vibrations.last(), 500);
        // The booking must be saved with exactly the data that was checked before it.
        QCOMPARE(lastBody(save), lastBody(verify));
        QCOMPARE(elementTexts(lastBody(save), "hora"), QStringList{hora});
        QCOMPARE(elementTexts(lastBody(save), "datapronta"), QStringList{"2027-01-04"});
        QCOMPARE(elementTexts(lastBody(save), "duracao"), QStringList{"20 min"});
        // Starts the refresh directly, so the test need not wait for one to come by itself.
        dayGrid()->chamaatualiza();
        QTRY_COMPARE_WITH_TIMEOUT(dayGrid()->lista->row(row).agendamento, booking::kOcupado, 20000);
        // No second wait: both slots of the booking must turn in the same refresh.
        QCOMPARE(dayGrid()->lista->row(row + 1).agendamento, booking::kOcupado);

        // Another booking: Diego, off on Mondays, on the Wednesday after, as
        // the calendar panel would choose it.
        QPointer<QTimer> timer = dayGrid()->timer;
        QTest::mouseClick(box->btnsim, Qt::LeftButton);
        QCOMPARE(view->currentNumber(), 3);
        QVERIFY(!timer || !timer->isActive());
        QVERIFY(toGrid(QStringLiteral("Diego Santos")));
        // On a day off not a single slot may be offered, which also prepares the wait for the new
        // date below.
        QCOMPARE(freeRun(1), -1);
        subsystems.booking->state.grid.atualizaatual = false;
        dayGrid()->txtdataatual->setText(QStringLiteral("06/01/2027"));
        dayGrid()->chamaatualiza();
        // The Monday rows had no free slot, so six in a row can come only from the newly loaded
        // day.
        QTRY_VERIFY_WITH_TIMEOUT(freeRun(6) >= 0, 20000);
        const int massage = freeRun(6);
        QVERIFY(chooseService(massage, QStringLiteral("Massagem relaxante")));
        // The old pointer came from the first day grid; the box is fetched again from the screen
        // that is current now.
        box = dayGrid()->agendamento;
        // Here the package check recommends something else, where the first booking got "negado",
        // and so the notice has to open.
        QCOMPARE(box->relata, QStringLiteral("recomenda"));
        booking::PackageNotice* notice = box->avisotreta;
        QTRY_VERIFY_WITH_TIMEOUT(notice->isOpen(), 20000);
        QVERIFY(notice->leitor->toPlainText().contains(
            QStringLiteral("Pacote Bem-Estar (10 sessões)")));
        QCOMPARE(notice->nomese->text(), QStringLiteral("Drenagem linfática"));
        // The duration is still blank at this point, and the saved request below carries it blank
        // too.
        QCOMPARE(box->txtduracao->text(), QString());
        QTest::mouseClick(notice->btnforja, Qt::LeftButton);
        // The booking button is clicked once the notice reports itself closed, so the two steps do
        // not overlap.
        QTRY_VERIFY_WITH_TIMEOUT(notice->isClosed(), 20000);
        QTest::mouseClick(box->btnagendar, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(box->state(), booking::BookingBox::State::Success, 20000);
        QCOMPARE(lastBody(save), lastBody(verify));
        // Booking on through the notice keeps the service first chosen, not the one the notice
        // proposed.
        QCOMPARE(elementTexts(lastBody(save), "nomeproduto"),
                 QStringList{QStringLiteral("Massagem relaxante")});
        QCOMPARE(elementTexts(lastBody(save), "datapronta"), QStringList{"2027-01-06"});
        // One empty entry, not an empty list: the element must be sent even though it has no text.
        QCOMPARE(elementTexts(lastBody(save), "duracao"), QStringList{QString()});
        dayGrid()->chamaatualiza();
        QTRY_COMPARE_WITH_TIMEOUT(dayGrid()->lista->row(massage).agendamento, booking::kOcupado,
                                  20000);
    }
};

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestEndToEnd)
#include "test_e2e.moc"
