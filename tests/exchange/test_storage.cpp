// The device's private copies: the business configuration's cache, from
// whatever a killed start left of it, and the remembered password's read from
// a keychain that may never answer.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>

#include "exchange/configcache.h"
#include "exchange/privatestorage.h"
#include "exchange/rememberedlogin.h"
#include "support/fakeplatform.h"

using exchange::BusinessConfig;
using exchange::ConfigCache;
using exchange::PrivateStorage;
using exchange::RememberedLogin;
using namespace std::chrono_literals;

namespace exchange {
// Readable QCOMPARE failures.
char* toString(ConfigCache::State state) {
    // QCOMPARE finds this overload through the enum's namespace, which is why it sits in exchange
    // and not in the anonymous namespace. QtTest frees the returned text with delete[], so each
    // branch hands out a fresh qstrdup copy and never a literal.
    switch (state) {
        case ConfigCache::State::Complete:
            return qstrdup("Complete");
        case ConfigCache::State::Incomplete:
            return qstrdup("Incomplete");
        case ConfigCache::State::Broken:
            return qstrdup("Broken");
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new state is left out of the switch.
    return qstrdup("?");
}
char* toString(RememberedLogin::Read read) {
    switch (read) {
        case RememberedLogin::Read::Value:
            return qstrdup("Value");
        case RememberedLogin::Read::None:
            return qstrdup("None");
        case RememberedLogin::Read::Broken:
            return qstrdup("Broken");
    }
    return qstrdup("?");
}
}  // namespace exchange

// Lets the enum be a QTest::addColumn type and be read back with QFETCH. It has to be at global
// scope, before the first use in a data function.
Q_DECLARE_METATYPE(ConfigCache::State)
Q_DECLARE_METATYPE(RememberedLogin::Read)

namespace {

// The cache's folders as the device holds them, written here by hand.
struct Copy {
    QString folder;
    QString file;
    // Pointer to member, so one loop can check each value as loaded.*c.field next to the folder it
    // comes from.
    std::optional<QString> BusinessConfig::*field;
};
// The dominio entry has to stay first: dominioIsWrittenLast skips it with mid(1) to get the other
// three.
const QList<Copy> kCopies = {
    {"marcavel3", "dominio.txt", &BusinessConfig::dominio},
    {"marcavel4", "cliente.txt", &BusinessConfig::cliente},
    {"marcavel5", "endereco.txt", &BusinessConfig::endereco},
    {"marcavel6", "telefone.txt", &BusinessConfig::telefone},
};

// The reference points into kCopies, which lives as long as the program. An unknown folder is a
// mistake in a test row, and qFatal ends the run there, so no return is needed after the loop.
const Copy& copyIn(const QString& folder) {
    for (const Copy& c : kCopies) {
        if (c.folder == folder) {
            return c;
        }
    }
    qFatal("no cache folder %s", qPrintable(folder));
}

// Returns a bool instead of using QVERIFY, which would only leave this helper and let the test run
// on.
bool writeFolderFile(const QString& root, const QString& folder, const QString& file,
                     const QString& text) {
    QFile f(root + u'/' + folder + u'/' + file);
    // The order matters: the folder must exist before open can create the file in it. An empty
    // text counts as success, since write then returns 0 and only -1 means failure.
    return QDir(root).mkpath(folder) && f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// What an earlier start cached; differs from what the server sends now, so an
// overwritten copy shows.
QString cachedValue(const QString& folder) {
    // The folder name makes each value distinct, as in "em cache marcavel3", so a value loaded
    // into the wrong field shows too.
    return QStringLiteral("em cache ") + folder;
}

BusinessConfig received() {
    return {QStringLiteral("agenda.espacobeleza.example"), QStringLiteral("Espaço Bela Vida"),
            QStringLiteral("Rua das Acácias, 120"), QStringLiteral("(11) 4002-8922")};
}

// Names of staging folders still under the root. The Hidden filter is needed because a leading dot
// hides an entry on Unix, and without it the list would be empty there whatever was left.
QStringList leftovers(const QString& root) {
    return QDir(root).entryList({".part-*"}, QDir::AllEntries | QDir::Hidden);
}

const QString kSecret = QStringLiteral("s3gr3do");
const QString kLegacy = QStringLiteral("antiga");

// A remembered login over its own storage and fake keychain, recording its
// dev-log lines and every call of password()'s `done`.
struct Login {
    // Members are built in this order: storage needs the path of root, and login needs storage and
    // store. Those outlive login on destruction, as does log, which its logging callback writes
    // to.
    QTemporaryDir root;
    PrivateStorage storage{root.path()};
    FakeSecureStore store;
    QStringList log;
    // Held by pointer so that a test can destroy the login early and still inspect the store, the
    // log and the call count.
    std::unique_ptr<RememberedLogin> login = std::make_unique<RememberedLogin>(
        storage, store, [this](const QString& line) { log.append(line); });
    int calls = 0;
    RememberedLogin::PasswordResult result;

    // Returns without waiting for the answer. The callback counts its calls, so a second one shows
    // as calls == 2 and isn't hidden by result being overwritten.
    void askPassword() {
        login->password([this](RememberedLogin::PasswordResult r) {
            ++calls;
            result = r;
        });
    }
    bool legacyThere() const { return QFile::exists(root.path() + "/marcavel2/senha.txt"); }
    bool logMentions(const QString& text) const { return log.join('\n').contains(text); }
};

}  // namespace

class TestStorage : public QObject {
    Q_OBJECT
private slots:
    // --- The business configuration's cache ---

