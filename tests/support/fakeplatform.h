#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QVariantMap>

#include "platform/addressopener.h"
#include "platform/applifecycle.h"
#include "platform/connectivitymonitor.h"
#include "platform/deviceclock.h"
#include "platform/deviceinfo.h"
#include "platform/keepawake.h"
#include "platform/picturesource.h"
#include "platform/platformservices.h"
#include "platform/plusonebutton.h"
#include "platform/pushservice.h"
#include "platform/securestore.h"
#include "platform/toastservice.h"
#include "platform/vibration.h"
#include "platform/webview.h"

// Fakes of every device service: each records what the app asked of it and
// lets a test play the device's part.

class FakeMonitor : public platform::ConnectivityMonitor {
    Q_OBJECT
public:
    using ConnectivityMonitor::ConnectivityMonitor;
    void start() override { started = true; }
    bool available() const override { return available_; }
    // Plays the monitor's report.
    void report(bool available) {
        available_ = available;
        emit statusReported();
    }
    bool started = false;

private:
    bool available_ = false;
};

struct FakeToast {
    QString text;
    platform::ToastKind kind;
    QColor color;
};

class FakeSecureStore : public platform::SecureStore {
public:
    void read(const QString& key, std::function<void(ReadResult)> done) override;
    void write(const QString& key, const QString& value, std::function<void(bool)> done) override;
    bool answers = true;  // false: no keychain on this machine
    // true: reads wait, as behind an unlock prompt nobody answers, until
    // answerHeldReads().
    bool holdsReads = false;
    // Answers the held reads now (as later events), from the entries as they are.
    void answerHeldReads();
    int heldReads() const { return int(held_.size()); }
    QHash<QString, QString> entries;
    int writes = 0;

private:
    void answer(const QString& key, std::function<void(ReadResult)> done);

    QList<std::pair<QString, std::function<void(ReadResult)>>> held_;
};

class FakeLifecycle : public platform::AppLifecycle {
    Q_OBJECT
public:
    using AppLifecycle::AppLifecycle;
    void quit(int exitCode) override { exitCodes.append(exitCode); }
    void activate() { emit activated(); }
    void deactivate() { emit deactivated(); }
    void launch(const QStringList& arguments) { emit invoked(arguments); }
    QList<int> exitCodes;
};

class FakePush : public platform::PushService {
    Q_OBJECT
public:
    // `heldId` is the device's id, which outlives the service object.
    explicit FakePush(QString& heldId) : id(heldId) {}
    void setSounds(const QStringList& f) override { sounds = f; }
    void setIcons(const QStringList& f) override { icons = f; }
    void setCountBadges(const QStringList& f) override { badges = f; }
    void setVibrate(bool on) override { vibrate = on; }
    void setShowWhileRunning(bool on) override { showWhileRunning = on; }
    bool check() override {
        ++checks;
        return true;
    }
    // Files named in `missing` raise the resource error, later.
    void updateResources() override;
    void registerDevice() override { ++registrations; }
    // Drops the id; the unregistered event follows later.
    void unregisterDevice() override;
    QString registrationId() const override { return id; }
    // The desktop's launch form.
    std::optional<QVariantMap> readLaunchArgument(const QString& argument) const override;

    // Plays the service's part: an id granted, a message delivered.
    void grant(const QString& newId) {
        id = newId;
        emit registered(newId);
    }
    void deliver(const QVariantMap& message) { emit messageReceived(message); }

    QString sender;
    QStringList sounds, icons, badges;
    QStringList missing;
    bool vibrate = false, showWhileRunning = false;
    int checks = 0, updates = 0, registrations = 0, unregistrations = 0;
    QString& id;
};

class FakePlusOne : public platform::PlusOneButton {
public:
    explicit FakePlusOne(int* shownCount, int* refreshCount = nullptr)
        : count_(shownCount), refreshes_(refreshCount) {
        ++*count_;
    }
    ~FakePlusOne() override { remove(); }
    void refresh() override {
        if (shown_ && refreshes_) {
            ++*refreshes_;
        }
    }
    void remove() override {
        if (shown_) {
            shown_ = false;
            --*count_;
        }
    }
    bool shown() const override { return shown_; }

private:
    int* count_;
    int* refreshes_;
    bool shown_ = true;
};

// The camera or the picture library: a test scripts what the customer does
// once it is open (a choice, a cancel, a failure), or plays it by hand.
class FakePictureSource : public platform::PictureSource {
    Q_OBJECT
public:
    enum class Outcome { None, Pick, Cancel, Fail };
    explicit FakePictureSource(bool* available) : available_(available) {}
    bool available() const override { return *available_; }
    void open() override;
    // Plays the outcome now.
    void pick(const QString& filePath) { emit picked(filePath); }
    void cancel() { emit canceled(); }
    void fail(const QString& why) { emit failed(why); }
    int opens = 0;

    // The outcome of the next open, played as a later event.
    struct Script {
        Outcome outcome = Outcome::None;
        QString text;  // the file picked, or the failure's description
    };
    Script* script = nullptr;

private:
    bool* available_;
};

