#pragma once

#include <functional>

struct AppServices;
class LoginSession;
class QKeyEvent;
class QObject;

// The app-wide steps of the start-up, which the login screen's set-up runs
// in their order on every entry: the device services, the settings of the
// build, the stage's handlers. A second run makes the services anew and
// registers no handler twice.
class StartUp {
public:
    StartUp(AppServices& services, LoginSession& session);

    // The options key, activation, deactivation, resize and the hidden
    // developer log; the log is laid out once.
    void armAppHandlers();
    // A new connectivity monitor on the probe address, reporting to the gate.
    void makeMonitor();
    void makeVibration();
    void armBirthdayCheck();
    // The options panel and the notification box, which every screen has.
    void hideOverlays();
    void makeFormats();
    // The Enter key, for the whole run; it acts on the login screen only.
    void registerEnterKey(std::function<void(QKeyEvent*)> teclado);
    void applyBuildSettings();
    // Swipes reach the current screen from now on.
    void enableSwipes();
    void makeToast();
    void makePlusOne();
    void applyStoreSettings();
    // The push set-up, provided by the client services when the app has them.
    void setPushSetUp(std::function<void()> pushSetUp) { pushSetUp_ = std::move(pushSetUp); }
    void runPushSetUp();

private:
    AppServices& services_;
    LoginSession& session_;
    std::function<void()> pushSetUp_;
};
