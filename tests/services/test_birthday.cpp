// The birthday greeting on the main menu: the test in the menu's set-up, the
// box's states, the card's texts and the greeting's end.
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include "app/frameticker.h"
#include "services/birthdaycard.h"
#include "services/birthdayfireworks.h"
#include "services/birthdaysession.h"
#include "services/fireworkseffect.h"
#include "services/fireworkslayer.h"
#include "services/fireworkssounds.h"
#include "support/accessibility.h"
#include "support/testapp.h"

using services::BirthdayCard;
using services::BirthdayFireworks;
using testsupport::TestApp;

namespace {

// Designated initialisers must follow the declaration order, so a new member has to keep calls
// such as {.nome, .nascimento, .today, .cliente} in order. nascimento and today have no default; a
// test gives both.
struct Customer {
    QString nome = QStringLiteral("Maria Aparecida Souza");
    QString nascimento;
    QDate today;
    QString cliente = QStringLiteral("Espaço Bela Vida");
};

// Launches (the login screen arms the test) and enters the main menu as
// `customer` on the device's `today`.
void enterMenu(TestApp& app, const Customer& customer) {
    // Seed and sound switch are set before the launch, so the menu finds them in place. A test
    // that wants sounds turns them on after this call, which would switch them off again.
    app.subsystems.birthday->seed = 42;
    app.subsystems.birthday->sounds = false;
    app.launch();
    // The clock moves to today before the menu is entered, because the birthday test runs on that
    // entry and takes its day from there. The identity below is filled in by hand, as no login
    // takes place here.
    app.platform.clock_.at = QDateTime(customer.today, QTime(10, 30));
    app.v().state().identity.nome = customer.nome;
    app.v().state().identity.nascimento = customer.nascimento;
    app.v().state().config.cliente = customer.cliente;
    app.v().goTo(2);
    app.settle();
}

// Looks on the current screen at each call, so after a screen change it no longer finds the old
// menu's box. A test that goes on looking at the box keeps its own pointer.
BirthdayFireworks* box(TestApp& app) {
    return app.v().currentScreen()->findChild<BirthdayFireworks*>("animaaniversario");
}

// Steps frames until the opening run ends in the greeting.
bool playOpening(TestApp& app) {
    // The cap of 40 frames ends the loop for a box that stays closed, which makes false the answer
    // for a customer without a greeting. A box already greeting takes no step.
    for (int i = 0; i < 40 && !box(app)->isGreeting(); ++i) {
        app.step();
    }
    return box(app)->isGreeting();
}

QWidget* backdrop(TestApp& app) {
    return app.v().currentScreen()->findChild<QWidget*>("fundoniver");
}

QString plain(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

}  // namespace

class TestBirthday : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // Month and day are cut out by position, characters 5-6 and 8-9, as the checks on mesniver and
    // dianiver show. So 17/03/1990 gives month "/1" and day "90", and 1990-3-17 gives "3-" and
    // "7"; neither month matches March, so neither greets.
    void theTestOnEntry_data() {
        QTest::addColumn<QString>("nascimento");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("greets");
        QTest::addColumn<QString>("faltam");
        // Days left are the plain difference of day numbers, 20 - 17 = 3. Once the day has come or
        // gone by, faltam is empty but the greeting still shows within that month.
        QTest::newRow("later day this month") << "1990-03-20" << QDate(2027, 3, 17) << true << "3";
        QTest::newRow("the day itself") << "1990-03-17" << QDate(2027, 3, 17) << true << "";
        QTest::newRow("earlier this month") << "1990-03-05" << QDate(2027, 3, 17) << true << "";
        // The birthday is tomorrow, yet the months differ, and the month decides.
        QTest::newRow("1st of next month") << "1990-04-01" << QDate(2027, 3, 31) << false << "";
        // 29 - 28 = 1, although 2027 has no 29 February: the day is not held against the calendar.
        QTest::newRow("29 February on the 28th")
            << "1992-02-29" << QDate(2027, 2, 28) << true << "1";
        QTest::newRow("DD/MM/YYYY") << "17/03/1990" << QDate(2027, 3, 17) << false << "";
        QTest::newRow("month without its leading zero")
            << "1990-3-17" << QDate(2027, 3, 17) << false << "";
        QTest::newRow("empty nascimento") << "" << QDate(2027, 3, 17) << false << "";
        QTest::newRow("day not a number") << "1990-03-x" << QDate(2027, 3, 17) << false << "";
        // With the month matching, a missing day still greets and counts nothing down, whereas a
        // day that is present but not a number stops the greeting.
        QTest::newRow("no day at all") << "1990-03" << QDate(2027, 3, 17) << true << "";
        QTest::newRow("another month") << "1990-12-20" << QDate(2027, 3, 17) << false << "";
    }
    void theTestOnEntry() {
        QFETCH(QString, nascimento);
        QFETCH(QDate, today);
        QFETCH(bool, greets);
        QFETCH(QString, faltam);
        TestApp app;
        enterMenu(app, {.nascimento = nascimento, .today = today});
        QVERIFY(!app.v().state().analiseaberturaniver);
        const services::BirthdayCheck& check = app.subsystems.birthday->check;
        QCOMPARE(check.greets, greets);
        QCOMPARE(check.faltam, faltam);
        QCOMPARE(check.mesniver, nascimento.mid(5, 2));
        QCOMPARE(check.dianiver, nascimento.mid(8, 2));
        QCOMPARE(check.diaatual, today.day());
        QCOMPARE(check.mesatual, today.month());

        QCOMPARE(box(app)->isClosed(), !greets);
        QCOMPARE(playOpening(app), greets);
        QCOMPARE(backdrop(app)->isVisible(), greets);
        if (!greets) {
            QVERIFY(!box(app)->isVisible());
            return;
        }
        BirthdayCard* card = box(app)->saidatexto;
        QVERIFY(card->isVisible());
        QCOMPARE(card->dias->isVisible(), !faltam.isEmpty());
        QCOMPARE(card->anima2->isVisible(), faltam.isEmpty());
        QCOMPARE(card->anima2->playing(), faltam.isEmpty());
        if (!faltam.isEmpty()) {
            QCOMPARE(card->textofaltam->text(), faltam);
        }
    }

