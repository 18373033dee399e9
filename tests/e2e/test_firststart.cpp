// The built app killed (SIGKILL) at random moments of its first start on a
// fresh storage, and of the write of a remembered login: every next start
// reaches the log-in buttons with the whole business configuration, and no
// stored value is ever half written. KILLS sets the number of kills of each
// kind (CI runs a few); KILL_SEED the seed of the moments.
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "appprocess.h"
#include "exchange/configcache.h"
#include "exchange/rememberedlogin.h"
#include "standinprocess.h"

namespace {

// The script for every restart: it gets to its close only if the log-in button appears, and the
// driver's "driver: close" line then shows that it did.
const QString kReachLogin = QStringLiteral("wait btnentrar; close");

// The storage root under the home: the folder the app made for itself.
QString storageRoot(const QString& home) {
    // The app may be killed before it has made its folder, so an empty result is an ordinary
    // outcome that the checks below must accept.
    QDirIterator it(home + QStringLiteral("/data"), QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString dir = it.next();
        if (QFileInfo(dir).fileName() == QLatin1String("clientapp")) {
            return dir;
        }
    }
    return {};
}

// A file that cannot be opened reads as empty, so a missing file looks the same as an empty one.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every copy there is whole: a folder holds exactly its file with the
// server's value. Returns what is wrong, empty if nothing.
QString checkCopies(const QString& root, const exchange::BusinessConfig& served, bool complete) {
    // `complete` tells the two uses apart. Right after a kill, storage or single folders may still
    // be missing, but whatever exists must be whole. After a full start nothing may be missing.
    if (root.isEmpty()) {
        return complete ? QStringLiteral("no storage") : QString();
    }
    for (const exchange::ConfigCache::Entry& e : exchange::ConfigCache::entries()) {
        const QDir folder(root + u'/' + QLatin1String(e.folder));
        if (!folder.exists()) {
            if (complete) {
                return QStringLiteral("%1 missing").arg(QLatin1String(e.folder));
            }
            continue;
        }
        // Hidden files are listed too, so a leftover under a dotted name is noticed. Comparing the
        // whole list also catches a folder that exists but is still empty.
        const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
        if (files != QStringList{QString::fromLatin1(e.file)}) {
            return QStringLiteral("%1 holds %2").arg(QLatin1String(e.folder), files.join(u','));
        }
        const QString text = readAll(folder.filePath(QString::fromLatin1(e.file)));
        // A value the server does not give counts as an empty text, so its file must be there and
        // be empty.
        if (text != (served.*e.field).value_or(QString())) {
            return QStringLiteral("%1 holds \"%2\"").arg(QLatin1String(e.folder), text);
        }
    }
    if (complete) {
        // These folders start with a dot and are listed only with QDir::Hidden. A kill may leave
        // some behind, so they count as a problem only once a later start has run to its end.
        const QStringList parts =
            QDir(root).entryList({QStringLiteral(".part-*")}, QDir::Dirs | QDir::Hidden);
        if (!parts.isEmpty()) {
            return QStringLiteral("interrupted writes left: ") + parts.join(u',');
        }
    }
    return {};
}

// The remembered name is absent or whole.
QString checkName(const QString& root, const QString& name) {
    const QDir folder(root + u'/' + exchange::RememberedLogin::kNameFolder);
    if (root.isEmpty() || !folder.exists()) {
        return {};
    }
    // Once the folder exists the name must be in it: a missing, empty or cut-off file differs from
    // `name` and is reported.
    const QString text = readAll(folder.filePath(exchange::RememberedLogin::kNameFile));
    return text == name ? QString() : QStringLiteral("nome.txt holds \"%1\"").arg(text);
}

// Every file under `dir` with its size, for a failure's message.
QString listing(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // The home's own path is cut off: for a home of /tmp/h, a 12-byte file /tmp/h/data/a is
        // listed as "/data/a (12)".
        files.append(QStringLiteral("%1 (%2)").arg(f.mid(dir.size())).arg(QFileInfo(f).size()));
    }
    return files.join(QStringLiteral(", "));
}