// A web view with a history of addresses and no browser: the test plays the
// page's finished loads and the links followed. What the app asks of it goes
// to `events` as "N verb [address]", N counting the views made from 1.
class FakeWebView : public QObject, public platform::WebView {
    Q_OBJECT
public:
    FakeWebView(int serial, QStringList& events);
    ~FakeWebView() override;
    QWidget* widget() override { return widget_; }
    void load(const QUrl& url) override;
    bool canGoBack() const override { return at_ > 0; }
    bool canGoForward() const override { return at_ + 1 < history_.size(); }
    void goBack() override;
    void goForward() override;
    void reload() override;
    void dispose() override;
    void onLoadFinished(LoadFinished handler) override { handler_ = std::move(handler); }

    // Plays the page: a finished load, or a link followed inside it.
    void finish(bool ok);
    void followLink(const QUrl& url);
    QUrl current() const { return history_.value(at_); }
    bool disposed() const { return disposed_; }
    int serial() const { return serial_; }

private:
    void record(const QString& verb, const QUrl& url = {});

    int serial_;
    QStringList& events_;
    QPointer<QWidget> widget_;
    QList<QUrl> history_;
    int at_ = -1;
    bool disposed_ = false;
    LoadFinished handler_;
};

struct FakeOpener : platform::AddressOpener {
    bool open(const QUrl& address) override {
        opened.append(address);
        return answers;
    }
    bool answers = false;  // false: nothing on this device takes the address
    QList<QUrl> opened;
};

class FakePlatform : public platform::PlatformServices {
public:
    FakePlatform();

    std::unique_ptr<platform::ConnectivityMonitor> makeMonitor(const QUrl& probe,
                                                               QNetworkAccessManager&) override;
    std::unique_ptr<platform::Vibration> makeVibration(QWidget*) override;
    std::unique_ptr<platform::ToastService> makeToast(QWidget*) override;
    std::unique_ptr<platform::PushService> makePushService(const QString& senderId) override;
    std::unique_ptr<platform::PlusOneButton> makePlusOne(QWidget*,
                                                         const PlusOneSettings& settings) override;
    std::unique_ptr<platform::PictureSource> makeCamera(QWidget*) override;
    std::unique_ptr<platform::PictureSource> makePictureLibrary(QWidget*) override;
    platform::SecureStore& secureStore() override { return store; }
    platform::DeviceInfo& deviceInfo() override { return info; }
    platform::DeviceClock& clock() override { return clock_; }
    platform::KeepAwake& keepAwake() override { return awake; }
    platform::AppLifecycle& lifecycle() override { return life; }
    QString storageRoot() override { return root.path(); }
    std::unique_ptr<platform::WebView> makeWebView(QNetworkAccessManager&) override;
    platform::AddressOpener& opener() override { return addressOpener; }
    // The web view made last, while its handle lives.
    FakeWebView* webView() const { return webViews.isEmpty() ? nullptr : webViews.last().data(); }

    // The monitor made last.
    FakeMonitor* monitor() const { return monitors.isEmpty() ? nullptr : monitors.last().data(); }

    struct Info : platform::DeviceInfo {
        double dpiFactor() const override { return dpi; }
        QString manufacturer() const override { return maker; }
        double dpi = 1.0;
        QString maker = QStringLiteral("Android");
    } info;
    struct Clock : platform::DeviceClock {
        QDateTime now() const override { return at; }
        QDateTime at;
    } clock_;
    struct Awake : platform::KeepAwake {
        void keepScreenOn() override { ++requests; }
        int requests = 0;
    } awake;

    QTemporaryDir root;
    FakeSecureStore store;
    FakeLifecycle life;
    QList<QPointer<FakeMonitor>> monitors;
    QList<QUrl> probes;
    QList<int> vibrations;
    QList<FakeToast> toasts;
    QList<PlusOneSettings> plusOnes;
    int plusOnesShown = 0;     // +1 buttons on the screen now
    int plusOneRefreshes = 0;  // refreshes of a shown +1 button
    QList<QPointer<FakePush>> pushes;

    // The picture sources made last, and what the next opens will do.
    bool hasCamera = true;
    bool hasLibrary = true;
    FakePictureSource::Script cameraScript;
    FakePictureSource::Script libraryScript;
    QList<QPointer<FakePictureSource>> cameras;
    QList<QPointer<FakePictureSource>> libraries;
    FakePictureSource* camera() const {
        return cameras.isEmpty() ? nullptr : cameras.last().data();
    }
    FakePictureSource* library() const {
        return libraries.isEmpty() ? nullptr : libraries.last().data();
    }

    QList<QPointer<FakeWebView>> webViews;
    QStringList webViewEvents;
    std::function<void()> webViewMade;  // runs as each view is made
    FakeOpener addressOpener;

    // The push registration id the device holds, across service objects.
    QString pushId;
    // Resource files each new push service fails to take.
    QStringList missingPushResources;
    // The push service made last.
    FakePush* push() const { return pushes.isEmpty() ? nullptr : pushes.last().data(); }
};
