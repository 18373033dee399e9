// A long run in one process, on the injected clocks and stepped frames: a
// day of minute refreshes of the day grid, picture messages over it and
// visits of every screen. Resident memory must stay within 2 MB of where it
// stood once warm, and nothing a screen made (timer, web view, picture
// loader, fireworks) may outlive it. LONGRUN_MINUTES, LONGRUN_MESSAGES and
// LONGRUN_VISITS set the full run (1440, 100, 100) and LONGRUN_SCREEN=N
// visits screen N only. CI runs a shortened one, with visits enough that
// what each leaves behind adds up past the limit.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <malloc.h>

#include "../booking/bookinganswers.h"
#include "app/messagebox.h"
#include "app/pictureloader.h"
#include "booking/daygrid.h"
#include "booking/daygridscreen.h"
#include "services/fireworkslayer.h"
#include "services/notificationbox.h"
#include "services/pushnotifications.h"
#include "services/servicessession.h"
#include "support/blankscreen.h"
#include "support/pngbytes.h"
#include "support/residentmemory.h"
#include "support/testapp.h"

using namespace bookingtests;
using testsupport::TestApp;

namespace {

constexpr int kBlank = 99;
const QString kPictures = QStringLiteral("fotos.espacobeleza.example");

int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Resident memory with the heap's free pages handed back first, so that the
// figure is what the process holds, not what the allocator keeps spare.
// RssAnon, RssFile and RssShmem of this process, for the report.
QString residentParts() {
    QFile status(QStringLiteral("/proc/self/status"));
    QStringList parts;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon") || line.startsWith("RssFile") ||
                line.startsWith("RssShmem")) {
                parts.append(QString::fromLatin1(line.simplified()));
            }
        }
    }
    return parts.join(QStringLiteral(", "));
}

double residentAfterTrim() {
    malloc_trim(0);
    return testsupport::residentMegabytes();
}

QByteArray png(const QColor& color) {
    return testsupport::pngBytes(QSize(200, 150), color);
}

QString clockAt(int minute) {
    return QDateTime(QDate(2027, 5, 11), QTime(0, 0))
        .addSecs(qint64(minute) * 60)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// What a screen may leave behind, counted on the whole stage.
struct Leftovers {
    int activeTimers = 0;
    int loaders = 0;
    int webViews = 0;
    int fireworks = 0;
    bool operator==(const Leftovers&) const = default;
};

QString describe(const Leftovers& l) {
    return QStringLiteral("%1 active timers, %2 picture loaders, %3 web views, %4 fireworks")
        .arg(l.activeTimers)
        .arg(l.loaders)
        .arg(l.webViews)
        .arg(l.fireworks);
}

struct Run {
    Run()
        : app([](ScreenRegistry& r, AppServices&) {
              r.add(kBlank, QStringLiteral("Blank"),
                    [] { return new testsupport::BlankScreen(kBlank, nullptr); });
          }) {
        app.v().state().config.dominio = TestApp::kDominio;
        app.v().state().identity.cod = QStringLiteral("42");
        app.v().state().dataservidor = clockAt(9 * 60);
        Professional ana("7", "Ana Souza");
        app.server.answer(TestApp::kDominio, kProfessionals, professionalsAnswer({ana}));
        app.server.answer(TestApp::kDominio, kParameters, "<root/>");
        app.server.answer(kPictures, "/promo/a.png", png(Qt::red));
        app.server.answer(kPictures, "/promo/b.png", png(Qt::blue));
        app.launch();
    }

    Leftovers leftovers() {
        Leftovers l;
        for (QTimer* t : app.v().findChildren<QTimer*>()) {
            l.activeTimers += t->isActive() ? 1 : 0;
        }
        l.loaders = int(app.v().findChildren<PictureLoader*>().size());
        for (const QPointer<FakeWebView>& w : app.platform.webViews) {
            l.webViews += w ? 1 : 0;
        }
        l.fireworks = int(app.v().findChildren<services::FireworksLayer*>().size());
        return l;
    }

    // Answers every message box with its first button, as a customer would.
    void answerBoxes() {
        for (int guard = 0; guard < 10; ++guard) {
            MessageBox* box = app.messageBox();
            if (!box) {
                return;
            }
            const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
            if (buttons.isEmpty()) {
                return;
            }
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
            app.settle();
        }
    }

    void toGrid() {
        app.v().goTo(3);
        auto* combo = app.find<QComboBox>("combofunc");
        QTRY_VERIFY(combo->isEnabled());
        app.server.forget(TestApp::kDominio, kBookings);
        app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer(clockAt(minute_)));
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QTRY_COMPARE(app.v().currentNumber(), 4);
        app.step();
        QCOMPARE(app.v().currentNumber(), 5);
    }

    // One minute of the server's day: the grid's timer fires.
    void refresh() {
        ++minute_;
        const QString clock = clockAt(minute_);
        app.server.forget(TestApp::kDominio, kClock);
        app.server.answer(
            TestApp::kDominio, kClock,
            "<root><hora><dataservidor>" + clock.toUtf8() + "</dataservidor></hora></root>");
        app.server.forget(TestApp::kDominio, kBookings);
        app.server.answer(TestApp::kDominio, kBookings, bookingsAnswer(clock, {"11:00:00"}));
        auto* screen = qobject_cast<booking::DayGridScreen*>(app.v().currentScreen());
        QVERIFY(screen && screen->timer->isActive());
        screen->chamaatualiza();
        auto* grid = app.find<booking::DayGrid>("lista");
        QTRY_VERIFY(grid->isEnabled());
        app.step(2);
        app.server.clearRequests();  // the harness's record, not the app's
    }

    void message(int n) {
        services::PushNotifications& push = app.subsystems.services->push;
        const QString name = n % 2 ? QStringLiteral("a.png") : QStringLiteral("b.png");
        app.platform.push()->deliver(
            {{"type", QStringLiteral("BitmapNotification")},
             {"title", QStringLiteral("Promoção %1").arg(n)},
             {"msg", QStringLiteral("Mensagem %1").arg(n)},
             {"info", QStringLiteral("http://") + kPictures + QStringLiteral("/promo/") + name}});
        app.settle();
        QTRY_VERIFY(push.box() && push.box()->holdsPicture());
        QTest::mouseClick(push.box()->gcmbtn, Qt::LeftButton);
        app.settle();
    }

    // Every registered screen once, each left for the blank one; whatever
    // it made must be gone once left.
    void visitAll() {
        const int only = setting("LONGRUN_SCREEN", 0);
        for (int n = 1; n < kBlank; ++n) {
            if (!app.v().hasScreen(n) || (only > 0 && n != only)) {
                continue;
            }
            app.v().goTo(n);
            app.step(20);
            app.settle();
            answerBoxes();
            app.v().goTo(kBlank);
            app.settle();
            answerBoxes();
            app.v().goTo(kBlank);
            app.settle();
            app.server.clearRequests();
            const Leftovers l = leftovers();
            QVERIFY2(l == Leftovers{},
                     qPrintable(QStringLiteral("after screen %1: %2").arg(n).arg(describe(l))));
            ++visits_;
        }
    }

    TestApp app;
    int minute_ = 9 * 60;
    int visits_ = 0;
};

}  // namespace

class TestLongRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void aDayOfRefreshesMessagesAndVisitsHoldsMemory() {
        const int minutes = setting("LONGRUN_MINUTES", 120);
        const int messages = setting("LONGRUN_MESSAGES", 10);
        const int rounds = setting("LONGRUN_VISITS", 30);
        Run run;
        // Warm: every screen once, a few refreshes and messages, so that
        // caches and pools have their size.
        run.visitAll();
        run.toGrid();
        for (int i = 0; i < 10; ++i) {
            run.refresh();
        }
        run.message(0);
        run.message(1);
        run.app.settle();
        const double warmUntrimmed = testsupport::residentMegabytes();
        const double warm = residentAfterTrim();
        const QString warmParts = residentParts();
        QVERIFY(warm > 0);

        const int messageEvery = std::max(1, minutes / std::max(1, messages));
        int sent = 0;
        for (int m = 0; m < minutes; ++m) {
            run.refresh();
            if (QTest::currentTestFailed()) {
                return;
            }
            if (m % messageEvery == 0 && sent < messages) {
                run.message(++sent);
            }
        }
        while (sent < messages) {
            run.message(++sent);
        }
        for (int r = 0; r < rounds; ++r) {
            run.visitAll();
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        run.app.settle();
        const double grownUntrimmed = testsupport::residentMegabytes() - warmUntrimmed;
        const double grown = residentAfterTrim() - warm;
        qInfo("once warm: %s; at the end: %s", qPrintable(warmParts), qPrintable(residentParts()));
        qInfo(
            "%d minute refreshes, %d picture messages, %d screen visits: resident memory %.1f MB "
            "once warm, grown by %.2f MB (%.2f MB before the heap's free pages went back)",
            minutes, sent, run.visits_, warm, grown, grownUntrimmed);
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's quarantine holds freed memory: no figure to judge.
        return;
#endif
        QVERIFY2(grown < 2.0, qPrintable(QStringLiteral("grew by %1 MB").arg(grown)));
    }
};

QTEST_MAIN(TestLongRun)
#include "test_longrun.moc"
