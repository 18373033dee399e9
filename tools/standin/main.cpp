/*
 * Starts a local HTTP server over an SQLite file and runs it until the event loop ends. Options
 * come first, because the data folder, clock, ports and limits depend on them. A missing database
 * is seeded in a separate step, then opened again for serving. The store, clock, pictures and
 * options are shared by reference with the request handlers, so they live in main() for the whole
 * run. Setup errors go through fail() and end the process with status 2.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <cstdio>
#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "businessstore.h"
#include "demoseed.h"
#include "endpoints.h"
#include "limitedtcpserver.h"
#include "picturefolder.h"
#include "pushendpoint.h"
#include "requestlog.h"
#include "serverclock.h"
#include "standinoptions.h"
#include "standinserver.h"
#include "webpages.h"

namespace {
int fail(const QString& message) {
    std::fprintf(stderr, "standin-server: %s\n", qPrintable(message));
    return 2;
}

// A new database is built beside its final name and renamed into place, so a
// failed seed never leaves a half-filled file that a later start would trust.
bool createSeeded(const QString& finalPath, const PictureFolder& pictures, const QDateTime& now,
                  const QString& dominiopa, QString* error) {
    const QString partPath = finalPath + QStringLiteral(".part");
    // Clears what an interrupted earlier run may have left, so seeding starts from an empty
    // database.
    QFile::remove(partPath);
    bool seeded = false;
    {
        BusinessStore store(partPath);
        seeded = store.open(error) && DemoSeed(store, pictures, now, dominiopa).run(error);
    }
    // The inner block has ended, so the store is already destroyed before its file is removed or
    // renamed.
    if (!seeded) {
        QFile::remove(partPath);
        return false;
    }
    if (!QFile::rename(partPath, finalPath)) {
        *error = QStringLiteral("could not rename %1").arg(partPath);
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char* argv[]) {
    // Ends with whatever started it (a test that crashed, the demo script), so
    // no server outlives its run.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that dies after prctl(). Comparing getppid() again
    // catches one that died in between: if it was 500 before and differs now, no signal would
    // come.
    if (parent == 1 || getppid() != parent) {
        return 0;  // orphaned already
    }
    // The server paints its pictures but never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("standin-server"));

    StandinOptions options;
    QString error;
    if (!options.parse(QGuiApplication::arguments(), &error))
        return fail(error);
    if (!QDir().mkpath(options.dataDir))
        return fail(QStringLiteral("cannot create %1").arg(options.dataDir));

    const ServerClock clock = options.clock ? ServerClock(*options.clock) : ServerClock();
    const PictureFolder pictures(options.dataDir);
    const QString databasePath =
        QDir(options.dataDir).absoluteFilePath(QStringLiteral("standin.sqlite"));
    // Seeding uses the same clock as the server, so a fixed clock also governs the demo data. An
    // existing file is kept as it is.
    if (!QFileInfo::exists(databasePath) &&
        !createSeeded(databasePath, pictures, clock.now(), options.dominiopa, &error))
        return fail(error);
    if (!pictures.ensure())
        return fail(QStringLiteral("cannot create %1").arg(pictures.root()));

    BusinessStore store(databasePath);
    if (!store.open(&error))
        return fail(error);
    RequestLog log;
    if (!log.open(options.logFile, &error))
        return fail(error);

    const Endpoints endpoints(store, clock, pictures, options);
    const WebPages pages(store);
    StandinServer server(options, endpoints, pages, log);
    auto* tcp = new LimitedTcpServer(options.requestLimitMs, options.idleLimitMs, &server);
    if (!tcp->listen(QHostAddress::LocalHost, options.port))
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(options.port));
    server.bind(tcp);
    // Read back from the socket, since with a requested port of 0 the system picks a free one.
    const quint16 port = tcp->serverPort();
    PushEndpoint push(QDir(options.dataDir).filePath(QStringLiteral("push-ids.txt")));
    quint16 pushPort = 0;
    if (options.pushPort) {
        pushPort = push.listen(*options.pushPort);
        // A zero from listen() means failure here; without the option pushPort also stays 0, which
        // suppresses the second output line.
        if (pushPort == 0)
            return fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(*options.pushPort));
        server.setPushEndpoint(&push);
    }
    std::printf("listening on %u\n", unsigned(port));
    if (pushPort != 0)
        std::printf("push on %u\n", unsigned(pushPort));
    // Output to a pipe is block buffered and exec() does not return while serving, so a starter
    // waiting for the port would otherwise see nothing.
    std::fflush(stdout);
    return app.exec();
}