    // The menu's later entries run no test: the login screen armed it once.
    void aSecondEntryRunsNoTest() {
        TestApp app;
        enterMenu(app, {.nascimento = "1990-03-20", .today = QDate(2027, 3, 17)});
        QVERIFY(playOpening(app));
        app.click("treco");
        // Wiped so that a second run would show: with the same customer and date it would set
        // greets to true again.
        app.subsystems.birthday->check = {};
        app.v().goTo(2);
        app.settle();
        QVERIFY(!app.subsystems.birthday->check.greets);
        QVERIFY(box(app)->isClosed());
        app.step(30);
        QVERIFY(!box(app)->isVisible());
        QVERIFY(!backdrop(app)->isVisible());
        // A tile still acts once.
        QSignalSpy moves(app.view.get(), &MainView::screenChanged);
        app.click("btnwh1");
        QCOMPARE(moves.count(), 1);
    }

    // The greeting's entry: backdrop, fireworks layer, the card above it and
    // the close button above both; the first burst in the first frame.
    void greetingEntryAndFirstBurst() {
        TestApp app;
        enterMenu(app, {.nascimento = "1990-03-20", .today = QDate(2027, 3, 17)});
        BirthdayFireworks* b = box(app);
        // The opening run: from its first step, one step a frame.
        app.step(BirthdayFireworks::kGreetingStep - 3);
        QVERIFY(!b->isGreeting());
        QVERIFY(!backdrop(app)->isVisible());
        // One frame past kGreetingStep - 3 makes kGreetingStep - 2 in all. At a step a frame, the
        // box thus stood at step 2 when the menu had settled.
        app.step();
        QVERIFY(b->isGreeting());
        QVERIFY(backdrop(app)->isVisible());
        // Qt stacks sibling widgets in the order of children(), later ones on top, so a higher
        // index means nearer to the viewer. A missing object has index -1, hence the check on the
        // layer first.
        const QObjectList order = b->children();
        const auto at = [&](QObject* o) { return order.indexOf(o); };
        QVERIFY(at(b->layer()) >= 0);
        QVERIFY(at(b->saidatexto) > at(b->layer()));
        QVERIFY(at(b->treco) > at(b->saidatexto));
        QVERIFY(b->treco->isVisible());
        // The backdrop lies behind the box, over the tiles.
        const QObjectList menu = app.v().currentScreen()->children();
        QVERIFY(menu.indexOf(backdrop(app)) < menu.indexOf(b));
        QVERIFY(menu.indexOf(backdrop(app)) > menu.indexOf(app.find("btnwh1")));

        services::FireworksEffect* fx = b->effect();
        QCOMPARE(fx->flareList.liveCount(), 0);
        // The counter starts one short of waitCount, so the very next frame reaches it, launches
        // the burst and sets it back to 0.
        QCOMPARE(fx->count, fx->waitCount - 1);
        app.step();
        QVERIFY(fx->flareList.liveCount() >= 23);
        QVERIFY(fx->flareList.liveCount() <= 90);
        QCOMPARE(fx->count, 0);
        // While it shows, a tap over a tile lands on the greeting.
        QWidget* tile = app.find("btnwh1");
        // childAt() returns the topmost visible child at the tile's centre, given in view
        // coordinates; it must be the box or something inside it.
        QWidget* hit = app.view->childAt(tile->mapTo(app.view.get(), tile->rect().center()));
        QVERIFY(hit);
        QVERIFY(hit == b || b->isAncestorOf(hit));
    }