    void killedStartIsCompletedByTheNextFetch_data() {
        // "present" lists folders with their file in place, "staging" those for which only an
        // unfinished staging folder exists, and "before" is the state the first read must report.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("staging");
        QTest::addColumn<ConfigCache::State>("before");
        const auto incomplete = ConfigCache::State::Incomplete;
        QTest::newRow("none") << QStringList{} << QStringList{} << incomplete;
        QTest::newRow("only marcavel3") << QStringList{"marcavel3"} << QStringList{} << incomplete;
        QTest::newRow("marcavel3 and marcavel4")
            << QStringList{"marcavel3", "marcavel4"} << QStringList{} << incomplete;
        // What a kill just before the last write leaves, as dominio is written after the others.
        QTest::newRow("three, dominio missing")
            << QStringList{"marcavel4", "marcavel5", "marcavel6"} << QStringList{} << incomplete;
        QTest::newRow("three, telefone missing")
            << QStringList{"marcavel3", "marcavel4", "marcavel5"} << QStringList{} << incomplete;
        // Nothing is missing here, so storeMissing must succeed without touching a copy.
        QTest::newRow("all four") << QStringList{"marcavel3", "marcavel4", "marcavel5", "marcavel6"}
                                  << QStringList{} << ConfigCache::State::Complete;
        QTest::newRow("staging marcavel4 left")
            << QStringList{} << QStringList{"marcavel4"} << incomplete;
        QTest::newRow("staging marcavel3 left after the rest")
            << QStringList{"marcavel4", "marcavel5", "marcavel6"} << QStringList{"marcavel3"}
            << incomplete;
    }
    void killedStartIsCompletedByTheNextFetch() {
        QFETCH(QStringList, present);
        QFETCH(QStringList, staging);
        QFETCH(ConfigCache::State, before);
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const QString& folder : present) {
            QVERIFY(writeFolderFile(root, folder, copyIn(folder).file, cachedValue(folder)));
        }
        for (const QString& folder : staging) {
            // Killed between writing the staging folder and renaming it into place.
            QVERIFY(
                writeFolderFile(root, ".part-" + folder + "-3f2a9c", copyIn(folder).file, "meio"));
        }

        {
            // Each block builds its own PrivateStorage, standing for a new start of the program
            // over the same folders, so nothing can carry over in memory.
            PrivateStorage storage(root);
            BusinessConfig loaded;
            QCOMPARE(ConfigCache(storage).read(loaded), before);
            for (const Copy& c : kCopies) {
                // The text in a staging folder must never surface: in the row "staging marcavel4
                // left", cliente has to be nullopt and not "meio".
                QCOMPARE(loaded.*c.field, present.contains(c.folder)
                                              ? std::optional<QString>(cachedValue(c.folder))
                                              : std::nullopt);
            }
            QVERIFY(leftovers(root).isEmpty());
        }
        // The start that finds it not complete fetches and stores what is missing.
        {
            PrivateStorage storage(root);
            QVERIFY(ConfigCache(storage).storeMissing(received()));
        }

        PrivateStorage storage(root);
        BusinessConfig loaded;
        QCOMPARE(ConfigCache(storage).read(loaded), ConfigCache::State::Complete);
        const BusinessConfig sent = received();
        for (const Copy& c : kCopies) {
            // Copies already there are never refreshed.
            QCOMPARE(loaded.*c.field, present.contains(c.folder)
                                          ? std::optional<QString>(cachedValue(c.folder))
                                          : sent.*c.field);
        }
        QVERIFY(leftovers(root).isEmpty());
    }

