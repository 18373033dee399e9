// The booking box of screen 5 with its package check and notice, the
// professional's photo panel and the help overlays of screens 3 and 5,
// against a scripted server.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/designarea.h"
#include "app/messagebox.h"
#include "booking/bookingbox.h"
#include "booking/bookingrequest.h"
#include "booking/bookingsession.h"
#include "booking/daygrid.h"
#include "booking/daygridscreen.h"
#include "booking/helpoverlay.h"
#include "booking/packagenotice.h"
#include "booking/photopanel.h"
#include "booking/professionalchoicescreen.h"
#include "booking/slots.h"
#include "booking/vibratinghint.h"
#include "bookinganswers.h"
#include "support/pngbytes.h"
#include "support/testapp.h"

using booking::BookingBox;
using booking::DayGrid;
using booking::HelpOverlay;
using booking::ProfessionalPhotoPanel;
using testsupport::TestApp;
using State = BookingBox::State;

namespace {

using namespace bookingtests;

// The expected bodies and the labels are compared with these constants, and OnTheGrid puts the
// same ones into the state. A change here therefore reaches both sides of each comparison.
const QString kNome = QStringLiteral("Mariana Oliveira Santos");
const QString kEmail = QStringLiteral("mariana@espacobeleza.example");
// The ampersand and the cedilla have to survive the request's XML. childrenOf() decodes the body
// before it is compared with expectedBooking(), so a raw "&" would break the parse and a wrong
// encoding would change the text.
const QString kCliente = QStringLiteral("Espaço Beleza & Cia");
const QString kTelefone = QStringLiteral("(11) 4002-8922");

// Row 25 is 10:10 ("AGENDAR"), row 26 10:20 ("OCUPADO"), row 24 10:00
// ("Indisponível") on the day of kClockText.
const QString kClockText = QStringLiteral("2027-05-11 10:09:00");
// Rows are ten minutes apart, so row 27 is 10:30, the next free row after the taken 10:20. The
// reopening tests use it to see that the hour shown changes from 10:10. The row numbers depend on
// kClockText and on the 10:20 booking scripted in OnTheGrid, and have to move together with them.
constexpr int kFree = 25;
constexpr int kFreeToo = 27;
constexpr int kTaken = 26;
constexpr int kPast = 24;
// A help overlay's closing run and its return to closed.
constexpr int kHelpClosingFrames = 9;

// Ana, who works every day, with her photo file.
QByteArray professionalsAnswer(const QString& nomefoto) {
    // Id 7 and the name recur in the service rows, in the expected requests and in
    // expectedBooking(), so they change together. The photo panel is expected to show formacao as
    // the speciality.
    Professional ana(QStringLiteral("7"), QStringLiteral("Ana Souza"));
    ana.nomefoto = nomefoto;
    ana.formacao = QStringLiteral("Colorista");
    return professionalsAnswer(QList<Professional>{ana});
}

// One row of the service list, all as text. The price is a string because the tests want "80.00"
// on the form and in the booking exactly as the server wrote it, without a trip through a number.
struct Service {
    QString id, nome, preco, descricao, duracao;
};
// The position here is the index choose() takes, while the id is one higher: choose(1) picks
// "Coloração" with id 2. "Escova" has neither description nor duration, so a test that looks at
// those fields has to choose one of the first two.
const QList<Service> kAnasServices = {
    {"1", "Corte feminino", "80.00", "Corte com lavagem e finalização.", "50 min"},
    {"2", "Coloração", "150.00", "Coloração completa sem amônia.", "90 min"},
    {"3", "Escova", "55.00", "", ""},
};

// Each row carries professional 7, the one OnTheGrid has chosen, and goes out as a "servico"
// element.
QByteArray servicesAnswer(const QList<Service>& services) {
    QList<ScriptedServer::Fields> rows;
    for (const Service& s : services) {
        rows.append({{"idproduto", s.id},
                     {"nome", s.nome},
                     {"preco", s.preco},
                     {"descricao", s.descricao},
                     {"duracao", s.duracao},
                     {"idfuncionario", "7"}});
    }
    return ScriptedServer::rows(rows, QStringLiteral("servico"));
}

// The answer of the verify and save steps, which carries one field. "aceito" moves the booking on;
// the other texts used here, the empty one included, end on the failure panel.
QByteArray verdict(const QString& saida) {
    return ScriptedServer::record({{"saida", saida}});
}

// The names left out still go out as empty fields. An answer that lacks saida altogether has to be
// built with ScriptedServer::record() directly, as the "no saida" row does.
QByteArray checkAnswer(const QString& saida, const QString& sessao = {}, const QString& pacote = {},
                       const QString& servico = {}) {
    return ScriptedServer::record({{"saida", saida},
                                   {"nomesessao", sessao},
                                   {"nomepacote", pacote},
                                   {"nomeservico", servico}});
}

using Children = QList<std::pair<QString, QString>>;

// The root's name and its children, in order.
Children childrenOf(const QByteArray& xml, QString* root = nullptr) {
    // The result is a list of pairs and not a map, so comparing it also checks the order of the
    // fields and finds one sent twice. A body without a root element gives an empty list and
    // leaves *root as it was.
    Children out;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement()) {
        return out;
    }
    // The name has to be taken before the loop, since the reader's name() changes with each
    // element it moves to.
    if (root) {
        *root = reader.name().toString();
    }
    // readElementText() consumes the child up to its end tag, so the next call finds the following
    // sibling. The loop ends at the root's own end tag, or at the first error, which leaves the
    // list short and makes the comparison fail.
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        out.append({name, reader.readElementText()});
    }
    return out;
}

// The booking of "Corte feminino" at 10:10 of 11/05/2027, as it must leave.
Children expectedBooking(const QString& duracao = QStringLiteral("50 min")) {
    // The duration is the one field that varies, because the package notice empties it while the
    // rest of the form stays. The date shown as 11/05/2027 is expected here as 2027-05-11.
    return {{"idcliente", "42"},
            {"nome", kNome},
            {"emailcliente", kEmail},
            {"nomepro", "Ana Souza"},
            {"idfuncionario", "7"},
            {"datapronta", "2027-05-11"},
            {"hora", "10:10"},
            {"tipo", "Misto"},
            {"idproduto", "1"},
            {"nomeproduto", "Corte feminino"},
            {"preco", "80.00"},
            {"duracao", duracao},
            {"dominio", TestApp::kDominio},
            {"cliente", kCliente}};
}

