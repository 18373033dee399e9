// The seeded monkey drives the built app through the chaos proxy in front of
// the stand-in, run after run on one storage, each run ending the app by one
// of its ways. No run may crash, hang, report a sanitizer fault, show a
// screen the registry lacks or lose the options key. MONKEY_SEED,
// MONKEY_EVENTS, MONKEY_CHAOS_RATE (0.3), MONKEY_CALM (0.5, the share of the
// proxy's calm spells) and MONKEY_STRICT_STALLS=1 (fail on an event-loop stall
// over 100 ms) set a longer campaign, APP_MONKEY_TRACE=1 prints every event; a
// failing seed is printed with its replay. A campaign of 5,000 events or more
// must also have finished every kind of errand and shown every screen.
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "appprocess.h"
#include "chaosproxyprocess.h"
#include "standinprocess.h"
#include "support/fakeplatform.h"
#include "support/testapp.h"

namespace {

QString registeredScreens() {
    FakePlatform platform;
    const std::unique_ptr<MainView> view =
        testsupport::makeView(platform, QNetworkProxy(QNetworkProxy::NoProxy), true);
    QStringList numbers;
    for (int n = 0; n < 1000; ++n) {
        if (view->hasScreen(n)) {
            numbers.append(QString::number(n));
        }
    }
    return numbers.join(u',');
}

// The browser's own allocator frees with a sized delete that the address
// sanitizer takes for a mismatch: those two checks are off for the app.
void browserUnderSanitizer(QProcessEnvironment& env) {
    const QString options = env.value(QStringLiteral("ASAN_OPTIONS"));
    if (!options.isEmpty()) {
        env.insert(
            QStringLiteral("ASAN_OPTIONS"),
            options + QStringLiteral(":new_delete_type_mismatch=0:alloc_dealloc_mismatch=0"));
    }
}

quint64 envNumber(const char* name, quint64 fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).toULongLong() : fallback;
}

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    // Found by the monkey: the browser, loaded as a plugin at the first page,
    // crashed the app where no display gives an OpenGL context.
    void aPageOpensInTheBuiltAppWithoutADisplay() {
        StandIn server;
        QVERIFY(server.start());
        QTemporaryDir home;
        QProcessEnvironment env = appEnvironment(home.path(), server.port());
        browserUnderSanitizer(env);
        env.insert(QStringLiteral("APP_DRIVER_SCRIPT"),
                   QStringLiteral("wait btnentrar; type txtlogin demo; type txtsenha demo123; "
                                  "click btnentrar; click btnservico; wait miracle; pause 3000; "
                                  "click miracle; wait btnfinalapli; close"));
        const Ended ended = runApp(env);
        QVERIFY2(ended.finished, ended.errors.constData());
        QVERIFY2(ended.errors.contains("driver: close"), ended.errors.constData());
        QVERIFY2(ended.status == QProcess::NormalExit && ended.exitCode == 0,
                 ended.errors.constData());
        QVERIFY2(!sanitizerReport(ended.errors), ended.errors.constData());
    }

    void theAppHoldsUnderTheMonkeyAndTheChaos() {
        const quint64 seed = envNumber("MONKEY_SEED", 20270101);
        const int events = int(envNumber("MONKEY_EVENTS", 1000));
        const bool strictStalls = qEnvironmentVariableIntValue("MONKEY_STRICT_STALLS") == 1;
        const QString replay =
            QStringLiteral(
                "replay: MONKEY_SEED=%1 MONKEY_EVENTS=%2 %3 theAppHoldsUnderTheMonkey"
                "AndTheChaos")
                .arg(seed)
                .arg(events)
                .arg(QCoreApplication::applicationFilePath());
        const QString screens = registeredScreens();
        QVERIFY(!screens.isEmpty());

        StandIn server;
        QVERIFY(server.start());
        ChaosProxy chaos;
        const double rate = qEnvironmentVariableIsSet("MONKEY_CHAOS_RATE")
                                ? qEnvironmentVariable("MONKEY_CHAOS_RATE").toDouble()
                                : 0.3;
        const QString calm = qEnvironmentVariableIsSet("MONKEY_CALM")
                                 ? qEnvironmentVariable("MONKEY_CALM")
                                 : QStringLiteral("0.5");
        QVERIFY(chaos.start(server.port(), seed, rate, 10000, {QStringLiteral("--calm"), calm}));
        QTemporaryDir home;
        const QString picture = home.filePath(QStringLiteral("foto.png"));
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(QColor(0x336699));
        QVERIFY(image.save(picture, "PNG"));

        static const QRegularExpression done(
            QStringLiteral("monkey: done .* events (\\d+) stalls (\\d+) worst (-?\\d+) ms .* "
                           "errands (\\S*) abandoned (\\S*) end (\\S+)"));
        int ran = 0;
        int stalls = 0;
        qint64 worst = 0;
        QStringList ways;
        QStringList errands;
        QMap<QString, int> finished;
        QSet<int> shown;
        static const QRegularExpression screensField(QStringLiteral(" screens (\\S*) "));
        int run = 0;
        // An app that ends itself (a random tap on a way out) hands the rest
        // to the next run; the bound keeps a monkey that ends at once from
        // looping.
        for (; ran < events && run < 200; ++run) {
            QProcessEnvironment env = appEnvironment(home.path(), chaos.port());
            browserUnderSanitizer(env);
            env.insert(QStringLiteral("APP_MONKEY_SEED"), QString::number(seed));
            env.insert(QStringLiteral("APP_MONKEY_RUN"), QString::number(run));
            env.insert(QStringLiteral("APP_MONKEY_EVENTS"), QString::number(events - ran));
            env.insert(QStringLiteral("APP_MONKEY_END_CHANCE"), QStringLiteral("0.003"));
            env.insert(QStringLiteral("APP_MONKEY_SCREENS"), screens);
            env.insert(QStringLiteral("APP_MONKEY_PICTURE"), picture);
            const Ended ended = runApp(env, 20 * 60 * 1000);
            if (qEnvironmentVariableIntValue("APP_MONKEY_TRACE") == 1) {
                qInfo("%s", ended.errors.constData());
            }
            const QByteArray where =
                QStringLiteral("run %1 (%2 status %3): %4\n")
                    .arg(run)
                    .arg(ended.status == QProcess::NormalExit ? QStringLiteral("exit")
                                                              : QStringLiteral("crash"))
                    .arg(ended.exitCode)
                    .arg(replay)
                    .toUtf8();
            QVERIFY2(ended.finished, (where + ended.errors.right(4000)).constData());
            QVERIFY2(ended.status == QProcess::NormalExit && ended.exitCode == 0,
                     (where + ended.errors.right(4000)).constData());
            QVERIFY2(!sanitizerReport(ended.errors), (where + ended.errors).constData());
            QByteArray failures;
            for (const QByteArray& line : ended.errors.split('\n')) {
                failures += line.startsWith("monkey: fail") ? line + '\n' : QByteArray();
            }
            QVERIFY2(failures.isEmpty(), (where + failures).constData());
            const QRegularExpressionMatch m = done.match(QString::fromUtf8(ended.errors));
            QVERIFY2(m.hasMatch(), (where + ended.errors.right(4000)).constData());
            ran += std::max(1, m.captured(1).toInt());
            stalls += m.captured(2).toInt();
            worst = std::max(worst, m.captured(3).toLongLong());
            errands.append(m.captured(4));
            const QString visited = screensField.match(m.captured(0)).captured(1);
            for (const QString& n : visited.split(u',', Qt::SkipEmptyParts)) {
                shown.insert(n.toInt());
            }
            for (const QString& kind : m.captured(4).split(u',', Qt::SkipEmptyParts)) {
                finished[kind.section(u'=', 0, 0)] += kind.section(u'=', 1).toInt();
            }
            ways.append(m.captured(6));
            if (strictStalls) {
                QVERIFY2(m.captured(2).toInt() == 0,
                         (where + ended.errors.right(4000)).constData());
            }
        }
        const QByteArray faults = chaos.faults();
        qInfo(
            "monkey seed %llu: %d events in %d runs, %d stalls over 100 ms (worst lateness %lld "
            "ms), %lld exchanges through the proxy (%lld spoiled); errands %s; ends %s",
            seed, ran, run, stalls, worst, faults.count("chaos "),
            faults.count("chaos ") - faults.count(" pass "), qPrintable(errands.join(u' ')),
            qPrintable(ways.join(u' ')));
        QVERIFY2(ran >= events, qPrintable(replay));
        QStringList totals;
        for (auto it = finished.cbegin(); it != finished.cend(); ++it) {
            totals.append(QStringLiteral("%1=%2").arg(it.key()).arg(it.value()));
        }
        QStringList missing;
        for (const QString& n : screens.split(u',')) {
            if (!shown.contains(n.toInt())) {
                missing.append(n);
            }
        }
        qInfo("errands finished: %s; screens never shown: %s", qPrintable(totals.join(u' ')),
              missing.isEmpty() ? "none" : qPrintable(missing.join(u',')));
        if (events >= 5000) {
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("screens never shown: ") +
                                                   missing.join(u',') + u' ' + replay));
            for (const char* kind : {"login", "booking", "cancellation", "profile-save", "upload",
                                     "password-mail", "not-authorised"}) {
                QVERIFY2(finished.value(QLatin1String(kind)) > 0,
                         qPrintable(QStringLiteral("no %1 finished: ").arg(QLatin1String(kind)) +
                                    replay));
            }
        }
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
