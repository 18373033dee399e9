// The built app as its own process against the stand-in server, ended each
// way a customer can end it: the process must finish with status 0 and no
// sanitizer report, since only a real process destroys the stage the way
// main does.
#include <QTemporaryDir>
#include <QtTest>

#include "appprocess.h"
#include "standinprocess.h"

namespace {

// Has no separator at its end, so a row that adds steps begins them with "; ".
const QString kLogIn =
    QStringLiteral("wait btnentrar; type txtlogin demo; type txtsenha demo123; click btnentrar");

// Blocks until the app has ended or been given up on; the call with the environment alone goes to
// another overload, not back here.
Ended runApp(const StandIn& server, const QString& script) {
    // A new, empty folder for each run, so nothing the app saves in one row reaches the next. It
    // must outlive the run.
    QTemporaryDir home;
    QProcessEnvironment env = appEnvironment(home.path(), server.port());
    env.insert(QStringLiteral("APP_DRIVER_SCRIPT"), script);
    return runApp(env);
}

}  // namespace

// QtTest calls endsCleanly_data() first, then endsCleanly() once for each row of its table.
class TestAppEnding : public QObject {
    Q_OBJECT

private slots:
    void endsCleanly_data() {
        QTest::addColumn<QString>("script");
        // Repeats the script's last step word for word, as the test looks for it in the app's
        // output.
        QTest::addColumn<QString>("lastStep");

        QTest::newRow("Sair on the main menu")
            << kLogIn + QStringLiteral("; click btnfinalapli") << "click btnfinalapli";
        // The wait for the main menu's button keeps key 95 from being sent while the login is
        // still under way.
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
        // Shows that the script got to its end: for the first row the output must hold "driver:
        // click btnfinalapli". An app that quit earlier with status 0 would pass the other checks.
        QVERIFY2(ended.errors.contains("driver: " + lastStep.toUtf8()), ended.errors.constData());
        // Comes before the exit code, which means nothing after a crash.
        QVERIFY2(ended.status == QProcess::NormalExit, ended.errors.constData());
        QVERIFY2(ended.exitCode == 0, ended.errors.constData());
        // Checked apart from the status, since a sanitizer may report and let the program go on to
        // exit with 0.
        QVERIFY2(!sanitizerReport(ended.errors), ended.errors.constData());
    }
};

// This process shows no window; the app has its own, so no GUI application is needed here.
QTEST_GUILESS_MAIN(TestAppEnding)
#include "test_appending.moc"
