// The agenda menu (15) and the customer's appointments (16): the list, the
// empty notice, the cancellation and the swipe, against a scripted server.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/controls.h"
#include "app/messagebox.h"
#include "app/spinner.h"
#include "booking/appointmentgrid.h"
#include "booking/appointmentlist.h"
#include "booking/clientnamenotice.h"
#include "booking/myappointmentsscreen.h"
#include "support/testapp.h"

using booking::AppointmentGrid;
using booking::AppointmentItem;
using testsupport::TestApp;

namespace {

// Requested on each entry to screen 16 and again after an accepted removal. The tests count its
// requests to tell whether a reload took place.
const QString kList = QStringLiteral("/sistema/php/cancelaagenda.php");
const QString kRemove = QStringLiteral("/sistema/php/removeagendamento.php");
const QString kNome = QStringLiteral("Mariana Oliveira Santos");
const QString kEmail = QStringLiteral("mariana@espacobeleza.example");
const QString kTelefone = QStringLiteral("(11) 4002-8922");

// `data1` is in the server's form, year first and with or without a time. The grid shows it day
// first.
struct Appointment {
    QString id, servico, profissional, data1, hora;
};

ScriptedServer::Fields fieldsOf(const Appointment& a) {
    return {{"idagenda", a.id},
            {"nomeproduto", a.servico},
            {"nomeprofissional", a.profissional},
            {"data1", a.data1},
            {"hora", a.hora}};
}

QByteArray listAnswer(const QList<Appointment>& list) {
    QList<ScriptedServer::Fields> rows;
    for (const Appointment& a : list) {
        rows.append(fieldsOf(a));
    }
    return ScriptedServer::rows(rows, QStringLiteral("agendamento"));
}

// "No appointments" is one row whose `saida` is "nada", not an answer without rows. An answer
// without rows leaves the notice closed.
QByteArray nadaAnswer() {
    return ScriptedServer::rows({{{"saida", "nada"}}}, QStringLiteral("agendamento"));
}

// Rows numbered from 1: the first is id 101 on 2027-05-11 at 09:00, the twelfth id 112 on
// 2027-05-22 at 20:00. Above 15 the hour would pass 23.
QList<Appointment> several(int count) {
    QList<Appointment> list;
    for (int i = 1; i <= count; ++i) {
        list.append({QString::number(100 + i), QStringLiteral("Serviço %1").arg(i),
                     QStringLiteral("Profissional %1").arg(i),
                     QStringLiteral("2027-05-%1 00:00:00").arg(10 + i, 2, 10, QChar(u'0')),
                     QStringLiteral("%1:00").arg(8 + i, 2, 10, QChar(u'0'))});
    }
    return list;
}

// The dates mix both server forms, with and without a time, so each test that loads this list
// covers the two.
const QList<Appointment> kThree = {
    {"7", "Corte feminino", "Ana Souza", "2027-05-12 00:00:00", "10:00"},
    {"8", "Manicure", "Carla Reis", "2027-05-13", "14:30"},
    {"9", "Drenagem", "Diego Alves", "2027-06-01 16:00:00", "16:00"},
};

// The root's name, whether a declaration came first, and its children in order.
struct SentBody {
    bool declaration = false;
    QString root;
    QList<std::pair<QString, QString>> children;
};

// An empty body gives an empty SentBody. The declaration is looked for in the raw bytes, as the
// reader goes straight on to the root element.
SentBody parseBody(const QByteArray& body) {
    SentBody sent;
    sent.declaration = body.trimmed().startsWith("<?xml");
    QXmlStreamReader reader(body);
    if (reader.readNextStartElement()) {
        sent.root = reader.name().toString();
        // readElementText consumes the child up to its end tag, so the next round finds its
        // sibling. It expects plain text: a nested element would end the reading with an error.
        while (reader.readNextStartElement()) {
            const QString name = reader.name().toString();
            sent.children.append({name, reader.readElementText()});
        }
    }
    return sent;
}

// Logged in as far as screens 15 and 16 need.
struct OnScreen16 {
    // The state is filled before launch, so every screen finds the login in place. The server's
    // day is fixed here, and the date in the list request comes from it.
    OnScreen16() {
        AppState& s = app.v().state();
        s.config.dominio = TestApp::kDominio;
        s.config.telefone = kTelefone;
        s.identity.cod = QStringLiteral("42");
        s.identity.nome = kNome;
        s.identity.emailcliente = kEmail;
        s.dataservidor = QStringLiteral("2027-05-10 10:05:00");
        app.launch();
    }
    // On screen 16 with `first` as the list's answer, once it came.
    explicit OnScreen16(const QByteArray& first) : OnScreen16() {
        // The answer has to be in place before goTo, because entering the screen sends the request
        // at once.
        app.server.answer(TestApp::kDominio, kList, first);
        app.v().goTo(16);
        // The loading clip shows from entry and goes when an answer was read, so its absence marks
        // the end of the load. A failed transfer leaves it on screen, so a test for that must use
        // the other constructor.
        QTRY_VERIFY(!app.shown("animafidelidade"));
        app.settle();  // the rows laid out
    }
    AppointmentGrid* grid() { return app.find<AppointmentGrid>("itensagendados"); }
    booking::MyAppointmentsScreen* screen() {
        // Null when another screen is current.
        return qobject_cast<booking::MyAppointmentsScreen*>(app.v().currentScreen());
    }
    booking::ClientNameNotice* notice() {
        return app.find<booking::ClientNameNotice>("animavazio");
    }
    // A real tap in the middle of a cell.
    void tap(int row, int column) {
        // A row scrolled out of sight has its rectangle outside the viewport, where a click would
        // miss it. Scrolling comes first for that reason.
        AppointmentGrid* g = grid();
        const QModelIndex index = g->model()->index(row, column);
        g->scrollTo(index);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
        app.settle();
    }
    // A finger down on `row`, lifted on the next row: neither a tap nor a swipe.
    void press(int row) {
        // Rows are 40 high, so 30 down from the centre ends 10 pixels inside the next row. The
        // cells differ, so it is no tap, and the way is too short for a swipe, but the grid
        // remembers the row touched.
        AppointmentGrid* g = grid();
        const QPoint at = g->visualRect(g->model()->index(row, 1)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at + QPoint(0, 30));
    }
    // Hands the swipe straight to the screen, without mouse events: -1 is a finger moving up, 1
    // down. It starts in the middle of the grid because a swipe from elsewhere does not move the
    // rows.
    void swipe(int offsetY) {
        Swipe s;
        s.offsetY = offsetY;
        s.from = grid()->mapToGlobal(grid()->rect().center());
        screen()->noescorrega(s);
    }
    // Taps "Cancelar" on `row` and answers the question.
    void cancel(int row, const QString& answer = QStringLiteral("Sim")) {
        // A failed comparison in this helper returns only from the helper; the calling test goes
        // on to its own checks.
        tap(row, AppointmentGrid::kCancelColumn);
        QCOMPARE(app.messageText(), QStringLiteral("DESEJA REMOVER O AGENDAMENTO?"));
        app.answerMessage(answer);
    }
    QStringList ids() {
        QStringList list;
        for (int r = 0; r < grid()->rowCount(); ++r) {
            list.append(grid()->item(r).Idagenda);
        }
        return list;
    }
    TestApp app;
};

}  // namespace

