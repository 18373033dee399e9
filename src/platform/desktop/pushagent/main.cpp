// The desktop push agent, started by the app when none runs:
//   clientapp-pushagent --sender NUMBER [--endpoint ws://HOST:PORT/PATH]
//   clientapp-pushagent --sender NUMBER --quit   (ends a running agent)
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QUrl>

#include <cstdio>

#include "platform/desktop/jsonlines.h"
#include "platform/desktop/pushagentpaths.h"
#include "pushagent.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(
        QString::fromLatin1(platform::PushAgentPaths::kProgramName));
    QCommandLineParser parser;
    const QCommandLineOption sender(QStringLiteral("sender"), QStringLiteral("sender number"),
                                    QStringLiteral("number"));
    const QCommandLineOption endpoint(QStringLiteral("endpoint"),
                                      QStringLiteral("the push endpoint's address"),
                                      QStringLiteral("url"), QStringLiteral(APP_PUSH_ENDPOINT));
    const QCommandLineOption quit(QStringLiteral("quit"), QStringLiteral("end the running agent"));
    parser.addOptions({sender, endpoint, quit});
    parser.process(app);
    if (!parser.isSet(sender)) {
        std::fprintf(stderr, "clientapp-pushagent: --sender is needed\n");
        return 2;
    }
    if (parser.isSet(quit)) {
        QLocalSocket socket;
        socket.connectToServer(platform::PushAgentPaths::socketName(parser.value(sender)));
        if (!socket.waitForConnected(1000)) {
            return 0;  // none runs
        }
        socket.write(platform::JsonLines::write({{QStringLiteral("op"), QStringLiteral("quit")}}));
        socket.waitForBytesWritten(1000);
        socket.waitForDisconnected(2000);
        return 0;
    }
    const QUrl url(parser.value(endpoint), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"ws" && url.scheme() != u"wss")) {
        std::fprintf(stderr, "clientapp-pushagent: the endpoint must be a ws or wss address\n");
        return 2;
    }
    pushagent::PushAgent agent(parser.value(sender), url);
    QObject::connect(&agent, &pushagent::PushAgent::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!agent.listen()) {
        return 0;  // another agent serves this user
    }
    return app.exec();
}
