// The real browser, offscreen, against the stand-in: the promotions page
// with a link followed and the Back and Search keys, then the videos screen
// with its first watch page playing. The one test that loads QtWebEngine.
#include <QApplication>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "app/mainview.h"
#include "e2esteps.h"
#include "platform/desktop/desktopopener.h"
#include "platform/desktop/desktopwebviews.h"
#include "services/pagescreen.h"
#include "support/probingplatform.h"
#include "support/residentmemory.h"
#include "support/testapp.h"

namespace {

// The fakes, but the desktop's web views and opener.
class BrowsingPlatform : public ProbingPlatform {
public:
    std::unique_ptr<platform::WebView> makeWebView(QNetworkAccessManager& network) override {
        return webViews_.make(network.proxy());
    }
    platform::AddressOpener& opener() override { return opener_; }
    QString pluginError() const { return webViews_.error(); }

private:
    platform::DesktopWebViews webViews_;
    platform::DesktopOpener opener_;
};

QVariant evaluate(QWebEngineView* view, const QString& script) {
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return result;
}

QWebEngineView* browserOn(MainView& view) {
    Screen* screen = view.currentScreen();
    return screen ? screen->findChild<QWebEngineView*>() : nullptr;
}

constexpr int kWait = 30000;

// A key as the customer presses it: to the widget with the focus (the page
// itself once it has taken it).
void press(MainView& view, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus && view.isAncestorOf(focus) ? focus : &view, key);
}

}  // namespace

class TestBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // As the app runs: the system's proxy (http_proxy) for its requests and
    // for the browser's. Run alone: the browser reads its proxy once.
    void pagesLoadThroughTheSystemProxy() {
        StandIn server;
        QVERIFY(server.start());
        const QNetworkProxy proxy = server.proxy();
        qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port()).toLatin1());
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        BrowsingPlatform platform;
        const std::unique_ptr<MainView> stage =
            testsupport::makeView(platform, QNetworkProxy(QNetworkProxy::DefaultProxy), false);
        MainView& view = *stage;
        testsupport::showAndStart(view);
        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), kWait);
        view.goTo(50);
        QVERIFY2(browserOn(view), qPrintable(platform.pluginError()));
        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QWidget*>("btnparaagendar")->isVisible(), kWait);
        QCOMPARE(browserOn(view)->url().path(), QStringLiteral("/servicos.php"));
        bool asked = false;
        for (const LoggedRequest& r : server.log()) {
            asked |= r.path == "/servicos.php";
        }
        QVERIFY(asked);
        view.goTo(2);
        qunsetenv("http_proxy");
    }

    void pagesAndVideosInTheRealBrowser() {
        StandIn server;
        QVERIFY(server.start());
        BrowsingPlatform platform;
        const std::unique_ptr<MainView> stage =
            testsupport::makeView(platform, server.proxy(), false);
        MainView& view = *stage;
        testsupport::showAndStart(view);
        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QPushButton*>("btnentrar")->isVisible(), kWait);
        const double atLogin = testsupport::residentMegabytes();

        // The promotions page, through the app's proxy.
        view.goTo(20);
        QWebEngineView* browser = browserOn(view);
        QVERIFY2(browser, qPrintable(platform.pluginError()));
        QTRY_VERIFY_WITH_TIMEOUT(view.findChild<QWidget*>("dizeres")->isVisible(), kWait);
        QCOMPARE(browser->url().path(), QStringLiteral("/pagina.php"));
        QCOMPARE(browser->url().host(), view.state().config.dominio.value_or("?"));
        QVERIFY(!browser->history()->canGoBack());
        const double onPage = testsupport::residentMegabytes();
        QTest::qWait(300);  // the first frame
        view.grab().save(QStringLiteral(APP_SCREENS_DIR "/20-promotions-browser.png"));

        // Back with nothing behind: the screen stays, the page too.
        press(view, services::PageScreen::kBackKey);
        QCOMPARE(view.currentNumber(), 20);

        // A link inside the page, tapped (the browser skips, on Back, a page
        // left by a script without the customer's gesture), then Back and Search.
        const QVariantList at =
            evaluate(browser, QStringLiteral("(function(){var r=document.querySelector("
                                             "'a[href*=\"promo=\"]').getBoundingClientRect();"
                                             "return [r.left + r.width / 2, r.top + r.height / 2];"
                                             "})()"))
                .toList();
        QCOMPARE(at.size(), 2);
        QWidget* surface = browser->focusProxy() ? browser->focusProxy() : browser;
        QTest::mouseClick(surface, Qt::LeftButton, {},
                          QPoint(qRound(at[0].toDouble()), qRound(at[1].toDouble())));
        QTRY_VERIFY_WITH_TIMEOUT(browser->url().query().contains("promo="), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(browser->history()->canGoBack(), kWait);
        const QUrl link = browser->url();
        press(view, services::PageScreen::kBackKey);
        QTRY_COMPARE_WITH_TIMEOUT(browser->url().query(), QString(), kWait);
        QCOMPARE(view.currentNumber(), 20);
        press(view, services::PageScreen::kSearchKey);
        QTRY_COMPARE_WITH_TIMEOUT(browser->url(), link, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(browser, "document.title").toString() != "", kWait);

        // Web addresses only, and no new windows.
        evaluate(browser, QStringLiteral("location.href = 'file:///etc/hostname'"));
        const auto pageRequests = [&server] {
            int n = 0;
            for (const LoggedRequest& r : server.log()) {
                n += r.path == "/pagina.php" ? 1 : 0;
            }
            return n;
        };
        const int asked = pageRequests();
        evaluate(browser, QStringLiteral("window.open('/pagina.php?aberta=1')"));
        QTest::qWait(500);
        QCOMPARE(browser->url(), link);
        QCOMPARE(pageRequests(), asked);
        QCOMPARE(view.findChildren<QWebEngineView*>().size(), 1);

        QPointer<QWebEngineView> closed = browser;
        QTest::mouseClick(view.findChild<QPushButton*>("pizza"), Qt::LeftButton);
        QCOMPARE(view.currentNumber(), 2);
        QVERIFY(!closed);  // disposed at once
        QTest::qWait(1000);
        const double afterPage = testsupport::residentMegabytes();
        qInfo("resident memory: %.0f MB at login, %.0f MB on screen 20, %.0f MB after leaving it",
              atLogin, onPage, afterPage);

        // The videos screen: the first watch page's video starts playing.
        view.goTo(60);
        QTRY_VERIFY_WITH_TIMEOUT(browserOn(view), kWait);
        browser = browserOn(view);
        QTRY_VERIFY_WITH_TIMEOUT(!view.findChild<QWidget*>("animamapa")->isVisible(), kWait);
        QCOMPARE(browser->url().host(), QStringLiteral("videos.espacobeleza.example"));
        QCOMPARE(QUrlQuery(browser->url()).queryItemValue("v"), QStringLiteral("tourEspaco1"));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(browser,
                                          "(function(){var v=document.getElementById('video');"
                                          "return !!v && !v.paused && v.currentTime > 0.2;})()")
                                     .toBool(),
                                 kWait);
        view.grab().save(QStringLiteral(APP_SCREENS_DIR "/60-videos-browser.png"));

        bool pageAsked = false, videoAsked = false;
        for (const LoggedRequest& r : server.log()) {
            pageAsked |= r.path == "/pagina.php";
            videoAsked |= r.path == "/media/demo.webm";
        }
        QVERIFY(pageAsked);
        QVERIFY(videoAsked);
        QTest::mouseClick(view.findChild<QPushButton*>("btnvoltavideo"), Qt::LeftButton);
        QCOMPARE(view.currentNumber(), 2);
    }
};

// As in the app: no attribute set for the browser before the application.
QTEST_MAIN(TestBrowser)
#include "test_browser.moc"
