/*
 * Turns the command line into checked option fields and derives host names from them. parse()
 * declares the options, lets Qt split the arguments, then checks and stores the values one after
 * another, stopping at the first bad one with a text in *error. Defaults come from the fields' own
 * initial values or, for the two optional hosts, from dominiopa, which is therefore settled first.
 * dominioHost() and dominioPrefix() split dominio anew on each call, so they give useful results
 * only once parse() has filled it.
 */
#include "standinoptions.h"

#include <QCommandLineParser>

// Writes through error without a null check, so the caller must pass a string. Fields stored
// before a failing check keep their new values, so after false the options are only partly filled.
bool StandinOptions::parse(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in business server for the client app (HTTP proxy on loopback)."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Folder of standin.sqlite and the pictures."),
        QStringLiteral("DIR"));
    const QCommandLineOption clockOption(
        QStringLiteral("clock"),
        QStringLiteral("Fixes the server's clock to this local time (YYYY-MM-DD HH:MM)."),
        QStringLiteral("DATETIME"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Appends one JSON line per request."),
                                       QStringLiteral("FILE"));
    // The field's current value serves as the default, so the default domain is written down in
    // the header alone. The two limits below work the same way.
    const QCommandLineOption dominiopaOption(QStringLiteral("dominiopa"),
                                             QStringLiteral("The business's fixed web domain."),
                                             QStringLiteral("DOMAIN"), dominiopa);
    const QCommandLineOption dominioOption(
        QStringLiteral("dominio"),
        QStringLiteral("Host of the business's server (default: agenda.<dominiopa>)."),
        QStringLiteral("HOST"));
    const QCommandLineOption videoOption(
        QStringLiteral("video-host"),
        QStringLiteral("Host of the video site (default: videos.<dominiopa>)."),
        QStringLiteral("HOST"));
    const QCommandLineOption pushPortOption(
        QStringLiteral("push-port"),
        QStringLiteral("Also serves the push endpoint (WebSocket) on this port of 127.0.0.1; 0 "
                       "picks a free one."),
        QStringLiteral("N"));
    const QCommandLineOption requestLimitOption(
        QStringLiteral("request-limit"),
        QStringLiteral("Milliseconds for a request to arrive whole; then its connection closes."),
        QStringLiteral("MS"), QString::number(requestLimitMs));
    const QCommandLineOption idleLimitOption(
        QStringLiteral("idle-limit"),
        QStringLiteral("Milliseconds a connection may wait for its next request."),
        QStringLiteral("MS"), QString::number(idleLimitMs));
    parser.addOptions({portOption, dataOption, clockOption, logOption, dominiopaOption,
                       dominioOption, videoOption, pushPortOption, requestLimitOption,
                       idleLimitOption});
    // Unlike process(), parse() neither prints nor ends the program; the outcome goes back to the
    // caller.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    // Help also returns false, with the help text in *error, so a caller can't tell it from a
    // failure by the result alone. It is tested before the other checks so that --help works
    // without --data.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return false;
    }
    bool portOk = false;
    const uint portValue = parser.value(portOption).toUInt(&portOk);
    // The range check must come before the cast to 16 bits, which would turn 65536 into 0, the
    // value that asks for a free port.
    if (!portOk || portValue > 65535) {
        *error = QStringLiteral("--port needs a number from 0 to 65535");
        return false;
    }
    port = quint16(portValue);
    // This option has no default: left out, pushPort stays empty and no endpoint is asked for,
    // whereas 0 asks for one on a free port.
    if (parser.isSet(pushPortOption)) {
        const uint pushPortValue = parser.value(pushPortOption).toUInt(&portOk);
        if (!portOk || pushPortValue > 65535) {
            *error = QStringLiteral("--push-port needs a number from 0 to 65535");
            return false;
        }
        pushPort = quint16(pushPortValue);
    }
    // Stores the value only when it is a whole number above 0; otherwise the field keeps what it
    // had.
    const auto limit = [&parser](const QCommandLineOption& option, int* value) {
        bool ok = false;
        const int ms = parser.value(option).toInt(&ok);
        if (ok && ms > 0)
            *value = ms;
        return ok && ms > 0;
    };
    if (!limit(requestLimitOption, &requestLimitMs) || !limit(idleLimitOption, &idleLimitMs)) {
        *error = QStringLiteral("--request-limit and --idle-limit need milliseconds above 0");
        return false;
    }
    dataDir = parser.value(dataOption);
    if (dataDir.isEmpty()) {
        *error = QStringLiteral("--data DIR is required");
        return false;
    }
    if (parser.isSet(clockOption)) {
        const QString text = parser.value(clockOption).trimmed();
        // The format has to fit the whole text, so a time with seconds fails here and is tried
        // again with the longer format.
        QDateTime fixed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
        if (!fixed.isValid())
            fixed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!fixed.isValid()) {
            *error = QStringLiteral("--clock needs \"YYYY-MM-DD HH:MM\"");
            return false;
        }
        clock = fixed;
    }
    logFile = parser.value(logOption);
    // Lower case is needed because the server compares it with a host name that has already been
    // lowered.
    dominiopa = parser.value(dominiopaOption).trimmed().toLower();
    if (dominiopa.isEmpty()) {
        *error = QStringLiteral("--dominiopa must not be empty");
        return false;
    }
    // Case is kept here because dominio may carry a folder, where case counts; dominioHost()
    // lowers the host part itself.
    dominio = parser.isSet(dominioOption) ? parser.value(dominioOption).trimmed()
                                          : QStringLiteral("agenda.") + dominiopa;
    videoHost = parser.isSet(videoOption) ? parser.value(videoOption).trimmed().toLower()
                                          : QStringLiteral("videos.") + dominiopa;
    // Catches a value such as "/loja", which has a folder but nothing before it.
    if (dominioHost().isEmpty()) {
        *error = QStringLiteral("--dominio needs a host name");
        return false;
    }
    return true;
}

// Cuts the folder first, then the port: "Agenda.example:8080/Loja" gives "agenda.example".
QString StandinOptions::dominioHost() const {
    QString host = dominio.section(QLatin1Char('/'), 0, 0);
    host = host.section(QLatin1Char(':'), 0, 0);
    return host.toLower();
}

QString StandinOptions::dominioPrefix() const {
    const qsizetype slash = dominio.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    QString prefix = dominio.mid(slash);
    // Trailing slashes go because route() adds its own when it compares: "host/loja//" gives
    // "/loja", and "host/" gives an empty prefix.
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return prefix;
}
