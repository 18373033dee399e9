// What a screen reader finds on every screen and panel a customer reaches:
// each control named, the keyboard's way in reading order, the drawn date
// picker's days, and the server's and the customer's words read as written.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "app/messagebox.h"
#include "app/optionspanel.h"
#include "booking/bookinganswers.h"
#include "booking/bookingbox.h"
#include "booking/bookingsession.h"
#include "booking/calendarpanel.h"
#include "booking/datepicker.h"
#include "booking/datepickeraccessible.h"
#include "booking/daygrid.h"
#include "booking/daygridscreen.h"
#include "booking/helpoverlay.h"
#include "booking/packagenotice.h"
#include "booking/photopanel.h"
#include "booking/professionalchoicescreen.h"
#include "support/accessibility.h"
#include "support/testapp.h"

using booking::BookingBox;
using booking::PanelClip;
using testsupport::TestApp;

namespace {

using namespace bookingtests;

// Paths on the scripted server for the appointments list and the forgotten password. A test
// scripts their answers before the step that sends the request.
const QString kList = QStringLiteral("/sistema/php/cancelaagenda.php");
const QString kPasswordMail = QStringLiteral("/sistema/php/enviasenha.php");

// 11/05/2027 is a Tuesday; at 10:09 row 25 (10:10) is free.
const QString kClockText = QStringLiteral("2027-05-11 10:09:00");
// The device stands at 9:00 and the server's clock at 10:09 of the same day. The bookings answer
// and the state carry the server's text, while the date picker takes its today from the device.
const QDateTime kDeviceNow(QDate(2027, 5, 11), QTime(9, 0));
constexpr int kFree = 25;

// Every text the server or the customer gives, as one run sets them.
struct Texts {
    QString cliente = QStringLiteral("Espaço Beleza & Cia");
    QString endereco = QStringLiteral("Rua das Acácias, 120");
    QString telefone = QStringLiteral("(11) 4002-8922");
    QString nome = QStringLiteral("Mariana Oliveira");
    QString email = QStringLiteral("mariana@espacobeleza.example");
    QString profissional = QStringLiteral("Ana Souza");
    // Goes into the professionals list as Ana's id and into both service rows as idfuncionario, so
    // the two answers agree whatever text stands here.
    QString idProfissional = QStringLiteral("7");
    QString formacao = QStringLiteral("Colorista");
    QString servico = QStringLiteral("Corte feminino");
    QString descricao = QStringLiteral("Corte com lavagem.");
    QString duracao = QStringLiteral("50 min");
    QString preco = QStringLiteral("80.00");
    QString veredito = QStringLiteral("Horário já reservado");
    QString pacote = QStringLiteral("Pacote Beleza");
    QString sessao = QStringLiteral("Hidratação");
};

// Each of them with markup in it.
Texts marked() {
    // Replaces every field of Texts, so no plain default is left among the texts under test. A
    // field added to Texts needs a marked value here too.
    Texts t;
    t.cliente = QStringLiteral("<b>Beleza</b>");
    t.endereco = QStringLiteral("<img src=x>Rua");
    t.telefone = QStringLiteral("<i>4002</i>");
    t.nome = QStringLiteral("<b>Mariana</b>");
    // The markup stands before the "@", the part that the password-sent screen shows as a name.
    t.email = QStringLiteral("<b>ma</b>@exemplo.com.br");
    t.profissional = QStringLiteral("<b>Ana</b>");
    t.idProfissional = QStringLiteral("<img src=x>");
    t.formacao = QStringLiteral("<u>Colorista</u>");
    t.servico = QStringLiteral("<b>Corte</b>");
    t.descricao = QStringLiteral("<img src=x>Corte");
    t.duracao = QStringLiteral("<i>50</i>");
    t.preco = QStringLiteral("<s>80</s>");
    t.veredito = QStringLiteral("<h1>Recusado</h1>");
    t.pacote = QStringLiteral("<b>Pacote</b>");
    t.sessao = QStringLiteral("<img src=x>Sessão");
    return t;
}

// Two services of the same professional, which is the count openBox waits for. The second leaves
// descricao and duracao empty; the tests choose index 0, the row built from `t`.
QByteArray servicesAnswer(const Texts& t) {
    return ScriptedServer::rows({{{"idproduto", "1"},
                                  {"nome", t.servico},
                                  {"preco", t.preco},
                                  {"descricao", t.descricao},
                                  {"duracao", t.duracao},
                                  {"idfuncionario", t.idProfissional}},
                                 {{"idproduto", "2"},
                                  {"nome", "Escova"},
                                  {"preco", "55.00"},
                                  {"descricao", ""},
                                  {"duracao", ""},
                                  {"idfuncionario", t.idProfissional}}},
                                QStringLiteral("servico"));
}

// A single record is the form in which the check, verify, save and password requests are answered
// in these tests.
QByteArray record(const ScriptedServer::Fields& fields) {
    return ScriptedServer::record(fields);
}

// Ana, closed on Sundays.
QByteArray professionalList(const Texts& t) {
    Professional ana(t.idProfissional, t.profissional);
    ana.formacao = t.formacao;
    // The flags run from Monday to Sunday, with "S" for a closed day. The last one closes 2, 9,
    // 16, 23 and 30 May 2027, the days datePickerDays expects as "fechado".
    ana.weekdays = {"N", "N", "N", "N", "N", "N", "S"};
    return professionalsAnswer({ana});
}

// A customer with the business's configuration cached, on the fake device.
struct Customer {
    // Sets the clock, the cached configuration and the scripted answers before the app is
    // launched, so that the first requests already find their replies. `given` is moved from, so
    // the body reads `t`.
    explicit Customer(Texts given = {}) : t(std::move(given)) {
        app.platform.clock_.at = kDeviceNow;
        app.writeConfigCache(TestApp::kDominio, t.cliente, t.endereco, t.telefone);
        app.server.answer(TestApp::kDominio, kProfessionals, professionalList(t));
        app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer(kClockText, {"10:20:00"}));
        app.server.answer(TestApp::kDominio, kServices, servicesAnswer(t));
    }

