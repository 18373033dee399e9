// The promotions, map and services pages (screens 20, 26, 50) on the fake
// web view: the view of each visit, the history keys, the load-complete
// step, the extras and the closes.
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/designarea.h"
#include "app/devlog.h"
#include "services/mapscreen.h"
#include "services/pagescreen.h"
#include "support/accessibility.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using services::PageScreen;
using testsupport::TestApp;

namespace {

// Counts the keys that get past the stage's routing to its widgets.
class KeyRecorder : public QObject {
public:
    // The stage does not own the recorder. QObject drops the filter when the recorder is
    // destroyed, so a test can keep one on the stack, declared after its OnPage so that it goes
    // first.
    explicit KeyRecorder(QWidget* stage) { stage->installEventFilter(this); }
    // Kept in order of arrival, so a test can compare the whole list: two Back presses of which
    // one was consumed leave a single entry.
    QList<int> keys;

protected:
    // Counts presses alone, so the release that belongs to a press adds no second entry.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            keys.append(static_cast<QKeyEvent*>(event)->key());
        }
        // False lets the event travel on to the stage; true would swallow the key and change the
        // very routing being tested.
        return false;
    }
};

struct Page {
    int screen;
    QString path;
    QString close;
};

// Shared by several _data functions. A test fetches just the columns it needs, but name and type
// in QFETCH must match the ones given here. The close column is the object name that gets clicked.
void pageTable() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("close");
    QTest::newRow("promotions") << 20 << "/pagina.php"
                                << "pizza";
    QTest::newRow("map") << 26 << "/mapa.php"
                         << "fechamapa";
    QTest::newRow("services") << 50 << "/servicos.php"
                              << "miracle";
}

// Screens 2 and 3 as blank ones: the closes land there.
void blankTargets(ScreenRegistry& registry, AppServices&) {
    // The factory runs after this loop has ended, so n is captured by value; a reference would be
    // left dangling.
    for (int n : {2, 3}) {
        registry.add(n, QStringLiteral("Blank%1").arg(n),
                     [n] { return new testsupport::BlankScreen(n, nullptr); });
    }
}

// Opens one page in a fresh app, up to the point where its view exists but no load has been
// reported. Each test then plays the load itself through finish().
struct OnPage {
    explicit OnPage(int screen) : app(blankTargets) {
        // The configuration has to be in place before the page is made: the page address is built
        // from the domain, and the map's name, address and phone number come from here too.
        app.v().state().config = {TestApp::kDominio, QStringLiteral("Espaço Bela Vida"),
                                  QStringLiteral("Rua das Acácias, 120 - Centro"),
                                  QStringLiteral("(11) 4002-8922")};
        app.launch();
        app.v().goTo(screen);
        app.settle();
    }
    // Asks the platform anew on each call, so after a second visit it gives the newer view. A test
    // that still needs the earlier one must hold on to the pointer.
    FakeWebView* view() { return app.platform.webView(); }
    TestApp app;
};

}  // namespace