// Logged in, on the day grid of "Ana Souza" (id 7) of 11/05/2027.
struct OnTheGrid {
    // Takes the road a customer takes, through screens 3 and 4 to 5, but writes business and
    // customer straight into the state instead of logging in. The answers are scripted before the
    // launch, and the state is filled before goTo(3) so that the screens find it there. Tests that
    // need other services or a failing server change the script after this constructor and before
    // openBox(), because the services are asked for when the box opens.
    explicit OnTheGrid(const QString& nomefoto = QStringLiteral("ana.jpg")) {
        app.server.answer(TestApp::kDominio, kProfessionals, professionalsAnswer(nomefoto));
        app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer(kClockText, {"10:20:00"}));
        app.server.answer(TestApp::kDominio, kServices, servicesAnswer(kAnasServices));
        app.launch();
        AppState& s = app.v().state();
        s.config =
            BusinessConfig{TestApp::kDominio, kCliente, QStringLiteral("Rua A, 1"), kTelefone};
        s.identity.cod = QStringLiteral("42");
        s.identity.nome = kNome;
        s.identity.emailcliente = kEmail;
        s.dataservidor = kClockText;
        app.v().goTo(3);
        auto* combo = app.find<QComboBox>("combofunc");
        QTRY_VERIFY(combo->isEnabled());
        // Leaves the list closed before the choice, so that no popup stays over the following
        // screens.
        combo->hidePopup();
        combo->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // the signal is sent by hand.
        emit combo->activated(0);
        // The professional's choice goes through the event loop and is waited for. After that a
        // single animation step leads from screen 4 to screen 5.
        QTRY_COMPARE(app.v().currentNumber(), 4);
        app.step();
        QCOMPARE(app.v().currentNumber(), 5);
        // Starts the record afresh, so that the tests can compare the whole list of vibrations and
        // not just its end.
        app.platform.vibrations.clear();
    }

    // Looked up on each call, and null once another screen is current. box() and grid() go through
    // it and are therefore usable only while screen 5 is shown; a test that leaves the screen
    // fetches what it needs beforehand.
    booking::DayGridScreen* screen() {
        return qobject_cast<booking::DayGridScreen*>(app.v().currentScreen());
    }
    BookingBox* box() { return screen()->agendamento; }
    DayGrid* grid() { return screen()->lista; }
    booking::BookingState& state() { return app.subsystems.booking->state; }

    // A tap on the status cell of `row` and the opening run to the form.
    void openBox(int row = kFree) {
        // Column 1 is the status cell. The signal is emitted directly and so gets past a disabled
        // grid or an overlay above it, which tapUnderTheOpenBoxDoesNothing() relies on. The tap
        // itself already puts the box on its first step, hence one step fewer than kFormStep.
        emit grid()->cellTapped(row, 1);
        QCOMPARE(box()->state(), State::Opening);
        app.step(BookingBox::kFormStep - 1);
        QCOMPARE(box()->state(), State::Form);
    }
    // Opened, with the services listed.
    void openWithServices(int row = kFree) {
        openBox(row);
        // The form is there before the services are, since they arrive with a server answer.
        // Choosing before this wait is over would find an empty list.
        QTRY_COMPARE(box()->comboservice->count(), int(kAnasServices.size()));
    }
    void choose(int index) {
        // Both calls are needed: the first moves the index, the second tells the box that the
        // customer did it, which setCurrentIndex() alone does not signal.
        box()->comboservice->setCurrentIndex(index);
        emit box()->comboservice->activated(index);
    }
    // Chooses and waits for the package check's answer.
    void chooseChecked(int index) {
        // The check has to be scripted before this is called. The request count shows that the
        // check went out, and the enabled button shows that its answer has been applied. After a
        // failed check, or while a booking is out, the button stays off and the second wait would
        // time out, so those tests use choose() instead.
        const int before = app.server.count(kCheck);
        choose(index);
        QTRY_COMPARE(app.server.count(kCheck), before + 1);
        QTRY_VERIFY(box()->btnagendar->isEnabled());
    }
    void book() { app.click("btnagendar"); }
    // Plays the grid's minute refresh of today to its rebuild.
    void refresh() {
        // The server tells the same time as at the start, so the rebuilt grid has the same free,
        // taken and past rows. The grid goes off at once and comes back when the answers are in;
        // waiting for that guarantees that the rebuild is over before the test taps again.
        app.server.answer(TestApp::kDominio, kParameters, "<root/>");
        app.server.answer(
            TestApp::kDominio, kClock,
            "<root><hora><dataservidor>" + kClockText.toUtf8() + "</dataservidor></hora></root>");
        screen()->chamaatualiza();
        QVERIFY(!grid()->isEnabled());
        QTRY_VERIFY(grid()->isEnabled());
    }

    TestApp app;
};

// Whether a tap at the widget's centre reaches it, rather than what lies over it.
bool reachable(TestApp& app, QWidget* w) {
    // childAt() gives the topmost visible widget at the point. A child of the wanted widget counts
    // as a hit, and a point outside the view gives null and so false. Being disabled plays no part
    // here, which is why the tests check isEnabled() separately.
    QWidget* top = app.v().childAt(w->mapTo(app.view.get(), w->rect().center()));
    return top == w || (top && w->isAncestorOf(top));
}

// The size is picked for the panel's scale: 83 % of 240 is 199.2 and 80 % of 300 is 240, which
// gives the 199 by 240 the photo test expects.
QImage portrait() {
    QImage image(240, 300, QImage::Format_RGB32);
    image.fill(QColor(0xd6, 0xe9, 0xff));
    return image;
}

QByteArray pngOf(const QImage& image) {
    return testsupport::pngBytes(image);
}

// The notice's text with its styled runs marked: *text* bold, *#rrggbb:text*
// bold in a colour.
QString styledRuns(const QTextEdit* edit) {
    // Walks the document by blocks and by fragments, a fragment being a stretch of text in one
    // format. Line breaks inside a block become "|". A bold red "Corte" comes out as
    // *#ff0000:Corte*, while colour without bold is not marked.
    QString out;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, u'|');
            if (f.fontWeight() >= QFont::Bold) {
                // Asks whether a colour was set at all. An unset foreground would still yield a
                // colour when read, and plain bold runs would then be marked as black.
                const bool coloured = f.hasProperty(QTextFormat::ForegroundBrush);
                out += u'*' + (coloured ? f.foreground().color().name() + u':' : QString()) + text +
                       u'*';
            } else {
                out += text;
            }
        }
    }
    return out;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot named with _data supplies the rows for the