    // The close button: sounds stopped, fireworks removed, card, backdrop,
    // box and button hidden, and no more frames.
    void closeEndsTheGreeting() {
        TestApp app;
        app.subsystems.birthday->seed = 7;
        enterMenu(app, {.nascimento = "1990-03-17", .today = QDate(2027, 3, 17)});
        // Has to follow enterMenu(), which turns sounds off, and come before the opening run,
        // after which the box has its sounds object.
        app.subsystems.birthday->sounds = true;
        QVERIFY(playOpening(app));
        BirthdayFireworks* b = box(app);
        QVERIFY(b->sounds());
        app.step(5);
        QPointer<services::FireworksLayer> layer = b->layer();
        QVERIFY(b->stepsFrames());
        app.click("treco");
        QVERIFY(!b->stepsFrames());
        QVERIFY(!b->sounds()->anyPlaying());
        QVERIFY(!layer);
        QVERIFY(!b->effect());
        QVERIFY(!b->saidatexto->isVisible());
        QVERIFY(!backdrop(app)->isVisible());
        QVERIFY(b->isClosed());
        QVERIFY(!b->isVisible());
        QVERIFY(!b->treco->isVisible());
        app.step(20);
        QVERIFY(!b->effect());
        QVERIFY(b->isClosed());
        QSignalSpy moves(app.view.get(), &MainView::screenChanged);
        app.click("btnwh1");
        QCOMPARE(moves.count(), 1);
    }

    // Leaving the menu by any road: nothing of the greeting goes on.
    void leavingTheMenuEndsTheGreeting() {
        TestApp app;
        enterMenu(app, {.nascimento = "1990-03-17", .today = QDate(2027, 3, 17)});
        app.subsystems.birthday->sounds = true;
        QVERIFY(playOpening(app));
        // The box outlives the click that leaves the menu and goes with the later settle(). The
        // guarded pointer tells the two apart: still set right after the click, null at the end.
        QPointer<BirthdayFireworks> b = box(app);
        app.step(3);
        QVERIFY(b->effect());
        services::FireworksSounds* sounds = b->sounds();
        app.click("btnwh1");
        QCOMPARE(app.v().currentNumber(), 15);
        QVERIFY(b);  // deleted later
        QVERIFY(!b->stepsFrames());
        QVERIFY(!b->effect());
        QVERIFY(!sounds->anyPlaying());
        // The card's animation stands still: no frame reaches the old menu.
        const int step = b->saidatexto->anima2->currentStep();
        app.step(5);
        QCOMPARE(b->saidatexto->anima2->currentStep(), step);
        QVERIFY(!b->effect());
        app.settle();
        QVERIFY(!b);
    }