    // Screen 1 with the log-in buttons shown.
    void toLogin() {
        // Waits for the button itself, not for a number of steps. The helpers that hold QtTest
        // checks return void, since a failing check leaves the function through a plain return.
        app.launch();
        app.report(true);
        QTRY_VERIFY(app.shown("btnentrar"));
    }
    // Logged in: what the log-in answer leaves in the state.
    void loggedIn() {
        // No log-in request is sent: the customer's code, name and e-mail and the server's time
        // are written straight into the state. This comes before the move to a screen that reads
        // them.
        toLogin();
        AppState& s = app.v().state();
        s.identity.cod = QStringLiteral("42");
        s.identity.nome = t.nome;
        s.identity.emailcliente = t.email;
        s.dataservidor = kClockText;
    }
    void to(int screen) {
        // Goes by number, past the taps that would lead there. The number is checked after the app
        // has settled, so a screen that sends the customer elsewhere at once fails here.
        app.v().goTo(screen);
        app.settle();
        QCOMPARE(app.v().currentNumber(), screen);
    }
    QComboBox* professionals() { return app.find<QComboBox>("combofunc"); }
    void toProfessionals() {
        loggedIn();
        to(3);
        // The list is enabled when the professionals have arrived, so from here on an index can be
        // chosen.
        QTRY_VERIFY(professionals()->isEnabled());
    }
    void toGrid() {
        // Screen 3 opens its drop-down by itself, so it is closed before the choice.
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice, so
        // the signal is emitted by hand and the bookings are asked for. Screen 4 then gives way to
        // 5 after one step.
        toProfessionals();
        professionals()->hidePopup();
        professionals()->setCurrentIndex(0);
        emit professionals()->activated(0);
        QTRY_COMPARE(app.v().currentNumber(), 4);
        app.step();
        QCOMPARE(app.v().currentNumber(), 5);
    }
    // Null while another screen is current. box() reads through it, so toGrid has to come first.
    booking::DayGridScreen* grid() {
        return qobject_cast<booking::DayGridScreen*>(app.v().currentScreen());
    }
    BookingBox* box() { return grid()->agendamento; }
    // Steps the app until the panel reports itself open, so the tests need not know how long an
    // opening takes. After 100 steps a panel still shut ends in a failure, not in an endless loop.
    void openUp(PanelClip* clip) {
        for (int i = 0; i < 100 && !clip->isOpen(); ++i) {
            app.step();
        }
        QVERIFY(clip->isOpen());
    }
    // The box's form with its services listed.
    void openBox() {
        // Column 1 of the free row is the cell reading AGENDAR. kFormStep - 1 steps after the tap
        // the box is at its form. The services come from the server, which the steps say nothing
        // about, so both rows are waited for separately.
        toGrid();
        emit grid()->lista->cellTapped(kFree, 1);
        app.step(BookingBox::kFormStep - 1);
        QCOMPARE(box()->state(), BookingBox::State::Form);
        QTRY_COMPARE(box()->comboservice->count(), 2);
    }
    void chooseService(const QByteArray& check) {
        // Scripted before the choice, because the choice sends the request. Waiting for the
        // request and then for btnagendar makes sure the form is ready for the next tap. The
        // expected count is 1, so a test calls this once.
        app.server.answer(TestApp::kDominio, kCheck, check);
        box()->comboservice->setCurrentIndex(0);
        emit box()->comboservice->activated(0);
        QTRY_COMPARE(app.server.count(kCheck), 1);
        QTRY_VERIFY(box()->btnagendar->isEnabled());
    }
    void book(const QByteArray& verify, const QByteArray& save, BookingBox::State ending) {
        // The check answers "negado", not the "recomenda" that brings up the package notice. The
        // verify and save answers are both in place before btnagendar is clicked, as the click
        // sets the whole exchange going.
        openBox();
        chooseService(record({{"saida", "negado"}}));
        app.server.answer(TestApp::kDominio, kVerify, verify);
        app.server.answer(TestApp::kDominio, kSave, save);
        app.click("btnagendar");
        QTRY_COMPARE(box()->state(), ending);
    }
    void toAppointments(const QByteArray& answer) {
        // The answer has to be in place before screen 16 is entered, since the screen asks for its
        // list then. That animafidelidade is no longer shown is taken as the sign that the loading
        // is over.
        loggedIn();
        app.server.answer(TestApp::kDominio, kList, answer);
        to(16);
        QTRY_VERIFY(!app.shown("animafidelidade"));
        app.settle();
    }
    void toPasswordMail() {
        // Takes the customer's own way, through btnesqueci on the log-in screen, with no identity
        // in the state.
        toLogin();
        app.click("btnesqueci");
        app.settle();
        QCOMPARE(app.v().currentNumber(), 55);
    }
    QWidget* screen() { return app.v().currentScreen(); }

