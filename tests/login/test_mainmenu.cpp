#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "login/mainmenuscreen.h"
#include "login/notauthorisedscreen.h"
#include "support/testapp.h"

using testsupport::TestApp;

namespace {

// Stands in for the screens the menu leads to, which come later.
class TargetScreen : public Screen {
public:
    explicit TargetScreen(int number) : Screen(number) {}
    void setUp() override {}
};

// The same seven numbers as the target column of the full buttonTable; keep the two in step.
const QList<int> kTargets = {66, 10, 50, 20, 65, 26, 15};

void registerTargets(ScreenRegistry& registry, AppServices&) {
    for (int n : kTargets) {
        registry.add(n, QStringLiteral("TargetScreen"), [n] { return new TargetScreen(n); });
    }
}

// Launch the app first. The names are set before the move so that the menu finds them on entry.
// May be called again while the menu is already open, which several tests use to enter it twice.
void enterMenu(TestApp& app) {
    app.v().state().config.cliente = QStringLiteral("Espaço Bela Vida");
    app.v().state().identity.nome = QStringLiteral("Maria Aparecida Souza");
    app.v().goTo(2);
    app.settle();
}

// Adds columns and rows to the current test's table, so it is only of use from a _data function.
// With false it leaves just the three buttons whose screens may not be built yet.
void buttonTable(bool withExisting = true) {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("target");
    QTest::newRow("servicos") << "btnservico" << 50;
    QTest::newRow("promocoes") << "btn_promo" << 20;
    QTest::newRow("mapa") << "btnmapa" << 26;
    if (withExisting) {
        QTest::newRow("fotos") << "btngaleria" << 65;
        QTest::newRow("fidelidade") << "btnfidelidade" << 66;
        QTest::newRow("cadastro") << "btnravipe" << 10;
        QTest::newRow("agenda") << "btnwh1" << 15;
    }
}

// The texts of the notice's fragments painted in `color`, or bold.
QStringList fragments(const QString& html,
                      const std::function<bool(const QTextCharFormat&)>& pick) {
    QTextDocument doc;
    doc.setHtml(html);
    QStringList found;
    // A fragment is a run of text with one format, so a phrase comes back as one entry only if it
    // is formatted alike throughout.
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (pick(it.fragment().charFormat())) {
                found << it.fragment().text();
            }
        }
    }
    return found;
}

}  // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // Entered twice: a tap still moves exactly once.
    void eachButtonGoesOnceToItsScreen_data() { buttonTable(); }
    void eachButtonGoesOnceToItsScreen() {
        QFETCH(QString, button);
        QFETCH(int, target);
        TestApp app(registerTargets);
        app.launch();
        enterMenu(app);
        // If entering the menu connected the buttons anew each time, one tap would now move twice.
        // The spy is created after both entries, so it counts the tap alone.
        enterMenu(app);
        QSignalSpy moves(app.view.get(), &MainView::screenChanged);
        app.click(button);
        app.settle();
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().first().toInt(), target);
        QCOMPARE(app.v().currentNumber(), target);
    }

    // The screens still to come; the agenda menu (15), the photos (65), the
    // loyalty (66) and the profile (10) exist.
    void buttonOfAMissingScreenDoesNothing_data() { buttonTable(false); }
    void buttonOfAMissingScreenDoesNothing() {
        QFETCH(QString, button);
        QFETCH(int, target);
        TestApp app;
        if (app.v().hasScreen(target)) {
            QSKIP("built since");
        }
        app.launch();
        enterMenu(app);
        Screen* menu = app.v().currentScreen();
        app.click(button);
        app.settle();
        QCOMPARE(app.v().currentNumber(), 2);
        // The same pointer shows that the menu was left alone, not closed and built again.
        QCOMPARE(app.v().currentScreen(), menu);
        QVERIFY(app.platform.life.exitCodes.isEmpty());
    }

    void exitEndsTheAppOnce() {
        TestApp app;
        app.launch();
        enterMenu(app);
        enterMenu(app);
        app.click("btnfinalapli");
        // A button connected twice would give {0, 0} here.
        QCOMPARE(app.platform.life.exitCodes, QList<int>{0});
    }

    void entryRemovesPlusOneAndDisarmsBirthday() {
        TestApp app;
        app.launch();
        QCOMPARE(app.platform.plusOnesShown, 1);
        QVERIFY(app.v().state().analiseaberturaniver);
        enterMenu(app);
        QCOMPARE(app.platform.plusOnesShown, 0);
        // Entering the menu clears the flag that was set at launch, and it must still be clear
        // after a second visit by way of the login screen.
        QVERIFY(!app.v().state().analiseaberturaniver);
        // Back through the login screen: a new +1 button, removed again.
        app.v().goTo(1);
        app.settle();
        QCOMPARE(app.platform.plusOnesShown, 1);
        enterMenu(app);
        QCOMPARE(app.platform.plusOnesShown, 0);
        QVERIFY(!app.v().state().analiseaberturaniver);
    }

    void titleNamesBusinessAndGreetsByFirstName() {
        TestApp app;
        app.launch();
        enterMenu(app);
        auto* menu = qobject_cast<MainMenuScreen*>(app.v().currentScreen());
        QVERIFY(menu);
        QCOMPARE(menu->titulo->text(), QStringLiteral("Espaço Bela Vida"));
        // Only the first word of "Maria Aparecida Souza" is used. More text may follow the
        // greeting, so just its start is compared.
        QVERIFY(menu->saudacao->text().startsWith(QStringLiteral("Olá, Maria!")));
        for (QPushButton* b :
             {menu->btnfidelidade, menu->btnravipe, menu->btnservico, menu->btn_promo,
              menu->btnfinalapli, menu->btngaleria, menu->btnmapa, menu->btnwh1}) {
            QVERIFY(b->isVisible());
            // Keeps each button tall enough to be hit with a finger.
            QVERIFY(b->height() >= 44);
        }
        app.render("02-mainmenu");
    }

    void noticeShowsTheValuesAsTyped_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("telefone");
        QTest::addColumn<QString>("cliente");
        QTest::newRow("values") << "Maria Souza"
                                << "(11) 4002-8922"
                                << "Espaço Bela Vida";
        QTest::newRow("empty phone and business") << "Maria"
                                                  << ""
                                                  << "";
        // The values go into rich text, so they must be escaped just once. Unescaped, the tags in
        // the name would vanish and turn it bold; "A&amp;B" has to show as those very characters
        // and not as A&B.
        QTest::newRow("markup in the values") << "<b>Zé</b> & Cia"
                                              << "1 < 2"
                                              << "A&amp;B";
    }
    void noticeShowsTheValuesAsTyped() {
        QFETCH(QString, nome);
        QFETCH(QString, telefone);
        QFETCH(QString, cliente);
        TestApp app;
        app.launch();
        app.v().state().identity.nome = nome;
        app.v().state().config.telefone = telefone;
        app.v().state().config.cliente = cliente;
        app.v().goTo(35);
        app.settle();
        auto* screen = qobject_cast<NotAuthorisedScreen*>(app.v().currentScreen());
        QVERIFY(screen);
        QCOMPARE(screen->informacao->textFormat(), Qt::RichText);
        const QStringList lines = {
            "",
            "",
            "Prezado " + nome + ".",
            "",
            "É necessário solicitar autorização para realizar marcação e utilizar os demais "
            "serviços on-line",
            "Para tanto ligue para " + telefone + ".",
            "Direção " + cliente};
        // The expected text is joined from the raw values, so a character changed or lost on the
        // way through the markup shows up here.
        QCOMPARE(screen->informacaoText(), lines.join('\n'));
        const QString html = screen->informacao->text();
        QCOMPARE(fragments(html,
                           [](const QTextCharFormat& f) {
                               return f.foreground().color() == QColor(0xFF0000);
                           }),
                 QStringList{" " + telefone});
        QCOMPARE(
            fragments(html, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }),
            QStringList{"Prezado " + nome + "."});
        // The +1 button of the login screen stays.
        QCOMPARE(app.platform.plusOnesShown, 1);
        // One picture is enough, so only the row with ordinary values is rendered. The tag is a C
        // string; wrapping the other side in QByteArray compares the text and not the pointers.
        if (QTest::currentDataTag() == QByteArray("values")) {
            app.render("35-notauthorised");
        }
    }

    void closeButtonEndsTheApp() {
        TestApp app;
        app.launch();
        app.v().goTo(35);
        app.settle();
        // The notice offers a way out of the app, which ends with code 0 just like the menu's exit
        // button.
        app.click("btncloseapli");
        QCOMPARE(app.platform.life.exitCodes, QList<int>{0});
    }
};

QTEST_MAIN(TestMainMenu)
#include "test_mainmenu.moc"
