#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

#include "app/appstate.h"
#include "app/connectivitygate.h"
#include "app/frameticker.h"
#include "app/screen.h"
#include "app/screenregistry.h"
#include "app/textformat.h"
#include "exchange/privatestorage.h"
#include "exchange/rememberedlogin.h"
#include "exchange/xmlexchange.h"
#include "platform/toastservice.h"

class DevLog;
class MessageBox;
class OptionsPanel;
class QKeyEvent;
class Screen;

namespace platform {
class PlatformServices;
}

// The stage: the 800 x 480 design area stretched to the window. Owns the
// state of the run, the current screen, the overlays of every screen, the
// message box, the toast and the developer log.
class MainView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool manualFrames = false;
        int framesPerSecond = 30;
    };
    MainView(platform::PlatformServices& platform, ScreenRegistry registry, Options options,
             QWidget* parent = nullptr);
    ~MainView() override;

    // Launch: the app starts on screen 1.
    void start();
    // Makes screen N anew, shows it and runs its set-up. Unknown numbers do nothing.
    void goTo(int number);
    bool hasScreen(int number) const { return registry_.has(number); }
    int currentNumber() const { return currentNumber_; }
    Screen* currentScreen() const { return current_; }

    AppState& state() { return state_; }
    platform::PlatformServices& platform() { return platform_; }
    QNetworkAccessManager& network() { return network_; }
    exchange::XmlExchange& exchange() { return exchange_; }
    exchange::PrivateStorage& storage() { return storage_; }
    exchange::RememberedLogin& rememberedLogin() { return remembered_; }
    ConnectivityGate& gate() { return gate_; }
    FrameTicker& ticker() { return ticker_; }
    DevLog& devLog() { return *log_; }
    OptionsPanel& options() { return *options_; }
    QWidget& notificationBox() { return *fundopromo_; }

    // Text formats made by the login screen; the default applies to standard
    // controls given no format of their own.
    struct Formats {
        TextFormat tf;
        TextFormat teste;
        TextFormat myTf;
    };
    Formats& formats() { return formats_; }
    const TextFormat& defaultFormat() const { return defaultFormat_; }
    void setDefaultFormat(const TextFormat& format) { defaultFormat_ = format; }

    // The message box over a blurred copy of the stage; never blocks.
    MessageBox* showMessage(const QString& text,
                            const QStringList& buttons = {QStringLiteral("OK")},
                            std::function<void(const QString&)> answer = {});
    void toast(const QString& text, platform::ToastKind kind);
    void log(const QString& line);
    void vibrate(int milliseconds);
    // Ends the app at once with exit code 0.
    void endApp();

    // Handlers of the stage's key events; a name registers once.
    void onKeyPress(const QString& name, std::function<void(QKeyEvent*)> handler);
    void onKeyRelease(const QString& name, std::function<void(QKeyEvent*)> handler);

    // App-wide steps of the start-up.
    void registerOptionsKey();
    void registerLifecycle();
    void registerResize();
    void startDevLog();
    void onResize();
    void applyBuildSettings();
    void applyStoreSettings();
    void makeMonitor(QObject* gateScreen);
    void makeVibration();
    void makeToast();
    void makePlusOne();
    void removePlusOne();

    // Options panel (Menu key or key code 95, on release).
    void fl_OptionsMenuHan(QKeyEvent* event);
    void fl_fugs();
    void handleActivate();
    void handleDeactivate();

signals:
    void screenChanged(int number);
    void appEnded(int exitCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isOurKeyTarget(QObject* watched) const;
    void installKeyFilter();
    void raiseOverlays();

    platform::PlatformServices& platform_;
    ScreenRegistry registry_;
    QNetworkAccessManager network_;
    exchange::XmlExchange exchange_;
    exchange::PrivateStorage storage_;
    exchange::RememberedLogin remembered_;
    FrameTicker ticker_;
    AppState state_;
    ConnectivityGate gate_;
    Formats formats_;
    TextFormat defaultFormat_;

    DevLog* log_ = nullptr;
    OptionsPanel* options_ = nullptr;
    QWidget* fundopromo_ = nullptr;
    QPointer<Screen> current_;
    int currentNumber_ = 0;

    std::map<QString, std::function<void(QKeyEvent*)>> keyPress_;
    std::map<QString, std::function<void(QKeyEvent*)>> keyRelease_;
    bool keyFilterInstalled_ = false;
    bool resizeRegistered_ = false;
    bool logStarted_ = false;
    QString typed_;
};