    Texts t;
    TestApp app;
};

QByteArray appointments(const Texts& t) {
    // One appointment, for the day after the device's today. The grid shows the service in column
    // 1 and the professional in column 2, where myAppointments reads them back.
    return ScriptedServer::rows({{{"idagenda", "7"},
                                  {"nomeproduto", t.servico},
                                  {"nomeprofissional", t.profissional},
                                  {"data1", "2027-05-12 00:00:00"},
                                  {"hora", "10:00"}}},
                                QStringLiteral("agendamento"));
}
// No appointments arrive as one row whose saida is "nada", not as a list without rows.
QByteArray nothingBooked() {
    return ScriptedServer::rows({{{"saida", "nada"}}}, QStringLiteral("agendamento"));
}

// Everything on the stage named, and `container`'s keyboard way in reading order.
void expectReadable(Customer& c, QWidget* container, const QString& where) {
    // Names are checked over the whole view, so a control outside the container counts too. The
    // order is checked for the container and then for the view: a panel in order by itself can
    // still stand in the wrong place among the screen's controls. The failure text ends with the
    // container's real path.
    const QStringList unnamed = testsupport::unnamedControls(c.app.view.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(where + QStringLiteral(": ") + unnamed.join(u", ")));
    QStringList wrong = testsupport::outOfReadingOrder(container);
    wrong += testsupport::outOfReadingOrder(c.app.view.get());
    QVERIFY2(wrong.isEmpty(),
             qPrintable(where + QStringLiteral(": ") + wrong.join(u", ") + QStringLiteral(" in ") +
                        testsupport::focusPath(container).join(u", ")));
}

// Where `count` presses of Tab (or Shift+Tab) take the focus, by object name.
QStringList tabs(int count, bool forward = true) {
    QStringList visited;
    // The key goes to the widget focused at that moment, so the focus is read anew before each
    // press. With nothing focused the loop ends and the list is shorter than `count`; a press that
    // loses the focus adds an empty name.
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            break;
        }
        QTest::keyClick(focus, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                : QString());
    }
    return visited;
}

// Qt keeps the interface in a cache of its own and owns it, so callers may hold the pointer but
// must not delete it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// An object without an interface gives an empty name, so the comparison fails with both texts
// printed and no null pointer is read.
QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The picker's days as a screen reader lists them: name, "fechado" or not,
// disabled or not.
struct Day {
    QString name;
    QString description;
    bool disabled = false;
    bool pressable = false;
};
QList<Day> daysOf(booking::DatePicker* picker) {
    QList<Day> days;
    QAccessibleInterface* iface = accessible(picker);
    // Children that are not cells, the month arrows, are passed over, so day 1 is the first entry.
    // The disabled flag is a bit field, which the braces would not narrow to bool without the
    // cast. pressable tells whether the cell offers the press action at all.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* part = iface->child(i);
        if (part->role() != QAccessible::Cell) {
            continue;
        }
        QAccessibleActionInterface* actions = part->actionInterface();
        days.append({part->text(QAccessible::Name), part->text(QAccessible::Description),
                     bool(part->state().disabled),
                     actions && actions->actionNames().contains(
                                    QAccessibleActionInterface::pressAction())});
    }
    return days;
}

}  // namespace

