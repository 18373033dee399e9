// A screen's life on the stage: what its leave step stops, the handlers it
// registers, swipes, late answers and the default text format of the
// controls it makes.
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/clip.h"
#include "app/controls.h"
#include "app/inputrouter.h"
#include "app/optionspanel.h"
#include "app/screenref.h"
#include "exchange/xmlexchange.h"
#include "support/blankscreen.h"
#include "support/testapp.h"

using testsupport::BlankScreen;
using testsupport::TestApp;

namespace {

// These numbers belong to the test's own screens. They must stay apart from 1 and 55, the app
// screens that the format test visits.
constexpr int kBusy = 70;
constexpr int kOther = 71;
constexpr int kMade = 72;
const QString kSlow = QStringLiteral("/sistema/php/lento.php");

// What the busy screen saw, kept outside it: the screen itself is gone.
struct Seen {
    // Counted in onLeave. It has to read 1 after the switch and still 1 after the widget is
    // deleted, so the leave step runs once.
    int leaves = 0;
    int timerTicks = 0;
    int frames = 0;
    int keys = 0;
    QList<Swipe> swipes;
    // Counts only answers that found the screen through its ScreenRef. Compared with
    // answersOnState, it tells an answer that was held back from one that never came.
    int answersOnScreen = 0;
    int answersOnState = 0;
};

// Starts everything a screen can start that outlives a method call.
class BusyScreen : public Screen {
public:
    // The constructor only builds the parts; nothing runs before setUp. The label starts with
    // empty text, so any text in it later must come from an answer.
    BusyScreen(AppServices& s, Seen& seen) : Screen(kBusy), s_(s), seen_(seen) {
        label = controls::label(this, QStringLiteral("rotulo"), QString(), QRect(8, 8, 200, 40));
        clip = new Clip(s.ticker, 10, this);
        // The clip halts at steps 1 and 10, so it stands still until play(). From step 1, two
        // frames bring it to step 3.
        clip->setStopSteps({1, 10});
        timer = new QTimer(this);
        tween = new QPropertyAnimation(label, "pos", this);
    }
    void setUp() override {
        connect(timer, &QTimer::timeout, this, [this] { ++seen_.timerTicks; });
        timer->start(1);
        // Five seconds is far longer than the test takes, so a stopped animation there was stopped
        // by leaving and did not simply run out.
        tween->setDuration(5000);
        tween->setEndValue(QPoint(300, 300));
        tween->start();
        clip->play();
        // The screen is the connection's context, but Qt cuts such a connection only when the
        // object is destroyed. A frame count that stands still before that shows that leaving cuts
        // it sooner.
        connect(&s_.ticker, &FrameTicker::frame, this, [this] { ++seen_.frames; });
        s_.input.onKeyPress(this, QStringLiteral("conta"), [this](QKeyEvent*) { ++seen_.keys; });
        s_.input.onSwipe(this, QStringLiteral("desliza"),
                         [this](const Swipe& swipe) { seen_.swipes.append(swipe); });
    }
    // A request whose answer may come after the screen was left.
    void ask() {
        exchange::Handlers handlers;
        // The handler captures the Seen object itself, which lives in App, and not `this`. It can
        // therefore count an answer even after the screen is deleted.
        handlers.onComplete = [&seen = seen_,
                               self = ScreenRef<BusyScreen>(this)](const exchange::Answer&) {
            ++seen.answersOnState;
            // The reference must give null as soon as the screen was left, even while the widget
            // still exists. Both cases are rows of lateAnswerFindsTheScreenGone.
            if (BusyScreen* screen = self.get()) {
                screen->label->setText(QStringLiteral("chegou"));
                ++seen.answersOnScreen;
            }
        };
        s_.exchange.post(exchange::serverUrl(TestApp::kDominio, kSlow), exchange::BodyStyle::Root,
                         {}, std::move(handlers));
    }