    void cardTexts_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("first");
        QTest::newRow("full name") << "Maria Aparecida Souza"
                                   << "Espaço Bela Vida"
                                   << "Maria";
        QTest::newRow("one word") << "Maria"
                                  << "Espaço Bela Vida"
                                  << "Maria";
        // The first name is the text before the first blank, so a leading blank leaves it empty.
        QTest::newRow("leading blank") << " Maria Souza"
                                       << "Espaço"
                                       << "";
        // Markup in either name must come out as typed characters. The ampersand entity in the
        // client text stays spelled out instead of turning into a bare ampersand.
        QTest::newRow("markup in the values") << "<b>Zé</b> & Cia"
                                              << "A&amp;B <i>x</i>"
                                              << "<b>Zé</b>";
    }
    void cardTexts() {
        QFETCH(QString, nome);
        QFETCH(QString, cliente);
        QFETCH(QString, first);
        TestApp app;
        enterMenu(app, {.nome = nome,
                        .nascimento = "1990-03-17",
                        .today = QDate(2027, 3, 17),
                        .cliente = cliente});
        QVERIFY(playOpening(app));
        BirthdayCard* card = box(app)->saidatexto;
        QCOMPARE(card->nome->textFormat(), Qt::PlainText);
        QCOMPARE(card->nome->text(), first);
        // This label is rich text, so the name is escaped before the bold tags go round it, unlike
        // nome above, which is plain text and takes the raw value.
        QCOMPARE(card->txtnomecli->text(),
                 QStringLiteral("<b>") + nome.toHtmlEscaped() + QStringLiteral("</b><br>"));
        // Both sides are trimmed because the closing line break adds a newline and HTML drops a
        // leading blank.
        QCOMPARE(plain(card->txtnomecli->text()).trimmed(), nome.trimmed());
        const QString greeting = card->textosaida->text();
        QVERIFY(greeting.startsWith(QStringLiteral("<b>Você tem o dom de amar")));
        QVERIFY(greeting.endsWith(QStringLiteral("da Família</b><br>") + cliente.toHtmlEscaped()));
        QVERIFY(plain(greeting).endsWith(QStringLiteral("da Família\n") + cliente));
    }

    // A seeded greeting draws the same frames every run; after 60 of them it
    // is saved for a look, and every control on it has a name.
    void seededGreetingAfterSixtyFrames() {
        QByteArray images[2];
        for (QByteArray& bytes : images) {
            TestApp app;
            enterMenu(app, {.nascimento = "1990-03-20", .today = QDate(2027, 3, 17)});
            QVERIFY(playOpening(app));
            app.step(60);
            const QImage& image = box(app)->effect()->image().image();
            QCOMPARE(image.size(), QSize(800, 480));
            QCOMPARE(image.format(), QImage::Format_ARGB32);
            // Copies the pixels, 800 x 480 x 4 = 1,536,000 bytes, because the image belongs to
            // this turn's app and goes with it.
            bytes =
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            QCOMPARE(testsupport::unnamedControls(app.view.get()), QStringList());
            QCOMPARE(box(app)->treco->accessibleName(), QStringLiteral("Fechar"));
            QVERIFY(box(app)->treco->hasFocus());
            app.render("02-birthday-greeting");
        }
        QCOMPARE(images[0], images[1]);
        // At least one byte differs from zero; two empty frames would also be equal to each other.
        QVERIFY(images[0].count('\0') < images[0].size());
    }
};

QTEST_MAIN(TestBirthday)
#include "test_birthday.moc"
