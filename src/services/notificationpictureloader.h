#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace services {

// The notification's picture loader `loadgcm`: one load at a time, a new one
// drops the load under way, so only the latest picture arrives. Loads only
// http and https addresses. A load that fails reports nothing.
class NotificationPictureLoader : public QObject {
    Q_OBJECT
public:
    explicit NotificationPictureLoader(QNetworkAccessManager& network, QObject* parent = nullptr);

    // False, and nothing loads, for an address of any other scheme.
    bool load(const QUrl& url);
    static bool loadable(const QUrl& url);

signals:
    void progress(qint64 loaded, qint64 total);
    void loaded(const QImage& picture);

private:
    QNetworkAccessManager& network_;
    QPointer<QNetworkReply> reply_;
};

}  // namespace services