    QLabel* label = nullptr;
    Clip* clip = nullptr;
    QTimer* timer = nullptr;
    QPropertyAnimation* tween = nullptr;

protected:
    void onLeave() override { ++seen_.leaves; }

private:
    AppServices& s_;
    Seen& seen_;
};

// Makes one standard control with no format of its own on every entry.
class MadeScreen : public Screen {
public:
    // The control is made in the constructor, so it takes the default format in force at the
    // moment the screen is entered.
    explicit MadeScreen(const TextFormats& formats) : Screen(kMade) {
        made = controls::standard<QLabel>(this, QStringLiteral("feito"), QRect(8, 80, 300, 40),
                                          formats);
        made->setText(QStringLiteral("Texto"));
    }
    void setUp() override {}
    QLabel* made = nullptr;
};

// Member order matters: `seen` and `busy` are declared before `app`, so they are built first and
// destroyed last. The factories and the screens' handlers write to them while the app lives.
struct App {
    App()
        : app([this](ScreenRegistry& r, AppServices& s) {
              // Each entry makes a new screen and points `busy` at it. As a QPointer it turns null
              // by itself when the widget is deleted, which is how the tests see the deletion.
              r.add(kBusy, "Busy", [this, &s] { return busy = new BusyScreen(s, seen); });
              r.add(kOther, "Other", [] { return new BlankScreen(kOther, nullptr); });
              r.add(kMade, "Made", [&s] { return new MadeScreen(s.formats); });
          }) {
        app.launch();
    }
    Seen seen;
    QPointer<BusyScreen> busy;
    TestApp app;
};

// Sends a press and a release with no moves between them, so only the two end points count. Both
// are in the widget's own coordinates, and the release may lie outside it.
void drag(QWidget* on, QPoint from, QPoint to) {
    QTest::mousePress(on, Qt::LeftButton, {}, from);
    QTest::mouseRelease(on, Qt::LeftButton, {}, to);
}

}  // namespace

