// What a start cut short, or a keychain that never answers, leaves to the
// gate: the next online start still gets to the log-in buttons.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/devlog.h"
#include "exchange/privatestorage.h"
#include "support/testapp.h"

using testsupport::TestApp;

namespace {
const QString kConfig = QStringLiteral("/sistema/config.txt");

struct Copy {
    const char* folder;
    const char* file;
    QString received;
    std::optional<QString> BusinessConfig::*field;
};
const QList<Copy> kCopies = {
    {"marcavel3", "dominio.txt", TestApp::kDominio, &BusinessConfig::dominio},
    {"marcavel4", "cliente.txt", QStringLiteral("Espaço Bela Vida"), &BusinessConfig::cliente},
    {"marcavel5", "endereco.txt", QStringLiteral("Rua das Acácias, 120"),
     &BusinessConfig::endereco},
    {"marcavel6", "telefone.txt", QStringLiteral("5555"), &BusinessConfig::telefone},
};
}  // namespace

class TestGateCache : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::initTestEnvironment(); }

    void cutShortCacheIsMadeWholeByOneStart_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("staging");
        QTest::newRow("only marcavel3") << QStringList{"marcavel3"} << false;
        QTest::newRow("marcavel3 and marcavel4") << QStringList{"marcavel3", "marcavel4"} << false;
        QTest::newRow("three of the four")
            << QStringList{"marcavel3", "marcavel4", "marcavel5"} << false;
        QTest::newRow("three without marcavel3")
            << QStringList{"marcavel4", "marcavel5", "marcavel6"} << false;
        QTest::newRow("leftover staging folder") << QStringList{"marcavel4"} << true;
        QTest::newRow("nothing") << QStringList{} << false;
    }
    void cutShortCacheIsMadeWholeByOneStart() {
        QFETCH(QStringList, present);
        QFETCH(bool, staging);
        TestApp app;
        // What an earlier start left: its own values, which stay.
        for (const Copy& c : kCopies) {
            if (present.contains(QString::fromLatin1(c.folder))) {
                QVERIFY(app.v().storage().createOnce(c.folder, c.file,
                                                     QStringLiteral("antigo ") + c.file));
            }
        }
        const QString root = app.v().storage().root();
        if (staging) {
            // Killed while writing marcavel5; the next start's storage clears it.
            QVERIFY(QDir().mkpath(root + "/.part-marcavel5-0123"));
            QVERIFY(QFile(root + "/.part-marcavel5-0123/endereco.txt").open(QIODevice::WriteOnly));
            exchange::PrivateStorage nextStart(root);
        }
        app.server.answer(TestApp::kWebHost, kConfig,
                          TestApp::configText(kCopies[0].received, kCopies[1].received,
                                              kCopies[2].received, kCopies[3].received));
        app.launch();
        app.report(true);
        // With the server's host cached the customer may log in at once.
        if (present.contains("marcavel3")) {
            QVERIFY(app.shown("btnentrar"));
        }
        QTRY_VERIFY(app.shown("btnentrar"));
        QTRY_COMPARE(app.server.count(kConfig), 1);
        for (const Copy& c : kCopies) {
            const bool kept = present.contains(QString::fromLatin1(c.folder));
            const QString expected = kept ? QStringLiteral("antigo ") + c.file : c.received;
            QTRY_COMPARE(app.v().storage().read(c.folder, c.file).value_or("?"), expected);
            // Filling gaps beside a cached host keeps what the copies hold; a
            // whole fetch (no host cached) takes what the answer says.
            const QString shown = present.contains("marcavel3") ? expected : c.received;
            QCOMPARE(app.v().state().config.*c.field, std::optional<QString>(shown));
        }
        QVERIFY(QDir(root).entryList({".part-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // A locked keyring whose unlock prompt nobody answers: past the time
    // limit the gate goes on without a remembered password.
    void silentKeychainDoesNotHoldTheButtons() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        app.platform.store.holdsReads = true;
        app.platform.store.entries.insert("senhalembrada", "segredo");
        app.login().remembered.setStoreReadLimit(std::chrono::milliseconds(50));
        app.launch();
        app.report(true);
        QVERIFY(!app.shown("btnentrar"));
        QTRY_VERIFY(app.shown("btnentrar"));
        QVERIFY(app.shown("myCb"));
        QVERIFY(app.v().devLog().lines().join(u'\n').contains("cofre de senhas sem resposta"));
        // The answer that comes later changes nothing.
        app.platform.store.answerHeldReads();
        app.settle();
        QVERIFY(app.find<QLineEdit>("txtsenha")->text().isEmpty());
        QVERIFY(app.shown("myCb"));
        QVERIFY(!app.v().devLog().lines().join(u'\n').contains("segredo"));
    }

    // The keychain is asked at start-up, beside the probe: its answer is
    // waiting when the probe reports, and the gate asks it no second time.
    // The buttons still wait for both.
    void keychainIsAskedBesideTheProbe() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        app.platform.store.holdsReads = true;
        app.platform.store.entries.insert("senhalembrada", "segredo");
        app.launch();
        QCOMPARE(app.platform.store.heldReads(), 1);
        app.platform.store.answerHeldReads();
        app.settle();
        QVERIFY(!app.shown("btnentrar"));
        app.report(true);
        QVERIFY(app.shown("btnentrar"));
        QCOMPARE(app.find<QLineEdit>("txtsenha")->text(), QStringLiteral("segredo"));
        QCOMPARE(app.platform.store.heldReads(), 0);

        // A probe that reports first waits for the keychain's answer.
        TestApp slow;
        slow.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        slow.platform.store.holdsReads = true;
        slow.platform.store.entries.insert("senhalembrada", "segredo");
        slow.launch();
        slow.report(true);
        QVERIFY(!slow.shown("btnentrar"));
        QCOMPARE(slow.platform.store.heldReads(), 1);
        slow.platform.store.answerHeldReads();
        QTRY_VERIFY(slow.shown("btnentrar"));
        QCOMPARE(slow.find<QLineEdit>("txtsenha")->text(), QStringLiteral("segredo"));
    }

    // Once whole, the copies serve every later start without a fetch.
    void wholeCacheIsNotFetchedAgain() {
        TestApp app;
        app.writeConfigCache(TestApp::kDominio, "Bela", "Rua", "1");
        app.launch();
        app.report(true);
        QVERIFY(app.shown("btnentrar"));
        QCOMPARE(app.server.count(kConfig), 0);
        QCOMPARE(app.find<QLabel>("txtcliente")->text(), QStringLiteral("1-Rua"));
    }
};

QTEST_MAIN(TestGateCache)
#include "test_gatecache.moc"
