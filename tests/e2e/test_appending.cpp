// The built app as its own process against the stand-in server, ended each
// way a customer can end it: the process must finish with status 0 and no
// sanitizer report, since only a real process destroys the stage the way
// main does.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include "standinprocess.h"

namespace {

const QString kLogIn =
    QStringLiteral("wait btnentrar; type txtlogin demo; type txtsenha demo123; click btnentrar");

struct Ended {
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray errors;
};

Ended runApp(const StandIn& server, const QString& script) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(APP_DRIVER_PLUGIN_PATH));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("appdriver"));
    env.insert(QStringLiteral("APP_DRIVER_SCRIPT"), script);
    const QString proxy = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    env.insert(QStringLiteral("http_proxy"), proxy);
    env.insert(QStringLiteral("HTTP_PROXY"), proxy);
    env.insert(QStringLiteral("no_proxy"), QString());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    // No session bus: the keychain answers at once that it has no store.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(APP_BINARY));
    app.start();
    Ended ended;
    if (!app.waitForStarted(10000)) {
        return ended;
    }
    QElapsedTimer waited;
    waited.start();
    // The stand-in runs in its own process; only the app is waited for.
    while (app.state() != QProcess::NotRunning && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        app.waitForFinished(50);
    }
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished(5000);
        ended.errors = app.readAllStandardError();
        return ended;
    }
    ended.finished = true;
    ended.exitCode = app.exitCode();
    ended.status = app.exitStatus();
    ended.errors = app.readAllStandardError();
    return ended;
}

}  // namespace

class TestAppEnding : public QObject {
    Q_OBJECT

private slots:
    void endsCleanly_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("lastStep");

        QTest::newRow("Sair on the main menu")
            << kLogIn + QStringLiteral("; click btnfinalapli") << "click btnfinalapli";
        QTest::newRow("the options panel's button")
            << kLogIn + QStringLiteral("; wait btnfinalapli; key 95; click botao") << "click botao";
        QTest::newRow("the options panel on the login screen")
            << QStringLiteral("wait btnentrar; key 95; click botao") << "click botao";
        QTest::newRow("the not-authorised notice")
            << QStringLiteral(
                   "wait btnentrar; type txtlogin pendente; type txtsenha demo123; "
                   "click btnentrar; click btncloseapli")
            << "click btncloseapli";
        QTest::newRow("the booking's thank-you")
            << kLogIn + QStringLiteral(
                            "; click btnwh1; click btnaddagenda; "
                            "select combofunc Bruno Carvalho; cell lista 1 AGENDAR; "
                            "select comboservice Barba; click btnagendar; "
                            "click btnnao; click btnfimdetudo")
            << "click btnfimdetudo";
        QTest::newRow("minimised")
            << kLogIn + QStringLiteral("; wait btnfinalapli; minimize") << "minimize";
        QTest::newRow("hidden") << QStringLiteral("wait btnentrar; hide") << "hide";
        QTest::newRow("closed") << kLogIn + QStringLiteral("; wait btnfinalapli; close") << "close";
    }

    void endsCleanly() {
        QFETCH(QString, script);
        QFETCH(QString, lastStep);
        StandIn server;
        QVERIFY(server.start());
        const Ended ended = runApp(server, script);
        QVERIFY2(ended.finished, ended.errors.constData());
        QVERIFY2(ended.errors.contains("driver: " + lastStep.toUtf8()), ended.errors.constData());
        QVERIFY2(ended.status == QProcess::NormalExit, ended.errors.constData());
        QVERIFY2(ended.exitCode == 0, ended.errors.constData());
        for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"}) {
            QVERIFY2(!ended.errors.contains(report), ended.errors.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestAppEnding)
#include "test_appending.moc"
