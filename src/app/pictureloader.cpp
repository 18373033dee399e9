#include "app/pictureloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>

#include "app/designarea.h"
#include "exchange/xmlexchange.h"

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
        DesignArea::place(this,
                          QRect(at.topLeft(), QSize(qRound(image.width() * scale_.width()),
                                                    qRound(image.height() * scale_.height()))));
        update();
        emit complete();
    });
}

int PictureLoader::progressValue(qint64 loaded, qint64 total) {
    if (total <= 0) {
        return 0;
    }
    return int(qBound<qint64>(0, loaded, total) * kProgressSteps / total);
}

QString PictureLoader::progressCaption(qint64 loaded, qint64 total) {
    if (total <= 0) {
        return QStringLiteral("Carregando...");
    }
    const qint64 part = qBound<qint64>(0, loaded, total);
    return QStringLiteral("Carregando: %1 %").arg((part * 100 + total - 1) / total);
}

void PictureLoader::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}
