#pragma once

#include <QString>

#include <QUrlQuery>
#include <optional>
#include "httpreply.h"

class BusinessStore;

// The business's small web pages, made on the spot from its data; no page needs
// anything from the internet.
class WebPages {
public:
    explicit WebPages(const BusinessStore& store);

    // The business's web host: its home page and the pages its social links name.
    std::optional<QString> webHost(const QString& path) const;
    // The promotions, map and services pages at the root of the business server.
    std::optional<QString> businessPage(const QString& path, const QUrlQuery& query) const;
    // The video site's watch page for an id; nothing when no video has that id.
    std::optional<QString> watchPage(const QString& videoId) const;
    QString missingVideoPage(const QString& videoId) const;
    // The short video every watch page plays (WebM, VP8), on the video site.
    static inline const QString kVideoPath = QStringLiteral("/media/demo.webm");
    HttpReply videoFile() const;

private:
    QString page(const QString& title, const QString& body) const;
    QString promotions(const QUrlQuery& query) const;
    QString map(const QUrlQuery& query) const;
    QString services() const;
    QString home() const;
    QString social(const QString& network) const;

    const BusinessStore& store_;
};
