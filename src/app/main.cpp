#include <QApplication>
#include <QNetworkProxyFactory>

#include "app/appearance.h"
#include "app/mainview.h"
#include "app/screenregistry.h"
#include "buildsettings.h"
#include "platform/desktop/desktopplatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("clientapp"));
    QApplication::setApplicationDisplayName(QStringLiteral("Agenda"));
    QApplication::setOrganizationName(QString::fromUtf8(buildsettings::kNomepacote));
    // One local server can then answer for every host (http_proxy).
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    appearance::install(app);

    platform::DesktopPlatform platform(QString::fromUtf8(buildsettings::kNomepacote),
                                       QApplication::arguments());
    ScreenRegistry registry;
    registerAllScreens(registry);
    MainView::Options options;
    options.framesPerSecond = buildsettings::kFrameRate;
    MainView view(platform, std::move(registry), options);
    view.setWindowTitle(QStringLiteral("Agenda"));
    view.resize(1000, 600);
    view.show();
    platform.desktopLifecycle().watch(&view);
    view.start();
    return app.exec();
}
