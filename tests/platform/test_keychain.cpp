// The encrypted store against a real Secret Service.
#include <QSignalSpy>
#include <QtTest>

#include "platform/desktop/keychainstore.h"

namespace {
// Collects one asynchronous read; done tells a result that has arrived from the default one.
struct Read {
    bool done = false;
    platform::SecureStore::ReadResult result;
};
}  // namespace

class TestKeychain : public QObject {
    Q_OBJECT
private slots:
    void writeThenReadBack() {
        // The process id in the service name keeps entries left by other runs from being found by
        // the first read.
        platform::KeychainStore store(
            QStringLiteral("clientapp-test-%1").arg(QCoreApplication::applicationPid()));
        Read missing;
        store.read("senhalembrada", [&](auto r) {
            missing.result = r;
            missing.done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(missing.done, 20000);
        // Answered but without a value: the service was reached and holds nothing under this key.
        QVERIFY(missing.result.answered);
        QVERIFY(!missing.result.value);

        bool stored = false, written = false;
        // Accented and markup characters show that the text comes back unchanged.
        store.write("senhalembrada", QStringLiteral("çenha&<1"), [&](bool ok) {
            stored = ok;
            written = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(written, 20000);
        QVERIFY(stored);

        Read back;
        store.read("senhalembrada", [&](auto r) {
            back.result = r;
            back.done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(back.done, 20000);
        QVERIFY(back.result.answered);
        // A missing value turns into an empty string here and fails the comparison.
        QCOMPARE(back.result.value.value_or(QString()), QStringLiteral("çenha&<1"));
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "test_keychain.moc"
