// The social bar of the main menu, the +1 button's life and the
// rate-the-app box of the login screen, on the fake device.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "buildsettings.h"
#include "login/loginsession.h"
#include "platform/desktop/desktopplusone.h"
#include "services/notificationbox.h"
#include "services/pushnotifications.h"
#include "services/rateappbox.h"
#include "services/ratepage.h"
#include "services/servicessession.h"
#include "services/socialbar.h"
#include "services/sociallinkssession.h"
#include "support/accessibility.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using services::RateAppBox;
using services::SocialBar;
using testsupport::TestApp;

namespace {

const QString kSite = QStringLiteral("/php/site.php");

// The field order is the brace order every test uses: youtube, blog, twiter, orkut, chave. The
// first field is a flag, where "S" shows the video icon, and the others hold addresses. The
// address in chave is the one behind the facebook icon.
struct Links {
    QString youtube, blog, twiter, orkut, chave;
};

// Builds an answer of one row under the name "redes". A link left empty still goes out as a field
// with an empty value, so the tests cover empty links, not absent fields.
QByteArray siteAnswer(const Links& l) {
    return ScriptedServer::rows({{{"youtube", l.youtube},
                                  {"blog", l.blog},
                                  {"twiter", l.twiter},
                                  {"orkut", l.orkut},
                                  {"chave", l.chave}}},
                                QStringLiteral("redes"));
}

const Links kAll{"S", "https://blog.espacobeleza.example/", "https://twitter.example/espaco",
                 "http://orkut.example/espaco", "https://facebook.example/espaco"};

// Screen 60 stands in blank: the videos have their own tests.
void blankVideos(ScreenRegistry& registry, AppServices&) {
    registry.add(60, QStringLiteral("Blank60"),
                 [] { return new testsupport::BlankScreen(60, nullptr); });
}

// A customer past the login screen, the business's server answering
// `site.php` as the test says.
struct Customer {
    // The state is filled before launch(), and the scripted answers are registered for the same
    // dominio, so a different value here would leave the menu's request without its answer. The
    // constructor ends on the login screen with its +1 button made. A test that needs the menu
    // calls answer() first and then enterMenu().
    Customer() : app(blankVideos) {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().config.cliente = QStringLiteral("Espaço Beleza & Cia");
        app.v().state().identity.nome = QStringLiteral("Mariana Oliveira");
        app.launch();
    }
    // May be called again in the same test. The entries that follow then get the new links, which
    // oneTapOpensOnceWithTheLatestLink relies on.
    void answer(const Links& links) {
        app.server.answer(TestApp::kDominio, kSite, siteAnswer(links));
    }
    // Enters the menu and waits for the answer to be judged.
    void enterMenu() {
        // The count is taken before goTo(), so requests left from earlier entries cannot satisfy
        // the wait below. With two requests already counted, for example, the wait ends only at a
        // third.
        const int before = app.server.count(kSite);
        app.v().goTo(2);
        app.settle();
        // A dropped GET may be sent again: at least one more.
        QTRY_VERIFY(app.server.count(kSite) > before);
        app.settle();
        // The server counting a request does not mean that the app has handled its answer. The
        // short wait between the two settle() calls gives the answer time to reach the bar before
        // a test looks at it.
        QTest::qWait(50);
        app.settle();
    }
    // Looked up on the current screen at each call, so a test that has left the menu and come back
    // reads the bar that is there now. It gives null on a screen without a bar.
    SocialBar* bar() { return app.v().currentScreen()->findChild<SocialBar*>(); }
    QAbstractButton* icon(const QString& name) const { return app.find<QAbstractButton>(name); }
    // Asks the widgets themselves, not the bar's own list. The names come out in the fixed order
    // of this loop, so comparing the result with arruma also checks that the bar lists its icons
    // in that order.
    QStringList shownIcons() const {
        QStringList shown;
        for (const char* name : {"youtube", "blog", "twiter", "orkut", "facebook"}) {
            if (app.shown(QString::fromLatin1(name))) {
                shown << QString::fromLatin1(name);
            }
        }
        return shown;
    }
    RateAppBox* voto() const { return app.find<RateAppBox>(QStringLiteral("voto")); }
    // The notification box is reached through the push service and not through a screen.
    services::NotificationBox* box() const { return app.subsystems.services->push.box(); }
    TestApp app;
};

}  // namespace

// QFETCH and addColumn pass Links through QVariant, which needs this declaration. It has to stand
// at global scope, outside the unnamed namespace, and before the first use of the type in a
// column.
Q_DECLARE_METATYPE(Links)

