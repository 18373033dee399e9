#include "services/pushnotifications.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "app/appservices.h"
#include "app/stage.h"
#include "exchange/xmlexchange.h"
#include "platform/applifecycle.h"
#include "platform/platformservices.h"
#include "platform/pushservice.h"
#include "services/notificationbox.h"
#include "services/notificationpictureloader.h"

namespace services {

namespace {
const QString kSimple = QStringLiteral("SimpleNotification");
const QString kBitmap = QStringLiteral("BitmapNotification");
}  // namespace

PushNotifications::PushNotifications(AppServices& s)
    : stage_(s.stage),
      network_(*s.exchange.network()),
      lifecycle_(s.platform.lifecycle()),
      registration_(s.stage, s.state, s.devices, s.exchange, s.platform) {
    auto* box = new NotificationBox;
    fundopromo_ = box;
    s.stage.holdNotificationBox(box);
    // The box's set-up: its close button, once for the run.
    connect(box->gcmbtn, &QPushButton::clicked, this, &PushNotifications::gcmclose);
}

PushNotifications::~PushNotifications() = default;

NotificationBox* PushNotifications::box() const {
    return fundopromo_;
}

void PushNotifications::startUp() {
    if (fundopromo_) {
        fundopromo_->hide();  // 15
        fundopromo_->hideProgress();
    }
    listenForLaunch();                                                   // 18
    registration_.init([this](const QVariantMap& m) { onMessage(m); });  // 20
    registration_.registerWhenUnregistered();                            // 22
    makeLoader();                                                        // 23
}

void PushNotifications::listenForLaunch() {
    if (!launch_) {
        launch_ = connect(&lifecycle_, &platform::AppLifecycle::invoked, this,
                          &PushNotifications::onInvoke);
    }
}

void PushNotifications::makeLoader() {
    delete loadgcm_.data();
    loadgcm_ = new NotificationPictureLoader(network_, this);
    connect(loadgcm_, &NotificationPictureLoader::loaded, this, &PushNotifications::onImageLoaded);
    connect(loadgcm_, &NotificationPictureLoader::progress, this, &PushNotifications::nacarga);
}

void PushNotifications::onMessage(const QVariantMap& message) {
    readMessage(message);
}

void PushNotifications::onInvoke(const QStringList& arguments) {
    // Only the first launch after the start-up is handled.
    disconnect(launch_);
    launch_ = {};
    if (arguments.isEmpty()) {
        // A plain launch reads nothing and shows nothing, whatever an
        // earlier message left in `tipo`.
        return;
    }
    platform::PushService* ex = registration_.service();
    const std::optional<QVariantMap> message =
        ex ? ex->readLaunchArgument(arguments.first()) : std::nullopt;
    if (!message) {
        stage_.log(QStringLiteral("push: argumento de abertura ilegível"));
        return;
    }
    readMessage(*message);
}

void PushNotifications::readMessage(const QVariantMap& message) {
    NotificationBox* box = fundopromo_;
    if (!box) {
        return;
    }
    if (message.contains(QStringLiteral("type"))) {
        tipo = message.value(QStringLiteral("type")).toString();
    }
    if (message.contains(QStringLiteral("title"))) {
        box->titulo->setText(message.value(QStringLiteral("title")).toString());
        box->titulo->setCursorPosition(0);
    }
    if (message.contains(QStringLiteral("msg"))) {
        conteudo = message.value(QStringLiteral("msg")).toString();
    }
    if (message.contains(QStringLiteral("info"))) {
        nomeimagem = message.value(QStringLiteral("info")).toString();
    }
    if (tipo == kSimple) {
        box->show();
        box->mensagem->clear();
        box->mensagemsimples->setText(conteudo);
        box->removePicture();
    } else if (tipo == kBitmap) {
        box->show();
        // A picture still in the box shows until the new one takes its place.
        chamagcm(nomeimagem);
        box->mensagemsimples->clear();
        box->mensagem->setText(conteudo);
    } else {
        box->hide();
    }
}

void PushNotifications::chamagcm(const QString& address) {
    if (!loadgcm_) {
        return;
    }
    // The address comes from the push message: pictures are only fetched
    // over http and https, never from a file or another scheme.
    if (!loadgcm_->load(QUrl(address, QUrl::StrictMode))) {
        stage_.log(QStringLiteral("push: endereço de imagem recusado"));
    }
}

void PushNotifications::nacarga(qint64 loaded, qint64 total) {
    if (!fundopromo_) {
        return;
    }
    // With no total known there is nothing to divide by: the bar runs busy.
    fundopromo_->showProgress(total > 0 ? std::optional<double>(loaded * 100.0 / total)
                                        : std::nullopt);
}

void PushNotifications::onImageLoaded(const QImage& picture) {
    image = picture.copy();
    // A text-only message that came after the picture's own keeps the box
    // without a picture.
    if (fundopromo_ && tipo == kBitmap) {
        fundopromo_->placePicture(image);
    }
    nofinaldacaraga();
}

void PushNotifications::nofinaldacaraga() {
    if (fundopromo_) {
        fundopromo_->hideProgress();
    }
}

void PushNotifications::gcmclose() {
    if (fundopromo_) {
        fundopromo_->hide();
        fundopromo_->hideProgress();
    }
}

}  // namespace services
