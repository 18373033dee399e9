/*
 * Fetches a picture over the network and emits it decoded, holding the current transfer in reply_.
 * load drops the earlier transfer before it checks the new address, so a refused address also ends
 * the load under way.
 */
#include "services/notificationpictureloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace services {

NotificationPictureLoader::NotificationPictureLoader(QNetworkAccessManager& network,
                                                     QObject* parent)
    : QObject(parent), network_(network) {}

bool NotificationPictureLoader::loadable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool NotificationPictureLoader::load(const QUrl& url) {
    // Disconnecting comes before abort, because abort itself emits `finished` and would run the
    // handler below.
    if (reply_) {
        // The earlier load is dropped: its picture must not arrive after this one.
        reply_->disconnect(this);
        if (reply_->isRunning()) {
            reply_->abort();
        }
        reply_->deleteLater();
    }
    if (!loadable(url)) {
        return false;
    }
    QNetworkReply* reply = network_.get(QNetworkRequest(url));
    reply->setParent(this);
    reply_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &NotificationPictureLoader::progress);
    // Qt reports `finished` for a failed transfer too.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater waits for the event loop, so the reply can still be read further down.
        reply->deleteLater();
        if (reply_ == reply) {
            reply_ = nullptr;
        }
        if (reply->error() != QNetworkReply::NoError) {
            return;
        }
        const QImage picture = QImage::fromData(reply->readAll());
        // Bytes that are no readable image decode to a null picture, and nothing is emitted.
        if (!picture.isNull()) {
            emit loaded(picture);
        }
    });
    return true;
}

}  // namespace services
