#include "app/pictureloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>

#include "app/designarea.h"
#include "app/loadprogress.h"
#include "exchange/xmlexchange.h"

QUrl pictureAddress(const QString& dominio, const QString& fileName) {
    return pictureAddress(dominio, kPictureFolder, fileName);
}

QUrl pictureAddress(const QString& dominio, const QString& folder, const QString& fileName) {
    QUrl url = exchange::serverUrl(dominio, folder);
    // Encoded here as one segment and handed over as encoded: QUrl would
    // otherwise take "/" as a separator, or encode our "%" a second time.
    url.setPath(
        url.path(QUrl::FullyEncoded) + QString::fromLatin1(QUrl::toPercentEncoding(fileName)),
        QUrl::TolerantMode);
    return url;
}

PictureLoader::PictureLoader(QNetworkAccessManager& network, QSizeF scale, QWidget* parent)
    : QWidget(parent), network_(network), scale_(scale) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureLoader::load(const QUrl& url) {
    last_ = url;
    QNetworkReply* reply = network_.get(QNetworkRequest(url));
    // Owned by the loader: removing the loader drops the load with it.
    reply->setParent(this);
    connect(reply, &QNetworkReply::downloadProgress, this, &PictureLoader::progress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            return;
        }
        const QImage image = QImage::fromData(reply->readAll());
        if (image.isNull()) {
            return;
        }
        picture_ = image;
        const QRect at = DesignArea::designRect(this);
        DesignArea::place(this, QRect(at.topLeft(), shownSize(image.size())));
        update();
        emit complete();
    });
}

QSize PictureLoader::shownSize(const QSize& picture) const {
    QSize shown(qRound(picture.width() * scale_.width()),
                qRound(picture.height() * scale_.height()));
    if (largest_.isValid() &&
        (shown.width() > largest_.width() || shown.height() > largest_.height())) {
        shown.scale(largest_, Qt::KeepAspectRatio);
    }
    return shown;
}

int PictureLoader::progressValue(qint64 loaded, qint64 total) {
    return loadprogress::barValue(loaded, total).value_or(0);
}

QString PictureLoader::progressCaption(qint64 loaded, qint64 total) {
    return loadprogress::caption(loaded, total);
}

void PictureLoader::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}
