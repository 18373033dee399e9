#pragma once

#include <QAbstractHttpServer>
#include <QString>
#include <QThreadPool>
#include <memory>

#include "endpoints.h"
#include "httpreply.h"

class PushEndpoint;
class RequestLog;
class WebPages;
struct StandinOptions;

// Takes every request the app sends through its proxy and answers it by host:
// the business's web host, its fixed domain, its server, the video site, and
// "ok" for any other host (the app's connectivity probe). Password digests
// are derived on workers, so cheap requests are answered while logins hash.
class StandinServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    StandinServer(const StandinOptions& options, const Endpoints& endpoints, const WebPages& pages,
                  RequestLog& log, QObject* parent = nullptr);

    // The push endpoint answers the send call on its host.
    void setPushEndpoint(PushEndpoint* push) { push_ = push; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Pending;
    // Answers now, or once the digest it lacks is derived on a worker.
    void answer(const std::shared_ptr<Pending>& pending);
    HttpReply route(const QString& host, const QString& path,
                    const Endpoints::Request& request) const;
    HttpReply videoSite(const QString& path, const Endpoints::Request& request) const;

    const StandinOptions& options_;
    const Endpoints& endpoints_;
    const WebPages& pages_;
    RequestLog& log_;
    PushEndpoint* push_ = nullptr;
    QThreadPool digestPool_;
};