// one it is named after. Tests that need the application build their own, so nothing scripted or
// chosen carries over to the next test or row. Animation runs are played by hand with step(),
// whereas server answers come through the event loop and are waited for with the QTRY macros.
class TestBookingBox : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test, so the environment is set before any TestApp
    // exists.
    void initTestCase() { testsupport::initTestEnvironment(); }

    void bookingDateFromTheShownDate_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("date");
        QTest::newRow("two-digit parts") << "11/05/2027"
                                         << "2027-05-11";
        // The parts are turned round and joined with dashes but not padded: "1/5/2027" gives
        // "2027-5-1", not "2027-05-01".
        QTest::newRow("parts taken unchanged") << "1/5/2027"
                                               << "2027-5-1";
        // Missing parts count as empty ones, so the two dashes remain and the result is not an
        // empty string.
        QTest::newRow("empty") << ""
                               << "--";
    }
    void bookingDateFromTheShownDate() {
        QFETCH(QString, shown);
        QFETCH(QString, date);
        QCOMPARE(booking::pegadata(shown), date);
    }

    // A tap on a free slot opens the box on its form, set up from screen 5
    // and the customer; a tap elsewhere opens nothing.
    void tapOpensTheFormSetUpAnew() {
        OnTheGrid g;
        // Three taps that must be ignored: a taken row, a past row, and a free row beside its
        // status cell. The grid must stay enabled after them, as nothing has opened.
        emit g.grid()->cellTapped(kTaken, 1);
        emit g.grid()->cellTapped(kPast, 1);
        emit g.grid()->cellTapped(kFree, 0);
        QCOMPARE(g.box()->state(), State::Closed);
        QVERIFY(g.grid()->isEnabled());

        g.openBox();
        BookingBox* box = g.box();
        // Disabling and covering are checked apart. The grid's minute refresh can enable it again
        // under the open box, and then only the box lying over it keeps taps away.
        QVERIFY(!g.grid()->isEnabled());
        QVERIFY(!reachable(g.app, g.grid()->viewport()));
        QVERIFY(!reachable(g.app, g.screen()->btnretu));
        QCOMPARE(box->idcliente->text(), QStringLiteral("42"));
        QCOMPARE(box->nomecliente->text(), kNome);
        QCOMPARE(box->dataagendamento->text(), QStringLiteral("11/05/2027"));
        QCOMPARE(box->horaescolhida->text(), QStringLiteral("10:10"));
        QCOMPARE(box->nomepro->text(), QStringLiteral("Ana Souza"));
        QCOMPARE(box->codfunc->text(), QStringLiteral("7"));
        QCOMPARE(box->nomeprotemp, QStringLiteral("Ana Souza"));
        // The same text that expectedBooking() wants as tipo.
        QCOMPARE(box->saidasexo, QStringLiteral("Misto"));
        QVERIFY(!g.app.shown("animagrava"));
        QVERIFY(!g.app.shown("maozinha2"));
        QVERIFY(!g.app.shown("labeldescricao"));
        QVERIFY(!g.app.shown("labelduracao"));
        QVERIFY(box->btnagendar->isEnabled());

        // The count of one shows that the services are asked for when the box opens, and not
        // already on arrival at the grid.
        QTRY_COMPARE(g.app.server.count(kServices), 1);
        QString root;
        QCOMPARE(childrenOf(g.app.server.requestsTo(kServices).first().body, &root),
                 Children({{"idfuncionario", "7"}}));
        QCOMPARE(root, QStringLiteral("root"));
        QTRY_COMPARE(box->comboservice->count(), 3);
        // The prompt is a placeholder and not a list entry: the index is -1 while textoservico()
        // still returns the prompt. With no list loaded it returns an empty string instead, so
        // "nothing chosen" has two forms that the book button must handle.
        QCOMPARE(box->comboservice->currentIndex(), -1);
        QCOMPARE(box->comboservice->placeholderText(), BookingBox::kPrompt);
        QCOMPARE(box->textoservico(), BookingBox::kPrompt);
        QCOMPARE(box->comboservice->itemText(1), QStringLiteral("Coloração"));
        QCOMPARE(box->comboservice->itemData(1).toMap().value("duracao").toString(),
                 QStringLiteral("90 min"));
        // The entry is an optional, so "?" stands for a missing name and is told apart from an
        // empty one.
        QCOMPARE(box->nomeprodu.value(2).value_or("?"), QStringLiteral("Escova"));
        // gaiola on the text and on the list's rows.
        QVERIFY(box->comboservice->font().bold());
        QCOMPARE(box->comboservice->property("designFontPx").toInt(), 18);
        QCOMPARE(box->comboservice->palette().color(QPalette::Text), QColor(0x003366));
        QCOMPARE(box->comboservice->view()->palette().color(QPalette::Text), QColor(0x003366));
        // "negado" is the verdict that lets the choice stand, so the description and the duration
        // remain on the form.
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.chooseChecked(0);
        QCOMPARE(box->halo->text(), QStringLiteral("Corte com lavagem e finalização."));
        QVERIFY(g.app.shown("labeldescricao"));
        QVERIFY(g.app.shown("labelduracao"));
        g.app.render("05-box-form");

        // Closed, and opened again on another slot: all afresh.
        g.app.server.forget(TestApp::kDominio, kServices);
        // Holding the answer keeps the second list from arriving. The checks below can then see
        // the emptied box; an immediate answer could fill it again before they run.
        g.app.server.hold(TestApp::kDominio, kServices, servicesAnswer(kAnasServices));
        g.app.click("fechaagendamento");
        QVERIFY(g.grid()->isEnabled());
        QCOMPARE(box->state(), State::Closing);
        // The grid takes taps from the click on, but the box still has its closing run to play,
        // from the form's step to the last closing step.
        g.app.step(BookingBox::kClosingLast - BookingBox::kFormStep);
        QCOMPARE(box->state(), State::Closed);
        QVERIFY(!box->isVisible());
        g.openBox(kFreeToo);
        QCOMPARE(box->horaescolhida->text(), QStringLiteral("10:30"));
        QCOMPARE(box->comboservice->count(), 0);
        QCOMPARE(box->textoservico(), QString());
        QCOMPARE(box->halo->text(), QString());
        QCOMPARE(box->txtpreco->text(), QString());
        QVERIFY(box->idprodu.isEmpty());
        QVERIFY(!g.app.shown("labeldescricao"));
        // Shows that the second opening sent its own request instead of reusing the first list.
        QTRY_COMPARE(g.app.server.heldCount(kServices), 1);
    }

    // "Sem Serviço" must not take the empty-text road: the hint vibrates once.
    void professionalWithoutServices() {
        OnTheGrid g;
        g.app.server.forget(TestApp::kDominio, kServices);
        g.app.server.answer(TestApp::kDominio, kServices, "<root/>");
        g.openBox();
        BookingBox* box = g.box();
        // An answer without services puts the "no service" text where the prompt would be. The box
        // has to tell this text from the prompt and from an empty text, as each leads to a
        // different hint.
        QTRY_COMPARE(box->textoservico(), BookingBox::kNoService);
        QCOMPARE(box->comboservice->placeholderText(), BookingBox::kNoService);
        QCOMPARE(box->comboservice->count(), 0);
        QVERIFY(!box->maozinha->showingHint());
        g.book();
        QVERIFY(box->maozinha->showingHint());
        QVERIFY(g.app.shown("maozinha"));
        QVERIFY(!g.app.shown("labeldescricao"));
        QVERIFY(!g.app.shown("maozinha2"));
        QCOMPARE(box->halo->text(), QString());
        // The second press comes while the hint is already showing and must not vibrate again. The
        // comparison below is with the whole list, so a second 300 would fail it.
        g.book();
        g.app.settle();
        QCOMPARE(g.app.platform.vibrations, QList<int>{300});
        QCOMPARE(g.app.server.count(kVerify), 0);
        QCOMPARE(g.app.server.count(kCheck), 0);
        g.app.render("05-box-noservice");
    }

    // Nothing chosen, with the list there (the prompt) or not (no text):
    // the hint and the pointing hand, which the list's opening or a choice
    // hides again.
    void bookWithNothingChosen_data() {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("byChoice");
        QTest::newRow("prompt, then the list opens") << true << false;
        QTest::newRow("prompt, then a choice") << true << true;
        QTest::newRow("no list, no text") << false << false;
    }
    void bookWithNothingChosen() {
        QFETCH(bool, listed);
        QFETCH(bool, byChoice);
        OnTheGrid g;
        if (!listed) {
            g.app.server.forget(TestApp::kDominio, kServices);
            // A failed request leaves the box with neither entries nor placeholder, so
            // textoservico() is empty instead of holding the prompt.
            g.app.server.fail(TestApp::kDominio, kServices);
        }
        g.openBox();
        BookingBox* box = g.box();
        if (listed) {
            QTRY_COMPARE(box->comboservice->count(), 3);
        } else {
            // The count rises when the request reaches the server, before the failure is back in
            // the box. Nothing on the form shows that it has arrived, so a short fixed wait
            // follows.
            QTRY_VERIFY(g.app.server.count(kServices) > 0);
            QTest::qWait(50);
            QCOMPARE(box->textoservico(), QString());
        }
        g.book();
        QCOMPARE(box->halo->text(), BookingBox::kChooseHint);
        QVERIFY(g.app.shown("maozinha2"));
        QVERIFY(!g.app.shown("maozinha"));
        QVERIFY(!g.app.shown("labeldescricao"));
        QCOMPARE(g.app.server.count(kVerify), 0);
        QVERIFY(g.app.platform.vibrations.isEmpty());
        QVERIFY(box->btnagendar->isEnabled());
        if (byChoice) {
            // Even here the check needs an answer, because choosing a service sends it. The
            // pointing hand must be gone right after the choice, so the test does not wait for
            // that answer.
            g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
            g.choose(2);
        } else {
            box->comboservice->showPopup();
            box->comboservice->hidePopup();
        }
        QVERIFY(!g.app.shown("maozinha2"));
    }

    // The package check's verdict roads; the check goes out for each choice
    // with the button off until it answers.
    void packageCheckVerdicts_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("road");  // ordinary, notice, refused
        // The verdicts of this step read contrary to those of the booking steps: "negado" keeps
        // the choice, while "aceito" refuses the service and clears it.
        QTest::newRow("negado") << checkAnswer("negado") << "ordinary";
        QTest::newRow("recomenda")
            << checkAnswer("recomenda", "Hidratação", "Pacote Cabelo", "Coloração") << "notice";
        QTest::newRow("aceito") << checkAnswer("aceito") << "refused";
        QTest::newRow("sempacote") << checkAnswer("sempacote") << "refused";
        // Apart from "negado" and "recomenda", the answers tried here end as a refusal, including
        // one without saida and one with no body at all.
        QTest::newRow("no saida") << ScriptedServer::record({{"nomesessao", "x"}}) << "refused";
        QTest::newRow("empty answer") << QByteArray() << "refused";
    }
    void packageCheckVerdicts() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, road);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        // The check is held so that the state between the choice and the verdict can be seen: the
        // button is off, while the description and the duration are already on the form.
        g.app.server.hold(TestApp::kDominio, kCheck, answer);
        g.choose(1);
        QVERIFY(!box->btnagendar->isEnabled());
        QCOMPARE(box->nomeproduto, QStringLiteral("Coloração"));
        QCOMPARE(box->idprodudotemp, QStringLiteral("2"));
        QCOMPARE(box->halo->text(), QStringLiteral("Coloração completa sem amônia."));
        QCOMPARE(box->txtduracao->text(), QStringLiteral("90 min"));
        QTRY_COMPARE(g.app.server.heldCount(kCheck), 1);
        QString root;
        const QByteArray sent = g.app.server.requestsTo(kCheck).first().body;
        // The check sends just the two ids under the root "geral", whereas the services request
        // uses "root". The body carries no XML declaration.
        QCOMPARE(childrenOf(sent, &root), Children({{"idcliente", "42"}, {"idproduto", "2"}}));
        QCOMPARE(root, QStringLiteral("geral"));
        QVERIFY(!sent.contains("<?xml"));
        g.app.server.release(kCheck);
        QTRY_VERIFY(box->btnagendar->isEnabled());

        // Checked before the roads part, because the price of the chosen service is there after
        // each of them, even when the refusal has cleared the choice.
        QCOMPARE(box->txtpreco->text(), QStringLiteral("150.00"));
        if (road == u"ordinary") {
            QCOMPARE(box->comboservice->currentIndex(), 1);
            QCOMPARE(box->halo->text(), QStringLiteral("Coloração completa sem amônia."));
            QCOMPARE(box->txtduracao->text(), QStringLiteral("90 min"));
            QVERIFY(g.app.shown("labeldescricao"));
            QVERIFY(box->avisotreta->isClosed());
            return;
        }
        QVERIFY(!g.app.shown("labeldescricao"));
        QVERIFY(!g.app.shown("labelduracao"));
        QCOMPARE(box->txtduracao->text(), QString());
        if (road == u"notice") {
            QCOMPARE(box->comboservice->currentIndex(), 1);
            // On the notice road the choice stays but its description and duration go. The loss of
            // the duration matters later, since the booking is then sent without one.
            QCOMPARE(box->halo->text(), QString());
            QCOMPARE(box->avisotreta->teste, QStringLiteral("Pacote Cabelo"));
            QCOMPARE(box->avisotreta->nose, QStringLiteral("Hidratação"));
            QCOMPARE(box->avisotreta->noes, QStringLiteral("Coloração"));
            // The answer has already put the notice on step 1, so one step fewer than kOpenStep
            // opens it.
            g.app.step(booking::PackageNotice::kOpenStep - 1);
            QVERIFY(box->avisotreta->isOpen());
            return;
        }
        // The message still names "Coloração" although the list is back on its prompt, so the name
        // must not be read from the list after the choice is cleared.
        QCOMPARE(box->halo->text(),
                 QStringLiteral("Selecione outro serviço, você não tem pacote para:\n\nColoração"));
        QCOMPARE(box->comboservice->currentIndex(), -1);
        QCOMPARE(box->textoservico(), BookingBox::kPrompt);
        QVERIFY(box->avisotreta->isClosed());
    }

    void packageCheckFailures_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("prefix");
        // The spelling is that of the box's messages, including the " y " and "Ocoreu", and has to
        // be kept here letter for letter. The " y " sets this message apart from the one for an
        // unreadable verify answer.
        QTest::newRow("unreadable") << true << "Ocorreu um erro y na consulta ao servidor:\n";
        QTest::newRow("failed transfer")
            << false << "Ocoreu um erro na consulta ao banco de dados\n";
    }
    void packageCheckFailures() {
        QFETCH(bool, unreadable);
        QFETCH(QString, prefix);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        if (unreadable) {
            g.app.server.answerUnreadable(TestApp::kDominio, kCheck);
        } else {
            g.app.server.fail(TestApp::kDominio, kCheck);
        }
        g.choose(0);
        QTRY_VERIFY(g.app.messageBox());
        QVERIFY(g.app.messageText().startsWith(prefix));
        // The reason after the prefix is not compared word for word; the test just asks that there
        // is one.
        QVERIFY(g.app.messageText().size() > prefix.size());
        g.app.answerMessage();
        // Closing the message does not enable the button. The choice stays on the list without a
        // verdict, and it takes a later check that answers to allow a booking.
        QVERIFY(!box->btnagendar->isEnabled());
        QCOMPARE(box->comboservice->currentIndex(), 0);
        // A later check that answers lets the customer book again.
        g.app.server.forget(TestApp::kDominio, kCheck);
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.chooseChecked(1);
        QVERIFY(!g.app.messageBox());
    }

    // Only the latest check applies: a refusal of A arriving after B was
    // chosen neither names nor clears B.
    void onlyTheLatestCheckApplies() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        // The first service gets a refusal and the second a "negado". If the refusal were applied,
        // it would clear the second choice and put its own message in the description, which the
        // checks at the end would catch.
        g.app.server.hold(TestApp::kDominio, kCheck, checkAnswer("sempacote"));
        g.choose(0);
        QTRY_COMPARE(g.app.server.heldCount(kCheck), 1);
        g.app.server.forget(TestApp::kDominio, kCheck);
        g.app.server.hold(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.choose(1);
        // forget() drops the script but not the request already held, so both checks are waiting
        // now and release() lets both go.
        QTRY_COMPARE(g.app.server.heldCount(kCheck), 2);
        g.app.server.release(kCheck);
        QTRY_VERIFY(box->btnagendar->isEnabled());
        // The button may come on with the second verdict before the first has been dealt with. The
        // extra waiting gives the outdated answer time to do its harm, if it can.
        g.app.settle();
        QTest::qWait(50);
        QCOMPARE(box->comboservice->currentIndex(), 1);
        QCOMPARE(box->halo->text(), QStringLiteral("Coloração completa sem amônia."));
        QCOMPARE(box->txtduracao->text(), QStringLiteral("90 min"));
        QCOMPARE(box->relata, QStringLiteral("negado"));
    }

    // The notice's ten runs, with the server's names escaped; the plain
    // fields show them as they are.
    void noticeShowsItsRuns() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        // "<b>" and "&" in the names show whether they are escaped before they go into the styled
        // text. Unescaped, "<b>" would be read as markup and disappear from the run.
        g.app.server.answer(
            TestApp::kDominio, kCheck,
            checkAnswer("recomenda", "Hidratação <b>", "Pacote & Cia", "Coloração"));
        g.chooseChecked(1);
        booking::PackageNotice* notice = box->avisotreta;
        QCOMPARE(notice->currentStep(), 1);
        QVERIFY(notice->playing());
        // The text is put in at the open step and not earlier: from step 1 this reaches the step
        // before it, where the reader is still empty, and the next one fills it.
        g.app.step(booking::PackageNotice::kOpenStep - 2);
        QVERIFY(notice->leitor->toPlainText().isEmpty());
        g.app.step();
        QVERIFY(notice->isOpen());
        QCOMPARE(styledRuns(notice->leitor),
                 QStringLiteral("Detectamos que o sr(a) tem contratado * Pacote & Cia*, que tem "
                                "como sessão *#ff0000:Hidratação <b>.*|No momento seu agendamento "
                                "é *#006699:Coloração*.|Se estiver correto prossiga com o "
                                "agendamento, porém se for a sessão do seu pacote que deseja "
                                "agendar volte e selecione *#ff0000:  Hidratação <b>*."));
        QCOMPARE(notice->nomese->text(), QStringLiteral("Hidratação <b>"));
        // With the label's automatic format a name such as "Hidratação <b>" could be taken for
        // rich text, so the plain format is part of what is checked.
        QCOMPARE(notice->nomese->textFormat(), Qt::PlainText);
        QCOMPARE(notice->nomees->text(), QStringLiteral("Coloração"));
        QCOMPARE(notice->nomees->textFormat(), Qt::PlainText);
        g.app.render("05-box-notice");
    }

    // "recomenda" then go on: the booking leaves with the chosen service,
    // the price shown and an empty duration.
    void noticeThenGoOnBooksWithoutDuration() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck,
                            checkAnswer("recomenda", "Hidratação", "Pacote Cabelo", "Corte"));
        g.chooseChecked(0);
        g.app.step(booking::PackageNotice::kOpenStep - 1);
        g.app.click("btnforja");
        QVERIFY(box->avisotreta->playing());
        // Eight steps finish the notice's closing run, whether it was left by going on or by going
        // back.
        g.app.step(8);
        QVERIFY(box->avisotreta->isClosed());
        QCOMPARE(box->comboservice->currentIndex(), 0);
        // The verify is held because the request alone is of interest; the box then goes no
        // further.
        g.app.server.hold(TestApp::kDominio, kVerify, verdict("aceito"));
        g.book();
        QTRY_COMPARE(g.app.server.heldCount(kVerify), 1);
        // The duration was emptied by "recomenda" and going on does not bring it back, so the body
        // carries an empty duracao beside the full name and price.
        QCOMPARE(childrenOf(g.app.server.requestsTo(kVerify).first().body),
                 expectedBooking(QString()));
    }

    // "recomenda" then back: the choice goes, the price stays, and the book
    // button asks for a service.
    void noticeThenBackDropsTheChoice() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck,
                            checkAnswer("recomenda", "Hidratação", "Pacote Cabelo", "Corte"));
        g.chooseChecked(0);
        g.app.step(booking::PackageNotice::kOpenStep - 1);
        g.app.click("btnpatola");
        // The choice is dropped at the click, before the closing run has played. The price of
        // 80.00 stays on the form all the same, so a price shown is no sign that a service is
        // chosen.
        QCOMPARE(box->comboservice->currentIndex(), -1);
        QCOMPARE(box->textoservico(), BookingBox::kPrompt);
        QCOMPARE(box->txtpreco->text(), QStringLiteral("80.00"));
        g.app.step(8);
        QVERIFY(box->avisotreta->isClosed());
        g.book();
        QCOMPARE(box->halo->text(), BookingBox::kChooseHint);
        QVERIFY(g.app.shown("maozinha2"));
        QCOMPARE(g.app.server.count(kVerify), 0);
    }

    // An accepted verify leads to one save with the very same body; the
    // success panel asks whether to book another.
    void acceptedBookingSavesTheSameBody() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.app.server.answer(TestApp::kDominio, kVerify, verdict("aceito"));
        g.app.server.answer(TestApp::kDominio, kSave, verdict("aceito"));
        g.chooseChecked(0);
        g.book();
        // Both are checked straight after the press, before any answer can have come in: the
        // button has to be off from the very first moment, or a quick second press would send the
        // booking again.
        QVERIFY(g.app.shown("animagrava"));
        QVERIFY(!box->btnagendar->isEnabled());
        QTRY_COMPARE(box->state(), State::Success);
        QCOMPARE(g.app.server.count(kVerify), 1);
        QCOMPARE(g.app.server.count(kSave), 1);
        const QByteArray verified = g.app.server.requestsTo(kVerify).first().body;
        QString root;
        QCOMPARE(childrenOf(verified, &root), expectedBooking());
        QCOMPARE(root, QStringLiteral("geral"));
        // Compared as raw bytes, not as parsed fields, so a difference in order or escaping would
        // also fail.
        QCOMPARE(g.app.server.requestsTo(kSave).first().body, verified);
        // The length tells the outcomes apart: 500 for a saved booking, 1000 for the failure panel
        // and 300 for the hint about missing services.
        QCOMPARE(g.app.platform.vibrations, QList<int>{500});
        QCOMPARE(box->outronomecliente->text(), kNome);
        for (const char* shown : {"pergunta", "btnsim", "btnnao"}) {
            QVERIFY2(g.app.shown(shown), shown);
        }
        for (const char* hidden : {"obrigado", "btmenu", "btnfimdetudo"}) {
            QVERIFY2(!g.app.shown(hidden), hidden);
        }
        g.app.render("05-box-success");
    }

    // A refused verify or save goes to the failure panel with the verdict as
    // sent (also none) above the business's phone.
    void refusedStepShowsTheFailurePanel_data() {
        QTest::addColumn<QByteArray>("verifyAnswer");
        QTest::addColumn<QByteArray>("saveAnswer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saves");
        const QString busy = QStringLiteral("Este horário já está ocupado. Escolha outro horário.");
        // With a refused verify the save has no verdict to give, hence the empty answer and the
        // expected count of 0 saves.
        QTest::newRow("verify refused") << verdict(busy) << QByteArray() << busy << 0;
        // An empty saida counts as a refusal just like a missing one. Neither may be taken for
        // "aceito", and the panel then shows an empty text above the phone.
        QTest::newRow("verify with an empty saida") << verdict("") << QByteArray() << "" << 0;
        QTest::newRow("verify without saida")
            << ScriptedServer::record({{"outro", "x"}}) << QByteArray() << "" << 0;
        QTest::newRow("save refused")
            << verdict("aceito") << verdict("Não foi possível gravar o agendamento.")
            << "Não foi possível gravar o agendamento." << 1;
    }
    void refusedStepShowsTheFailurePanel() {
        QFETCH(QByteArray, verifyAnswer);
        QFETCH(QByteArray, saveAnswer);
        QFETCH(QString, shown);
        QFETCH(int, saves);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.app.server.answer(TestApp::kDominio, kVerify, verifyAnswer);
        g.app.server.answer(TestApp::kDominio, kSave, saveAnswer);
        g.chooseChecked(0);
        g.book();
        QTRY_COMPARE(box->state(), State::Failure);
        QCOMPARE(box->txtinforme->text(), shown);
        QCOMPARE(box->txtinforme->textFormat(), Qt::PlainText);
        QCOMPARE(box->txttelefone->text(), kTelefone);
        QCOMPARE(g.app.platform.vibrations, QList<int>{1000});
        QCOMPARE(g.app.server.count(kSave), saves);
        QVERIFY(g.app.shown("penajaca"));
        QVERIFY(!g.app.shown("btnagendar"));
        // One picture is enough, so the other rows do not render.
        if (QTest::currentDataTag() == QByteArray("verify refused")) {
            g.app.render("05-box-failure");
        }
    }

    // The failure panel's close: straight to closed, the grid takes taps at
    // once and the next tap opens a fresh form.
    void failureCloseEnablesTheGridAtOnce() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.app.server.answer(TestApp::kDominio, kVerify, verdict("Horário ocupado."));
        g.chooseChecked(0);
        g.book();
        QTRY_COMPARE(box->state(), State::Failure);
        QVERIFY(!g.grid()->isEnabled());
        g.app.click("penajaca");
        // Unlike the form's close button, this one plays no closing run: the box is closed without
        // a single step.
        QCOMPARE(box->state(), State::Closed);
        QVERIFY(!box->isVisible());
        QVERIFY(g.grid()->isEnabled());
        g.openWithServices(kFreeToo);
        QCOMPARE(box->horaescolhida->text(), QStringLiteral("10:30"));
        QCOMPARE(box->halo->text(), QString());
        QCOMPARE(box->comboservice->currentIndex(), -1);
        QVERIFY(box->btnagendar->isEnabled());
        QVERIFY(!g.app.shown("animagrava"));
        // Two openings, two requests: a fresh form asks for the services anew.
        QCOMPARE(g.app.server.count(kServices), 2);
    }

    // A refresh enables the grid under the open box; a tap then does
    // nothing: the failure panel never runs on into a success.
    void tapUnderTheOpenBoxDoesNothing_data() {
        QTest::addColumn<bool>("failed");
        QTest::newRow("failure panel") << true;
        QTest::newRow("form") << false;
    }
    void tapUnderTheOpenBoxDoesNothing() {
        QFETCH(bool, failed);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        if (failed) {
            g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
            g.app.server.answer(TestApp::kDominio, kVerify, verdict("Horário ocupado."));
            g.chooseChecked(0);
            g.book();
            QTRY_COMPARE(box->state(), State::Failure);
        }
        const State before = box->state();
        const QList<int> vibrations = g.app.platform.vibrations;
        g.refresh();
        emit g.grid()->cellTapped(kFreeToo, 1);
        // If the tap had started a run, this many steps would carry the box from the failure panel
        // as far as the success step. Standing still after them shows that nothing was started.
        g.app.step(BookingBox::kSuccessStep);
        QCOMPARE(box->state(), before);
        QCOMPARE(box->currentStep(), failed ? BookingBox::kFailureStep : BookingBox::kFormStep);
        QCOMPARE(g.app.platform.vibrations, vibrations);
        // The tap was on 10:30. Both the shared state and the form must still say 10:10, or the
        // booking would leave for another hour than the one the customer opened.
        QCOMPARE(g.state().grid.escolhahora, QStringLiteral("10:10"));
        QCOMPARE(box->horaescolhida->text(), QStringLiteral("10:10"));
    }

    // While a booking is verified or saved nothing enables the book button:
    // a second press sends nothing, a late "recomenda" for another choice
    // leaves it off, and the save sends the bytes the verify step sent.
    void nothingBooksTwiceWhileABookingIsOut() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.chooseChecked(0);
        g.app.server.hold(TestApp::kDominio, kVerify, verdict("aceito"));
        g.book();
        QTRY_COMPARE(g.app.server.heldCount(kVerify), 1);
        QVERIFY(!box->btnagendar->isEnabled());
        // Called directly because a disabled button swallows clicks: the method itself has to
        // refuse while a booking is out.
        box->agendamento();
        g.app.server.forget(TestApp::kDominio, kCheck);
        g.app.server.answer(TestApp::kDominio, kCheck,
                            checkAnswer("recomenda", "Hidratação", "Pacote Cabelo", "Coloração"));
        g.choose(1);
        QTRY_COMPARE(g.app.server.count(kCheck), 2);
        // Here chooseChecked() would time out, since the button must not come on. The stored
        // verdict is the sign that the answer has been applied.
        QTRY_COMPARE(box->relata, QStringLiteral("recomenda"));
        QCOMPARE(box->txtduracao->text(), QString());
        QVERIFY(!box->btnagendar->isEnabled());
        g.app.step(booking::PackageNotice::kOpenStep - 1);
        g.app.click("btnforja");
        g.app.step(8);
        QVERIFY(!box->btnagendar->isEnabled());
        g.app.click("btnagendar");
        QCOMPARE(g.app.server.count(kVerify), 1);

        // The save is scripted before the verify is released, because the accepted verify sends it
        // straight away.
        g.app.server.hold(TestApp::kDominio, kSave, verdict("aceito"));
        g.app.server.release(kVerify);
        QTRY_COMPARE(g.app.server.heldCount(kSave), 1);
        const QByteArray verified = g.app.server.requestsTo(kVerify).first().body;
        QCOMPARE(g.app.server.requestsTo(kSave).first().body, verified);
        // By now the form holds "Coloração" and no duration, yet the body still says "Corte
        // feminino" and "50 min". The booking is fixed when the verify is sent and is not read
        // from the form again for the save.
        QCOMPARE(childrenOf(verified), expectedBooking());
        QVERIFY(!box->btnagendar->isEnabled());
        // The same direct call once more, this time with the save out, since the guard has to
        // cover both steps.
        box->agendamento();
        g.app.server.release(kSave);
        QTRY_COMPARE(box->state(), State::Success);
        QCOMPARE(g.app.server.count(kVerify), 1);
        QCOMPARE(g.app.server.count(kSave), 1);
    }

    void verifyFailuresKeepTheForm_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("unreadable") << true << "Ocorreu um erro na consulta ao servidor:\n";
        QTest::newRow("failed transfer")
            << false << "Ocoreu um erro na consulta ao banco de dados\n";
    }
    void verifyFailuresKeepTheForm() {
        QFETCH(bool, unreadable);
        QFETCH(QString, prefix);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        if (unreadable) {
            g.app.server.answerUnreadable(TestApp::kDominio, kVerify);
        } else {
            g.app.server.fail(TestApp::kDominio, kVerify);
        }
        g.chooseChecked(0);
        g.book();
        QTRY_VERIFY(g.app.messageBox());
        QVERIFY(g.app.messageText().startsWith(prefix));
        QVERIFY(g.app.messageText().size() > prefix.size());
        g.app.answerMessage();
        QCOMPARE(box->state(), State::Form);
        // After a failed verify the box keeps its waiting animation and the button stays off. This
        // differs from a failed save, which puts the form back at rest.
        QVERIFY(g.app.shown("animagrava"));
        QVERIFY(!box->btnagendar->isEnabled());
        QCOMPARE(g.app.server.count(kSave), 0);
    }

    // A save that cannot be read, is lost or gets no answer in time is told:
    // the customer cannot know whether the booking exists. The form rests
    // again, so the next press verifies again.
    void saveFailuresAreTold_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("connection closed unanswered") << "dropped";
        QTest::newRow("no answer within the limit") << "stalled";
    }
    void saveFailuresAreTold() {
        QFETCH(QString, kind);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.app.server.answer(TestApp::kDominio, kVerify, verdict("aceito"));
        if (kind == "unreadable") {
            g.app.server.answerUnreadable(TestApp::kDominio, kSave);
        } else if (kind == "dropped") {
            g.app.server.fail(TestApp::kDominio, kSave);
        } else {
            g.app.server.hold(TestApp::kDominio, kSave, verdict("aceito"));
            // A limit of 300 ms lets the held save run out quickly. It holds for the later
            // requests as well, and the wait below allows 5000 ms, far more than the limit.
            g.app.v().services().exchange.setTransferTimeout(300);
        }
        g.chooseChecked(0);
        g.book();
        QTRY_VERIFY_WITH_TIMEOUT(g.app.messageBox(), 5000);
        // The three kinds of failure share one text, because in each of them the save may or may
        // not have taken place on the server.
        QCOMPARE(g.app.messageText(), BookingBox::kSaveUnconfirmed);
        QCOMPARE(g.app.server.count(kSave), 1);
        QCOMPARE(box->state(), State::Form);
        QVERIFY(!g.app.shown("animagrava"));
        QVERIFY(box->btnagendar->isEnabled());
        // Neither the 500 of a success nor the 1000 of a failure may be felt, as the outcome is
        // unknown.
        QVERIFY(g.app.platform.vibrations.isEmpty());
        g.app.answerMessage();

        // The next press verifies again; the slot the lost save took is refused.
        g.app.server.forget(TestApp::kDominio, kVerify);
        // Stands for the case in which the lost save did reach the server: the slot is now taken,
        // the new verify says so, and no second save goes out.
        g.app.server.answer(TestApp::kDominio, kVerify, verdict("ocupado"));
        g.book();
        QTRY_COMPARE(box->state(), State::Failure);
        QCOMPARE(g.app.server.count(kVerify), 2);
        QCOMPARE(g.app.server.count(kSave), 1);
    }

    // While the verify or the save is out, the box's ways away do nothing,
    // so the answer is still told.
    void waysAwayWaitForTheBooking_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("button");
        // Two steps times three buttons give six rows, named for instance "save btnoutropro".
        for (const QString& held : {kVerify, kSave}) {
            const QString step =
                held == kVerify ? QStringLiteral("verify") : QStringLiteral("save");
            for (const char* button : {"fechaagendamento", "btnoutradata", "btnoutropro"}) {
                QTest::newRow(qPrintable(step + u' ' + QLatin1String(button)))
                    << held << QString::fromLatin1(button);
            }
        }
    }
    void waysAwayWaitForTheBooking() {
        QFETCH(QString, held);
        QFETCH(QString, button);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        for (const QString& path : {kVerify, kSave}) {
            // Just the step under test is held; the other one answers at once, so the booking
            // comes to rest at exactly that step.
            if (path == held) {
                g.app.server.hold(TestApp::kDominio, path, verdict("aceito"));
            } else {
                g.app.server.answer(TestApp::kDominio, path, verdict("aceito"));
            }
        }
        g.chooseChecked(0);
        g.book();
        QTRY_COMPARE(g.app.server.heldCount(held), 1);
        g.app.click(button);
        g.app.settle();
        // btnoutropro would lead to screen 3 and the other two would close the box. Staying on
        // screen 5 with the form open covers all three.
        QCOMPARE(g.app.v().currentNumber(), 5);
        QCOMPARE(box->state(), State::Form);
        g.app.server.release(held);
        QTRY_COMPARE(box->state(), State::Success);
        QCOMPARE(g.app.server.count(kSave), 1);
        QCOMPARE(g.app.platform.vibrations.last(), 500);
    }

    // The success panel's ways on: another booking (screen 3), the menu
    // (screen 2) and the app's end, each with the refresh timer stopped.
    void successPanelWaysOn_data() {
        QTest::addColumn<bool>("no");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screen");
        QTest::newRow("yes: another booking") << false << "btnsim" << 3;
        QTest::newRow("no, then the menu") << true << "btmenu" << 2;
        // The exit changes no screen: 5 stays current, and the recorded exit code 0 is what shows
        // that the button worked.
        QTest::newRow("no, then the exit") << true << "btnfimdetudo" << 5;
    }
    void successPanelWaysOn() {
        QFETCH(bool, no);
        QFETCH(QString, button);
        QFETCH(int, screen);
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.server.answer(TestApp::kDominio, kCheck, checkAnswer("negado"));
        g.app.server.answer(TestApp::kDominio, kVerify, verdict("aceito"));
        g.app.server.answer(TestApp::kDominio, kSave, verdict("aceito"));
        g.chooseChecked(0);
        g.book();
        QTRY_COMPARE(box->state(), State::Success);
        // Leaving the screen may delete the timer along with it. The guarded pointer turns null
        // then, and the check below accepts that as stopped.
        QPointer<QTimer> timer = g.screen()->timer;
        QVERIFY(timer->isActive());
        if (no) {
            g.app.click("btnnao");
            QCOMPARE(box->state(), State::ThankYou);
            for (const char* shown : {"obrigado", "btmenu", "btnfimdetudo"}) {
                QVERIFY2(g.app.shown(shown), shown);
            }
            for (const char* hidden : {"pergunta", "btnsim", "btnnao"}) {
                QVERIFY2(!g.app.shown(hidden), hidden);
            }
            if (button == u"btmenu") {
                g.app.render("05-box-thankyou");
            }
        }
        g.app.click(button);
        QCOMPARE(g.app.v().currentNumber(), screen);
        QVERIFY(!timer || !timer->isActive());
        QCOMPARE(g.app.platform.life.exitCodes,
                 button == u"btnfimdetudo" ? QList<int>{0} : QList<int>{});
    }

    // Other date closes the box with the grid enabled at once; other
    // professional leads to screen 3 with the timer stopped.
    void otherDateAndOtherProfessional() {
        OnTheGrid g;
        g.openWithServices();
        BookingBox* box = g.box();
        g.app.click("btnoutradata");
        // The grid is enabled with the click while the box is still closing; the steps below
        // finish the run before the box is opened again.
        QVERIFY(g.grid()->isEnabled());
        QCOMPARE(box->state(), State::Closing);
        g.app.step(BookingBox::kClosingLast - BookingBox::kFormStep);
        QCOMPARE(box->state(), State::Closed);
        g.openBox();
        QPointer<QTimer> timer = g.screen()->timer;
        g.app.click("btnoutropro");
        QCOMPARE(g.app.v().currentNumber(), 3);
        QVERIFY(!timer || !timer->isActive());
    }

    // The box's help restarts its opening run; its own button closes it.
    void boxHelpRestartsItsOpeningRun() {
        OnTheGrid g;
        g.openWithServices();
        HelpOverlay* help = g.box()->filmeajudaagenda;
        QCOMPARE(help->closer(), HelpOverlay::Closer::Outrafech);
        g.app.click("ajudbtn");
        QCOMPARE(help->currentStep(), 2);
        // The click has already brought the overlay to step 2. Its open step is 10, so eight steps
        // remain, the same eight that are played after the restart below.
        g.app.step(HelpOverlay::openStepOf(HelpOverlay::Closer::Outrafech) - 2);
        QVERIFY(help->isOpen());
        g.app.render("05-box-help");
        // The help covers the form but leaves its own button free, since pressing it again has to
        // restart the run.
        QVERIFY(reachable(g.app, g.box()->ajudbtn));
        QVERIFY(!reachable(g.app, g.box()->comboservice));
        g.app.click("ajudbtn");
        QCOMPARE(help->currentStep(), 2);
        QVERIFY(help->playing());
        g.app.step(8);
        QVERIFY(help->isOpen());
        g.app.click("outrobtnfecha");
        g.app.step(kHelpClosingFrames);
        QVERIFY(help->isClosed());
        QVERIFY(!help->isVisible());
        QCOMPARE(g.box()->state(), State::Form);
    }

    void photoAddressIsOneSegment_data() {
        QTest::addColumn<QString>("dominio");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("address");
        const QString host = TestApp::kDominio;
        const QByteArray folder = "http://" + host.toUtf8() + "/sistema/imgclientes/";
        QTest::newRow("plain") << host << "ana.jpg" << folder + "ana.jpg";
        // Left as they are, "#" would start a fragment and "?" a query, and the server would be
        // asked for a file named just "a".
        QTest::newRow("hash and question mark") << host << "a#b?c.jpg" << folder + "a%23b%3Fc.jpg";
        // "%" becomes "%25" once. Encoding it twice would give "%2525" and ask for another file.
        QTest::newRow("per cent sign, once") << host << "50%.jpg" << folder + "50%25.jpg";
        // A slash in the name has to become "%2F", or the name would turn into a folder and a
        // file.
        QTest::newRow("slash inside the name")
            << host << "pasta/foto.jpg" << folder + "pasta%2Ffoto.jpg";
        QTest::newRow("accent and blank")
            << host << "joão silva.jpg" << folder + "jo%C3%A3o%20silva.jpg";
        // The business's address may carry a port and a folder of its own; both stay in front of
        // the image folder and are not encoded.
        QTest::newRow("host with port and folder")
            << "127.0.0.1:8080/loja"
            << "ana.jpg" << QByteArray("http://127.0.0.1:8080/loja/sistema/imgclientes/ana.jpg");
    }
    void photoAddressIsOneSegment() {
        QFETCH(QString, dominio);
        QFETCH(QString, name);
        QFETCH(QByteArray, address);
        const QUrl url = booking::photoAddress(dominio, name);
        QCOMPARE(url.toEncoded(), address);
        QVERIFY(!url.hasFragment());
        QVERIFY(!url.hasQuery());
    }

    // The photo comes from the business's host with its odd name whole, and
    // shows at 83 % x 80 % with the name and the speciality.
    void photoPanelShowsThePhoto() {
        const QString name = QStringLiteral("ana #1.jpg");
        OnTheGrid g(name);
        // The server is scripted and asked with the plain name, although the address carries it
        // encoded. A "#" left raw would cut the path after "ana " and this entry would see no
        // request.
        const QString path = ProfessionalPhotoPanel::kFolder + name;
        g.app.server.answer(TestApp::kDominio, path, pngOf(portrait()), 200, "image/png");
        ProfessionalPhotoPanel* panel = g.screen()->fotofunc;
        g.app.click("btnfoto");
        QCOMPARE(panel->caminhoimagem, name);
        QCOMPARE(panel->categoria, QStringLiteral("Colorista"));
        QCOMPARE(panel->nomefunc, QStringLiteral("Ana Souza"));
        g.app.step(ProfessionalPhotoPanel::kOpenStep - 2);
        QVERIFY(!panel->isOpen());
        // The loader is created at the open step, not at the click, so nothing is loaded while the
        // panel is still running open.
        QVERIFY(!panel->solvanha);
        g.app.step();
        QVERIFY(panel->isOpen());
        QVERIFY(panel->solvanha);
        QCOMPARE(panel->quirapo->text(), QStringLiteral("Ana Souza"));
        QCOMPARE(panel->txtcategoria->text(), QStringLiteral("Colorista"));
        QTRY_VERIFY(!panel->solvanha->picture().isNull());
        const QList<ScriptedServer::Request> sent = g.app.server.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QCOMPARE(sent.first().host, TestApp::kDominio);
        QCOMPARE(DesignArea::designRect(panel->solvanha), QRect(18, 20, 199, 240));
        QVERIFY(!panel->bar->isVisibleTo(panel));
        QVERIFY(!panel->labellabel->isVisibleTo(panel));
        g.app.render("05-photo");

        // The photo button while the panel rests open does nothing.
        const QPointer<PictureLoader> loader = panel->solvanha;
        g.app.click("btnfoto");
        g.app.step(3);
        QVERIFY(panel->isOpen());
        QCOMPARE(panel->solvanha.data(), loader.data());
        QCOMPARE(g.app.server.count(path), 1);

        g.app.click("btnfecha");
        // The panel lets go of its loader at the click. The object itself may live a little
        // longer, so the next check accepts it either deleted or hidden.
        QVERIFY(!panel->solvanha);
        QVERIFY(!loader || !loader->isVisible());
        QVERIFY(panel->playing());
        g.app.step(ProfessionalPhotoPanel::kClosingLast - ProfessionalPhotoPanel::kOpenStep + 1);
        QVERIFY(panel->isClosed());
        QVERIFY(!panel->isVisible());
    }

    // A photo that cannot be had is reported nowhere.
    void missingPhotoLeavesTheNameAndSpeciality() {
        // No answer is scripted for this file, so the request goes out but brings no picture.
        OnTheGrid g(QStringLiteral("nenhuma.jpg"));
        ProfessionalPhotoPanel* panel = g.screen()->fotofunc;
        g.app.click("btnfoto");
        g.app.step(ProfessionalPhotoPanel::kOpenStep - 1);
        QVERIFY(panel->isOpen());
        QTRY_COMPARE(g.app.server.count(ProfessionalPhotoPanel::kFolder + "nenhuma.jpg"), 1);
        QTest::qWait(50);
        g.app.settle();
        // The loader stays in place without a picture, and the panel remains open and usable with
        // the name alone.
        QVERIFY(panel->solvanha);
        QVERIFY(panel->solvanha->picture().isNull());
        QVERIFY(panel->isOpen());
        QVERIFY(!g.app.messageBox());
        QCOMPARE(panel->quirapo->text(), QStringLiteral("Ana Souza"));
    }

    void photoProgress_data() {
        QTest::addColumn<qint64>("loaded");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");  // hundredths of a per cent
        // The text rounds up to whole per cents while the bar keeps hundredths: 1 of 500 is 0.2 %,
        // shown as 1 with the bar at 20.
        QTest::newRow("0.2 % shows 1") << qint64(1) << qint64(500) << "Carregando: 1 %" << 20;
        QTest::newRow("99.01 % shows 100")
            << qint64(9901) << qint64(10000) << "Carregando: 100 %" << 9901;
        // In floating point 0.07 times 100 comes out slightly above 7, and rounding that up would
        // show 8. A whole per cent has to stay what it is.
        QTest::newRow("7 % stays 7") << qint64(7) << qint64(100) << "Carregando: 7 %" << 700;
        QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << "Carregando: 0 %" << 0;
        QTest::newRow("all") << qint64(500) << qint64(500) << "Carregando: 100 %" << 10000;
        // Qt reports an unknown size as -1. Neither that nor a total of 0 can be divided by, so
        // the text has no number and the bar stays at 0.
        QTest::newRow("unknown total") << qint64(300) << qint64(-1) << "Carregando..." << 0;
        QTest::newRow("zero total") << qint64(300) << qint64(0) << "Carregando..." << 0;
    }
    void photoProgress() {
        QFETCH(qint64, loaded);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QFETCH(int, bar);
        OnTheGrid g;
        // Held, so that no transfer reports its own progress or completion between the calls the
        // test makes by hand.
        g.app.server.hold(TestApp::kDominio, ProfessionalPhotoPanel::kFolder + "ana.jpg", "");
        ProfessionalPhotoPanel* panel = g.screen()->fotofunc;
        g.app.click("btnfoto");
        g.app.step(ProfessionalPhotoPanel::kOpenStep - 1);
        QVERIFY(!panel->labellabel->isVisibleTo(panel));
        panel->onProgress(loaded, total);
        QVERIFY(panel->bar->isVisibleTo(panel));
        QVERIFY(panel->labellabel->isVisibleTo(panel));
        QCOMPARE(panel->labellabel->text(), text);
        QCOMPARE(panel->bar->value(), bar);
        QCOMPARE(panel->bar->maximum(), 10000);
        QVERIFY(panel->labellabel->font().bold());
        QCOMPARE(panel->labellabel->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(panel->labellabel->property("designFontPx").toInt(), 10);
        QCOMPARE(panel->labellabel->palette().color(QPalette::WindowText), QColor(0x003366));
        panel->completeHandler();
        QVERIFY(!panel->bar->isVisibleTo(panel));
        QVERIFY(!panel->labellabel->isVisibleTo(panel));
    }

    // During the opening run the photo button changes nothing; during the
    // closing run it is lost.
    void photoButtonDuringTheRuns() {
        OnTheGrid g;
        g.app.server.hold(TestApp::kDominio, ProfessionalPhotoPanel::kFolder + "ana.jpg", "");
        ProfessionalPhotoPanel* panel = g.screen()->fotofunc;
        g.app.click("btnfoto");
        g.app.step(3);
        g.app.click("btnfoto");
        // The first click gave step 1 and three steps make 4. The second click neither restarted
        // the run nor pushed it on.
        QCOMPARE(panel->currentStep(), 4);
        g.app.step(ProfessionalPhotoPanel::kOpenStep - 4);
        QVERIFY(panel->isOpen());
        g.app.click("btnfecha");
        g.app.step(2);
        // Calls the handler directly, two steps into the closing run.
        g.screen()->funcfoto();
        QVERIFY(panel->playing());
        // With the two steps already played this makes the same total as an undisturbed closing
        // run, so the press neither restarted nor lengthened it.
        g.app.step(ProfessionalPhotoPanel::kClosingLast - ProfessionalPhotoPanel::kOpenStep - 1);
        QVERIFY(panel->isClosed());
        // A press merely postponed would reopen the panel now; three more steps show that it was
        // dropped.
        g.app.step(3);
        QVERIFY(panel->isClosed());
        QVERIFY(!panel->playing());
    }

    // The help and the calendar button close the open photo panel first.
    void helpAndCalendarCloseThePhotoFirst_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("help") << "btnajudaroot";
        QTest::newRow("calendar") << "botaoabrir";
    }
    void helpAndCalendarCloseThePhotoFirst() {
        QFETCH(QString, button);
        OnTheGrid g;
        g.app.server.answer(TestApp::kDominio, ProfessionalPhotoPanel::kFolder + "ana.jpg",
                            pngOf(portrait()), 200, "image/png");
        ProfessionalPhotoPanel* panel = g.screen()->fotofunc;
        HelpOverlay* help = g.screen()->filmeajudaroot;
        g.app.click("btnfoto");
        g.app.step(ProfessionalPhotoPanel::kOpenStep - 1);
        QVERIFY(panel->isOpen());
        // The panel covers the grid alone.
        QVERIFY(!reachable(g.app, g.grid()->viewport()));
        QVERIFY(reachable(g.app, g.app.find(button)));
        QVERIFY(reachable(g.app, g.screen()->btnfoto));
        g.app.click(button);
        // Both buttons drop the photo at the click and let the panel's closing run play, the help
        // running open alongside it. The steps below open the help and are also enough to close
        // the panel.
        QVERIFY(!panel->solvanha);
        QVERIFY(panel->playing());
        QCOMPARE(help->playing(), button == u"btnajudaroot");
        g.app.step(HelpOverlay::openStepOf(HelpOverlay::Closer::Fechaajuda) - 1);
        QVERIFY(panel->isClosed());
        if (button != u"btnajudaroot") {
            QVERIFY(help->isClosed());
            return;
        }
        QVERIFY(help->isOpen());
        QCOMPARE(help->closeButton()->objectName(), QStringLiteral("btnfechaajuda"));
        g.app.render("05-help");
        // Its button, still at hand, plays it on into its closing run.
        QVERIFY(reachable(g.app, g.screen()->btnajudaroot));
        QVERIFY(!reachable(g.app, g.grid()->viewport()));
        g.app.click("btnajudaroot");
        // Here a second press goes on from the open step into the closing run, whereas the box's
        // help starts over. The step itself changes with the next tick.
        QCOMPARE(help->currentStep(), help->openStep());
        QVERIFY(help->playing());
        g.app.step(kHelpClosingFrames);
        QVERIFY(help->isClosed());
        g.app.click("btnajudaroot");
        g.app.step(help->openStep() - 1);
        g.app.click("btnfechaajuda");
        g.app.step(kHelpClosingFrames);
        QVERIFY(help->isClosed());
    }

    // The three kinds of help overlay: their open steps and close buttons.
    void helpOverlayKinds_data() {
        QTest::addColumn<HelpOverlay::Closer>("closer");
        QTest::addColumn<int>("openStep");
        QTest::addColumn<QString>("button");
        QTest::newRow("fechaajuda") << HelpOverlay::Closer::Fechaajuda << 10 << "btnfechaajuda";
        QTest::newRow("otherfunc") << HelpOverlay::Closer::Otherfunc << 8 << "otherclose";
        QTest::newRow("outrafech") << HelpOverlay::Closer::Outrafech << 10 << "outrobtnfecha";
    }
    void helpOverlayKinds() {
        QFETCH(HelpOverlay::Closer, closer);
        QFETCH(int, openStep);
        QFETCH(QString, button);
        OnTheGrid g;
        // A separate overlay for each row, so that the three kinds go through the same steps
        // whatever the screen itself uses.
        auto* help =
            new HelpOverlay(g.app.v().ticker(), closer, booking::calendarHelp(), g.screen());
        QVERIFY(!help->isVisible());
        help->play();
        g.app.step(openStep - 2);
        QVERIFY(!help->isOpen());
        g.app.step();
        QVERIFY(help->isOpen());
        QCOMPARE(help->closeButton()->objectName(), button);
        if (closer == HelpOverlay::Closer::Otherfunc) {
            g.app.render("05-calendar-help");
        }
        // Clicked through the pointer and not by name: the screen's own help already has a button
        // named btnfechaajuda, and a search by name could find that one.
        QTest::mouseClick(help->closeButton(), Qt::LeftButton);
        QVERIFY(help->playing());
        // Eight of the nine closing steps leave the overlay visible, and the ninth hides it.
        g.app.step(kHelpClosingFrames - 1);
        QVERIFY(help->isVisible());
        g.app.step();
        QVERIFY(help->isClosed());
        QVERIFY(!help->isVisible());
    }

    // Screen 3's help opens the professionals list on its way back, also
    // when the list was open already.
    void professionalHelpOpensTheList_data() {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<bool>("byHelpButton");
        QTest::newRow("closed list, close button") << false << false;
        QTest::newRow("open list, close button") << true << false;
        QTest::newRow("closed list, help button again") << false << true;
    }
    void professionalHelpOpensTheList() {
        QFETCH(bool, listOpen);
        QFETCH(bool, byHelpButton);
        // Screen 3 is under test, so the application is built directly; OnTheGrid would go past
        // it. The professionals' answer and the business's address are all it sets up.
        TestApp app;
        app.server.answer(TestApp::kDominio, kProfessionals, professionalsAnswer("ana.jpg"));
        app.launch();
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().goTo(3);
        auto* combo = app.find<QComboBox>("combofunc");
        QTRY_VERIFY(combo->isEnabled());
        // Gives the rows a known start. Where a row wants the list open, it is opened further
        // down, with the help already in place.
        combo->hidePopup();
        auto* screen = qobject_cast<booking::ProfessionalChoiceScreen*>(app.v().currentScreen());
        booking::ProfessionalHelpOverlay* help = screen->ajudafunc;
        app.click("btnhelpfunc");
        QVERIFY(help->playing());
        app.step(booking::ProfessionalHelpOverlay::kOpenStep - 2);
        QVERIFY(!help->isOpen());
        app.step();
        QVERIFY(help->isOpen());
        if (!listOpen && !byHelpButton) {
            app.render("03-help");
        }
        if (listOpen) {
            combo->showPopup();
        }
        if (byHelpButton) {
            QVERIFY(reachable(app, screen->btnhelpfunc));
            app.click("btnhelpfunc");
        } else {
            app.click("outroend");
        }
        // Stops one step short of the one that opens the list, where the list must still be as the
        // row left it. The next step opens it, or leaves it open if it was.
        app.step(booking::ProfessionalHelpOverlay::kOpensListStep -
                 booking::ProfessionalHelpOverlay::kOpenStep - 1);
        QCOMPARE(combo->view()->isVisible(), listOpen);
        app.step();
        QVERIFY(combo->view()->isVisible());
        app.step(5);
        QVERIFY(help->isClosed());
        // The end of the help's run must not take the list away again.
        QVERIFY(combo->view()->isVisible());
    }
};

// Supplies main() with an application object and runs the slots above. The moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestBookingBox)
#include "test_bookingbox.moc"
