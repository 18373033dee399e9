#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace exchange {
class XmlExchange;
}
namespace platform {
class DeviceClock;
}

namespace services {

// The profile photo's way up to upload2.php. The server keeps a picture
// under the name it is sent with, so the picture goes up under a name of
// its own for the customer (the customer's id, a time stamp and the
// extension): two customers' "foto.jpg" never replace each other.
class PhotoUpload : public QObject {
    Q_OBJECT
public:
    static inline const QString kFieldName = QStringLiteral("Filedata");

    PhotoUpload(exchange::XmlExchange& exchange, platform::DeviceClock& clock,
                QObject* parent = nullptr);

    // Sends the picture at `filePath` for the customer `cod` to the host
    // `dominio`; returns the name it goes up under. Only the upload started
    // last reports: a newer picture replaces what an older one would show.
    QString start(const QString& dominio, const QString& cod, const QString& filePath);

    // "<cod>_<yyyyMMddHHmmsszzz>.<ext>" in letters, digits, "_" and "-"
    // only, so it needs no escaping in the form's header nor in an address.
    static QString uploadName(const QString& cod, const QDateTime& at, const QString& filePath);

signals:
    void progress(qint64 sent, qint64 total);
    // The server has the picture under `name`.
    void completed(const QString& name);
    void failed(const QString& description);

private:
    exchange::XmlExchange& exchange_;
    platform::DeviceClock& clock_;
    int latest_ = 0;
};

}  // namespace services