// Starts the app and kills it when `afterLine` (empty: at once) has shown
// on its standard error and `delayMs` more have passed. Whether it was
// still running to be killed.
bool killAt(const QProcessEnvironment& env, const QByteArray& afterLine, int delayMs) {
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(APP_BINARY));
    app.start();
    if (!app.waitForStarted(10000)) {
        return false;
    }
    QByteArray errors;
    QElapsedTimer waited;
    waited.start();
    // The output is collected because the line may arrive in pieces. The wait also ends after 30
    // seconds or when the app stops, and the delay below then starts without the line.
    while (!afterLine.isEmpty() && !errors.contains(afterLine) && waited.elapsed() < 30000 &&
           app.state() == QProcess::Running) {
        app.waitForReadyRead(20);
        errors += app.readAllStandardError();
    }
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < delayMs && app.state() == QProcess::Running) {
        // No event loop runs here, so it is this call that lets QProcess notice the app's end;
        // with a plain sleep, state() would go on saying Running.
        app.waitForFinished(1);
    }
    // Read before the kill, since afterwards the answer would be no in every case.
    const bool running = app.state() == QProcess::Running;
    app.kill();  // SIGKILL
    // The process must be gone before the caller looks at the files, or it might still be writing
    // them.
    app.waitForFinished(5000);
    return running;
}

}  // namespace

