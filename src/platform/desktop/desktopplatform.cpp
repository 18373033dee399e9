/*
 * Builds the desktop backends behind the platform services. The constructor hands the keychain
 * name to the store and the command line to the lifecycle, and keeps a trimmed copy of that line
 * as the launch command. makePushService() later passes this on, so that the agent can start the
 * app again. The make functions return new objects that the caller owns. Web views come through
 * the shared webViews_ member instead, which remembers the outcome of its plugin search.
 */
#include "platform/desktop/desktopplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QStandardPaths>

#include "platform/desktop/desktopcamera.h"
#include "platform/desktop/desktopmonitor.h"
#include "platform/desktop/desktoppicturelibrary.h"
#include "platform/desktop/desktopplusone.h"
#include "platform/desktop/desktoppush.h"
#include "platform/desktop/desktoptoast.h"
#include "platform/desktop/desktopvibration.h"
#include "platform/desktop/pushagentpaths.h"
#include "platform/webview.h"

namespace platform {

DesktopPlatform::DesktopPlatform(const QString& keychainService, const QStringList& arguments)
    : store_(keychainService), lifecycle_(arguments) {
    // The app is started again as it was, with a tapped message after "--push".
    launchCommand_ = arguments.mid(0, arguments.indexOf(QStringLiteral("--push")));
    // Without "--push", indexOf() gives -1 and mid(0, -1) keeps the whole list. {"app", "-x",
    // "--push", "{}"} becomes {"app", "-x"}, and its first entry is then replaced by the full
    // program path, since a relative name could fail from another working directory. The check is
    // needed because first() must not be called on an empty list.
    if (!launchCommand_.isEmpty()) {
        launchCommand_.first() = QCoreApplication::applicationFilePath();
    }
}

std::unique_ptr<ConnectivityMonitor> DesktopPlatform::makeMonitor(const QUrl& probe,
                                                                  QNetworkAccessManager& network) {
    return std::make_unique<DesktopMonitor>(probe, network);
}

std::unique_ptr<Vibration> DesktopPlatform::makeVibration(QWidget* stage) {
    return std::make_unique<DesktopVibration>(stage);
}

std::unique_ptr<ToastService> DesktopPlatform::makeToast(QWidget* stage) {
    return std::make_unique<DesktopToast>(stage);
}

std::unique_ptr<PushService> DesktopPlatform::makePushService(const QString& senderId) {
    DesktopPushService::Settings settings;
    // The notification resources and the agent are packaged beside the app.
    settings.resourceRoot = QCoreApplication::applicationDirPath();
    settings.sender = senderId;
    settings.agentProgram = PushAgentPaths::agentProgram();
    // A build setting; the tests and the demo point it at the stand-in's port.
    const QString endpoint = qEnvironmentVariable("CLIENTAPP_PUSH_ENDPOINT");
    // An unset variable and an empty one both read as an empty string, so either leaves the
    // built-in address in use.
    settings.endpoint = QUrl(endpoint.isEmpty() ? QStringLiteral(APP_PUSH_ENDPOINT) : endpoint);
    settings.launch = launchCommand_;
    return std::make_unique<DesktopPushService>(std::move(settings));
}

std::unique_ptr<PlusOneButton> DesktopPlatform::makePlusOne(QWidget* stage,
                                                            const PlusOneSettings& settings) {
    return std::make_unique<DesktopPlusOne>(stage, settings);
}

std::unique_ptr<PictureSource> DesktopPlatform::makeCamera(QWidget* stage) {
    return std::make_unique<DesktopCamera>(stage);
}

std::unique_ptr<PictureSource> DesktopPlatform::makePictureLibrary(QWidget* stage) {
    return std::make_unique<DesktopPictureLibrary>(stage);
}

std::unique_ptr<WebView> DesktopPlatform::makeWebView(QNetworkAccessManager& network) {
    return webViews_.make(network.proxy());
}

QString DesktopPlatform::storageRoot() {
    QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(root);
    return root;
}

}  // namespace platform
