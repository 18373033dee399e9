#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The command line of standin-server; other tools start it with exactly these options.
struct StandinOptions {
    quint16 port = 0;
    // The push endpoint's port; none unless asked for.
    std::optional<quint16> pushPort;
    QString dataDir;
    std::optional<QDateTime> clock;
    QString logFile;
    QString dominiopa = QStringLiteral("espacobeleza.example");
    // Host of the business's server as config.txt hands it out; may carry a port or a folder.
    QString dominio;
    QString videoHost;
    // A request must arrive whole within this of its first byte.
    int requestLimitMs = 10000;
    // A connection with no request in progress is closed after this.
    int idleLimitMs = 30000;

    // Fills the options from the arguments; on failure returns false and sets *error.
    bool parse(const QStringList& arguments, QString* error);

    QString webHost() const { return QStringLiteral("www.") + dominiopa; }
    // The push endpoint's own host, for the call that sends a message.
    QString pushHost() const { return QStringLiteral("push.") + dominiopa; }
    // The bare host name of dominio, lower case, without port or folder.
    QString dominioHost() const;
    // The folder part of dominio ("" or "/folder"), which prefixes every path on that host.
    QString dominioPrefix() const;
};