class TestScreenLife : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // The timer runs in real time and has to be waited for, while frames come only from step() and
    // can be counted exactly.
    void leavingStopsWhatTheScreenStartedAtOnce() {
        App a;
        a.app.v().goTo(kBusy);
        QTRY_VERIFY(a.seen.timerTicks > 0);
        a.app.step(2);
        QCOMPARE(a.seen.frames, 2);
        QCOMPARE(a.busy->clip->currentStep(), 3);
        QVERIFY(a.busy->tween->state() == QAbstractAnimation::Running);

        a.app.v().goTo(kOther);
        // At once, before the deferred delete of the widget.
        QVERIFY(a.busy);
        QVERIFY(a.busy->hasLeft());
        QCOMPARE(a.seen.leaves, 1);
        QVERIFY(!a.busy->timer->isActive());
        QVERIFY(a.busy->tween->state() == QAbstractAnimation::Stopped);
        // The count is taken after leaving. A 1 ms timer still running would raise it well within
        // the 20 ms wait below.
        const int ticks = a.seen.timerTicks;
        a.app.step(5);
        QCOMPARE(a.seen.frames, 2);
        QCOMPARE(a.busy->clip->currentStep(), 3);
        QTest::qWait(20);
        QCOMPARE(a.seen.timerTicks, ticks);
        // Settling carries out the deferred delete, and only then does the QPointer turn null.
        a.app.settle();
        QVERIFY(a.busy.isNull());
        QCOMPARE(a.seen.leaves, 1);
    }

    void appEndLeavesTheScreen() {
        App a;
        a.app.v().goTo(kBusy);
        a.app.v().endApp();
        QCOMPARE(a.seen.leaves, 1);
        QVERIFY(!a.busy->timer->isActive());
        // One exit was asked of the platform, with code 0.
        QCOMPARE(a.app.platform.life.exitCodes, QList<int>{0});
    }

    void keyHandlersAreTheScreensOwn() {
        App a;
        a.app.v().goTo(kBusy);
        a.app.keyPress(Qt::Key_A);
        QCOMPARE(a.seen.keys, 1);
        a.app.v().goTo(kOther);
        a.app.keyPress(Qt::Key_A);
        QCOMPARE(a.seen.keys, 1);
        // The stage's own keep working: the options key toggles the panel.
        a.app.keyRelease(Qt::Key_Menu);
        QVERIFY(!a.app.v().options().isHidden());
    }

    void swipesReachTheCurrentScreen_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("offsetY");
        // The offsets are the sign of the longer axis. From (400, 100) to (410, 300) the drag
        // covers 10 across and 200 down, which gives 0 and 1.
        QTest::newRow("down") << QPoint(400, 100) << QPoint(410, 300) << 0 << 1;
        QTest::newRow("up") << QPoint(400, 300) << QPoint(380, 120) << 0 << -1;
        QTest::newRow("right") << QPoint(100, 200) << QPoint(400, 220) << 1 << 0;
        QTest::newRow("left") << QPoint(600, 200) << QPoint(300, 180) << -1 << 0;
    }
    void swipesReachTheCurrentScreen() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, offsetX);
        QFETCH(int, offsetY);
        App a;
        a.app.v().goTo(kBusy);
        drag(a.busy, from, to);
        QCOMPARE(a.seen.swipes.size(), 1);
        QCOMPARE(a.seen.swipes.first().offsetX, offsetX);
        QCOMPARE(a.seen.swipes.first().offsetY, offsetY);
        // A tap, or a drag shorter than a swipe, is none.
        QTest::mouseClick(a.busy, Qt::LeftButton, {}, from);
        // Twenty pixels down is too short for a swipe, so the count stays at 1.
        drag(a.busy, from, from + QPoint(0, 20));
        QCOMPARE(a.seen.swipes.size(), 1);
        // Dragged on a control of the screen, it still counts once.
        drag(a.busy->label, QPoint(10, 10), QPoint(10, 200));
        // The press landed on the label, a child of the screen, and the release lies below the
        // label's 40 pixels. One more swipe makes two, not three.
        QCOMPARE(a.seen.swipes.size(), 2);
        a.app.v().goTo(kOther);
        drag(a.app.v().currentScreen(), from, to);
        QCOMPARE(a.seen.swipes.size(), 2);
    }

    void lateAnswerFindsTheScreenGone_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("left, not yet deleted") << false;
        QTest::newRow("left and deleted") << true;
    }
    void lateAnswerFindsTheScreenGone() {
        QFETCH(bool, deleted);
        App a;
        a.app.server.hold(TestApp::kDominio, kSlow, "<root/>");
        a.app.v().goTo(kBusy);
        a.busy->ask();
        // Leave only once the server holds the request; otherwise the screen might be gone before
        // anything was sent.
        QTRY_COMPARE(a.app.server.heldCount(kSlow), 1);
        a.app.v().goTo(kOther);
        if (deleted) {
            a.app.settle();
            QVERIFY(a.busy.isNull());
        }
        a.app.server.release(kSlow);
        // Wait for the counter that does not depend on the screen. Checking answersOnScreen first
        // would pass simply because the answer had not come yet.
        QTRY_COMPARE(a.seen.answersOnState, 1);
        QCOMPARE(a.seen.answersOnScreen, 0);
        // Only the row without the delete still has a label to look at; its text must be
        // untouched.
        if (a.busy) {
            QVERIFY(a.busy->label->text().isEmpty());
        }
    }

    // The counterpart of the late answer: the same request does reach the label while the screen
    // is current, so the zero count there is not due to a dead handler.
    void answerActsOnTheScreenWhileItIsShown() {
        App a;
        a.app.server.answer(TestApp::kDominio, kSlow, "<root/>");
        a.app.v().goTo(kBusy);
        a.busy->ask();
        QTRY_COMPARE(a.seen.answersOnScreen, 1);
        QCOMPARE(a.busy->label->text(), QStringLiteral("chegou"));
    }

    // The default set last is in force for the controls made after it.
    void controlsTakeTheLatestDefaultFormat() {
        App a;
        struct Expected {
            int via;
            QString family;
            int size;
            QColor color;
            bool bold;
        };
        // Screen 1 comes twice on purpose. The second visit must replace the bold 18 set by screen
        // 55, so a default that is set only once would fail the third round.
        const QList<Expected> road = {
            {1, QStringLiteral("Fonte1"), 17, QColor(0xFF0000), false},
            {55, QStringLiteral("Fonte1"), 18, QColor(0x666666), true},
            {1, QStringLiteral("Fonte1"), 17, QColor(0xFF0000), false},
        };
        for (const Expected& e : road) {
            a.app.v().goTo(e.via);
            a.app.v().goTo(kMade);
            auto* made = a.app.find<QLabel>("feito");
            QVERIFY(made);
            // Both sides go through QFontInfo, which names the font really used. The comparison
            // therefore holds even where the family is not installed and Qt picks a substitute.
            QCOMPARE(QFontInfo(made->font()).family(), QFontInfo(QFont(e.family)).family());
            QCOMPARE(made->property("designFontPx").toInt(), e.size);
            QCOMPARE(made->palette().color(QPalette::WindowText), e.color);
            QCOMPARE(made->font().bold(), e.bold);
        }
        a.app.render("00-default-format");
    }
};

QTEST_MAIN(TestScreenLife)
#include "test_screenlife.moc"
