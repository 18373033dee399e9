#pragma once

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app/mainview.h"
#include "login/loginsession.h"
#include "registerscreens.h"
#include "support/fakeplatform.h"
#include "support/scriptedserver.h"

class MessageBox;

namespace exchange {
class PrivateStorage;
}

namespace testsupport {

// Fixed locale, test storage paths and the app's look; call from initTestCase.
void initTestEnvironment();

// Registers test-only screens beside the app's (a number may replace one).
using MoreScreens = std::function<void(ScreenRegistry&, AppServices&)>;

// The real stage with every screen (and `more`), its network through `proxy`.
std::unique_ptr<MainView> makeView(platform::PlatformServices& platform, const QNetworkProxy& proxy,
                                   bool manualFrames, const MoreScreens& more = {},
                                   Subsystems* subsystems = nullptr);

// Shows the stage at 800 x 480 and starts it at screen 1.
void showAndStart(MainView& view);

// The business configuration's four copies, written as the app writes them.
void writeConfigCache(exchange::PrivateStorage& storage, const QString& dominio,
                      const QString& cliente, const QString& endereco, const QString& telefone);

// The app as a customer has it: the real MainView with every screen, the
// fake device, a temporary storage root and a scripted server as its proxy.
// Frames are stepped by hand.
class TestApp {
public:
    static inline const QString kWebHost = QStringLiteral("www.espacobeleza.example");
    static inline const QString kDominio = QStringLiteral("agenda.espacobeleza.example");

    // `more` registers extra screens (test-only ones) beside the app's.
    explicit TestApp(const MoreScreens& more = {});
    ~TestApp();

    FakePlatform platform;
    ScriptedServer server;
    Subsystems subsystems;
    std::unique_ptr<MainView> view;

    // Shows the stage at 800 x 480 and starts at screen 1.
    void launch();
    MainView& v() { return *view; }
    // The login road's state for the run.
    LoginSession& login() { return *subsystems.login; }
    FakeMonitor* monitor() const { return platform.monitor(); }
    // Plays the connectivity monitor's report and lets the gate run.
    void report(bool available);
    // Runs queued events (keychain answers, deleteLater).
    void settle();

    template <class T = QWidget>
    T* find(const QString& objectName) const {
        const QList<T*> all = view->findChildren<T*>(objectName);
        for (T* w : all) {
            if (w->isVisibleTo(view.get())) {
                return w;
            }
        }
        return all.isEmpty() ? nullptr : all.first();
    }
    bool shown(const QString& objectName) const;
    void click(const QString& objectName);
    void type(const QString& objectName, const QString& text);
    void keyPress(int key, bool autoRepeat = false);
    void keyRelease(int key, bool autoRepeat = false);
    void step(int frames = 1) { view->ticker().step(frames); }

    // The message box on top, if any.
    MessageBox* messageBox() const;
    QString messageText() const;
    void answerMessage(const QString& button = QStringLiteral("OK"));

    // Writes the business configuration's four copies as a finished cache.
    void writeConfigCache(const QString& dominio, const QString& cliente, const QString& endereco,
                          const QString& telefone);
    static QByteArray configText(const QString& dominio, const QString& cliente,
                                 const QString& endereco, const QString& telefone);

    // Saves the stage to <build>/screens/<name>.png; returns the path.
    QString render(const QString& name);
};

}  // namespace testsupport
