/*
 * Sends one picked picture to the server under a generated name and reports how the transfer goes.
 * start() numbers each upload, builds the name, checks that the file can be read and hands it to
 * the exchange. The callbacks compare their number with latest_, so an upload overtaken by a newer
 * one still runs but goes silent.
 */
#include "services/photoupload.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

#include "exchange/xmlexchange.h"
#include "platform/deviceclock.h"

namespace services {

namespace {

// Swaps characters one for one, so "a.b c" becomes "a_b_c" and an accented letter becomes an
// underscore. The cut to the longest length comes last.
QString keepSafe(const QString& text, int longest) {
    QString safe;
    for (const QChar c : text) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'-';
        safe += plain ? c : u'_';
    }
    return safe.left(longest);
}

// "foto.JPG" gives "jpg". A suffix that is missing, longer than five characters or holding
// anything but ASCII letters and digits is dropped in favour of the type found in the content, and
// "jpg" is the last resort.
QString extensionOf(const QString& filePath) {
    QString suffix = QFileInfo(filePath).suffix().toLower();
    const bool usable = !suffix.isEmpty() && suffix.size() <= 5 &&
                        std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
                            return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
                        });
    if (usable) {
        return suffix;
    }
    // No usable suffix: what the file holds says which.
    suffix =
        QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchContent).preferredSuffix();
    return suffix.isEmpty() ? QStringLiteral("jpg") : keepSafe(suffix, 5);
}

}  // namespace

PhotoUpload::PhotoUpload(exchange::XmlExchange& exchange, platform::DeviceClock& clock,
                         QObject* parent)
    : QObject(parent), exchange_(exchange), clock_(clock) {}

QString PhotoUpload::uploadName(const QString& cod, const QDateTime& at, const QString& filePath) {
    // A cod of "a.7" starts the name with "a_7_", followed by the 17 digits of the time down to
    // milliseconds.
    const QString who = cod.isEmpty() ? QStringLiteral("cliente") : keepSafe(cod, 32);
    return who + u'_' + at.toString(QStringLiteral("yyyyMMddHHmmsszzz")) + u'.' +
           extensionOf(filePath);
}

QString PhotoUpload::start(const QString& dominio, const QString& cod, const QString& filePath) {
    // Counted before the file is checked, so even an unreadable pick silences the upload before
    // it.
    const int number = ++latest_;
    const QDateTime now = clock_.now();
    const QString name =
        uploadName(cod, now.isValid() ? now : QDateTime::currentDateTime(), filePath);
    // Sent straight from the picked file under its upload name: a copy on
    // disk would cost a disk sync on the app's loop.
    if (!QFileInfo(filePath).isReadable()) {
        const QString why = QStringLiteral("não foi possível ler a foto: ") + filePath;
        // Deferred to the event loop, so the caller has the returned name before failed() is
        // emitted. With this object as context, the call is dropped if the object is destroyed
        // first.
        QTimer::singleShot(0, this, [this, number, why] {
            if (number == latest_) {
                emit failed(why);
            }
        });
        return name;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("caminho"), cod);
    exchange::Handlers handlers;
    // The handlers are handed over to the exchange, so they check that this object still exists
    // before they touch it.
    const QPointer<PhotoUpload> self(this);
    handlers.onProgress = [self, number](qint64 sent, qint64 total) {
        if (self && self->latest_ == number) {
            emit self->progress(sent, total);
        }
    };
    // Only a transfer that ended well is a stored picture; the answer's
    // body is not read.
    handlers.onComplete = [self, number, name](const exchange::Answer&) {
        if (self && self->latest_ == number) {
            emit self->completed(name);
        }
    };
    handlers.onIOError = [self, number](const QString& why) {
        if (self && self->latest_ == number) {
            emit self->failed(why);
        }
    };
    exchange_.upload(
        exchange::serverUrl(dominio, QStringLiteral("/sistema/php/upload2.php"), query), kFieldName,
        filePath, std::move(handlers), name);
    return name;
}

}  // namespace services