class TestAppointments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void listDateIsDayMonthYear_data() {
        QTest::addColumn<QString>("data1");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date only") << "2027-05-12"
                                   << "12-05-2027";
        QTest::newRow("with a time") << "2027-05-12 14:30:00"
                                     << "12-05-2027";
        QTest::newRow("ISO time") << "2027-12-01T09:00:00"
                                  << "01-12-2027";
    }
    void listDateIsDayMonthYear() {
        QFETCH(QString, data1);
        QFETCH(QString, shown);
        // The conversion is checked alone first, then through the grid, so a failure tells which
        // of the two is at fault.
        QCOMPARE(booking::listDate(data1), shown);
        OnScreen16 s(listAnswer({{"5", "Corte", "Ana", data1, "10:00"}}));
        QCOMPARE(s.grid()->rowCount(), 1);
        QCOMPARE(s.grid()->model()->index(0, 3).data().toString(), shown);
    }

    void menuButtonsLeadOn_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screen");
        QTest::newRow("add") << "btnaddagenda" << 3;
        QTest::newRow("my appointments") << "btnconsultaagenda" << 16;
        QTest::newRow("back") << "maisumvolta" << 2;
    }
    void menuButtonsLeadOn() {
        QFETCH(QString, button);
        QFETCH(int, screen);
        OnScreen16 s;
        TestApp& app = s.app;
        // The row that leads to screen 16 sends a list request on entry. Holding the answer keeps
        // that load from finishing during the test.
        app.server.hold(TestApp::kDominio, kList, nadaAnswer());
        app.v().goTo(15);
        // The menu looks the same for every row, so the picture is taken in one of them, before
        // the click leaves the screen.
        if (screen == 3) {
            app.render("15-agenda-menu");
        }
        app.click(button);
        QCOMPARE(app.v().currentNumber(), screen);
    }

    // Every entry takes the server's day, not the device's, and shows the
    // loading clips until the first answer.
    void entryLoadsTheServersDay() {
        OnScreen16 s;
        TestApp& app = s.app;
        // The device's clock is set years away from the server's day. A request built from it
        // would carry 20310203 instead of 20270510.
        app.platform.clock_.at = QDateTime(QDate(2031, 2, 3), QTime(8, 0));
        app.server.hold(TestApp::kDominio, kList, listAnswer(kThree));
        app.v().goTo(16);
        QVERIFY(app.shown("animafidelidade"));
        QVERIFY(app.find<Spinner>("animafidelidade")->playing());
        QVERIFY(app.shown("carregandofidelidade"));
        QTRY_COMPARE(app.server.heldCount(kList), 1);
        const SentBody sent = parseBody(app.server.requestsTo(kList).first().body);
        // The list request has no XML declaration and the root "geral"; the removal request has a
        // declaration and the root "root". The two forms must not be mixed up.
        QVERIFY(!sent.declaration);
        QCOMPARE(sent.root, QStringLiteral("geral"));
        // The day is the date part of `dataservidor` without its dashes: "2027-05-10 10:05:00"
        // gives "20270510".
        const QList<std::pair<QString, QString>> expected = {{"id", "42"},
                                                             {"datadodia", "20270510"}};
        QCOMPARE(sent.children, expected);
        app.render("16-my-appointments-loading");
        app.server.release(kList);
        auto* grid = app.find<AppointmentGrid>("itensagendados");
        QTRY_COMPARE(grid->rowCount(), 3);
        QVERIFY(!app.shown("animafidelidade"));
        QVERIFY(!app.shown("carregandofidelidade"));
        QVERIFY(!app.shown("animavazio"));
        const AppointmentItem first = grid->item(0);
        QCOMPARE(first, (AppointmentItem{"7", "Corte feminino", "Ana Souza", "12-05-2027", "10:00",
                                         "Cancelar"}));
        QCOMPARE(grid->item(1).Data, QStringLiteral("13-05-2027"));
        app.render("16-my-appointments");

        // Again, after the day grid saw another server day.
        app.v().state().dataservidor = QStringLiteral("2027-06-02 08:00:00");
        // Going back and entering again must read the state anew. The hold is still in force after
        // the release, so the second request waits too and the loading clip can be seen.
        app.click("doisvolta");
        app.click("btnconsultaagenda");
        QCOMPARE(app.v().currentNumber(), 16);
        QVERIFY(app.shown("animafidelidade"));
        QTRY_COMPARE(app.server.heldCount(kList), 1);
        QVERIFY(
            app.server.requestsTo(kList).last().body.contains("<datadodia>20270602</datadodia>"));
    }

    void gridHasItsColumns() {
        OnScreen16 s(listAnswer(kThree));
        AppointmentGrid* grid = s.grid();
        QHeaderView* header = grid->horizontalHeader();
        QCOMPARE(grid->model()->columnCount(), 6);
        QStringList names;
        for (int c = 0; c < 6; ++c) {
            names.append(grid->model()->headerData(c, Qt::Horizontal).toString());
        }
        QCOMPARE(names, (QStringList{"Idagenda", "Servico", "Profissional", "Data", "Hora",
                                     "Cancelamento"}));
        // Column 0 has no width: the customer doesn't see the id, yet it stays in the model.
        QCOMPARE(header->sectionSize(0), 0);
        QCOMPARE(header->sectionSize(1), 220);
        QCOMPARE(header->sectionSize(2), 220);
        QCOMPARE(header->sectionSize(3), 110);
        QCOMPARE(header->sectionSize(4), 100);
        // The fixed widths are 220 + 220 + 110 + 100 = 650, and the last column takes what is left
        // of the viewport.
        QCOMPARE(header->sectionSize(5), grid->viewport()->width() - 650);
        QCOMPARE(grid->rowHeight(0), 40);
        QVERIFY(!grid->isSortingEnabled());
        QVERIFY(!header->sectionsClickable());
        QVERIFY(grid->font().bold());
        QCOMPARE(grid->property("designFontPx").toInt(), 17);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(grid->model()->index(r, 5).data().toString(), QStringLiteral("Cancelar"));
        }
        // Stretched to a bigger window, with the design area.
        s.app.v().resize(1600, 960);
        s.app.settle();
        // The window is now twice the design size, so widths and row height double: 220 to 440,
        // 100 to 200, 40 to 80.
        QCOMPARE(header->sectionSize(1), 440);
        QCOMPARE(header->sectionSize(4), 200);
        QCOMPARE(grid->rowHeight(0), 80);
    }

    // Each row is read by its own children: one lacking an element never
    // takes the next row's.
    void rowsAreReadRowWise() {
        // The second row lacks the professional and the time. Read by position over the whole
        // document, it would take "Carla" and 15:00 from the third row, and the third would get
        // nothing.
        QByteArray answer =
            "<root>"
            "<agendamento><idagenda>1</idagenda><nomeproduto>Corte</nomeproduto>"
            "<nomeprofissional>Ana</nomeprofissional><data1>2027-05-12</data1>"
            "<hora>10:00</hora></agendamento>"
            "<agendamento><idagenda>2</idagenda><nomeproduto>Escova</nomeproduto>"
            "<data1>2027-05-13</data1></agendamento>"
            "<agendamento><idagenda>3</idagenda><nomeproduto>Manicure</nomeproduto>"
            "<nomeprofissional>Carla</nomeprofissional><data1>2027-05-14</data1>"
            "<hora>15:00</hora></agendamento>"
            "</root>";
        OnScreen16 s(answer);
        QCOMPARE(s.grid()->rowCount(), 3);
        // Missing elements become empty texts; the row itself stays and can still be cancelled.
        QCOMPARE(s.grid()->item(1),
                 (AppointmentItem{"2", "Escova", "", "13-05-2027", "", "Cancelar"}));
        QCOMPARE(s.grid()->item(2).Profissional, QStringLiteral("Carla"));
        QCOMPARE(s.grid()->item(2).Hora, QStringLiteral("15:00"));
    }

    void firstRowDecidesTheNotice_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<int>("rows");
        // With "nada" in the first row the notice opens and no row at all is filled, whatever else
        // the answer holds. In any other place, or with another word, `saida` has no effect and
        // the rows are listed as usual.
        QTest::newRow("nada") << nadaAnswer() << true << 0;
        QTest::newRow("nada beside other fields")
            << QByteArray(
                   "<root><agendamento><saida>nada</saida><idagenda>4</idagenda>"
                   "</agendamento><agendamento><idagenda>5</idagenda></agendamento></root>")
            << true << 0;
        // An empty root and an empty body both count as a finished load: the loading clip goes,
        // the grid stays empty and no notice opens.
        QTest::newRow("no rows") << QByteArray("<root/>") << false << 0;
        QTest::newRow("empty answer") << QByteArray() << false << 0;
        QTest::newRow("nada in the second row only")
            << QByteArray(
                   "<root><agendamento><idagenda>4</idagenda></agendamento>"
                   "<agendamento><saida>nada</saida></agendamento></root>")
            << false << 2;
        QTest::newRow("another verdict")
            << QByteArray("<root><agendamento><saida>vazio</saida></agendamento></root>") << false
            << 1;
    }
    void firstRowDecidesTheNotice() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, notice);
        QFETCH(int, rows);
        OnScreen16 s(answer);
        QCOMPARE(s.grid()->rowCount(), rows);
        booking::ClientNameNotice* n = s.notice();
        // Two frames more than the notice needs, so one that opened against expectation would be
        // caught here as well.
        s.app.step(booking::ClientNameNotice::kOpen + 2);
        QCOMPARE(n->isOpen(), notice);
        QCOMPARE(s.app.shown("animavazio"), notice);
        QCOMPARE(n->nomcliente->text(), notice ? kNome : QString());
        // Comparing with a QByteArray compares the characters; two plain char pointers would be
        // compared by address.
        if (QTest::currentDataTag() == QByteArray("nada")) {
            s.app.render("16-my-appointments-empty");
        }
    }

    // Follows the notice frame by frame. It is already playing before the first frame but not yet
    // visible, and the name is filled in only at the step where it is open.
    void noticeRunsOpenAndStaysOpen() {
        OnScreen16 s(nadaAnswer());
        booking::ClientNameNotice* n = s.notice();
        QVERIFY(n->playing());
        QVERIFY(!s.app.shown("animavazio"));
        s.app.step(1);
        QVERIFY(s.app.shown("animavazio"));
        QCOMPARE(n->nomcliente->text(), QString());  // filled when it is open
        // With the frame before, this makes kOpen - 2 frames, one short of open. The next one
        // opens it: starting from step 1, step kOpen is reached after kOpen - 1 frames.
        s.app.step(booking::ClientNameNotice::kOpen - 3);
        QVERIFY(!n->isOpen());
        s.app.step(1);
        QVERIFY(n->isOpen());
        QCOMPARE(n->nomcliente->text(), kNome);
        // Many further frames neither close the notice nor start it over.
        s.app.step(30);
        QVERIFY(n->isOpen());
        // A second open() on a notice that is already open must leave it open.
        n->open();
        s.app.step(30);
        QVERIFY(n->isOpen());
    }

    void listFailures_data() {
        QTest::addColumn<bool>("transferFails");
        QTest::addColumn<bool>("loadingShown");
        // The two failures differ on screen: an unreadable answer still ends the loading display,
        // while a failed transfer leaves the clips up.
        QTest::newRow("unreadable answer") << false << false;
        QTest::newRow("failed transfer") << true << true;
    }
    void listFailures() {
        QFETCH(bool, transferFails);
        QFETCH(bool, loadingShown);
        OnScreen16 s;
        if (transferFails) {
            s.app.server.fail(TestApp::kDominio, kList);
        } else {
            s.app.server.answerUnreadable(TestApp::kDominio, kList);
        }
        s.app.v().goTo(16);
        QTRY_VERIFY(s.app.server.count(kList) >= 1);
        // Half a second gives a repeated request time to show up. Only then does a count of
        // exactly one mean that the screen does not ask again by itself.
        QTest::qWait(500);
        QCOMPARE(s.app.server.count(kList), 1);
        s.app.settle();
        QCOMPARE(s.app.shown("animafidelidade"), loadingShown);
        QCOMPARE(s.app.shown("carregandofidelidade"), loadingShown);
        QCOMPARE(s.grid()->rowCount(), 0);
        QVERIFY(!s.app.shown("animavazio"));
        QVERIFY(!s.app.messageBox());
    }

    // Only the sixth column asks; the others do nothing at all.
    void onlyTheCancelColumnAsks_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("asks");
        QTest::newRow("Servico") << 1 << false;
        QTest::newRow("Profissional") << 2 << false;
        QTest::newRow("Data") << 3 << false;
        QTest::newRow("Hora") << 4 << false;
        QTest::newRow("Cancelamento") << 5 << true;
    }
    void onlyTheCancelColumnAsks() {
        QFETCH(int, column);
        QFETCH(bool, asks);
        OnScreen16 s(listAnswer(kThree));
        s.tap(1, column);
        // One vibration of 300 goes with the question; a tap on any other column gives none.
        QCOMPARE(s.app.platform.vibrations, asks ? QList<int>{300} : QList<int>{});
        QCOMPARE(s.app.messageBox() != nullptr, asks);
        if (asks) {
            QCOMPARE(s.app.messageText(), QStringLiteral("DESEJA REMOVER O AGENDAMENTO?"));
            QStringList buttons;
            for (QPushButton* b : s.app.messageBox()->findChildren<QPushButton*>()) {
                buttons.append(b->text());
            }
            // findChildren returns the buttons in child order, so this also fixes "Sim" before
            // "Não".
            QCOMPARE(buttons, (QStringList{"Sim", "Não"}));
            s.app.render("16-my-appointments-question");
        }
        // Asking alone sends nothing, since the removal request waits for "Sim".
        QCOMPARE(s.app.server.count(kRemove), 0);
    }

    void naoSendsNothing() {
        OnScreen16 s(listAnswer(kThree));
        s.cancel(2, QStringLiteral("Não"));
        // There is no event to wait for when nothing should happen, so the test lets some time
        // pass before it counts the requests.
        QTest::qWait(100);
        s.app.settle();
        QCOMPARE(s.app.server.count(kRemove), 0);
        QCOMPARE(s.app.server.count(kList), 1);
        QCOMPARE(s.ids(), (QStringList{"7", "8", "9"}));
        QVERIFY(!s.app.messageBox());
    }

    // The nine elements in order, the date as shown, under a declared root.
    void simSendsTheTappedItemAsShown() {
        OnScreen16 s(listAnswer(kThree));
        // The answer is held and never released, so its content plays no part. The test looks at
        // the request while the verdict is still open.
        s.app.server.hold(TestApp::kDominio, kRemove, ScriptedServer::record({{"saida", "nada"}}));
        s.cancel(2);
        QTRY_COMPARE(s.app.server.heldCount(kRemove), 1);
        const SentBody sent = parseBody(s.app.server.requestsTo(kRemove).first().body);
        QVERIFY(sent.declaration);
        QCOMPARE(sent.root, QStringLiteral("root"));
        // The first five come from the tapped row, with the date in its shown form: "2027-06-01
        // 16:00:00" goes out as "01-06-2027". The last four come from the login and the
        // configuration.
        const QList<std::pair<QString, QString>> expected = {{"id", "9"},
                                                             {"servico", "Drenagem"},
                                                             {"profissional", "Diego Alves"},
                                                             {"data", "01-06-2027"},
                                                             {"hora", "16:00"},
                                                             {"nome", kNome},
                                                             {"email", kEmail},
                                                             {"dominio", TestApp::kDominio},
                                                             {"telefone", kTelefone}};
        QCOMPARE(sent.children, expected);
        // The reload waits for the verdict.
        QCOMPARE(s.app.server.count(kList), 1);
    }

    void verdictsOtherThanAccepted_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("nada") << "nada"
                              << "Não existe este agendamento no banco de dados";
        QTest::newRow("missing verdict") << "empty"
                                         << "Não existe este agendamento no banco de dados";
        // A message ending in a line break is only the fixed beginning; the check below then
        // demands that more text follows it.
        QTest::newRow("unreadable") << "unreadable"
                                    << "Ocorreu um erro na consulta ao servidor:\n";
        QTest::newRow("failed transfer") << "fail"
                                         << "Ocoreu um erro na consulta ao banco de dados\n";
    }
    void verdictsOtherThanAccepted() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        OnScreen16 s(listAnswer(kThree));
        if (kind == u"nada") {
            s.app.server.answer(TestApp::kDominio, kRemove,
                                ScriptedServer::record({{"saida", "nada"}}));
        } else if (kind == u"empty") {
            // A missing verdict is treated like "nada": the customer gets the same message.
            s.app.server.answerEmpty(TestApp::kDominio, kRemove);
        } else if (kind == u"unreadable") {
            s.app.server.answerUnreadable(TestApp::kDominio, kRemove);
        } else {
            s.app.server.fail(TestApp::kDominio, kRemove);
        }
        s.cancel(1);
        // Waits longer than the five seconds QTRY_VERIFY allows by default, because the message
        // for a failed transfer may take its time.
        QTRY_VERIFY_WITH_TIMEOUT(s.app.messageBox(), 15000);
        const QString shown = s.app.messageText();
        if (message.endsWith(u'\n')) {
            // A fixed text, then the failure's own description.
            QVERIFY2(shown.startsWith(message) && shown.size() > message.size(), qPrintable(shown));
        } else {
            QCOMPARE(shown, message);
        }
        // After any of these verdicts the grid keeps all three rows and the list is not asked for
        // again.
        QCOMPARE(s.ids(), (QStringList{"7", "8", "9"}));
        QCOMPARE(s.app.server.count(kList), 1);
    }

    // Cancelling the last one: removed at once, asked again, and "nada"
    // then opens the notice; the reload shows no loading clips.
    void cancellingTheLastThenNada() {
        OnScreen16 s(listAnswer({kThree[0]}));
        s.app.server.answer(TestApp::kDominio, kRemove,
                            ScriptedServer::record({{"saida", "aceito"}}));
        // The constructor set an immediate answer for the list. It is dropped and replaced by a
        // held one before the cancellation, because the reload follows the verdict at once.
        s.app.server.forget(TestApp::kDominio, kList);
        s.app.server.hold(TestApp::kDominio, kList, nadaAnswer());
        s.cancel(0);
        QTRY_COMPARE(s.app.server.heldCount(kList), 1);
        QCOMPARE(s.screen()->saida, QStringLiteral("aceito"));
        // The row is gone while the reload is still held, so it was removed on the verdict and not
        // by the new list.
        QCOMPARE(s.grid()->rowCount(), 0);
        QVERIFY(!s.app.shown("animafidelidade"));
        QVERIFY(!s.app.shown("carregandofidelidade"));
        QVERIFY(!s.app.messageBox());
        // The reload sends exactly what the entry sent, the same customer and the same day.
        QCOMPARE(s.app.server.requestsTo(kList).last().body,
                 s.app.server.requestsTo(kList).first().body);
        s.app.server.release(kList);
        QTRY_VERIFY(s.notice()->playing());
        s.app.step(booking::ClientNameNotice::kOpen);
        QVERIFY(s.notice()->isOpen());
        QCOMPARE(s.notice()->nomcliente->text(), kNome);
        QCOMPARE(s.grid()->rowCount(), 0);
    }

    // A swipe between "Sim" and the verdict moves the selection: the row
    // removed is still the one tapped.
    void removesTheTappedRowNotTheSelected() {
        OnScreen16 s(listAnswer(several(8)));
        s.app.server.hold(TestApp::kDominio, kRemove,
                          ScriptedServer::record({{"saida", "aceito"}}));
        s.app.server.forget(TestApp::kDominio, kList);
        // The server's new list is the old one without its first entry: ids 102 to 108, seven
        // rows.
        s.app.server.hold(TestApp::kDominio, kList, listAnswer(several(8).mid(1)));
        s.cancel(0);
        QCOMPARE(s.grid()->selectedRow(), 0);
        QTRY_COMPARE(s.app.server.heldCount(kRemove), 1);
        s.swipe(-1);
        // The swipe up moves the selection from row 0 to row 5, which is id 106. A removal that
        // went by the selection would now take the wrong one.
        QCOMPARE(s.grid()->selectedRow(), 5);
        QStringList removed;
        // This signal comes before the rows go, so their ids can still be read from the grid.
        connect(s.grid()->model(), &QAbstractItemModel::rowsAboutToBeRemoved, s.grid(),
                [&](const QModelIndex&, int first, int last) {
                    for (int r = first; r <= last; ++r) {
                        removed.append(s.grid()->item(r).Idagenda);
                    }
                });
        s.app.server.release(kRemove);
        QTRY_COMPARE(s.app.server.heldCount(kList), 1);
        // Checked while the reload is held, since filling the new list may remove rows too and
        // would add their ids here.
        QCOMPARE(removed, QStringList{"101"});
        QCOMPARE(s.grid()->selectedRow(), -1);
        s.app.server.release(kList);
        QTRY_COMPARE(s.grid()->rowCount(), 7);
        QVERIFY(!s.ids().contains("101"));
        // The appointment that was selected when the verdict came is still in the list.
        QVERIFY(s.ids().contains("106"));
    }

    // Five rows from the row last touched, else the selected one, else row 0,
    // never past either end.
    void swipeMovesFiveRows_data() {
        QTest::addColumn<int>("selected");  // -1: none
        QTest::addColumn<int>("touched");   // -1: none
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<int>("expected");
        // A finger moving down goes to earlier rows: 8 - 5 = 3. Moving up goes to later ones: 2 +
        // 5 = 7.
        QTest::newRow("down from touched 8") << -1 << 8 << 1 << 3;
        QTest::newRow("up from touched 2") << -1 << 2 << -1 << 7;
        QTest::newRow("touched wins over selected") << 10 << 2 << -1 << 7;
        QTest::newRow("down from touched 3 stops at the first") << -1 << 3 << 1 << 0;
        // Twelve rows end at index 11, so 9 + 5 = 14 is cut to 11, just as 3 - 5 is cut to 0 in
        // the row above.
        QTest::newRow("up from touched 9 stops at the last") << -1 << 9 << -1 << 11;
        QTest::newRow("selected 6, up") << 6 << -1 << -1 << 11;
        QTest::newRow("selected 6, down") << 6 << -1 << 1 << 1;
        QTest::newRow("nothing, up") << -1 << -1 << -1 << 5;
        QTest::newRow("nothing, down") << -1 << -1 << 1 << 0;
    }
    void swipeMovesFiveRows() {
        QFETCH(int, selected);
        QFETCH(int, touched);
        QFETCH(int, offsetY);
        QFETCH(int, expected);
        OnScreen16 s(listAnswer(several(12)));
        if (selected >= 0) {
            // Select first, then touch. The comparison before the swipe shows that a mere touch
            // leaves the selection as it was, with -1 for none.
            s.grid()->selectItem(selected);
        }
        if (touched >= 0) {
            s.grid()->scrollTo(s.grid()->model()->index(touched, 1));
            s.press(touched);
        }
        QCOMPARE(s.grid()->selectedRow(), selected);
        s.swipe(offsetY);
        QCOMPARE(s.grid()->selectedRow(), expected);
        // The new row must also be scrolled fully into view, not only selected.
        const QRect shown = s.grid()->visualRect(s.grid()->model()->index(expected, 1));
        QVERIFY(s.grid()->viewport()->rect().contains(shown));
        QVERIFY(!s.app.messageBox());
    }

    // A real drag on the grid is the screen's swipe, never a tap, even when
    // its scroll brings the pressed "Cancelar" cell back under the finger;
    // a drag elsewhere is no swipe of the grid.
    void dragOnTheGridIsASwipe() {
        // Rows are 40 high, so 160 pixels up from row 5 ends where row 1 was. The swipe selects 5
        // + 5 = 10 and scrolls by four rows to show it, which puts row 5 under the finger again.
        OnScreen16 s(listAnswer(several(12)));
        QWidget* cells = s.grid()->viewport();
        const QPoint from =
            s.grid()
                ->visualRect(s.grid()->model()->index(5, AppointmentGrid::kCancelColumn))
                .center();
        QTest::mousePress(cells, Qt::LeftButton, {}, from);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, from - QPoint(0, 160));
        QCOMPARE(s.grid()->selectedRow(), 10);
        // Makes sure the awkward case really arises: press and release are on the same "Cancelar"
        // cell, yet the checks below find no question and no vibration.
        QVERIFY(s.grid()->indexAt(from - QPoint(0, 160)).row() == 5);
        QVERIFY(!s.app.messageBox());
        QVERIFY(s.app.platform.vibrations.isEmpty());
        auto* hint = s.app.find<QLabel>("dicacancelar");
        // The same 160 pixels up, but begun on the hint label outside the grid, so the selection
        // stays at 10.
        QTest::mousePress(hint, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseRelease(hint, Qt::LeftButton, {}, QPoint(300, -140));
        QCOMPARE(s.grid()->selectedRow(), 10);
        // The grid has scrolled, so the row at the old position must be looked up again. Four rows
        // further on it is row 9, and the drag down then leads to 9 - 5 = 4.
        const int under = s.grid()->rowAt(from.y());
        QTest::mousePress(cells, Qt::LeftButton, {}, from);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, from + QPoint(0, 160));
        QCOMPARE(s.grid()->selectedRow(), qMax(0, under - 5));
    }

    // `visual` stays the app's default once the screen is left; the back
    // road is 16 → 15 → 3.
    void visualStaysTheDefaultAfterLeaving() {
        OnScreen16 s(listAnswer(kThree));
        s.app.click("doisvolta");
        QCOMPARE(s.app.v().currentNumber(), 15);
        const std::optional<TextFormat>& d = s.app.v().formats().defaultFormat();
        QVERIFY(d);
        QVERIFY(d->bold);
        QCOMPARE(d->size, 17);
        // Made on screen 15 with no format of its own, so bold and 17 can only come from the
        // default that screen 16 left behind.
        auto* made = controls::standard<QLabel>(s.app.v().currentScreen(), "probe",
                                                QRect(0, 0, 100, 20), s.app.v().formats());
        QVERIFY(made->font().bold());
        QCOMPARE(made->property("designFontPx").toInt(), 17);
        s.app.click("btnaddagenda");
        QCOMPARE(s.app.v().currentNumber(), 3);
        // Passing through screens 15 and 3 has not replaced the default either.
        QCOMPARE(s.app.v().formats().defaultFormat()->size, 17);
    }

    // Answers that come after the screen was left change nothing and send
    // nothing.
    void lateAnswersFindTheScreenGone() {
        // Covers both requests of screen 16: first a list load, then a removal, each answered only
        // after the customer went back to the menu.
        OnScreen16 s;
        s.app.server.hold(TestApp::kDominio, kList, listAnswer(kThree));
        s.app.v().goTo(16);
        QTRY_COMPARE(s.app.server.heldCount(kList), 1);
        s.app.click("doisvolta");
        s.app.server.release(kList);
        // A late answer should leave no trace that could be waited for, so a fixed pause gives it
        // time to arrive.
        QTest::qWait(100);
        s.app.settle();
        QCOMPARE(s.app.v().currentNumber(), 15);

        // The held answer is replaced by an immediate one, so the second visit fills its grid and
        // there is a row to cancel.
        s.app.server.forget(TestApp::kDominio, kList);
        s.app.server.answer(TestApp::kDominio, kList, listAnswer(kThree));
        s.app.click("btnconsultaagenda");
        QTRY_COMPARE(s.grid()->rowCount(), 3);
        // Taken as the base, because earlier visits already asked for the list. An accepted
        // removal would normally reload it; here the number must not grow.
        const int loads = s.app.server.count(kList);
        s.app.server.hold(TestApp::kDominio, kRemove,
                          ScriptedServer::record({{"saida", "aceito"}}));
        s.cancel(0);
        QTRY_COMPARE(s.app.server.heldCount(kRemove), 1);
        s.app.click("doisvolta");
        s.app.server.release(kRemove);
        QTest::qWait(100);
        s.app.settle();
        QCOMPARE(s.app.v().currentNumber(), 15);
        QCOMPARE(s.app.server.count(kList), loads);
        QVERIFY(!s.app.messageBox());
    }

    // A load superseded by a later one fills nothing: no row twice.
    void onlyTheLatestLoadFillsTheGrid() {
        // The grid is already filled once before the two further loads, so leftover rows would
        // show up as well as doubled ones.
        OnScreen16 s(listAnswer(kThree));
        s.app.server.forget(TestApp::kDominio, kList);
        s.app.server.hold(TestApp::kDominio, kList, listAnswer(kThree));
        s.screen()->chamaagendamento();
        s.screen()->chamaagendamento();
        // Both requests must be waiting before the release, so that the first load is already
        // superseded when its answer arrives.
        QTRY_COMPARE(s.app.server.heldCount(kList), 2);
        s.app.server.release(kList);
        QTest::qWait(100);
        s.app.settle();
        // Both answers carry the same three rows. If the superseded one filled the grid too, the
        // ids would appear twice.
        QCOMPARE(s.ids(), (QStringList{"7", "8", "9"}));
    }
};

QTEST_MAIN(TestAppointments)
#include "test_appointments.moc"