    void folderWithoutItsFileStopsTheReading_data() {
        // "empty" is the folder made without its file, "present" the folders that are whole, and
        // "read" those whose values must still be loaded.
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("marcavel3")
            << "marcavel3" << QStringList{"marcavel4", "marcavel6"} << QStringList{};
        // A missing folder is passed over but an empty one ends the reading: marcavel3 is loaded,
        // marcavel4 is skipped, marcavel5 stops it, and telefone stays unset although marcavel6
        // holds its file.
        QTest::newRow("marcavel5 after a missing folder")
            << "marcavel5" << QStringList{"marcavel3", "marcavel6"} << QStringList{"marcavel3"};
    }
    void folderWithoutItsFileStopsTheReading() {
        QFETCH(QString, empty);
        QFETCH(QStringList, present);
        QFETCH(QStringList, read);
        QTemporaryDir dir;
        for (const QString& folder : present) {
            QVERIFY(writeFolderFile(dir.path(), folder, copyIn(folder).file, cachedValue(folder)));
        }
        QVERIFY(QDir(dir.path()).mkpath(empty));
        PrivateStorage storage(dir.path());
        ConfigCache cache(storage);

        BusinessConfig loaded;
        QCOMPARE(cache.read(loaded), ConfigCache::State::Broken);
        for (const Copy& c : kCopies) {
            QCOMPARE(loaded.*c.field, read.contains(c.folder)
                                          ? std::optional<QString>(cachedValue(c.folder))
                                          : std::nullopt);
        }
        BusinessConfig again;
        QVERIFY(!cache.load(again));
        // Left as it is: the gate stops on it rather than guessing.
        QVERIFY(!cache.storeMissing(received()));
        QCOMPARE(cache.read(again), ConfigCache::State::Broken);
    }

