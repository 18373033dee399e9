// chaosproxy --upstream PORT [--port PORT] [--seed N] [--rate R] [--max-delay-ms MS]
//            [--calm SHARE] [--spell N]
// Prints "listening on PORT" once it accepts connections, then one line per
// exchange on standard error: its number, its fault and its request line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>

#include <cstdio>

#include "chaosexchange.h"
#include "faultplan.h"

// Port numbers, the plan and the exchange counter are locals of main that the connection handler
// captures by reference; they stay valid because app.exec() does not return while the proxy runs.
// The exit status is 2 without a usable upstream port, 1 when listening fails, and otherwise that
// of the event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption upstream(QStringLiteral("upstream"),
                                      QStringLiteral("Port of the server on 127.0.0.1."),
                                      QStringLiteral("port"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the faults."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral("Share of exchanges spoiled, 0 to 1."),
                                  QStringLiteral("r"), QStringLiteral("0.3"));
    const QCommandLineOption delay(QStringLiteral("max-delay-ms"),
                                   QStringLiteral("Longest delay of a delayed exchange."),
                                   QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption calm(QStringLiteral("calm"),
                                  QStringLiteral("Share of spells that spoil nothing, 0 to 1."),
                                  QStringLiteral("share"), QStringLiteral("0"));
    const QCommandLineOption spell(QStringLiteral("spell"),
                                   QStringLiteral("Exchanges in a spell of calm or storm."),
                                   QStringLiteral("n"), QStringLiteral("32"));
    parser.addOptions({upstream, port, seed, rate, delay, calm, spell});
    parser.process(app);

    // toUShort() gives 0 for a missing value, for text and for numbers over 65535, so 70000 is
    // refused by the same test as no port.
    const quint16 upstreamPort = parser.value(upstream).toUShort();
    if (upstreamPort == 0) {
        std::fprintf(stderr, "chaosproxy: --upstream PORT is needed\n");
        return 2;
    }
    const FaultPlan plan(parser.value(seed).toULongLong(), parser.value(rate).toDouble(),
                         parser.value(delay).toInt(), parser.value(calm).toDouble(),
                         parser.value(spell).toInt());
    QTcpServer server;
    // Port 0, the default, lets the system pick a free port, which is why the line printed below
    // asks the server for its port.
    if (!server.listen(QHostAddress::LocalHost, parser.value(port).toUShort())) {
        std::fprintf(stderr, "chaosproxy: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::uint64_t exchanges = 0;
    // One signal can stand for several waiting connections, so the loop takes them until none is
    // left. Numbers are given in the order of taking, from 0.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* client = server.nextPendingConnection()) {
            new ChaosExchange(client, upstreamPort, exchanges++, plan);
        }
    });
    std::fprintf(stdout, "listening on %u\n", unsigned(server.serverPort()));
    // Standard output into a pipe is buffered in blocks; without the flush a parent process
    // waiting for this line would not see it while the loop runs.
    std::fflush(stdout);
    return app.exec();
}
