#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QWidget>

#include "app/appservices.h"
#include "app/appstate.h"
#include "app/deviceservices.h"
#include "app/devlog.h"
#include "app/frameticker.h"
#include "app/inputrouter.h"
#include "app/screen.h"
#include "app/screenregistry.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "exchange/privatestorage.h"
#include "exchange/xmlexchange.h"

class OptionsPanel;
class QKeyEvent;
class Screen;

namespace platform {
class PlatformServices;
}

// The stage: the 800 x 480 design area stretched to the window. Shows one
// screen at a time and owns what every screen shares: the state of the run,
// the device services, the overlays (options panel, notification box,
// message box, developer log), the input routing and the frame ticker.
class MainView : public QWidget, public Stage {
    Q_OBJECT
public:
    struct Options {
        bool manualFrames = false;
        int framesPerSecond = 30;
    };
    MainView(platform::PlatformServices& platform, Options options, QWidget* parent = nullptr);
    ~MainView() override;

    // The screens are registered once, before start().
    ScreenRegistry& registry() { return registry_; }
    AppServices& services() { return services_; }

    // Launch: the app starts on screen 1.
    void start();

    void goTo(int number) override;
    int currentNumber() const override { return currentNumber_; }
    void endApp() override;
    using Stage::showMessage;
    MessageBox* showMessage(const QString& text, const QStringList& buttons,
                            Answer answer) override;
    void log(const QString& line) override;

    bool hasScreen(int number) const { return registry_.has(number); }
    Screen* currentScreen() const { return current_; }

    AppState& state() { return state_; }
    exchange::PrivateStorage& storage() { return storage_; }
    FrameTicker& ticker() { return ticker_; }
    TextFormats& formats() { return formats_; }
    QNetworkAccessManager& network() { return network_; }
    // The developer log overlay, made on first use.
    DevLog& devLog();
    OptionsPanel& options() { return *options_; }

    void armAppHandlers() override;
    void hideOverlays() override;
    void holdNotificationBox(QWidget* box) override;

signals:
    void screenChanged(int number);
    void appEnded(int exitCode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The stage's own handlers: the options key and its button, activation,
    // deactivation (the app ends) and the developer log's layout on resize.
    void fl_OptionsMenuHan(QKeyEvent* event);
    void fl_fugs();
    void handleActivate();
    void handleDeactivate();
    void onResize();
    void layOutLog();

    void arm();
    void leaveCurrent();
    void typed(QKeyEvent* event);

    platform::PlatformServices& platform_;
    QNetworkAccessManager network_;
    exchange::XmlExchange exchange_;
    exchange::PrivateStorage storage_;
    FrameTicker ticker_;
    AppState state_;
    DeviceServices devices_;
    TextFormats formats_;
    InputRouter input_;
    AppServices services_;

    LogBook logBook_;
    DevLog* log_ = nullptr;
    OptionsPanel* options_ = nullptr;
    QWidget* fundopromo_ = nullptr;
    QPointer<Screen> current_;
    int currentNumber_ = 0;
    bool handlersArmed_ = false;
    QString typed_;

    // Last: its factories hold the subsystems' state, which refers to the
    // services above.
    ScreenRegistry registry_;
};