    void dominioIsWrittenLast_data() {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("marcavel4") << "marcavel4";
        QTest::newRow("marcavel5") << "marcavel5";
        QTest::newRow("marcavel6") << "marcavel6";
    }
    void dominioIsWrittenLast() {
        QFETCH(QString, blocked);
        QTemporaryDir dir;
        const QString root = dir.path();
        // A plain file where the folder should go: its write cannot complete.
        {
            // Opening for writing creates the file, and the end of the block closes it before the
            // storage starts to work on the same root.
            QFile blocker(root + u'/' + blocked);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        PrivateStorage storage(root);
        ConfigCache cache(storage);
        QVERIFY(!cache.storeMissing(received()));
        // One failed copy is enough to hold back dominio, so its folder can't appear while another
        // received value is unsaved.
        QVERIFY(!QFileInfo::exists(root + "/marcavel3"));
        for (const Copy& c : kCopies.mid(1)) {
            // The failure doesn't stop the other writes: with marcavel4 blocked, marcavel5 and
            // marcavel6 must still be stored.
            QCOMPARE(storage.fileExists(c.folder, c.file), c.folder != blocked);
        }
        QVERIFY(leftovers(root).isEmpty());
        BusinessConfig loaded;
        QCOMPARE(cache.read(loaded), ConfigCache::State::Incomplete);
        QVERIFY(!loaded.dominio);

        // Once the write can complete, the next fetch finishes the cache.
        QVERIFY(QFile::remove(root + u'/' + blocked));
        QVERIFY(cache.storeMissing(received()));
        QCOMPARE(cache.read(loaded), ConfigCache::State::Complete);
        // The same object had no dominio after the earlier read, so this value can only come from
        // the second one.
        QCOMPARE(loaded.dominio, received().dominio);
    }

    void valueTheAnswerLacksDoesNotHoldBackDominio() {
        QTemporaryDir dir;
        PrivateStorage storage(dir.path());
        ConfigCache cache(storage);
        BusinessConfig sent = received();
        sent.telefone.reset();
        // An absent value isn't a failed write, so the call succeeds and dominio is stored, even
        // though the cache still reads as Incomplete.
        QVERIFY(cache.storeMissing(sent));
        BusinessConfig loaded;
        QCOMPARE(cache.read(loaded), ConfigCache::State::Incomplete);
        QCOMPARE(loaded.dominio, sent.dominio);
        QCOMPARE(loaded.endereco, sent.endereco);
        // No folder may be made for the absent value, because a folder without its file would read
        // as Broken and block later fetches.
        QVERIFY(!storage.folderExists("marcavel6"));
    }

    // --- The remembered password and a keychain that may never answer ---

    void silentKeychainGivesUpAtTheLimit_data() {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<RememberedLogin::Read>("read");
        QTest::addColumn<QString>("password");
        // With no answer and no file to fall back on, the result is None, even though the entry
        // exists.
        QTest::newRow("entry behind the prompt")
            << true << false << RememberedLogin::Read::None << QString();
        QTest::newRow("legacy file") << false << true << RememberedLogin::Read::Value << kLegacy;
        // The two values differ, so getting kLegacy proves that the file was used and not the
        // unanswered entry.
        QTest::newRow("entry and legacy file")
            << true << true << RememberedLogin::Read::Value << kLegacy;
    }
    void silentKeychainGivesUpAtTheLimit() {
        QFETCH(bool, entry);
        QFETCH(bool, legacy);
        QFETCH(RememberedLogin::Read, read);
        QFETCH(QString, password);
        Login l;
        if (legacy) {
            QVERIFY(writeFolderFile(l.root.path(), "marcavel2", "senha.txt", kLegacy));
        }
        if (entry) {
            l.store.entries.insert(RememberedLogin::kEntry, kSecret);
        }
        // Behind an unlock prompt nobody answers.
        l.store.holdsReads = true;
        // Set before the password is asked for, so that this read runs under the short limit.
        l.login->setStoreReadLimit(50ms);
        l.askPassword();
        // Nothing may be reported before the event loop runs. QTRY_COMPARE then spins it until the
        // limit expires.
        QCOMPARE(l.calls, 0);
        QTRY_COMPARE(l.calls, 1);
        QCOMPARE(l.result.read, read);
        QCOMPARE(l.result.password, password);
        QCOMPARE(l.log.size(), 1);
        QVERIFY(l.logMentions("50 ms"));

        // The prompt answered at last: nothing changes, the legacy file stays.
        QCOMPARE(l.store.heldReads(), 1);
        l.store.answerHeldReads();
        // The late answer is noted in a second log line, which also tells the test that it has
        // been handled before the checks below.
        QTRY_COMPARE(l.log.size(), 2);
        QCOMPARE(l.calls, 1);
        QCOMPARE(l.result.read, read);
        QCOMPARE(l.result.password, password);
        QCOMPARE(l.legacyThere(), legacy);
        // No write means the late answer didn't start moving the legacy password into the
        // keychain.
        QCOMPARE(l.store.writes, 0);
        QCOMPARE(l.store.heldReads(), 0);
        QVERIFY(!l.logMentions(kSecret));
        QVERIFY(!l.logMentions(kLegacy));
    }

    void answerWithinTheLimitIsTaken_data() {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("password");
        QTest::newRow("encrypted entry") << true << kSecret;
        QTest::newRow("legacy file moved") << false << kLegacy;
    }
    void answerWithinTheLimitIsTaken() {
        QFETCH(bool, entry);
        QFETCH(QString, password);
        Login l;
        // The legacy file is there in both rows. With an entry, kSecret wins and the file stays;
        // without one, kLegacy is returned, moved into the store and its file removed.
        QVERIFY(writeFolderFile(l.root.path(), "marcavel2", "senha.txt", kLegacy));
        if (entry) {
            l.store.entries.insert(RememberedLogin::kEntry, kSecret);
        }
        l.login->setStoreReadLimit(300ms);
        l.askPassword();
        QTRY_COMPARE(l.calls, 1);
        QCOMPARE(l.result.read, RememberedLogin::Read::Value);
        QCOMPARE(l.result.password, password);
        // Past the limit: its timer does nothing more.
        QTest::qWait(500);
        QCOMPARE(l.calls, 1);
        QVERIFY(!l.logMentions("300 ms"));
        QCOMPARE(l.store.entries.value(RememberedLogin::kEntry), password);
        QCOMPARE(l.legacyThere(), entry);
    }

    void destroyedLoginGetsNoLateCalls_data() {
        QTest::addColumn<bool>("silent");
        QTest::newRow("keychain answers after") << false;
        QTest::newRow("keychain silent past the limit") << true;
    }
    void destroyedLoginGetsNoLateCalls() {
        QFETCH(bool, silent);
        Login l;
        // When silent, the reads stay held until answerHeldReads; otherwise the fake answers by
        // itself, after the login is gone.
        l.store.holdsReads = silent;
        l.login->setStoreReadLimit(20ms);
        l.askPassword();
        // Its keychain read is still out, too.
        l.login->remember("maria", kSecret);
        l.login.reset();
        // Runs the event loop well past the 20 ms limit, so the timeout gets its chance to fire on
        // the destroyed login.
        QTest::qWait(100);
        l.store.answerHeldReads();
        // Gives callbacks queued by the late answers time to run before the checks.
        QTest::qWait(50);
        // The counter and the log belong to Login, which is still alive, so a late call would be
        // recorded here.
        QCOMPARE(l.calls, 0);
        QVERIFY(l.log.isEmpty());
        // The pending remember must not write its password after the login is destroyed either.
        QCOMPARE(l.store.writes, 0);
    }
};

// Runs the tests under a QCoreApplication: the timers and waits need an event loop, but no
// display.
QTEST_GUILESS_MAIN(TestStorage)
#include "test_storage.moc"