// All kills share one server, but each gets an empty home of its own, so no run profits from
// copies an earlier one stored.
class TestFirstStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(server_.start());
        const std::optional<exchange::BusinessConfig> parsed = exchange::parseConfigText(
            server_.get(QStringLiteral("www.espacobeleza.example"), "/sistema/config.txt"));
        // Without these two values the comparisons would mean little, because an absent value is
        // treated like an empty one.
        QVERIFY(parsed && parsed->dominio && parsed->cliente);
        served_ = *parsed;
    }

    // One undisturbed start is timed and checked first. Each kill then goes through the same
    // steps: stop the app at a random moment, check what is there, start again on the same home
    // and check that everything is complete.
    void killedDuringTheFirstStart() {
        // How long a whole first start takes, to spread the kills over it.
        QTemporaryDir measured;
        QElapsedTimer took;
        took.start();
        QProcessEnvironment env = appEnvironment(measured.path(), server_.port());
        env.insert(QStringLiteral("APP_DRIVER_SCRIPT"), kReachLogin);
        const Ended first = runApp(env);
        const int span = int(took.elapsed());
        QVERIFY2(first.finished && first.exitCode == 0, first.errors.constData());
        QCOMPARE(checkCopies(storageRoot(measured.path()), served_, true), QString());

        QRandomGenerator rng(seed());
        int killedRunning = 0;
        // How many copies each kill left: 0 to 4.
        QList<int> left(5, 0);
        for (int k = 0; k < kills(); ++k) {
            QTemporaryDir home;
            // The range reaches a quarter past the measured time, so some kills may land after the
            // start is over: a span of 800 ms gives moments from 0 to 999. The seed fixes the
            // random numbers, but the moments also scale with the span.
            const int at = int(rng.bounded(span + span / 4));
            const QByteArray where = QStringLiteral("kill %1 at %2 ms (KILL_SEED=%3)")
                                         .arg(k)
                                         .arg(at)
                                         .arg(seed())
                                         .toUtf8();
            killedRunning += killAt(appEnvironment(home.path(), server_.port()), {}, at) ? 1 : 0;
            const QString root = storageRoot(home.path());
            int copies = 0;
            for (const exchange::ConfigCache::Entry& e : exchange::ConfigCache::entries()) {
                copies += !root.isEmpty() && QDir(root + u'/' + QLatin1String(e.folder)).exists();
            }
            // The number of copies is the index, so `left` needs one place more than there are
            // entries.
            ++left[copies];
            // This check has to come before the restart, which may fill in missing copies and hide
            // what the kill left.
            QVERIFY2(checkCopies(root, served_, false).isEmpty(),
                     (where + ": " + checkCopies(root, served_, false).toUtf8()).constData());

            QProcessEnvironment again = appEnvironment(home.path(), server_.port());
            again.insert(QStringLiteral("APP_DRIVER_SCRIPT"), kReachLogin);
            const Ended next = runApp(again);
            // A clean exit alone would not show that the log-in button was reached, so the
            // driver's last step must be in the output as well.
            QVERIFY2(next.finished && next.exitCode == 0 && next.errors.contains("driver: close"),
                     (where + '\n' + next.errors).constData());
            const QString problem = checkCopies(storageRoot(home.path()), served_, true);
            QVERIFY2(problem.isEmpty(), (where + ": " + problem.toUtf8()).constData());
        }
        qInfo(
            "%d kills over a first start of %d ms, %d of them while it ran; copies left by "
            "them (none to four): %d %d %d %d %d",
            kills(), span, killedRunning, left[0], left[1], left[2], left[3], left[4]);
    }

    void killedWhileALoginIsRemembered() {
        // Another seed than in the first test, so the two do not draw the same numbers.
        QRandomGenerator rng(seed() + 1);
        const QString logIn = QStringLiteral(
            "wait btnentrar; type txtlogin demo; type txtsenha demo123; click myCb; "
            "click btnentrar; wait btnfinalapli; close");
        int remembered = 0;
        for (int k = 0; k < kills(); ++k) {
            QTemporaryDir home;
            const int at = int(rng.bounded(150));
            const QByteArray where = QStringLiteral("kill %1 at %2 ms after the tap (KILL_SEED=%3)")
                                         .arg(k)
                                         .arg(at)
                                         .arg(seed())
                                         .toUtf8();
            QProcessEnvironment env = appEnvironment(home.path(), server_.port());
            env.insert(QStringLiteral("APP_DRIVER_SCRIPT"), logIn);
            // The delay counts from the driver's report of the tap, so start-up time plays no
            // part. The result is not needed: the name must be absent or whole whether or not the
            // app was still running.
            killAt(env, "driver: click btnentrar", at);
            const QString root = storageRoot(home.path());
            QVERIFY2(checkName(root, QStringLiteral("demo")).isEmpty(),
                     (where + ": " + checkName(root, QStringLiteral("demo")).toUtf8()).constData());
            // Counted before the restart, so the figure tells how many kills came after the name's
            // folder was in place.
            remembered += QDir(root + u'/' + exchange::RememberedLogin::kNameFolder).exists();

            QProcessEnvironment again = appEnvironment(home.path(), server_.port());
            again.insert(QStringLiteral("APP_DRIVER_SCRIPT"), kReachLogin);
            const Ended next = runApp(again);
            QVERIFY2(next.finished && next.exitCode == 0 && next.errors.contains("driver: close"),
                     (where + (next.finished ? " ended " : " still running ") +
                      QByteArray::number(next.exitCode) + '\n' + next.errors +
                      "\nfiles: " + listing(home.path()).toUtf8())
                         .constData());
            QCOMPARE(checkCopies(storageRoot(home.path()), served_, true), QString());
            // Checked a second time because the restart must not damage the name either; absent is
            // still accepted.
            QCOMPARE(checkName(storageRoot(home.path()), QStringLiteral("demo")), QString());
        }
        qInfo("%d kills after the log-in tap, %d with the name already remembered", kills(),
              remembered);
    }

private:
    static int kills() {
        // A KILLS that is no number reads as 0, and then neither loop runs.
        return qEnvironmentVariableIsSet("KILLS") ? qEnvironmentVariableIntValue("KILLS") : 8;
    }
    static quint32 seed() {
        // Without KILL_SEED the seed is fixed, so runs draw the same numbers each time.
        return qEnvironmentVariableIsSet("KILL_SEED")
                   ? quint32(qEnvironmentVariableIntValue("KILL_SEED"))
                   : 20270101u;
    }

    StandIn server_;
    exchange::BusinessConfig served_;
};

// The app runs as a process of its own and the test makes no widgets, so a core application
// without a display is enough.
QTEST_GUILESS_MAIN(TestFirstStart)
#include "test_firststart.moc"