// Every page test builds its own OnPage, so views, histories, recorded view events and the
// developer log start afresh for each data row.
class TestWebPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void eachVisitMakesANewViewWithEmptyHistory_data() { pageTable(); }
    void eachVisitMakesANewViewWithEmptyHistory() {
        QFETCH(int, screen);
        QFETCH(QString, path);
        OnPage on(screen);
        FakeWebView* first = on.view();
        QVERIFY(first);
        QCOMPARE(first->current(), QUrl(QStringLiteral("http://") + TestApp::kDominio + path));
        // Measured in design coordinates, so the check does not depend on the size at which the
        // stage is shown.
        QCOMPARE(DesignArea::designRect(first->widget()), QRect(0, 0, 800, 400));
        QCOMPARE(first->widget()->parentWidget(), on.app.v().currentScreen());
        QVERIFY(on.app.shown(QStringLiteral("webview1")));
        // Gives the first view a history. Without it, the later check that the second view cannot
        // go back would prove nothing.
        first->followLink(QUrl(QStringLiteral("http://") + TestApp::kDominio + "/outra"));
        QVERIFY(first->canGoBack());

        on.app.v().goTo(2);
        // Settling between the two moves lets the leave step finish before the page is opened
        // again.
        on.app.settle();
        on.app.v().goTo(screen);
        on.app.settle();
        // One view per visit makes two. A page that kept its view for the next visit would leave
        // the count at 1.
        QCOMPARE(on.app.platform.webViews.size(), 2);
        FakeWebView* second = on.view();
        QVERIFY(second && second != first);
        QVERIFY(!second->canGoBack());
        QVERIFY(!second->canGoForward());
        // The earlier visit's view went at its leave step.
        QVERIFY(on.app.platform.webViewEvents.contains(QStringLiteral("1 dispose")));
    }

    void backWithNoHistoryIsNotConsumed_data() { pageTable(); }
    void backWithNoHistoryIsNotConsumed() {
        QFETCH(int, screen);
        OnPage on(screen);
        KeyRecorder recorder(on.app.view.get());
        on.app.keyPress(PageScreen::kBackKey);
        // Exactly one entry: the key was passed on, and passed on once.
        QCOMPARE(recorder.keys, QList<int>{PageScreen::kBackKey});
        QCOMPARE(on.app.v().currentNumber(), screen);
        // The page must also not ask the view to go back when there is nowhere to go; the view's
        // event list would show it.
        QVERIFY(!on.app.platform.webViewEvents.contains(QStringLiteral("1 back")));
    }

    void backThenSearchAfterALink_data() { pageTable(); }
    void backThenSearchAfterALink() {
        QFETCH(int, screen);
        QFETCH(QString, path);
        OnPage on(screen);
        const QUrl start(QStringLiteral("http://") + TestApp::kDominio + path);
        // Same page with a query added, so start and link differ in the query alone and the
        // comparisons below cover it too.
        const QUrl link(QStringLiteral("http://") + TestApp::kDominio + path + "?promo=1");
        on.view()->finish(true);
        on.view()->followLink(link);
        on.view()->finish(true);
        // Installed after the links are followed, so the list holds the keys of the steps below
        // and nothing earlier.
        KeyRecorder recorder(on.app.view.get());

        on.app.keyPress(PageScreen::kBackKey);
        QCOMPARE(on.view()->current(), start);
        QVERIFY(recorder.keys.isEmpty());       // consumed
        on.app.keyPress(PageScreen::kBackKey);  // no earlier page now
        QCOMPARE(recorder.keys, QList<int>{PageScreen::kBackKey});

        on.app.keyPress(PageScreen::kSearchKey);
        QCOMPARE(on.view()->current(), link);
        // Search is treated differently from Back: it moved the view forward to the link and still
        // reached the recorder, whereas a Back that moves is swallowed.
        QCOMPARE(recorder.keys, (QList<int>{PageScreen::kBackKey, PageScreen::kSearchKey}));
        on.app.keyPress(PageScreen::kSearchKey);  // nothing further ahead
        QCOMPARE(on.view()->current(), link);
        QCOMPARE(on.app.v().currentNumber(), screen);

        // Other keys leave the history alone.
        on.app.keyPress(Qt::Key_Left);
        QCOMPARE(on.view()->current(), link);
    }

    // After the close, Back on the next screen is no business of the page.
    void aClosedPageTakesNoKeys_data() { pageTable(); }
    void aClosedPageTakesNoKeys() {
        QFETCH(int, screen);
        QFETCH(QString, close);
        OnPage on(screen);
        on.view()->finish(true);
        // There must be an earlier page to return to. With an empty history, Back would be passed
        // on even by a page that was still listening.
        on.view()->followLink(QUrl(QStringLiteral("http://") + TestApp::kDominio + "/x"));
        on.app.click(close);
        on.app.settle();
        QCOMPARE(on.app.v().currentNumber(), 2);
        QVERIFY(on.app.platform.webViewEvents.contains(QStringLiteral("1 dispose")));
        KeyRecorder recorder(on.app.view.get());
        on.app.keyPress(PageScreen::kBackKey);
        QCOMPARE(recorder.keys, QList<int>{PageScreen::kBackKey});
        QVERIFY(!on.app.platform.webViewEvents.contains(QStringLiteral("1 back")));
    }

    // Waiting extras: hidden while loading and after a failed load, shown
    // by the first load that succeeded.
    void extrasWaitForASuccessfulLoad_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<QString>("clip");
        QTest::newRow("promotions") << 20 << QStringList{"dizeres"} << "animapromo";
        QTest::newRow("map") << 26 << QStringList{"mapendereco", "myLabel"} << "animamapa";
        QTest::newRow("services") << 50 << QStringList{"btnparaagendar"} << "animaservico";
    }
    void extrasWaitForASuccessfulLoad() {
        QFETCH(int, screen);
        QFETCH(QStringList, waiting);
        QFETCH(QString, clip);
        OnPage on(screen);
        // The loading sign shares the ending of the clip's name: "animapromo" gives
        // "carregandopromo". The copy is needed because replace() alters the string it is called
        // on.
        const QString sign = QString(clip).replace("anima", "carregando");
        QVERIFY(on.app.shown(clip));
        QVERIFY(on.app.shown(sign));
        for (const QString& name : waiting) {
            QVERIFY2(!on.app.shown(name), qPrintable(name));
        }
        // A failed load must leave the waiting state as it was, and must not stop a later success
        // from ending it.
        on.view()->finish(false);
        QVERIFY(on.app.shown(clip));
        for (const QString& name : waiting) {
            QVERIFY2(!on.app.shown(name), qPrintable(name));
        }
        on.view()->finish(true);
        QVERIFY(!on.app.shown(clip));
        QVERIFY(!on.app.shown(sign));
        for (const QString& name : waiting) {
            QVERIFY2(on.app.shown(name), qPrintable(name));
        }
        on.view()->finish(true);  // a repeated load changes nothing further
        QVERIFY(!on.app.shown(clip));
    }

    void bookButtonLeadsToBookingAfterLoad() {
        OnPage on(50);
        // The button is one of the waiting extras, hidden until a load succeeds, so the load has
        // to come before the click.
        on.view()->finish(true);
        on.app.click(QStringLiteral("btnparaagendar"));
        on.app.settle();
        QCOMPARE(on.app.v().currentNumber(), 3);
        // Collapsed, then disposed by the leave step.
        QVERIFY(on.app.platform.webViewEvents.contains(QStringLiteral("1 dispose")));
    }

    void lateLoadAfterLeavingChangesNothing_data() { pageTable(); }
    void lateLoadAfterLeavingChangesNothing() {
        QFETCH(int, screen);
        OnPage on(screen);
        // QPointer turns null when its object is deleted. That lets the test show both that the
        // left screen is still alive when the load reports and that it is gone after settling.
        QPointer<FakeWebView> earlier = on.view();
        QPointer<Screen> left = on.app.v().currentScreen();
        // Looked up before leaving, while the screen is current; the name depends on the page.
        auto* clip = left->findChild<QWidget*>(screen == 20   ? "animapromo"
                                               : screen == 26 ? "animamapa"
                                                              : "animaservico");
        // No settle() here on purpose: it would delete the screen, and the late load would have
        // nothing left to report to.
        on.app.v().goTo(2);
        // The left screen is not deleted yet; its view's load still reports.
        QVERIFY(earlier && left);
        earlier->finish(true);
        // isHidden() tells whether the clip itself was hidden. A visibility check would also be
        // false merely because its screen is no longer shown.
        QVERIFY(!clip->isHidden());
        QCOMPARE(on.app.v().currentNumber(), 2);
        on.app.settle();
        QVERIFY(!left);
    }

    void mapNameAndCallButton() {
        OnPage on(26);
        auto* map = qobject_cast<services::MapScreen*>(on.app.v().currentScreen());
        QVERIFY(map && map->myLabel);
        QLabel* name = map->myLabel;
        QCOMPARE(name->text(), QStringLiteral("Espaço Bela Vida"));
        // Plain text keeps any markup characters in a configured name as typed, instead of having
        // the label interpret them.
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(name->font().family(), QStringLiteral("Fonte1"));
        QCOMPARE(name->property("designFontPx").toInt(), 25);
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(Qt::black));
        const QRect nameRect = DesignArea::designRect(name);
        QCOMPARE(nameRect.topLeft(), QPoint(9, 408));
        // At least as wide as the text asks for, so a long name is not cut off.
        QVERIFY(nameRect.width() >= name->sizeHint().width());
        QCOMPARE(map->mapendereco->text(), QStringLiteral("Rua das Acácias, 120 - Centro"));
        QCOMPARE(map->mapendereco->textFormat(), Qt::PlainText);
        const QRect call = DesignArea::designRect(map->botaocall);
        // The button's place follows from the width of the name: a label 200 wide puts it at x =
        // 250. Changing font or text therefore moves the button.
        QCOMPARE(call.topLeft(), QPoint(nameRect.width() + 50, 403));
    }

    // The call button works before the page loads and after it fails; on
    // this desktop nothing answers "tel:", which the developer log says.
    void callButtonBeforeLoadAndAfterFailure_data() {
        QTest::addColumn<bool>("failFirst");
        QTest::newRow("before the load") << false;
        QTest::newRow("after a failed load") << true;
    }
    void callButtonBeforeLoadAndAfterFailure() {
        QFETCH(bool, failFirst);
        OnPage on(26);
        if (failFirst) {
            on.view()->finish(false);
        }
        QVERIFY(on.app.shown(QStringLiteral("botaocall")));
        on.app.click(QStringLiteral("botaocall"));
        QCOMPARE(on.app.platform.addressOpener.opened.size(), 1);
        const QUrl tel = on.app.platform.addressOpener.opened.first();
        QCOMPARE(tel.scheme(), QStringLiteral("tel"));
        // The number is handed over exactly as configured, brackets and space included.
        QCOMPARE(tel.path(), QStringLiteral("(11) 4002-8922"));
        QVERIFY(on.app.v().devLog().toPlainText().contains(QStringLiteral("tel:")));
        QCOMPARE(on.app.v().currentNumber(), 26);
    }

    void mapCloseRemovesTheName() {
        OnPage on(26);
        on.view()->finish(true);
        QPointer<QLabel> name =
            qobject_cast<services::MapScreen*>(on.app.v().currentScreen())->myLabel;
        on.app.click(QStringLiteral("fechamapa"));
        // Checked without settling first: the label must be gone as soon as the click returns, not
        // at some later deletion.
        QVERIFY(!name);
        QCOMPARE(on.app.v().currentNumber(), 2);
    }

    void pagesRenderAndNameTheirControls_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("png");
        QTest::newRow("promotions") << 20 << "20-promotions";
        QTest::newRow("map") << 26 << "26-map";
        QTest::newRow("services") << 50 << "50-services";
    }
    void pagesRenderAndNameTheirControls() {
        QFETCH(int, screen);
        QFETCH(QString, png);
        OnPage on(screen);
        on.app.render(png + "-loading");
        QCOMPARE(testsupport::unnamedControls(on.app.v().currentScreen()), QStringList());
        // The second round is needed because the extras are hidden while loading, so the controls
        // that appear with the load are named and drawn here.
        on.view()->finish(true);
        on.app.render(png);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the names of the controls at fault.
        QCOMPARE(testsupport::unnamedControls(on.app.v().currentScreen()), QStringList());
    }
};

QTEST_MAIN(TestWebPages)
#include "test_webpages.moc"
