// Start-up of the login screen and the connectivity gate.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/clip.h"
#include "app/devlog.h"
#include "login/loginscreen.h"
#include "support/testapp.h"

using testsupport::TestApp;

namespace {
const QString kConfigPath = QStringLiteral("/sistema/config.txt");

QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
}

void writeFolderFile(const QString& root, const QString& folder, const QString& file,
                     const QString& text) {
    QDir(root).mkpath(folder);
    QFile f(root + u'/' + folder + u'/' + file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}
}  // namespace

class TestGate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void launchHidesLoginControlsUntilFirstReport() {
        TestApp app;
        app.launch();
        QCOMPARE(app.v().currentNumber(), 1);
        QVERIFY(!app.shown("btnentrar"));
        QVERIFY(!app.shown("btnesqueci"));
        QVERIFY(!app.shown("myCb"));
        QVERIFY(app.monitor()->started);
        QCOMPARE(app.platform.probes.last().toString(), app.v().state().settings.probeUrl);
        QVERIFY(app.v().state().analiseaberturaniver);
        app.render("01-login-starting");
    }

    void fieldsTakeTenCharactersAndMaskThePassword() {
        TestApp app;
        app.launch();
        app.type("txtlogin", "abcdefghijk");
        app.type("txtsenha", "12345678901");
        QCOMPARE(app.find<QLineEdit>("txtlogin")->text(), QStringLiteral("abcdefghij"));
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("1234567890"));
        QCOMPARE(app.find<QLineEdit>("txtsenha")->echoMode(), QLineEdit::Password);
    }

    void firstStartOnlineFetchesAndCaches() {
        TestApp app;
        app.server.hold(TestApp::kWebHost, kConfigPath,
                        TestApp::configText(TestApp::kDominio, "Espaço Bela Vida",
                                            "Rua das Acácias, 120", "(11) 4002-8922"));
        app.launch();
        app.report(true);
        QTRY_COMPARE(app.server.heldCount(kConfigPath), 1);
        QVERIFY(app.shown("preparandoanima"));
        QVERIFY(app.shown("textoanima"));
        QVERIFY(!app.shown("btnentrar"));
        app.render("01-login-preparing");
        app.server.release(kConfigPath);
        QTRY_VERIFY(app.shown("btnentrar"));
        QCOMPARE(app.server.count(kConfigPath), 1);
        const auto req = app.server.requestsTo(kConfigPath).first();
        QCOMPARE(req.method, QByteArray("GET"));
        QCOMPARE(req.host, TestApp::kWebHost);
        QVERIFY(app.shown("btnesqueci"));
        QVERIFY(!app.shown("preparandoanima"));
        QVERIFY(!app.shown("textoanima"));
        QVERIFY(app.shown("myCb"));
        QCOMPARE(app.find<QLabel>("txtcliente")->text(),
                 QStringLiteral("(11) 4002-8922-Rua das Acácias, 120"));
        QCOMPARE(app.find<QLabel>("txtmais")->text(), QStringLiteral("Espaço Bela Vida"));
        const QString root = app.platform.storageRoot();
        QCOMPARE(readFile(root + "/marcavel3/dominio.txt"), TestApp::kDominio);
        QCOMPARE(readFile(root + "/marcavel4/cliente.txt"), QStringLiteral("Espaço Bela Vida"));
        QCOMPARE(readFile(root + "/marcavel5/endereco.txt"),
                 QStringLiteral("Rua das Acácias, 120"));
        QCOMPARE(readFile(root + "/marcavel6/telefone.txt"), QStringLiteral("(11) 4002-8922"));
        QCOMPARE(app.v().state().config.dominio, std::optional<QString>(TestApp::kDominio));
        app.render("01-login-ready");
    }

    void firstStartOfflineThenOnline() {
        TestApp app;
        app.server.answer(TestApp::kWebHost, kConfigPath,
                          TestApp::configText(TestApp::kDominio, "Bela", "Rua", "1"));
        app.launch();
        app.report(false);
        auto* conexao = app.find<Clip>("conexao");
        QVERIFY(conexao->playing());
        QVERIFY(!app.shown("btnentrar"));
        QCOMPARE(app.server.count(kConfigPath), 0);
        app.step(7);
        QCOMPARE(conexao->currentStep(), 8);
        app.render("01-login-offline");
        app.report(true);
        QVERIFY(!conexao->playing());
        QCOMPARE(conexao->currentStep(), 1);
        QTRY_VERIFY(app.shown("btnentrar"));
        QCOMPARE(app.server.count(kConfigPath), 1);
    }

    void laterStartReadsTheCacheWithoutFetching() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua A", "5555");
        app.v().storage().createOnce("marcavel", "nome.txt", "maria");
        app.platform.store.entries.insert("senhalembrada", "s3gr3do");
        app.launch();
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtlogin")->text(), QStringLiteral("maria"));
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("s3gr3do"));
        QVERIFY(app.shown("btnentrar"));
        QVERIFY(!app.shown("myCb"));
        QCOMPARE(app.server.count(kConfigPath), 0);
        QCOMPARE(app.find<QLabel>("txtcliente")->text(), QStringLiteral("5555-Rua A"));
        // Never logged, though it went into a field.
        QVERIFY(!app.v().devLog().lines().join('\n').contains("s3gr3do"));
    }

    void networkDropKeepsButtonsAndRefillsOnReturn() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua A", "5555");
        app.v().storage().createOnce("marcavel", "nome.txt", "maria");
        app.launch();
        app.report(true);
        app.report(false);
        QVERIFY(app.shown("btnentrar"));
        app.find<QLineEdit>("txtlogin")->setText("outra");
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtlogin")->text(), QStringLiteral("maria"));
    }

    void folderWithoutItsFileStopsTheGate_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("loginFilled");
        QTest::newRow("marcavel") << "marcavel" << false;
        QTest::newRow("marcavel2") << "marcavel2" << true;
        QTest::newRow("marcavel3") << "marcavel3" << true;
        QTest::newRow("marcavel6") << "marcavel6" << true;
    }
    void folderWithoutItsFileStopsTheGate() {
        QFETCH(QString, folder);
        QFETCH(bool, loginFilled);
        TestApp app;
        app.server.answer(TestApp::kWebHost, kConfigPath,
                          TestApp::configText(TestApp::kDominio, "Bela", "Rua", "1"));
        if (folder != "marcavel") {
            app.v().storage().createOnce("marcavel", "nome.txt", "maria");
        }
        if (folder == "marcavel6") {
            app.v().storage().createOnce("marcavel3", "dominio.txt", TestApp::kDominio);
        }
        QDir(app.platform.storageRoot()).mkpath(folder);
        app.launch();
        for (int run = 0; run < 2; ++run) {
            app.report(false);
            app.report(true);
            QTest::qWait(50);
            QVERIFY(!app.shown("btnentrar"));
            QCOMPARE(app.server.count(kConfigPath), 0);
            QCOMPARE(app.find<QLineEdit>("txtlogin")->text().isEmpty(), !loginFilled);
        }
    }

    void emptyDominioCountsAsSet() {
        TestApp app;
        app.writeConfigCache("", "Bela", "Rua", "1");
        app.launch();
        app.report(true);
        QVERIFY(app.shown("btnentrar"));
        QCOMPARE(app.server.count(kConfigPath), 0);
    }

    void encryptedEntryWinsOverLegacyFile() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        writeFolderFile(app.platform.storageRoot(), "marcavel2", "senha.txt", "antiga");
        app.platform.store.entries.insert("senhalembrada", "nova");
        app.launch();
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("nova"));
        QVERIFY(QFile::exists(app.platform.storageRoot() + "/marcavel2/senha.txt"));
    }

    void legacyPasswordMovesIntoTheStore() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        writeFolderFile(app.platform.storageRoot(), "marcavel2", "senha.txt", "antiga");
        app.launch();
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("antiga"));
        QTRY_COMPARE(app.platform.store.entries.value("senhalembrada"), QStringLiteral("antiga"));
        QTRY_VERIFY(!QDir(app.platform.storageRoot() + "/marcavel2").exists());
        // The next run reads it from the store.
        app.report(false);
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("antiga"));
        QVERIFY(!app.shown("myCb"));
    }

    void legacyPasswordStaysWhileNoKeychainAnswers() {
        TestApp app;
        app.platform.store.answers = false;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        writeFolderFile(app.platform.storageRoot(), "marcavel2", "senha.txt", "antiga");
        app.launch();
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("antiga"));
        app.settle();
        QVERIFY(QFile::exists(app.platform.storageRoot() + "/marcavel2/senha.txt"));
        QVERIFY(app.shown("btnentrar"));
    }

    void emptyStoredPasswordOffersTheRememberBox() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        app.platform.store.entries.insert("senhalembrada", "");
        app.launch();
        app.report(true);
        QVERIFY(app.shown("myCb"));
    }

    void interruptedCacheWriteLeavesTheGateAbleToFetch() {
        TestApp app;
        // A crash between making a folder and renaming it into place.
        writeFolderFile(app.platform.storageRoot(), ".part-marcavel3-1", "dominio.txt", "meio");
        app.server.answer(TestApp::kWebHost, kConfigPath,
                          TestApp::configText(TestApp::kDominio, "Bela", "Rua", "1"));
        // A fresh view over the same storage, as after a restart.
        app.view.reset();
        app.view = testsupport::makeView(app.platform, app.server.proxy(), true);
        app.launch();
        app.report(true);
        QTRY_VERIFY(app.shown("btnentrar"));
        QCOMPARE(readFile(app.platform.storageRoot() + "/marcavel3/dominio.txt"),
                 TestApp::kDominio);
        QVERIFY(QDir(app.platform.storageRoot())
                    .entryList({".part-*"}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
    }

    void configAnswerThatIsNotVariablesSetsNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("html page") << QByteArray("<html><body a=\"b\">erro</body></html>") << 200;
        QTest::newRow("empty") << QByteArray() << 200;
        QTest::newRow("not found") << QByteArray("nada aqui") << 404;
    }
    void configAnswerThatIsNotVariablesSetsNothing() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        TestApp app;
        app.server.answer(TestApp::kWebHost, kConfigPath, body, status, "text/html");
        app.launch();
        app.report(true);
        QTRY_COMPARE(app.server.count(kConfigPath), 1);
        QTest::qWait(50);
        QVERIFY(!app.shown("btnentrar"));
        QVERIFY(app.shown("preparandoanima"));
        QVERIFY(!QDir(app.platform.storageRoot() + "/marcavel3").exists());
        QVERIFY(!app.v().state().config.dominio);
    }

    void failedFetchIsRetriedOnTheNextOnlineReport() {
        TestApp app;
        app.server.fail(TestApp::kWebHost, kConfigPath);
        app.launch();
        app.report(true);
        // The network layer itself may retry a dropped GET a few times.
        QTRY_VERIFY(app.server.count(kConfigPath) >= 1);
        QTest::qWait(200);
        QVERIFY(!app.shown("btnentrar"));
        QVERIFY(app.shown("preparandoanima"));
        app.server.answer(TestApp::kWebHost, kConfigPath,
                          TestApp::configText(TestApp::kDominio, "Bela", "Rua", "1"));
        // The scripted failure stays first in the queue for one more request.
        for (int round = 0; round < 2; ++round) {
            app.report(false);
            app.report(true);
            QTest::qWait(150);
        }
        QTRY_VERIFY(app.shown("btnentrar"));
    }

    void configLackingAVariableCachesOnlyWhatCame() {
        TestApp app;
        app.server.answer(TestApp::kWebHost, kConfigPath,
                          "dominio=" + TestApp::kDominio.toUtf8() + "&clienteexterno=Bela");
        app.launch();
        app.report(true);
        QTRY_VERIFY(app.shown("btnentrar"));
        const QString root = app.platform.storageRoot();
        QVERIFY(QDir(root + "/marcavel4").exists());
        QVERIFY(!QDir(root + "/marcavel5").exists());
        QVERIFY(!QDir(root + "/marcavel6").exists());
    }

    void secondEntryRunsTheStartUpAgain() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        app.v().storage().createOnce("marcavel", "nome.txt", "maria");
        app.launch();
        app.report(true);
        app.v().state().analiseaberturaniver = false;
        const int monitors = app.platform.monitors.size();
        app.v().goTo(1);
        app.settle();
        QCOMPARE(app.platform.monitors.size(), monitors + 1);
        QVERIFY(app.find<QLineEdit>("txtlogin")->text().isEmpty());
        QVERIFY(!app.shown("btnentrar"));
        QVERIFY(app.v().state().analiseaberturaniver);
        QCOMPARE(app.platform.plusOnesShown, 1);
        app.report(true);
        QCOMPARE(app.find<QLineEdit>("txtlogin")->text(), QStringLiteral("maria"));
        QVERIFY(app.shown("btnentrar"));
    }

    void settingsAndFormatsAreSet() {
        TestApp app;
        app.launch();
        const AppSettings& s = app.v().state().settings;
        QCOMPARE(s.PLAY_APP_ID, s.nomepacote);
        QCOMPARE(s.PLAY_STORE_BASE_URI, QStringLiteral("market://details?id="));
        QCOMPARE(s.PLAY_REVIEW, QStringLiteral("&reviewId=0"));
        QVERIFY(s.APP_STORE_BASE_URI.endsWith(
            "/WebObjects/MZStore.woa/wa/"
            "viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id="));
        QCOMPARE(s.APPLE_APP_ID, QStringLiteral("123456789"));
        QCOMPARE(app.platform.plusOnes.last().url.toString(), "http://www." + s.dominiopa + "/");
        QCOMPARE(app.platform.plusOnes.last().position, QPoint(10, 10));
        const TextFormats& f = app.v().formats();
        QCOMPARE(f.tf.size, 20);
        QCOMPARE(f.tf.color, QColor(0x003366));
        QVERIFY(f.tf.bold);
        QCOMPARE(f.teste.font, QStringLiteral("_sans"));
        QCOMPARE(f.myTf.font, QStringLiteral("Fonte1"));
        QCOMPARE(f.myTf.color, QColor(0xFF0000));
        QCOMPARE(app.v().formats().defaultFormat().value().font, QStringLiteral("Fonte1"));
        QCOMPARE(app.find<QLineEdit>("txtlogin")->maxLength(), 10);
    }
};

QTEST_MAIN(TestGate)
#include "test_gate.moc"
