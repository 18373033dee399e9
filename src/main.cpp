#include <QApplication>
#include <QNetworkProxyFactory>

#include "app/appearance.h"
#include "app/mainview.h"
#include "app/screenregistry.h"
#include "buildsettings.h"
#include "platform/desktop/desktopplatform.h"
#include "registerscreens.h"

int main(int argc, char* argv[]) {
    // The browser comes as a plugin loaded at the first page, too late to ask
    // for the shared OpenGL context it needs: without it the first page
    // crashes where no display gives a context (offscreen).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("clientapp"));
    QApplication::setApplicationDisplayName(QStringLiteral("Agenda"));
    QApplication::setOrganizationName(QString::fromUtf8(buildsettings::kNomepacote));
    // One local server can then answer for every host (http_proxy).
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    appearance::install(app);

    // "--profile NAME" keeps a second set of storage and keychain entry (the demo's).
    QString keychainService = QString::fromUtf8(buildsettings::kNomepacote);
    const QStringList args = QApplication::arguments();
    const qsizetype profileAt = args.indexOf(QStringLiteral("--profile"));
    if (profileAt >= 0 && profileAt + 1 < args.size()) {
        const QString& profile = args.at(profileAt + 1);
        QApplication::setApplicationName(QStringLiteral("clientapp-") + profile);
        keychainService += u'.' + profile;
    }
    platform::DesktopPlatform platform(keychainService, args);
    MainView::Options options;
    options.framesPerSecond = buildsettings::kFrameRate;
    MainView view(platform, options);
    registerAllScreens(view.registry(), view.services());
    view.setWindowTitle(QStringLiteral("Agenda"));
    view.resize(1000, 600);
    view.show();
    platform.desktopLifecycle().watch(&view);
    view.start();
    return app.exec();
}
