// The videos screen (60) on the fake web view: the list, the first video at
// once, the drop-down, the closes and the default text format it sets.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include "app/controls.h"
#include "app/designarea.h"
#include "services/videosscreen.h"
#include "support/accessibility.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using services::VideosScreen;
using testsupport::TestApp;

namespace {

const QString kVideos = QStringLiteral("/php/videos.php");
const QString kSite = QStringLiteral("http://videos.espacobeleza.example/watch");

// A screen that makes one standard control, which takes the default format.
class LaterScreen : public Screen {
public:
    // The field takes whatever default format is in force at the moment it is made. The screen
    // therefore has to be created after the videos screen has set its own, which the registry's
    // factory allows by making it on entry.
    explicit LaterScreen(const TextFormats& formats) : Screen(90) {
        controls::standard<QLineEdit>(this, QStringLiteral("campo"), QRect(24, 100, 300, 40),
                                      formats);
    }
    void setUp() override {}
};

void extraScreens(ScreenRegistry& registry, AppServices& s) {
    // Screen 2 is blank because it serves only as the place to go back to. Screen 60 is not
    // replaced, so the real videos screen is tested.
    registry.add(2, QStringLiteral("Blank2"),
                 [] { return new testsupport::BlankScreen(2, nullptr); });
    // The lambda is kept by the registry and runs after this function has returned. It refers to
    // the services and does not copy them, so they must still exist when screen 90 is made.
    registry.add(90, QStringLiteral("LaterScreen"), [&s] { return new LaterScreen(s.formats); });
}

QByteArray videoRows(const QList<ScriptedServer::Fields>& rows) {
    return ScriptedServer::rows(rows, QStringLiteral("video"));
}

// The order matters to the tests: tour1 plays first by itself, cor22 is entry 1 and unhas3 is
// entry 2 of the drop-down.
const QList<ScriptedServer::Fields> kThree = {
    {{"titulo", "Conheça o salão"}, {"link", "tour1"}},
    {{"titulo", "Cabelos coloridos"}, {"link", "cor22"}},
    {{"titulo", "Unhas em casa"}, {"link", "unhas3"}},
};

// Expected addresses are built with the screen's own function, so most tests check which video
// plays and not how its address is written. idIsOneQueryValue checks the address itself.
QUrl watch(const QString& id) {
    return VideosScreen::watchUrl(kSite, id);
}

struct OnVideos {
    // With holdAnswer the request stays open until release(), which lets a test look at the
    // waiting screen. The answer is scripted before goTo(60), because entering the screen is what
    // sends the request.
    explicit OnVideos(const QByteArray& answer = videoRows(kThree), bool holdAnswer = false)
        : app(extraScreens) {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        if (holdAnswer) {
            app.server.hold(TestApp::kDominio, kVideos, answer);
        } else {
            app.server.answer(TestApp::kDominio, kVideos, answer);
        }
        app.launch();
        app.v().goTo(60);
    }
    // Null once another screen is current, so this is for use only while screen 60 stands.
    VideosScreen* screen() { return qobject_cast<VideosScreen*>(app.v().currentScreen()); }
    QComboBox* combo() { return app.find<QComboBox>("combovid"); }
    QStringList& events() { return app.platform.webViewEvents; }
    // Setting the index from code does not make QComboBox emit activated(), which it keeps for a
    // choice made by the user. The signal is sent by hand to stand for that choice.
    void choose(int index) {
        combo()->setCurrentIndex(index);
        emit combo()->activated(index);
    }
    TestApp app;
};

}  // namespace

class TestVideos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void firstVideoPlaysBeforeTheDropDownFills() {
        OnVideos on(videoRows(kThree), true);
        QTRY_COMPARE(on.app.server.heldCount(kVideos), 1);
        const ScriptedServer::Request sent = on.app.server.requestsTo(kVideos).first();
        QVERIFY(sent.body.contains("<root><id>42</id></root>"));
        QCOMPARE(on.app.v().state().settings.complementoUrl, std::optional<QString>(kSite));
        QVERIFY(on.app.shown("animamapa"));
        QVERIFY(on.app.shown("carregandomapa"));
        // No web view exists while the list is awaited. It is made when there is a video to play.
        QCOMPARE(on.app.platform.webViews.size(), 0);
        on.app.render("60-videos-waiting");