// Every test builds a Customer of its own, so clock, state and scripted answers start afresh. A
// function ending in _data fills the table for the test of the same name, which then runs once for
// each row.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once, before the first test.
    void initTestCase() { testsupport::initTestEnvironment(); }

    void loginScreens() {
        Customer c;
        c.toLogin();
        QCOMPARE(nameOf(c.app.find("txtlogin")), QStringLiteral("Login"));
        QCOMPARE(nameOf(c.app.find("txtsenha")), QStringLiteral("Senha"));
        // Shown by hand, so that the reading order is checked with myCb in its place between the
        // password and btnentrar.
        c.app.find("myCb")->show();
        expectReadable(c, c.screen(), "1");
        QCOMPARE(
            testsupport::focusPath(c.screen()),
            QStringList({"txtlogin", "txtsenha", "myCb", "btnentrar", "btnesqueci", "rateboton"}));
        // Enter with nothing typed: the message box over the screen.
        c.app.keyPress(Qt::Key_Return);
        QVERIFY(c.app.messageBox());
        expectReadable(c, c.app.messageBox(), "1 message");
        auto* ok = c.app.messageBox()->findChild<QPushButton*>("messagebutton");
        QCOMPARE(nameOf(ok), QStringLiteral("OK"));
        // The box takes the focus and keeps it: with one button inside, two presses of Tab end on
        // that button twice. The message is the button's description, so it is read out along with
        // the focused control.
        QCOMPARE(QApplication::focusWidget(), ok);
        QCOMPARE(tabs(2), QStringList({"messagebutton", "messagebutton"}));
        QCOMPARE(accessible(ok)->text(QAccessible::Description),
                 QStringLiteral("Você deve preencher o Login"));
        c.app.answerMessage();

        c.app.click("btnesqueci");
        c.app.settle();
        QCOMPARE(c.app.v().currentNumber(), 55);
        QCOMPARE(nameOf(c.app.find("campo")), QStringLiteral("E-mail"));
        expectReadable(c, c.screen(), "55");
        // Held back, not answered: screen 56 lasts while the request is open, which leaves time to
        // examine it. The release waits until the server has the request, as the held count shows.
        c.app.server.hold(TestApp::kDominio, kPasswordMail, record({{"aceito", "aceito"}}));
        c.app.type("campo", "maria@exemplo.com.br");
        c.app.click("btnsenha");
        QCOMPARE(c.app.v().currentNumber(), 56);
        expectReadable(c, c.screen(), "56");
        QTRY_COMPARE(c.app.server.heldCount(kPasswordMail), 1);
        c.app.server.release(kPasswordMail);
        QTRY_COMPARE(c.app.v().currentNumber(), 57);
        expectReadable(c, c.screen(), "57");
    }

    void menusAndOptions() {
        Customer c;
        c.loggedIn();
        c.to(2);
        expectReadable(c, c.screen(), "2");
        // A press and a release make one use of the Menu key. The options panel is not part of the
        // current screen, so it is handed over as a container of its own.
        c.app.keyPress(Qt::Key_Menu);
        c.app.keyRelease(Qt::Key_Menu);
        QVERIFY(c.app.v().options().isVisible());
        expectReadable(c, &c.app.v().options(), "options");
        // Over the bottom band, after the screen's own controls.
        QCOMPARE(testsupport::focusPath(c.app.view.get()).last(), QStringLiteral("botao"));
        c.app.keyPress(Qt::Key_Menu);
        c.app.keyRelease(Qt::Key_Menu);
        c.to(15);
        expectReadable(c, c.screen(), "15");
        c.to(35);
        expectReadable(c, c.screen(), "35");
    }

    void professionalChoice() {
        Customer c;
        // The answer scripted by the constructor is withdrawn and a held one put in its place
        // before screen 3 asks, so the screen stays in its loading state until the release.
        // toProfessionals would wait for the enabled list, so the steps are written out here.
        c.app.server.forget(TestApp::kDominio, kProfessionals);
        c.app.server.hold(TestApp::kDominio, kProfessionals, professionalList(c.t));
        c.loggedIn();
        c.to(3);
        expectReadable(c, c.screen(), "3 loading");
        QTRY_COMPARE(c.app.server.heldCount(kProfessionals), 1);
        c.app.server.release(kProfessionals);
        QTRY_VERIFY(c.professionals()->isEnabled());
        QCOMPARE(nameOf(c.professionals()), QStringLiteral("Com quem você quer agendar?"));
        // The list opened by the screen, then closed.
        expectReadable(c, c.screen(), "3 list open");
        c.professionals()->hidePopup();
        expectReadable(c, c.screen(), "3");
        auto* screen = qobject_cast<booking::ProfessionalChoiceScreen*>(c.screen());
        c.app.click("btnhelpfunc");
        c.openUp(screen->ajudafunc);
        expectReadable(c, screen->ajudafunc, "3 help");
    }

    void dayGridAndItsPanels() {
        Customer c;
        // The bookings are held as well. They are asked for when a professional is chosen, and
        // while they are out the app still stands on screen 3. toGrid would run past that moment,
        // so its steps are repeated here with checks between them.
        c.app.server.forget(TestApp::kDominio, kBookings);
        c.app.server.hold(TestApp::kDominio, kBookings, bookingsAnswer(kClockText, {"10:20:00"}));
        c.toProfessionals();
        c.professionals()->hidePopup();
        c.professionals()->setCurrentIndex(0);
        emit c.professionals()->activated(0);
        QTRY_COMPARE(c.app.server.heldCount(kBookings), 1);
        expectReadable(c, c.screen(), "3 day loading");
        c.app.server.release(kBookings);
        QTRY_COMPARE(c.app.v().currentNumber(), 4);
        expectReadable(c, c.screen(), "4");
        // Screen 4 lasts a single step, so it is examined before this one.
        c.app.step();
        QCOMPARE(c.app.v().currentNumber(), 5);
        booking::DayGridScreen* screen = c.grid();
        QCOMPARE(nameOf(screen->lista), QStringLiteral("Escolha o seu horário"));
        // The rows read as their texts.
        QAccessibleInterface* table = accessible(screen->lista);
        // Cells are read by row and column, as a screen reader would. Row 25 is free: 10:10 comes
        // after the server's 10:09 and before the booked 10:20, so its second cell reads AGENDAR.
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->cellAt(kFree, 0)->text(QAccessible::Name), QStringLiteral("10:10"));
        QCOMPARE(cells->cellAt(kFree, 1)->text(QAccessible::Name), QStringLiteral("AGENDAR"));
        expectReadable(c, c.screen(), "5");

        c.app.click("botaoabrir");
        c.openUp(screen->menudata);
        expectReadable(c, screen->menudata, "5 calendar");
        c.app.click("btnajuda");
        c.openUp(screen->menudata->filmeajuda);
        expectReadable(c, screen->menudata->filmeajuda, "5 calendar help");
        // The button is looked up inside the help panel and clicked by the name it carries, so the
        // test does not spell that name out.
        c.app.click(
            screen->menudata->filmeajuda->findChildren<QPushButton*>().first()->objectName());
        c.app.click("btnclosecal");
        // Closing takes steps as opening does. Forty are allowed, and the panel must be closed
        // before the photo is opened.
        c.app.step(40);
        QVERIFY(screen->menudata->isClosed());

        c.app.click("btnfoto");
        c.openUp(screen->fotofunc);
        expectReadable(c, screen->fotofunc, "5 photo");
        // The photo over the grid, the card beside it, then the bottom band.
        QCOMPARE(testsupport::focusPath(c.screen()),
                 QStringList({"btnfecha", "botaoabrir", "btnfoto", "btnretu", "btnajudaroot"}));
        c.app.click("btnfecha");
        c.app.step(40);

        c.app.click("btnajudaroot");
        c.openUp(screen->filmeajudaroot);
        expectReadable(c, screen->filmeajudaroot, "5 help");
    }

    void bookingBoxAndItsPanels() {
        Customer c;
        c.openBox();
        BookingBox* box = c.box();
        QCOMPARE(nameOf(box->comboservice), QStringLiteral("Serviço"));
        expectReadable(c, box, "box form");
        // Tab goes round the box, never to the screen under its veil.
        box->comboservice->setFocus();
        // Six presses visit the five other controls and come back to comboservice, which closes
        // the ring. From there two presses with Shift go the other way, by fechaagendamento to
        // btnagendar.
        QCOMPARE(tabs(6), QStringList({"btnoutradata", "btnoutropro", "ajudbtn", "btnagendar",
                                       "fechaagendamento", "comboservice"}));
        QCOMPARE(tabs(2, false), QStringList({"fechaagendamento", "btnagendar"}));
        c.app.click("ajudbtn");
        c.openUp(box->filmeajudaagenda);
        expectReadable(c, box->filmeajudaagenda, "box help");
        // With the help open its own button comes first. comboservice and fechaagendamento are out
        // of the path, while the box's other four controls stay in it.
        QCOMPARE(
            testsupport::focusPath(c.screen()),
            QStringList({"outrobtnfecha", "btnoutradata", "btnoutropro", "ajudbtn", "btnagendar"}));
        c.app.click("outrobtnfecha");
        c.app.step(40);

        // "recomenda" is the verdict that brings up the package notice. The names of the session,
        // the package and the service come in the same record.
        c.chooseService(record({{"saida", "recomenda"},
                                {"nomesessao", c.t.sessao},
                                {"nomepacote", c.t.pacote},
                                {"nomeservico", c.t.servico}}));
        c.openUp(box->avisotreta);
        expectReadable(c, box->avisotreta, "package notice");
    }

    void bookingOutcomes_data() {
        // The verify answer decides the road. A refusal ends in Failure with its saida as the text
        // shown, and that row scripts an empty save answer; "aceito" goes on to the save, whose
        // own "aceito" gives Success. The ending travels as an int and is cast back in the test.
        QTest::addColumn<QByteArray>("verify");
        QTest::addColumn<QByteArray>("save");
        QTest::addColumn<int>("ending");
        QTest::newRow("failure") << record({{"saida", "Horário já reservado"}}) << QByteArray()
                                 << int(BookingBox::State::Failure);
        QTest::newRow("success") << record({{"saida", "aceito"}}) << record({{"saida", "aceito"}})
                                 << int(BookingBox::State::Success);
    }
    void bookingOutcomes() {
        QFETCH(QByteArray, verify);
        QFETCH(QByteArray, save);
        QFETCH(int, ending);
        Customer c;
        c.book(verify, save, BookingBox::State(ending));
        expectReadable(c, c.box(), "outcome");
        // The success row goes one state further, since btnnao leads to ThankYou, whose controls
        // are examined too.
        if (c.box()->state() == BookingBox::State::Success) {
            c.app.click("btnnao");
            QCOMPARE(c.box()->state(), BookingBox::State::ThankYou);
            expectReadable(c, c.box(), "thank you");
        }
    }

    void myAppointments_data() {
        // Both rows run the same checks on the grid's name and the screen's order. The cells are
        // compared for the booked one alone, as the other has neither service nor professional to
        // read.
        QTest::addColumn<bool>("booked");
        QTest::newRow("one booked") << true;
        QTest::newRow("none") << false;
    }
    void myAppointments() {
        QFETCH(bool, booked);
        Customer c;
        c.toAppointments(booked ? appointments(c.t) : nothingBooked());
        QWidget* grid = c.app.find("itensagendados");
        QCOMPARE(nameOf(grid), QStringLiteral("Meus agendamentos"));
        c.app.step(20);
        expectReadable(c, c.screen(), "16");
        if (booked) {
            QAccessibleTableInterface* cells = accessible(grid)->tableInterface();
            QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), c.t.servico);
            QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), c.t.profissional);
        }
    }

    // The picker's children are its arrows and then its days, named by
    // their dates; Sunday is closed and the days before the device's today
    // are gone by.
    void datePickerDays() {
        Customer c;
        c.toGrid();
        booking::DayGridScreen* screen = c.grid();
        c.app.click("botaoabrir");
        c.openUp(screen->menudata);
        booking::DatePicker* picker = screen->menudata->cal;
        QAccessibleInterface* iface = accessible(picker);
        // Makes sure that the picker answers through its own class, not through the general
        // interface Qt gives a widget, which knows nothing of drawn days.
        QVERIFY(dynamic_cast<booking::DatePickerAccessible*>(iface));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Maio 2027"));
        // The arrows are children 0 and 1, and day d is child kArrows + d - 1; the 15th, for
        // example, is kArrows + 14.
        QCOMPARE(iface->childCount(), booking::DatePickerAccessible::kArrows + 31);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("Mês anterior"));
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Próximo mês"));

        const QList<Day> days = daysOf(picker);
        QCOMPARE(days.size(), 31);
        for (int d = 1; d <= 31; ++d) {
            const Day& day = days.at(d - 1);
            const QDate date(2027, 5, d);
            // Sunday 16 May is "fechado", disabled and not pressable. Monday 3 May lies before the
            // 11th: disabled and without a description, yet pressable, because a press on it is
            // answered with "passado". Friday 14 May is enabled and pressable.
            const bool sunday = date.dayOfWeek() == Qt::Sunday;
            QCOMPARE(day.name, QStringLiteral("%1 de maio de 2027").arg(d));
            QCOMPARE(day.description, sunday ? QStringLiteral("fechado") : QString());
            QCOMPARE(day.disabled, sunday || d < 11);
            QCOMPARE(day.pressable, !sunday);
            // Fetching a child by its index and asking for that child's index must give the same
            // number back.
            QCOMPARE(
                iface->indexOfChild(iface->child(booking::DatePickerAccessible::kArrows + d - 1)),
                booking::DatePickerAccessible::kArrows + d - 1);
        }
        // A day's place is where it is drawn: a screen reader's pointer finds it.
        QAccessibleInterface* fifteenth = iface->child(booking::DatePickerAccessible::kArrows + 14);
        const QRect box = fifteenth->rect();
        QVERIFY(box.isValid());
        // Both rect and childAt work in screen coordinates, so the centre of the cell's rectangle
        // must lead back to the very same interface.
        QCOMPARE(iface->childAt(box.center().x(), box.center().y()), fifteenth);

        // The next month's arrow turns the page: the same children, renamed.
        iface->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // `fifteenth` was fetched in May and is read again in June, so the interface stands for a
        // place in the month and not for one date. 15 June 2027 is a Tuesday after the device's
        // today, hence enabled. June has 30 days and so one child fewer.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Junho 2027"));
        QCOMPARE(iface->childCount(), booking::DatePickerAccessible::kArrows + 30);
        QCOMPARE(fifteenth->text(QAccessible::Name), QStringLiteral("15 de junho de 2027"));
        QVERIFY(!fifteenth->state().disabled);
        iface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Maio 2027"));
        // A day 31 gone with a shorter month is no day at all.
        iface->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface* last = nullptr;
        // The page stands at June here. One press back reaches May, whose child kArrows + 30 is
        // the 31st, so the first pass finds it. The limit of three ends the search if no such
        // child turns up.
        for (int i = 0; i < 3 && !last; ++i) {
            iface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            last = iface->child(booking::DatePickerAccessible::kArrows + 30);
        }
        QVERIFY(last);
        // Back in June there is no 31st. The interface still held for it must call itself invalid
        // and give no name, as a screen reader may keep its pointer across the change of month.
        iface->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!last->isValid());
        QVERIFY(last->text(QAccessible::Name).isEmpty());
        iface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Maio 2027"));
    }

    // A press on a day acts as a tap on it: the picker answers, and the
    // panel takes the day as it takes a tapped one.
    void pressOnADayIsATap_data() {
        // The picker answers without leading zeros, "14/5/2027", while the screen shows
        // "14/05/2027". A day gone by answers "passado" and a closed Sunday answers nothing; in
        // both cases the screen keeps today's 11/05/2027.
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a later day") << 14 << "14/5/2027"
                                     << "14/05/2027";
        QTest::newRow("a day gone by") << 3 << "passado"
                                       << "11/05/2027";
        QTest::newRow("a closed Sunday") << 16 << ""
                                         << "11/05/2027";
    }
    void pressOnADayIsATap() {
        QFETCH(int, day);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        Customer c;
        c.toGrid();
        booking::DayGridScreen* screen = c.grid();
        c.app.click("botaoabrir");
        c.openUp(screen->menudata);
        booking::DatePicker* picker = screen->menudata->cal;
        // The spy records what is emitted after it is attached, so it comes before the press.
        QSignalSpy selected(picker, &booking::DatePicker::selected);
        QAccessibleInterface* cell =
            accessible(picker)->child(booking::DatePickerAccessible::kArrows + day - 1);
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // An empty answer stands for no signal at all: 0 for the Sunday, 1 for the other two rows,
        // "passado" included.
        QCOMPARE(selected.size(), answer.isEmpty() ? 0 : 1);
        QCOMPARE(picker->getDatum(), answer);
        QCOMPARE(screen->txtdataatual->text(), shown);
        // The same day tapped with the pointer answers the same.
        if (!answer.isEmpty() && answer != u"passado") {
            // The panel begins to play when it takes a day, which of the three rows the 14th alone
            // reaches here.
            QCOMPARE(screen->menudata->playing(), true);
        }
    }

    // The server's and the customer's words show as written, markup and all.
    void serverTextsArePlain_data() {
        // road names the way to the screen, control the object looked up there and expected the
        // text it must read. The expected texts come from a call of marked() of their own, equal
        // to the one that fills the Customer.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const Texts t = marked();
        QTest::newRow("business name") << "login"
                                       << "txtmais" << t.cliente;
        // The label joins phone and address with a dash, so the markup of two fields has to
        // survive in one text.
        QTest::newRow("business address") << "login"
                                          << "txtcliente" << t.telefone + "-" + t.endereco;
        QTest::newRow("menu title") << "menu"
                                    << "titleband" << t.cliente;
        QTest::newRow("menu greeting") << "menu"
                                       << "saudacao"
                                       << "Olá, " + t.nome + "! O que você deseja fazer hoje?";
        QTest::newRow("nomefuncionario") << "grid"
                                         << "nomefuncionario" << t.profissional;
        QTest::newRow("numerofuncionario") << "grid"
                                           << "numerofuncionario" << t.idProfissional;
        QTest::newRow("photo name") << "photo"
                                    << "quirapo" << t.profissional;
        QTest::newRow("photo speciality") << "photo"
                                          << "txtcategoria" << t.formacao;
        QTest::newRow("box customer") << "box"
                                      << "nomecliente" << t.nome;
        QTest::newRow("box professional") << "box"
                                          << "nomepro" << t.profissional;
        QTest::newRow("box professional id") << "box"
                                             << "codfunc" << t.idProfissional;
        QTest::newRow("box description") << "box"
                                         << "halo" << t.descricao;
        QTest::newRow("box duration") << "box"
                                      << "txtduracao" << t.duracao;
        QTest::newRow("box price") << "box"
                                   << "txtpreco" << t.preco;
        QTest::newRow("notice session") << "notice"
                                        << "nomese" << t.sessao;
        QTest::newRow("notice text") << "notice"
                                     << "leitor" << t.sessao;
        // This text is the saida of the verify answer itself, while the phone in the next row
        // comes from the cached configuration.
        QTest::newRow("failure verdict") << "failure"
                                         << "txtinforme" << t.veredito;
        QTest::newRow("failure phone") << "failure"
                                       << "txttelefone" << t.telefone;
        QTest::newRow("success name") << "success"
                                      << "outronomecliente" << t.nome;
        QTest::newRow("nomcliente") << "nothing booked"
                                    << "nomcliente" << t.nome;
        // The name is the typed address up to the "@", tags included; the row after this one
        // expects the address whole.
        QTest::newRow("password sent name") << "password sent"
                                            << "primeironome"
                                            << "<b>ma</b>";
        QTest::newRow("password sent address") << "password sent"
                                               << "email2" << t.email;
        QTest::newRow("not authorised") << "not authorised"
                                        << "informacao"
                                        << "Prezado " + t.nome + ".";
        QTest::newRow("message box") << "message"
                                     << "messagetext" << t.veredito;
    }
    void serverTextsArePlain() {
        QFETCH(QString, road);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        // Built from marked texts, so the answers, the cached configuration and the state carry
        // markup from the start. A road without a branch below would look for its control in an
        // app not yet launched, so a row with a new road needs a branch too.
        Customer c(marked());
        if (road == u"login") {
            c.toLogin();
        } else if (road == u"menu") {
            c.loggedIn();
            c.to(2);
        } else if (road == u"grid") {
            c.toGrid();
        } else if (road == u"photo") {
            c.toGrid();
            c.app.click("btnfoto");
            c.openUp(c.grid()->fotofunc);
        } else if (road == u"box") {
            c.openBox();
            // Description, duration and price belong to the chosen service, so one is chosen
            // before they are read.
            c.chooseService(record({{"saida", "negado"}}));
        } else if (road == u"notice") {
            c.openBox();
            c.chooseService(record({{"saida", "recomenda"},
                                    {"nomesessao", c.t.sessao},
                                    {"nomepacote", c.t.pacote},
                                    {"nomeservico", c.t.servico}}));
            c.openUp(c.box()->avisotreta);
        } else if (road == u"failure") {
            c.book(record({{"saida", c.t.veredito}}), QByteArray(), BookingBox::State::Failure);
        } else if (road == u"success") {
            c.book(record({{"saida", "aceito"}}), record({{"saida", "aceito"}}),
                   BookingBox::State::Success);
        } else if (road == u"nothing booked") {
            c.toAppointments(nothingBooked());
            c.app.step(20);
        } else if (road == u"password sent") {
            c.toPasswordMail();
            c.app.server.answer(TestApp::kDominio, kPasswordMail, record({{"aceito", "aceito"}}));
            // The address is typed as a customer would, markup included, and screen 57 shows it
            // back.
            c.app.type("campo", c.t.email);
            c.app.click("btnsenha");
            QTRY_COMPARE(c.app.v().currentNumber(), 57);
        } else if (road == u"message") {
            c.toLogin();
            c.app.v().showMessage(c.t.veredito);
        } else if (road == u"not authorised") {
            c.loggedIn();
            c.to(35);
        }
        QWidget* shown = c.app.find(control);
        QVERIFY2(shown && shown->isVisible(), qPrintable(control));
        // This row alone also renders the screen, under a name of its own; the check that follows
        // does not depend on the picture.
        if (QTest::currentDataTag() == QByteArray("box description")) {
            c.app.render("05-box-markup");
        }
        // A screen reader reads what the customer sees: the words, markup and all.
        if (auto* edit = qobject_cast<QTextEdit*>(shown)) {
            // toPlainText gives the words as laid out, so tags taken as markup would be missing
            // from it. The expected text may be a part of the whole.
            QVERIFY2(edit->toPlainText().contains(expected), qPrintable(edit->toPlainText()));
            return;
        }
        // What is not a QTextEdit must be a QLabel; another kind of control fails at the next
        // line, before its name is read.
        auto* label = qobject_cast<QLabel*>(shown);
        QVERIFY(label);
        const QString read = nameOf(label);
        // A rich text label holds the app's own words around the server's, so the expected text
        // need be just a part of its name. Other formats are compared whole, Qt's default AutoText
        // among them, and there the tags must read back character for character.
        if (label->textFormat() == Qt::RichText) {
            // A text the app formats: the server's parts in it escaped.
            QVERIFY2(read.contains(expected), qPrintable(read));
        } else {
            QCOMPARE(read, expected);
        }
    }
};

// Builds the application object and runs the private slots. Q_OBJECT stands in a .cpp file here,
// so the output of moc for the class has to be included below.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
