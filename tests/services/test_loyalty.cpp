// The loyalty screen (66): the chain of three requests, the points and the
// star ladder, against a scripted server; the arithmetic on its own.
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QtTest>

#include <limits>

#include "services/loyaltypoints.h"
#include "services/loyaltyscreen.h"
#include "support/accessibility.h"
#include "support/testapp.h"

using services::LoyaltyScreen;
using testsupport::TestApp;
namespace loyalty = services::loyalty;

namespace {

// The three paths stand in the order in which the screen asks them: purchases, bonuses,
// parameters. The failure test builds its list in this same order to know which requests must not
// follow a failed one.
const QString kPurchases = QStringLiteral("/sistema/php/consultapontos.php");
const QString kBonuses = QStringLiteral("/sistema/php/consultafidelidade.php");
const QString kParameters = QStringLiteral("/sistema/php/consultaparametros.php");
// The ends of qint32, at which points and thresholds are clamped: 1e12 gives kMax and -1e12 gives
// kMin.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();
constexpr qint32 kMin = std::numeric_limits<qint32>::min();

using Fields = ScriptedServer::Fields;

// Builds a purchases answer with one "compra" row for each pair. The amounts stay text, as the
// server sends them, so a case can choose the exact spelling, such as "1.500".
QByteArray purchases(const QList<std::pair<QString, QString>>& rows) {
    QList<Fields> all;
    for (const auto& [subtotal, desconto] : rows) {
        all.append({{"data", "2026-12-01"}, {"subtotal", subtotal}, {"desconto", desconto}});
    }
    return ScriptedServer::rows(all, QStringLiteral("compra"));
}

// Builds a bonuses answer. Its "desconto" counts in points, while the field of the same name in a
// purchase counts in money; the two must not be mixed.
QByteArray bonuses(const QList<std::pair<QString, QString>>& rows) {
    QList<Fields> all;
    for (const auto& [acrescimo, desconto] : rows) {
        all.append({{"acrescimo", acrescimo}, {"desconto", desconto}});
    }
    return ScriptedServer::rows(all, QStringLiteral("fidelidade"));
}

// Builds the single parameters row. A null `valorpontos` leaves the field out altogether, while an
// empty but non-null string still sends it, so the two cases can be told apart. The thresholds are
// numbered from 1: valores[0] becomes "valor1".
QByteArray parameters(const QString& valorpontos,
                      const QStringList& valores = {"10", "20", "30", "40", "50", "60"}) {
    Fields row;
    if (!valorpontos.isNull()) {
        row.append({"valorpontos", valorpontos});
    }
    for (int i = 0; i < valores.size(); ++i) {
        row.append({QStringLiteral("valor%1").arg(i + 1), valores.at(i)});
    }
    return ScriptedServer::rows({row}, QStringLiteral("parametros"));
}

// Purchases 150.00 and 30.00 less 20.00, bonuses +3 and -1: 160 / 10 + 2 = 18.
struct Answers {
    // The leading :: is needed because the member has the same name as the function and would hide
    // it here.
    QByteArray purchases = ::purchases({{"150.00", "0"}, {"30.00", "20.00"}});
    QByteArray bonuses = ::bonuses({{"3", "0"}, {"0", "1"}});
    QByteArray parameters = ::parameters("10");
};

// An app logged in as customer 42, with screen 66 not yet entered. A test first scripts the
// server, then calls enter() and, where the chain is to finish, ended().
struct OnLoyalty {
    // The state is filled before launch(), so the host, company and customer are there before any
    // screen can read them.
    OnLoyalty() {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().config.cliente = QStringLiteral("Espaço Beleza");
        app.v().state().identity.cod = QStringLiteral("42");
        app.v().state().identity.nome = QStringLiteral("Mariana Oliveira");
        app.launch();
    }
    // Forgets the three paths before answering them, so a new script takes the place of an earlier
    // one.
    void script(const Answers& a) {
        for (const QString& path : {kPurchases, kBonuses, kParameters}) {
            app.server.forget(TestApp::kDominio, path);
        }
        app.server.answer(TestApp::kDominio, kPurchases, a.purchases);
        app.server.answer(TestApp::kDominio, kBonuses, a.bonuses);
        app.server.answer(TestApp::kDominio, kParameters, a.parameters);
    }
    void enter() { app.v().goTo(66); }
    // The hidden animation is the sign that the whole chain has ended; after a failed request it
    // stays on, so this would run into its timeout. A timeout returns from this helper only, not
    // from the test that called it.
    void ended() { QTRY_VERIFY(!app.shown("animafidelidade")); }
    // Null while another screen is current. points() and starsShown() use the result unchecked, so
    // they may be called only on screen 66.
    LoyaltyScreen* screen() { return qobject_cast<LoyaltyScreen*>(app.v().currentScreen()); }
    QString points() { return screen()->txtpontos->text(); }
    // isVisibleTo() asks whether a star would show if the screen did, so the count depends on the
    // screen's own hiding of stars and not on whether the window is visible.
    int starsShown() {
        int n = 0;
        for (QSvgWidget* s : screen()->estrela) {
            n += s->isVisibleTo(screen()) ? 1 : 0;
        }
        return n;
    }
    TestApp app;
};

}  // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase first, and calls
// a slot once for each row of the slot named with "_data" after it. The arithmetic comes first,
// with no app; the tests from the chain on build an OnLoyalty each, so they share no screen or
// server.
class TestLoyalty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // The rows of the ladder include both bounds and are tried from the lowest: T1 to T2 gives one
    // star, T2 to T3 two, T3 to T4 three, T4 to T5 four, and T6 or more five.
    void ladder_data() {
        QTest::addColumn<qint32>("points");
        QTest::addColumn<QList<qint32>>("t");
        QTest::addColumn<int>("stars");
        const QList<qint32> steps = {10, 20, 30, 40, 50, 60};
        // 20 is both the end of the first row and the start of the second. The first match wins,
        // so it earns one star, and 21 is the first value with two.
        QTest::newRow("20: one, a shared bound takes the earlier row") << 20 << steps << 1;
        QTest::newRow("21: two") << 21 << steps << 2;
        QTest::newRow("50: four") << 50 << steps << 4;
        // The fourth row ends at T5 = 50 and the fifth starts only at T6 = 60, so 51 to 59 earn no
        // star although 50 earns four.
        QTest::newRow("55: between T5 and T6, none") << 55 << steps << 0;
        QTest::newRow("60: five") << 60 << steps << 5;
        QTest::newRow("9: below T1, none") << 9 << steps << 0;
        QTest::newRow("10: one") << 10 << steps << 1;
        // The last row has no upper bound, so even the clamped maximum stays at five.
        QTest::newRow("huge: five") << kMax << steps << 5;
        // With T5 = T6 = 50 the value 50 fits both the fourth and the fifth row, and again the
        // earlier one wins.
        QTest::newRow("T5 = T6: four") << 50 << QList<qint32>{10, 20, 30, 40, 50, 50} << 4;
        // With all bounds 0 the first row already holds 0, which is why zero points can earn a
        // star here.
        QTest::newRow("all zero, 0 points: one") << 0 << QList<qint32>{0, 0, 0, 0, 0, 0} << 1;
    }
    void ladder() {
        QFETCH(qint32, points);
        QFETCH(QList<qint32>, t);
        QFETCH(int, stars);
        loyalty::Thresholds thresholds{};
        // The copy writes as many values as the data row has, without a check against the size of
        // Thresholds; each row here gives six.
        std::copy(t.cbegin(), t.cend(), thresholds.begin());
        QCOMPARE(loyalty::stars(points, thresholds), stars);
    }

    void captions() {
        QCOMPARE(loyalty::caption(1), QStringLiteral("1 ESTRELA"));
        QCOMPARE(loyalty::caption(2), QStringLiteral("2 ESTRELAS"));
        QCOMPARE(loyalty::caption(5), QStringLiteral("5 ESTRELAS"));
        // An empty QString equals a null one in this comparison, so either passes as "no caption".
        QCOMPARE(loyalty::caption(0), QString());
    }

    // A half goes up, toward the greater number and not away from zero: -2.5 becomes -2, while
    // std::round would give -3. Only beyond the half does it go down, as -2.51 to -3.
    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint32>("rounded");
        QTest::newRow("12.5") << 12.5 << 13;
        QTest::newRow("12.49") << 12.49 << 12;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-2.51") << -2.51 << -3;
        // The largest double below 0.5. Adding 0.5 to it rounds to exactly 1.0, so floor(value +
        // 0.5) would give 1 instead of 0.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0;
        // Values outside qint32 must be clamped before they are converted, since C++ leaves such a
        // conversion undefined.
        QTest::newRow("above the range") << 1e12 << kMax;
        QTest::newRow("below the range") << -1e12 << kMin;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << kMax;
        QTest::newRow("max itself") << 2147483647.0 << kMax;
        QTest::newRow("min itself") << -2147483648.0 << kMin;
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(qint32, rounded);
        QCOMPARE(loyalty::roundHalfUp(value), rounded);
    }

    // A threshold is cut toward zero, not rounded: "10.9" gives 10, where roundHalfUp would give
    // 11, and "-3.7" gives -3. Text that is no number gives 0.
    void thresholds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("whole") << "20" << 20;
        QTest::newRow("fraction cut") << "10.9" << 10;
        QTest::newRow("negative fraction toward zero") << "-3.7" << -3;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "dez" << 0;
        // The text is taken whole or not at all: "1,5" gives 0, not the 1 before the comma.
        QTest::newRow("a comma is no separator") << "1,5" << 0;
        QTest::newRow("blanks around") << " 30 " << 30;
        QTest::newRow("too big") << "1e20" << kMax;
        QTest::newRow("too small") << "-1e20" << kMin;
        QTest::newRow("not a number") << "nan" << 0;
    }
    void thresholds() {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(loyalty::threshold(text), value);
    }

    // In Brazilian Portuguese the point groups thousands, so a reader using the default locale
    // would take "1.500" for 1500. The default is switched to that locale to show that the reading
    // ignores it, and is put back at the end for the later tests.
    void numbersReadInTheCLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(loyalty::readNumber(QStringLiteral("1.500")), std::optional<double>(1.5));
        QCOMPARE(loyalty::summand(QStringLiteral("1.500")), 1.5);
        QCOMPARE(loyalty::summand(QStringLiteral("")), 0.0);
        // readNumber tells a missing number apart by an empty optional; summand turns it into 0,
        // so one bad field adds nothing to a sum and does not spoil it.
        QCOMPARE(loyalty::summand(QStringLiteral("abc")), 0.0);
        QVERIFY(!loyalty::readNumber(QStringLiteral("inf")));
        QLocale::setDefault(before);
    }

    // The rule is result / valorpontos + acrescimo - desconto, rounded only at the end: 160 / 10 +
    // 3 - 1 = 18, and 125 / 10 = 12.5 gives 13. A divisor that is zero or no number gives no value
    // at all, which differs from 0 points.
    void points_data() {
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("valorpontos");
        QTest::addColumn<double>("acrescimo");
        QTest::addColumn<double>("desconto");
        QTest::addColumn<bool>("some");
        QTest::addColumn<qint32>("points");
        QTest::newRow("the example") << 160.0 << "10" << 3.0 << 1.0 << true << 18;
        QTest::newRow("half up") << 125.0 << "10" << 0.0 << 0.0 << true << 13;
        QTest::newRow("-0.5 shows 0") << -5.0 << "10" << 0.0 << 0.0 << true << 0;
        QTest::newRow("negative valorpontos") << 160.0 << "-10" << 0.0 << 0.0 << true << -16;
        // 160 / 1e-300 is about 1.6e302, still finite but far beyond qint32, so the clamp has to
        // catch it.
        QTest::newRow("tiny valorpontos clamps") << 160.0 << "1e-300" << 0.0 << 0.0 << true << kMax;
        QTest::newRow("valorpontos 0") << 160.0 << "0" << 3.0 << 0.0 << false << 0;
        QTest::newRow("valorpontos 0.00") << 160.0 << "0.00" << 3.0 << 0.0 << false << 0;
        QTest::newRow("valorpontos missing") << 160.0 << "" << 3.0 << 0.0 << false << 0;
        QTest::newRow("valorpontos no number") << 160.0 << "dez" << 3.0 << 0.0 << false << 0;
        QTest::newRow("nothing bought") << 0.0 << "10" << 0.0 << 0.0 << true << 0;
    }
    void points() {
        QFETCH(double, result);
        QFETCH(QString, valorpontos);
        QFETCH(double, acrescimo);
        QFETCH(double, desconto);
        QFETCH(bool, some);
        QFETCH(qint32, points);
        const std::optional<qint32> got = loyalty::points(result, valorpontos, acrescimo, desconto);
        // Whether there is a value is checked first: the optional may be read only when it has
        // one, and the `points` column of the rows without one is not looked at.
        QCOMPARE(got.has_value(), some);
        if (some) {
            QCOMPARE(*got, points);
        }
    }

    void theChainRunsInOrderAndShowsTheStars() {
        OnLoyalty on;
        Answers a;
        // Purchases and bonuses are held so that the test can stop between the links of the chain
        // and look at the sums; the parameters are answered at once.
        on.app.server.hold(TestApp::kDominio, kPurchases, a.purchases);
        on.app.server.hold(TestApp::kDominio, kBonuses, a.bonuses);
        on.app.server.answer(TestApp::kDominio, kParameters, a.parameters);
        on.enter();
        LoyaltyScreen* screen = on.screen();
        QCOMPARE(screen->clientefidelidade->text(), QStringLiteral("Mariana Oliveira"));
        QCOMPARE(screen->empresafidelidade->text(), QStringLiteral("Espaço Beleza"));
        QCOMPARE(on.starsShown(), 0);
        QVERIFY(on.app.shown("animafidelidade"));
        QVERIFY(on.app.shown("carregandofidelidade"));
        QTRY_COMPARE(on.app.server.heldCount(kPurchases), 1);
        // A count of 0 read at once would prove little. The pause gives a bonuses request sent too
        // early the time to arrive.
        QTest::qWait(30);
        QCOMPARE(on.app.server.count(kBonuses), 0);
        on.app.render("66-loyalty-loading");
        on.app.server.release(kPurchases);
        QTRY_COMPARE(on.app.server.heldCount(kBonuses), 1);
        // The discounts are already taken off here: 150 + 30 - 20 = 160. `desc` keeps their sum of
        // 20 by itself.
        QCOMPARE(screen->sums().resultpontos, 160.0);
        QCOMPARE(screen->sums().desc, 20.0);
        QCOMPARE(on.app.server.count(kParameters), 0);
        on.app.server.release(kBonuses);
        on.ended();
        QCOMPARE(screen->sums().acrescimo, 3.0);
        QCOMPARE(screen->sums().desconto, 1.0);
        QCOMPARE(on.points(), QStringLiteral("18"));
        // 18 lies between T1 = 10 and T2 = 20.
        QCOMPARE(on.starsShown(), 1);
        QCOMPARE(screen->visorestrela->text(), QStringLiteral("1 ESTRELA"));
        QVERIFY(!on.app.shown("carregandofidelidade"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(screen->star[i]->text(), QString::number((i + 1) * 10));
        }
        // One request to each path, and each carries the customer's cod as idcliente.
        for (const QString& path : {kPurchases, kBonuses, kParameters}) {
            const QList<ScriptedServer::Request> sent = on.app.server.requestsTo(path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().method, QByteArray("POST"));
            QCOMPARE(sent.first().host, TestApp::kDominio);
            QVERIFY2(sent.first().body.contains("<root><idcliente>42</idcliente></root>"),
                     sent.first().body);
        }
        on.app.render("66-loyalty");
        const QStringList unnamed = testsupport::unnamedControls(on.app.view.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
        on.app.click("mingal");
        QCOMPARE(on.app.v().currentNumber(), 2);
    }

    void theScreenShows_data() {
        QTest::addColumn<QByteArray>("purchases");
        QTest::addColumn<QByteArray>("bonuses");
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("caption");
        const QByteArray none = ScriptedServer::rows({});
        QTest::newRow("no rows: 0 points") << none << none << parameters("10") << "0" << 0 << "";
        QTest::newRow("five stars")
            << purchases({{"600", "0"}}) << none << parameters("10") << "60" << 5 << "5 ESTRELAS";
        QTest::newRow("between T5 and T6")
            << purchases({{"550", "0"}}) << none << parameters("10") << "55" << 0 << "";
        // The stars follow the rounded points: 12.5 becomes 13 and meets T1 = 13, which the
        // unrounded value would miss.
        QTest::newRow("12.5 rounds up")
            << purchases({{"125", "0"}}) << none
            << parameters("10", {"13", "20", "30", "40", "50", "60"}) << "13" << 1 << "1 ESTRELA";
        // 100 / 10 = 10 points meet "10.9" cut to 10. The label beside the star still shows the
        // text as it was sent.
        QTest::newRow("10.9 shown, counted 10")
            << purchases({{"100", "0"}}) << none
            << parameters("10", {"10.9", "20", "30", "40", "50", "60"}) << "10" << 1 << "1 ESTRELA";
        // 210 / 10 = 21 points give two stars. The second row alone would also give two stars,
        // with 210 points against 200 and 300, so it is the points text that tells the rows apart.
        QTest::newRow("several rows: only the first of each counts")
            << purchases({{"210", "0"}}) << none
            << ScriptedServer::rows({{{"valorpontos", "10"},
                                      {"valor1", "10"},
                                      {"valor2", "20"},
                                      {"valor3", "30"},
                                      {"valor4", "40"},
                                      {"valor5", "50"},
                                      {"valor6", "60"}},
                                     {{"valorpontos", "1"},
                                      {"valor1", "100"},
                                      {"valor2", "200"},
                                      {"valor3", "300"},
                                      {"valor4", "400"},
                                      {"valor5", "500"},
                                      {"valor6", "600"}}},
                                    QStringLiteral("parametros"))
            << "21" << 2 << "2 ESTRELAS";
        // Without a usable divisor the points stay blank; "0" would claim a result.
        QTest::newRow("valorpontos 0")
            << purchases({{"600", "0"}}) << none << parameters("0") << "" << 0 << "";
        QTest::newRow("valorpontos missing")
            << purchases({{"600", "0"}}) << none << parameters(QString()) << "" << 0 << "";
        // (200 - 100) / 10 = 10 points, less the bonus discount of 5 points, leaves 5, below T1.
        QTest::newRow("the discounts are kept apart")
            << purchases({{"200", "100"}}) << bonuses({{"0", "5"}}) << parameters("10") << "5" << 0
            << "";
        // -25 / 10 = -2.5, and a half goes up to -2.
        QTest::newRow("negative points")
            << purchases({{"0", "25"}}) << none << parameters("10") << "-2" << 0 << "";
        // 1.5 / 0.1 = 15 points. Read with the point as a thousands mark, the purchase would be
        // 1500 and the points 15000.
        QTest::newRow("a point is the decimal separator")
            << purchases({{"1.500", "0"}}) << none << parameters("0.1") << "15" << 1 << "1 ESTRELA";
    }
    void theScreenShows() {
        QFETCH(QByteArray, purchases);
        QFETCH(QByteArray, bonuses);
        QFETCH(QByteArray, parameters);
        QFETCH(QString, points);
        QFETCH(int, stars);
        QFETCH(QString, caption);
        OnLoyalty on;
        on.script({purchases, bonuses, parameters});
        on.enter();
        on.ended();
        QCOMPARE(on.points(), points);
        QCOMPARE(on.starsShown(), stars);
        QCOMPARE(on.screen()->visorestrela->text(), caption);
        // The tag is a plain char pointer; setting it against a QByteArray compares the text and
        // not the addresses.
        if (QTest::currentDataTag() == QByteArrayLiteral("five stars")) {
            on.app.render("66-loyalty-five-stars");
        }
        if (QTest::currentDataTag() == QByteArrayLiteral("10.9 shown, counted 10")) {
            QCOMPARE(on.screen()->star[0]->text(), QStringLiteral("10.9"));
        }
    }

    void aFailureAnywhereStopsTheChain_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("purchases fail") << kPurchases << false;
        QTest::newRow("bonuses unreadable") << kBonuses << true;
        QTest::newRow("parameters fail") << kParameters << false;
        QTest::newRow("parameters unreadable") << kParameters << true;
    }
    void aFailureAnywhereStopsTheChain() {
        QFETCH(QString, failing);
        QFETCH(bool, unreadable);
        OnLoyalty on;
        // The empty braces keep the default members of Answers, so all three paths first get good
        // answers; the failing one is then forgotten and given its failure.
        on.script({});
        on.app.server.forget(TestApp::kDominio, failing);
        if (unreadable) {
            on.app.server.answerUnreadable(TestApp::kDominio, failing);
        } else {
            on.app.server.answer(TestApp::kDominio, failing, "", 500);
        }
        on.enter();
        QTRY_VERIFY(on.app.server.count(failing) >= 1);
        // The failure has to be worked off before the counts mean anything, so the test waits long
        // enough for a wrongly sent next request to arrive.
        QTest::qWait(50);
        on.app.settle();
        const QStringList chain = {kPurchases, kBonuses, kParameters};
        // Only the links after the failing one are checked; when the parameters fail none are left
        // and the loop does not run.
        for (qsizetype i = chain.indexOf(failing) + 1; i < chain.size(); ++i) {
            QCOMPARE(on.app.server.count(chain.at(i)), 0);
        }
        // A failure shows no message and ends nothing: the loading signs stay on and the points
        // stay blank.
        QVERIFY(on.app.shown("animafidelidade"));
        QVERIFY(on.app.shown("carregandofidelidade"));
        QCOMPARE(on.starsShown(), 0);
        QCOMPARE(on.points(), QString());
        QVERIFY(!on.app.messageBox());
    }

    void anEarlierVisitsAnswersChangeNothing() {
        OnLoyalty on;
        Answers a;
        on.app.server.answer(TestApp::kDominio, kPurchases, a.purchases);
        on.app.server.hold(TestApp::kDominio, kBonuses, a.bonuses);
        on.app.server.answer(TestApp::kDominio, kParameters, a.parameters);
        on.enter();
        QTRY_COMPARE(on.app.server.heldCount(kBonuses), 1);
        on.app.click("mingal");
        on.enter();
        // Both visits now wait for their bonuses, and the release below lets both chains go on.
        QTRY_COMPARE(on.app.server.heldCount(kBonuses), 2);
        // The new visit starts from zero sums, stars hidden.
        QCOMPARE(on.starsShown(), 0);
        QVERIFY(on.app.shown("animafidelidade"));
        on.app.server.release(kBonuses);
        on.ended();
        // Leaving did not stop the earlier chain; its answers counted nowhere.
        QTRY_COMPARE(on.app.server.count(kParameters), 2);
        on.app.settle();
        // Sums carried over from the first visit would show here: purchases counted twice would
        // give 320, and both chains in full 320 / 10 + 6 - 2 = 36 points instead of 18.
        QCOMPARE(on.screen()->sums().resultpontos, 160.0);
        QCOMPARE(on.screen()->sums().acrescimo, 3.0);
        QCOMPARE(on.points(), QStringLiteral("18"));
        QCOMPARE(on.starsShown(), 1);
    }
};

// Makes the main function with its QApplication. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLoyalty)
#include "test_loyalty.moc"