        // The first video plays before the drop-down fills.
        int countAtPlay = -1;
        // The hook runs at the moment the web view is made and notes how full the drop-down is.
        // The start value of -1 tells a hook that never ran from a true count of 0.
        on.app.platform.webViewMade = [&] { countAtPlay = on.combo()->count(); };
        on.app.server.release(kVideos);
        QTRY_COMPARE(on.app.platform.webViews.size(), 1);
        QCOMPARE(countAtPlay, 0);
        FakeWebView* view = on.app.platform.webView();
        // Each event starts with the number of its view, counted from 1 in the order they were
        // made, followed by what happened to it.
        QCOMPARE(on.events().first(), "1 load " + watch("tour1").toString(QUrl::FullyEncoded));
        // Compared in design coordinates, so the check does not depend on the size the window is
        // scaled to.
        QCOMPARE(DesignArea::designRect(view->widget()), QRect(0, 0, 800, 400));
        QCOMPARE(on.screen()->titvid,
                 (QStringList{"Conheça o salão", "Cabelos coloridos", "Unhas em casa"}));
        QCOMPARE(on.screen()->linkvid, (QStringList{"tour1", "cor22", "unhas3"}));
        QCOMPARE(on.combo()->count(), 3);
        // The first video is playing, yet no entry is selected. That is what makes QComboBox show
        // its placeholder text.
        QCOMPARE(on.combo()->currentIndex(), -1);
        QCOMPARE(on.combo()->placeholderText(), QStringLiteral("SELECIONE"));
        QCOMPARE(on.combo()->itemData(1).toString(), QStringLiteral("cor22"));
        // Still loading until the watch page has loaded.
        QVERIFY(on.app.shown("animamapa"));
        view->finish(true);
        QVERIFY(!on.app.shown("animamapa"));
        QVERIFY(!on.app.shown("carregandomapa"));
        on.app.render("60-videos-dropdown");
        on.combo()->showPopup();
        // The open list is a window of its own, so a picture of the screen would not contain it.
        // It is found through the view's window and saved separately.
        QWidget* list = on.combo()->view()->window();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(list->grab().save(QStringLiteral(APP_SCREENS_DIR "/60-videos-dropdown-open.png")));
        on.combo()->hidePopup();
        QCOMPARE(testsupport::unnamedControls(on.app.v().currentScreen()), QStringList());
    }

    void choosingPlaysAndShowsTheClipsUntilLoaded() {
        OnVideos on;
        // The first video plays before the drop-down fills, so once the count is 3 the web view
        // used on the next line exists.
        QTRY_COMPARE(on.combo()->count(), 3);
        on.app.platform.webView()->finish(true);
        on.choose(2);
        QCOMPARE(on.app.platform.webViews.size(), 2);
        // The first view closed before the new one: reload, then dispose.
        QCOMPARE(on.events().mid(1),
                 (QStringList{"1 reload", "1 dispose",
                              "2 load " + watch("unhas3").toString(QUrl::FullyEncoded)}));
        QVERIFY(on.app.shown("animamapa"));
        on.app.platform.webView()->finish(false);  // a failed page leaves them up
        QVERIFY(on.app.shown("animamapa"));
        on.app.platform.webView()->finish(true);
        QVERIFY(!on.app.shown("animamapa"));
    }

    void selecionarThenBack() {
        OnVideos on;
        QTRY_COMPARE(on.app.platform.webViews.size(), 1);
        on.app.click("selecionarvideo");
        QCOMPARE(on.events().mid(1), (QStringList{"1 reload", "1 dispose"}));
        QVERIFY(!on.screen()->webview());
        // The entry stays in the list but its pointer is null: the closed view has been destroyed,
        // not just hidden.
        QVERIFY(on.app.platform.webViews.first().isNull());
        QCOMPARE(on.app.v().currentNumber(), 60);
        on.app.click("btnvoltavideo");
        on.app.settle();
        QCOMPARE(on.events().size(), 3);  // nothing more to close
        QCOMPARE(on.app.v().currentNumber(), 2);
    }

    // The events are copied after the first tap and compared after the second. With no view left,
    // the button must neither record a second close nor leave the screen.
    void secondSelecionarWithNoViewDoesNothing() {
        OnVideos on;
        QTRY_COMPARE(on.app.platform.webViews.size(), 1);
        on.app.click("selecionarvideo");
        const QStringList after = on.events();
        on.app.click("selecionarvideo");
        QCOMPARE(on.events(), after);
        QCOMPARE(on.app.v().currentNumber(), 60);
    }

    // The back button acts from the set-up: a list that never comes does
    // not keep the customer here.
    void backWorksBeforeAnyVideo() {
        // The empty answer is held and never released, so the screen stays in its waiting state
        // for the whole test.
        OnVideos on(QByteArray(), true);
        QTRY_COMPARE(on.app.server.heldCount(kVideos), 1);
        on.app.click("btnvoltavideo");
        on.app.settle();
        QCOMPARE(on.app.v().currentNumber(), 2);
        QVERIFY(on.events().isEmpty());
    }

    // Here the screen is left by navigation and not by one of its buttons, and the video must be
    // closed all the same.
    void leavingClosesThePlayingVideo() {
        OnVideos on;
        QTRY_COMPARE(on.app.platform.webViews.size(), 1);
        on.app.v().goTo(2);
        on.app.settle();
        QCOMPARE(on.events().mid(1), (QStringList{"1 reload", "1 dispose"}));
    }

    // A row lacking link (or titulo) makes that column shorter: the entries
    // past its end read as empty.
    void aRowLackingLinkOrTitle_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("links");
        // The links are gathered as a column of their own, so c3 moves up to the second place,
        // beside B, and the third place reads as empty. Choosing C then plays an address with an
        // empty id.
        QTest::newRow("second lacks link")
            << videoRows({{{"titulo", "A"}, {"link", "a1"}},
                          {{"titulo", "B"}},
                          {{"titulo", "C"}, {"link", "c3"}}})
            << QStringList{"A", "B", "C"} << QStringList{"a1", "c3", ""};
        QTest::newRow("first lacks title")
            << videoRows({{{"link", "a1"}}, {{"titulo", "B"}, {"link", "b2"}}})
            << QStringList{"B", ""} << QStringList{"a1", "b2"};
        QTest::newRow("first lacks link")
            << videoRows({{{"titulo", "A"}}, {{"titulo", "B"}, {"link", "b2"}}})
            << QStringList{"A", "B"} << QStringList{"b2", ""};
    }
    void aRowLackingLinkOrTitle() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, links);
        OnVideos on(answer);
        // The drop-down has one entry for each row, even where the title reads as empty: the
        // answer whose first row lacks a title still gives two entries, "B" and "".
        QTRY_COMPARE(on.combo()->count(), titles.size());
        QCOMPARE(on.screen()->titvid, titles);
        QCOMPARE(on.screen()->linkvid, links);
        // The first video is the first link of the answer.
        QCOMPARE(on.events().first(),
                 "1 load " + watch(links.first()).toString(QUrl::FullyEncoded));
        on.choose(int(titles.size()) - 1);
        QCOMPARE(on.app.platform.webView()->current(), watch(links.last()));
    }

    void anEmptyListPlaysNothing() {
        OnVideos on(videoRows({}));
        // An empty list gives neither an entry nor a web view to wait for. The placeholder text is
        // the sign that the answer has been handled.
        QTRY_VERIFY(!on.combo()->placeholderText().isEmpty());
        QCOMPARE(on.combo()->count(), 0);
        QVERIFY(on.events().isEmpty());
        // The loading clips go away only when a page has loaded, and without a video no page does.
        QVERIFY(on.app.shown("animamapa"));
    }

    void unreadableAnswerShowsNothing() {
        // Built without OnVideos, which always scripts a list as the answer.
        TestApp app(extraScreens);
        app.v().state().config.dominio = TestApp::kDominio;
        app.server.answerUnreadable(TestApp::kDominio, kVideos);
        app.launch();
        app.v().goTo(60);
        QTRY_COMPARE(app.server.count(kVideos), 1);
        app.settle();
        QVERIFY(app.platform.webViewEvents.isEmpty());
        QCOMPARE(app.find<QComboBox>("combovid")->count(), 0);
        QVERIFY(app.shown("animamapa"));
    }

    // The id is the v value whatever it holds.
    void idIsOneQueryValue_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "tour1";
        // Put in unescaped, this id would add a second v to the query, and "x#frag" would lose its
        // end to the fragment. The id "a+b%20c" has to come back character for character, with its
        // %20 not turned into a space.
        QTest::newRow("ampersand") << "a&v=evil";
        QTest::newRow("hash") << "x#frag";
        QTest::newRow("plus and percent") << "a+b%20c";
        QTest::newRow("slash and space") << "a/b c";
    }
    void idIsOneQueryValue() {
        QFETCH(QString, id);
        const QUrl url = watch(id);
        QCOMPARE(url.host(), QStringLiteral("videos.espacobeleza.example"));
        QCOMPARE(url.path(), QStringLiteral("/watch"));
        QVERIFY(!url.hasFragment());
        const QUrlQuery query(url);
        // Decoding the query must give back the id exactly and as the only v. The next line makes
        // sure that no other item has appeared beside it.
        QCOMPARE(query.allQueryItemValues("v", QUrl::FullyDecoded), QStringList{id});
        QCOMPARE(query.queryItems().size(), 1);
        // A setting that already ends in "?v=" gets the same address.
        QCOMPARE(VideosScreen::watchUrl(kSite + "?v=", id), url);
    }

    void vistavideoIsTheDefaultForLaterControls() {
        OnVideos on;
        QTRY_COMPARE(on.combo()->count(), 3);
        QCOMPARE(on.combo()->font().family(), QStringLiteral("Fonte1"));
        QVERIFY(on.combo()->font().bold());
        QCOMPARE(on.combo()->view()->palette().color(QPalette::Text), QColor(Qt::black));
        // Screen 90 is made only now, after the videos screen has set the default format. Its
        // field asks for no format of its own, so bold Fonte1 in black can only come from that
        // default.
        on.app.v().goTo(90);
        auto* field = on.app.find<QLineEdit>("campo");
        QVERIFY(field);
        QCOMPARE(field->font().family(), QStringLiteral("Fonte1"));
        QVERIFY(field->font().bold());
        QCOMPARE(field->property("designFontPx").toInt(), 20);
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    }
};

QTEST_MAIN(TestVideos)
#include "test_videos.moc"
