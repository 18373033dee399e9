#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "services/pushregistration.h"

class QNetworkAccessManager;
class Stage;
struct AppServices;

namespace platform {
class AppLifecycle;
}

namespace services {

class NotificationBox;
class NotificationPictureLoader;

// Push messages in the notification box, by both roads: a message while the
// app runs and the launch by a tapped notification. Keeps the latest
// message's values and the picture; made once for the run.
class PushNotifications : public QObject {
    Q_OBJECT
public:
    explicit PushNotifications(AppServices& services);
    ~PushNotifications() override;

    // The start-up's push steps, in order: the box's bar and text hidden,
    // `onInvoke` listening for the next launch, `init`, a registration when
    // no id is held, a new picture loader.
    void startUp();

    NotificationBox* box() const;
    PushRegistration& registration() { return registration_; }

    void onMessage(const QVariantMap& message);
    void onInvoke(const QStringList& arguments);
    // Both roads: the message's keys into the kept values and the box.
    void readMessage(const QVariantMap& message);
    void chamagcm(const QString& address);
    void nacarga(qint64 loaded, qint64 total);
    void onImageLoaded(const QImage& picture);
    void nofinaldacaraga();
    void gcmclose();

    // The latest message's values; a key a message lacks keeps the earlier one.
    QString tipo;
    QString conteudo;
    QString nomeimagem;
    // The copy of the latest loaded picture.
    QImage image;

private:
    void listenForLaunch();
    void makeLoader();

    Stage& stage_;
    QNetworkAccessManager& network_;
    platform::AppLifecycle& lifecycle_;
    PushRegistration registration_;
    QPointer<NotificationBox> fundopromo_;
    QPointer<NotificationPictureLoader> loadgcm_;
    QMetaObject::Connection launch_;
};

}  // namespace services