class TestSocial : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function. A slot whose name ends in _data is
    // not a test itself: it fills the rows for the test of the same name, which then runs once for
    // each row.
    void initTestCase() { testsupport::initTestEnvironment(); }

    // The caption is hidden in one case only: youtube is exactly "N" and no link is given. Any
    // other value brings it up, even an empty one, while the video icon needs an exact capital
    // "S". So "s" gives a caption with no icon under it.
    void barShowsWhatTheServerLists_data() {
        QTest::addColumn<QString>("youtube");
        QTest::addColumn<QString>("blog");
        QTest::addColumn<QString>("orkut");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QStringList>("arruma");
        QTest::newRow("N, no link") << "N"
                                    << ""
                                    << ""
                                    << "" << false << QStringList();
        QTest::newRow("other value, no link") << "x"
                                              << ""
                                              << ""
                                              << "" << true << QStringList();
        QTest::newRow("empty, no link") << ""
                                        << ""
                                        << ""
                                        << "" << true << QStringList();
        QTest::newRow("lower-case s") << "s"
                                      << ""
                                      << ""
                                      << "" << true << QStringList();
        QTest::newRow("S alone") << "S"
                                 << ""
                                 << ""
                                 << "" << true << QStringList({"youtube"});
        // A single link outweighs the "N": the caption returns, and the bar holds the facebook
        // icon alone, fed by chave.
        QTest::newRow("N with a link")
            << "N"
            << ""
            << ""
            << "http://facebook.example/a" << true << QStringList({"facebook"});
        QTest::newRow("blog and orkut") << "N"
                                        << "http://blog.example/"
                                        << "http://orkut.example/"
                                        << "" << true << QStringList({"blog", "orkut"});
    }
    void barShowsWhatTheServerLists() {
        QFETCH(QString, youtube);
        QFETCH(QString, blog);
        QFETCH(QString, orkut);
        QFETCH(QString, chave);
        QFETCH(bool, caption);
        QFETCH(QStringList, arruma);
        Customer c;
        // The twitter link has no column and stays empty in every row, so its icon must be neither
        // shown nor enabled here.
        c.answer({youtube, blog, "", orkut, chave});
        c.enterMenu();
        // The same expected list is compared twice, first with what the bar recorded and then with
        // what is visible. A bar that noted an icon without showing it would pass the first check
        // and fail the second.
        QCOMPARE(c.bar()->arruma, arruma);
        QCOMPARE(c.shownIcons(), arruma);
        QCOMPARE(c.app.shown("nasredes"), caption);
        // The four link icons must be enabled exactly when they are listed, so a hidden one cannot
        // be left active. The video icon is not part of this loop.
        for (const QString& name : {QStringLiteral("blog"), QStringLiteral("orkut"),
                                    QStringLiteral("facebook"), QStringLiteral("twiter")}) {
            QCOMPARE(c.icon(name)->isEnabled(), arruma.contains(name));
        }
        QVERIFY(!c.app.messageBox());
    }

    void allFiveEachAtItsPlace() {
        Customer c;
        c.answer(kAll);
        c.enterMenu();
        const QStringList all = {"youtube", "blog", "twiter", "orkut", "facebook"};
        QCOMPARE(c.bar()->arruma, all);
        // The positions are compared with iconLeft(), which is the bar's own formula. The set adds
        // a check that does not depend on it: five different left edges, so no two icons start at
        // the same x.
        QSet<int> lefts;
        for (int i = 0; i < all.size(); ++i) {
            QAbstractButton* b = c.icon(all[i]);
            lefts.insert(b->x());
            QCOMPARE(b->x(), SocialBar::iconLeft(5, i));
        }
        QCOMPARE(lefts.size(), 5);
        c.app.render(QStringLiteral("02-mainmenu-social"));
    }

    // Any two icons sit where every other pair sits.
    void pairsPlacedAlike_data() {
        QTest::addColumn<Links>("links");
        QTest::addColumn<QStringList>("pair");
        // The empty third field is twiter, so the two icons come from fields that are not
        // neighbours. They must still take places 0 and 1 of two, with no gap kept for the missing
        // one.
        QTest::newRow("blog, orkut") << Links{"N", "http://b.example/", "", "http://o.example/", ""}
                                     << QStringList({"blog", "orkut"});
        QTest::newRow("video, facebook")
            << Links{"S", "", "", "", "http://f.example/"} << QStringList({"youtube", "facebook"});
        QTest::newRow("twitter, facebook")
            << Links{"", "", "http://t.example/", "", "http://f.example/"}
            << QStringList({"twiter", "facebook"});
    }
    void pairsPlacedAlike() {
        QFETCH(Links, links);
        QFETCH(QStringList, pair);
        Customer c;
        c.answer(links);
        c.enterMenu();
        QCOMPARE(c.bar()->arruma, pair);
        QCOMPARE(c.icon(pair[0])->x(), SocialBar::iconLeft(2, 0));
        QCOMPARE(c.icon(pair[1])->x(), SocialBar::iconLeft(2, 1));
        // The two comparisons above would also hold if iconLeft() gave one value for both places.
        // This line makes sure that the first icon really stands to the left of the second.
        QVERIFY(SocialBar::iconLeft(2, 0) < SocialBar::iconLeft(2, 1));
    }

    // Three ways to fail: the transfer breaks off, the answer arrives but cannot be read, or it
    // arrives whole with an error status. All three must leave the menu open without caption,
    // icons or message.
    void failedLoadShowsNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("transfer") << "transfer";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("error status") << "status";
    }
    void failedLoadShowsNothing() {
        QFETCH(QString, how);
        Customer c;
        if (how == u"transfer") {
            c.app.server.fail(TestApp::kDominio, kSite);
        } else if (how == u"unreadable") {
            c.app.server.answerUnreadable(TestApp::kDominio, kSite);
        } else {
            // The body is complete and lists all five networks, so only the status 500 can keep
            // the bar empty. A bar that read the body without looking at the status would show
            // every icon and fail here.
            c.app.server.answer(TestApp::kDominio, kSite, siteAnswer(kAll), 500);
        }
        c.enterMenu();
        // The checks below are about things that must not appear, and such checks pass at once if
        // made too early. The longer wait gives a late answer or a repeated request time to show
        // something.
        QTest::qWait(300);
        c.app.settle();
        QVERIFY(!c.app.shown("nasredes"));
        QCOMPARE(c.shownIcons(), QStringList());
        QVERIFY(!c.app.messageBox());
        QCOMPARE(c.app.v().currentNumber(), 2);
    }

    // The video icon leads to screen 60 inside the app. Its "S" is a flag and not an address, so
    // nothing may reach the address opener.
    void videoIconGoesToVideos() {
        Customer c;
        c.answer({"S", "", "", "", ""});
        c.enterMenu();
        c.app.click("youtube");
        c.app.settle();
        QCOMPARE(c.app.v().currentNumber(), 60);
        QVERIFY(c.app.platform.addressOpener.opened.isEmpty());
    }

    // Entered again and again, the bar still opens the latest link once.
    void oneTapOpensOnceWithTheLatestLink() {
        Customer c;
        c.answer({"N", "http://blog.example/old", "", "", ""});
        c.enterMenu();
        // Leaving for screen 60 makes the next enterMenu() a real return to the menu. The call
        // after that enters screen 2 from screen 2, so both ways of entering again are covered.
        c.app.v().goTo(60);
        c.answer(kAll);
        c.enterMenu();
        c.enterMenu();
        c.app.click("blog");
        // The list must hold one address after one tap. If each of the three entries left its own
        // tap handler behind, the blog would open several times, and a handler that kept its first
        // link would open the old address.
        QCOMPARE(c.app.platform.addressOpener.opened, QList<QUrl>({QUrl(kAll.blog)}));
        c.app.click("facebook");
        QCOMPARE(c.app.platform.addressOpener.opened.size(), 2);
        QCOMPARE(c.app.platform.addressOpener.opened.last(), QUrl(kAll.chave));
    }

    // An earlier entry's answer arriving last decides what the bar shows.
    void lastAnswerToArriveDecides() {
        Customer c;
        c.app.server.hold(TestApp::kDominio, kSite, siteAnswer({"S", "", "", "", ""}));
        c.app.v().goTo(2);
        // The first request must be held by the server before the test goes on. Otherwise it could
        // still arrive after the script has changed and get the second answer.
        QTRY_COMPARE(c.app.server.heldCount(kSite), 1);
        c.app.v().goTo(60);
        // forget() drops the script for new requests only. The request already held keeps its "S"
        // answer, which release() sends further down.
        c.app.server.forget(TestApp::kDominio, kSite);
        c.answer({"N", "http://blog.example/", "", "", ""});
        c.enterMenu();
        QCOMPARE(c.bar()->arruma, QStringList({"blog"}));
        c.app.server.release(kSite);
        // The released answer travels through the event loop, so the list is polled. The bar
        // changes from blog to youtube, which shows that a later arrival replaces the icons and
        // does not add to them.
        QTRY_COMPARE(c.bar()->arruma, QStringList({"youtube"}));
        QCOMPARE(c.shownIcons(), QStringList({"youtube"}));
    }

    // Only http and https links open, and the scheme is matched without regard to case. An address
    // without a scheme is refused and not completed to http.
    void onlyWebLinksLeaveTheApp_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("file host") << "file://server/share/x" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://files.example/x" << false;
        QTest::newRow("no scheme") << "www.blog.example" << false;
        // The space stands in the host part, so the link is refused although its scheme is http.
        QTest::newRow("spaces") << "http://blog example/" << false;
        QTest::newRow("http") << "http://blog.example/a?b=1" << true;
        QTest::newRow("https upper case") << "HTTPS://blog.example/" << true;
    }
    void onlyWebLinksLeaveTheApp() {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        Customer c;
        c.answer({"N", link, "", "", ""});
        c.enterMenu();
        // A link the server gives shows its icon, whatever it holds.
        QVERIFY(c.app.shown("blog"));
        c.app.click("blog");
        QCOMPARE(c.app.platform.addressOpener.opened.size(), opened ? 1 : 0);
    }

    void menuNamesEveryIcon() {
        Customer c;
        c.answer(kAll);
        c.enterMenu();
        // Collects the controls that a screen reader could not name, over the whole view and not
        // just the bar. The joined list is printed on failure, so the log says which ones they
        // are.
        const QStringList unnamed = testsupport::unnamedControls(c.app.view.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
        const QList<std::pair<QString, QString>> names = {{"youtube", "YouTube"},
                                                          {"blog", "Blog"},
                                                          {"twiter", "Twitter"},
                                                          {"orkut", "Orkut"},
                                                          {"facebook", "Facebook"}};
        // The object names are the ones used for lookup, the second strings are what a screen
        // reader speaks. They differ on purpose of the check: "twiter" is the object, "Twitter"
        // the spoken name.
        for (const auto& [object, name] : names) {
            QCOMPARE(c.icon(object)->accessibleName(), name);
        }
        QVERIFY2(testsupport::outOfReadingOrder(c.app.view.get()).isEmpty(),
                 qPrintable(testsupport::outOfReadingOrder(c.app.view.get()).join(u", ")));
        // Keyboard focus must pass the five icons from left to right and then go to btnwh1. Only
        // the first six stops are compared, so controls further on can change without touching
        // this test.
        QCOMPARE(testsupport::focusPath(c.app.v().currentScreen()).mid(0, 6),
                 QStringList({"youtube", "blog", "twiter", "orkut", "facebook", "btnwh1"}));
    }

    // The +1 button ------------------------------------------------------

    void madeByTheLoginScreen() {
        Customer c;
        // plusOnes records each button ever made and never shrinks when one is removed, while
        // plusOnesShown counts those on view now. The tests below read the two together to tell
        // "removed" from "made again".
        QCOMPARE(c.app.platform.plusOnes.size(), 1);
        const auto& s = c.app.platform.plusOnes.first();
        QCOMPARE(s.url, QUrl(QStringLiteral("http://www.") +
                             QString::fromUtf8(buildsettings::kDominiopa) + QStringLiteral("/")));
        QCOMPARE(s.position, QPoint(10, 10));
        QCOMPARE(c.app.platform.plusOnesShown, 1);
    }

    void activationRefreshesAMadeButtonOnly() {
        Customer c;
        c.app.platform.life.activate();
        c.app.platform.life.activate();
        QCOMPARE(c.app.platform.plusOneRefreshes, 2);
        c.answer(kAll);
        c.enterMenu();
        // Entering the menu has removed the button. The activation after it must neither bring it
        // back nor refresh it, so the count of refreshes stays at the 2 from the login screen.
        QCOMPARE(c.app.platform.plusOnesShown, 0);
        c.app.platform.life.activate();
        QCOMPARE(c.app.platform.plusOnesShown, 0);
        QCOMPARE(c.app.platform.plusOnes.size(), 1);
        QCOMPARE(c.app.platform.plusOneRefreshes, 2);
    }

    // Nothing on the road to the not-authorised notice removes it.
    void stillShownOnTheNotice() {
        Customer c;
        c.app.v().goTo(35);
        c.app.settle();
        QCOMPARE(c.app.v().currentNumber(), 35);
        QCOMPARE(c.app.platform.plusOnesShown, 1);
    }

    // Entering screen 1 again makes the button again and still refreshes
    // it once per activation.
    void secondLoginEntryRefreshesOnce() {
        Customer c;
        c.app.v().goTo(1);
        c.app.settle();
        QCOMPARE(c.app.platform.plusOnes.size(), 2);
        QCOMPARE(c.app.platform.plusOnesShown, 1);
        c.app.platform.life.activate();
        // Two buttons have been made but one refresh is counted. If the first one still answered
        // to activation, the count would be 2.
        QCOMPARE(c.app.platform.plusOneRefreshes, 1);
    }

    void onlyTheCustomersTitleEditRemovesIt() {
        Customer c;
        c.app.platform.push()->deliver({{"type", "SimpleNotification"},
                                        {"title", "Promoção de verão"},
                                        {"msg", "Escova com 20% de desconto"}});
        c.app.settle();
        QVERIFY(c.box()->isVisible());
        QCOMPARE(c.box()->titulo->text(), QStringLiteral("Promoção de verão"));
        QCOMPARE(c.app.platform.plusOnesShown, 1);
        // This changes the title from code, as the arrival of the notification did, and the +1
        // stays. Only the typed character further down counts as the customer's edit.
        c.box()->titulo->setText(QStringLiteral("Outro título"));
        QCOMPARE(c.app.platform.plusOnesShown, 1);
        c.app.type(QStringLiteral("titulo"), QStringLiteral("!"));
        QCOMPARE(c.app.platform.plusOnesShown, 0);
        c.app.platform.life.activate();
        QCOMPARE(c.app.platform.plusOnesShown, 0);
    }

    void desktopButtonIsNamedAndRefreshes() {
        // The stage is declared before the button and is therefore destroyed after it, so the
        // button's parent still exists when the button goes.
        QWidget stage;
        stage.resize(800, 480);
        platform::PlatformServices::PlusOneSettings s;
        s.url = QUrl(QStringLiteral("http://www.espacobeleza.example/"));
        s.position = QPoint(10, 10);
        platform::DesktopPlusOne button(&stage, s);
        stage.show();
        auto* control = stage.findChild<QWidget*>(QStringLiteral("plusone"));
        QVERIFY(control);
        QCOMPARE(control->pos(), QPoint(10, 10));
        QVERIFY2(testsupport::unnamedControls(&stage).isEmpty(),
                 qPrintable(testsupport::unnamedControls(&stage).join(u", ")));
        // The control is moved away first, so that its return to (10, 10) can only come from
        // refresh().
        control->move(50, 50);
        button.refresh();
        QCOMPARE(control->pos(), QPoint(10, 10));
        button.remove();
        // A refresh after remove() must not bring the button back. The control pointer is not used
        // again from here, as the removal may end its life.
        button.refresh();
        QVERIFY(!button.shown());
    }

    // Rate-the-app ------------------------------------------------------

    void rateBoxOpensAndCloses() {
        Customer c;
        RateAppBox* box = c.voto();
        QVERIFY(box);
        QVERIFY(box->isClosed());
        QVERIFY(!box->isVisible());
        c.app.click("rateboton");
        // The opening run takes the +1 off first.
        QCOMPARE(c.app.platform.plusOnesShown, 0);
        QVERIFY(!box->isOpen());
        // During the run the rate button changes nothing.
        box->rabu();
        // isOpen() turns true only when the opening run is complete, so the steps come first. Had
        // the rabu() call above turned the run round or started it afresh, the box would not be
        // open after these kOpen steps.
        c.app.step(RateAppBox::kOpen);
        QVERIFY(box->isOpen());
        QVERIFY(box->isVisible());
        // The rate button stays over the veil, where a tap reaches it.
        QWidget* rateboton = c.app.find(QStringLiteral("rateboton"));
        // childAt() gives the topmost widget at a point, so this asks what a tap in the middle of
        // the button would hit. The point is mapped to the view first because childAt() expects
        // the view's own coordinates.
        QCOMPARE(
            c.app.view->childAt(rateboton->mapTo(c.app.view.get(), rateboton->rect().center())),
            rateboton);
        QVERIFY(c.app.view->childAt(box->mapTo(c.app.view.get(), QPoint(5, 5))) == box);
        c.app.render(QStringLiteral("01-login-ratebox"));
        const QStringList unnamed = testsupport::unnamedControls(c.app.view.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
        // A button without an accessible name of its own is read out by its text, so the text is
        // accepted in its place.
        QCOMPARE(box->avaliar->accessibleName().isEmpty() ? box->avaliar->text()
                                                          : box->avaliar->accessibleName(),
                 QStringLiteral("Avaliar"));

        // The rate button while open: closes, the +1 stays removed.
        c.app.click("rateboton");
        QVERIFY(!box->isOpen());
        c.app.step(RateAppBox::kSteps);
        QVERIFY(box->isClosed());
        QVERIFY(!box->isVisible());
        QCOMPARE(c.app.platform.plusOnesShown, 0);
        // Closing with the rate button makes no new +1, so one is still the total. Closing with
        // nobotao does, as the next test shows.
        QCOMPARE(c.app.platform.plusOnes.size(), 1);
    }

    void noThanksMakesThePlusOneAgain() {
        Customer c;
        RateAppBox* box = c.voto();
        c.app.click("rateboton");
        c.app.step(RateAppBox::kOpen);
        QVERIFY(box->isOpen());
        c.app.click("nobotao");
        // The +1 is back as soon as the button is tapped, before the closing run has been stepped.
        // It is a second button with the address and place of the first.
        QCOMPARE(c.app.platform.plusOnesShown, 1);
        QCOMPARE(c.app.platform.plusOnes.size(), 2);
        QCOMPARE(c.app.platform.plusOnes.last().url, c.app.platform.plusOnes.first().url);
        QCOMPARE(c.app.platform.plusOnes.last().position, QPoint(10, 10));
        c.app.step(RateAppBox::kSteps);
        QVERIFY(box->isClosed());
        QVERIFY(c.app.platform.addressOpener.opened.isEmpty());
    }

    // The word "Android" is looked for anywhere in the text and with exact case: "Linux Android
    // 13" matches, "android" and "ANDROID" do not. Everything else, an empty text included, leads
    // to the other store's address.
    void rateOpensTheStorePage_data() {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<bool>("android");
        QTest::newRow("Android") << "Android" << true;
        QTest::newRow("inside a text") << "Linux Android 13" << true;
        QTest::newRow("lower case") << "android" << false;
        QTest::newRow("upper case") << "ANDROID" << false;
        QTest::newRow("desktop") << "Debian GNU/Linux 12 (bookworm)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void rateOpensTheStorePage() {
        QFETCH(QString, maker);
        QFETCH(bool, android);
        Customer c;
        // Set after the launch and before the tap, so the box must go by the value that holds when
        // the customer taps. The next line checks the rule alone, the rest checks it through the
        // button.
        c.app.platform.info.maker = maker;
        QCOMPARE(services::RatePage::isAndroid(maker), android);
        c.app.click("rateboton");
        c.app.step(RateAppBox::kOpen);
        c.app.click("avaliar");
        const QString expected =
            android
                ? QStringLiteral("market://details?id=") +
                      QString::fromUtf8(buildsettings::kNomepacote) + QStringLiteral("&reviewId=0")
                : QStringLiteral("https://") + QString::fromUtf8(buildsettings::kStoreHost) +
                      QStringLiteral(
                          "/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                          "?onlyLatestVersion=false&type=Purple+Software&id=") +
                      QString::fromUtf8(buildsettings::kAppleAppId);
        QCOMPARE(c.app.platform.addressOpener.opened.size(), 1);
        QCOMPARE(c.app.platform.addressOpener.opened.first().toString(), expected);
        // The box stays open.
        QVERIFY(c.voto()->isOpen());
    }

    // The buttons act only while the box stands open.
    void buttonsDeadDuringRuns() {
        Customer c;
        RateAppBox* box = c.voto();
        c.app.click("rateboton");
        // Three steps leave the opening run unfinished, which the disabled button at the end
        // confirms.
        c.app.step(3);
        // The methods are called directly because a tap on a disabled button would never reach
        // them. Each has to refuse by itself: avalix() opens no address, and nobo() does not make
        // the +1 that the opening run took off.
        box->avalix();
        box->nobo();
        QVERIFY(c.app.platform.addressOpener.opened.isEmpty());
        QCOMPARE(c.app.platform.plusOnesShown, 0);
        QVERIFY(!box->avaliar->isEnabled());
    }
};

// The test class is declared in this source file and not in a header, so the moc output has to be
// included at the end, after the class is complete.
QTEST_MAIN(TestSocial)
#include "test_social.moc"
