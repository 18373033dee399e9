#include "support/fakeplatform.h"

#include <QTimer>
#include <QWidget>

#include <utility>

#include "platform/desktop/pushlaunchform.h"

void FakeSecureStore::read(const QString& key, std::function<void(ReadResult)> done) {
    if (holdsReads) {
        held_.append({key, std::move(done)});
        return;
    }
    answer(key, std::move(done));
}

void FakeSecureStore::answerHeldReads() {
    const auto held = std::exchange(held_, {});
    for (const auto& [key, done] : held) {
        answer(key, done);
    }
}

void FakeSecureStore::answer(const QString& key, std::function<void(ReadResult)> done) {
    ReadResult r;
    r.answered = answers;
    if (answers && entries.contains(key)) {
        r.value = entries.value(key);
    }
    // A real keychain answers later, never inside the call.
    QTimer::singleShot(0, [done = std::move(done), r] { done(r); });
}

void FakeSecureStore::write(const QString& key, const QString& value,
                            std::function<void(bool)> done) {
    const bool ok = answers;
    if (ok) {
        entries.insert(key, value);
        ++writes;
    }
    QTimer::singleShot(0, [done = std::move(done), ok] { done(ok); });
}

namespace {
class RecordingVibration : public platform::Vibration {
public:
    explicit RecordingVibration(QList<int>& log) : log_(log) {}
    void vibrate(int ms) override { log_.append(ms); }

private:
    QList<int>& log_;
};

class RecordingToast : public platform::ToastService {
public:
    explicit RecordingToast(QList<FakeToast>& log) : log_(log) {}
    void show(const QString& text, platform::ToastKind kind, const QColor& color) override {
        log_.append({text, kind, color});
    }

private:
    QList<FakeToast>& log_;
};
}  // namespace

FakePlatform::FakePlatform() {
    clock_.at = QDateTime(QDate(2027, 1, 4), QTime(10, 0));
}

std::unique_ptr<platform::ConnectivityMonitor> FakePlatform::makeMonitor(const QUrl& probe,
                                                                         QNetworkAccessManager&) {
    auto monitor = std::make_unique<FakeMonitor>();
    monitors.append(monitor.get());
    probes.append(probe);
    return monitor;
}

std::unique_ptr<platform::Vibration> FakePlatform::makeVibration(QWidget*) {
    return std::make_unique<RecordingVibration>(vibrations);
}

std::unique_ptr<platform::ToastService> FakePlatform::makeToast(QWidget*) {
    return std::make_unique<RecordingToast>(toasts);
}

void FakePush::updateResources() {
    ++updates;
    QTimer::singleShot(0, this, [this, files = missing] {
        for (const QString& file : files) {
            emit resourceError(file);
        }
    });
}

void FakePush::unregisterDevice() {
    ++unregistrations;
    const QString old = std::exchange(id, QString());
    QTimer::singleShot(0, this, [this, old] { emit unregistered(old); });
}

std::optional<QVariantMap> FakePush::readLaunchArgument(const QString& argument) const {
    return platform::PushLaunchForm::read(argument);
}

std::unique_ptr<platform::PushService> FakePlatform::makePushService(const QString& senderId) {
    auto push = std::make_unique<FakePush>(pushId);
    push->sender = senderId;
    push->missing = missingPushResources;
    pushes.append(push.get());
    return push;
}

void FakePictureSource::open() {
    ++opens;
    if (!script || script->outcome == Outcome::None) {
        return;
    }
    const Script now = *script;
    QTimer::singleShot(0, this, [this, now] {
        switch (now.outcome) {
            case Outcome::Pick:
                pick(now.text);
                break;
            case Outcome::Cancel:
                cancel();
                break;
            case Outcome::Fail:
                fail(now.text);
                break;
            case Outcome::None:
                break;
        }
    });
}

std::unique_ptr<platform::PictureSource> FakePlatform::makeCamera(QWidget*) {
    auto source = std::make_unique<FakePictureSource>(&hasCamera);
    source->script = &cameraScript;
    cameras.append(source.get());
    return source;
}

std::unique_ptr<platform::PictureSource> FakePlatform::makePictureLibrary(QWidget*) {
    auto source = std::make_unique<FakePictureSource>(&hasLibrary);
    source->script = &libraryScript;
    libraries.append(source.get());
    return source;
}

std::unique_ptr<platform::PlusOneButton> FakePlatform::makePlusOne(QWidget*,
                                                                   const PlusOneSettings& s) {
    plusOnes.append(s);
    return std::make_unique<FakePlusOne>(&plusOnesShown, &plusOneRefreshes);
}

std::unique_ptr<platform::WebView> FakePlatform::makeWebView(QNetworkAccessManager&) {
    auto view = std::make_unique<FakeWebView>(int(webViews.size()) + 1, webViewEvents);
    webViews.append(view.get());
    if (webViewMade) {
        webViewMade();
    }
    return view;
}

FakeWebView::FakeWebView(int serial, QStringList& events)
    : serial_(serial), events_(events), widget_(new QWidget) {
    widget_->setObjectName(QStringLiteral("webview%1").arg(serial));
    widget_->setAutoFillBackground(true);
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, Qt::white);
    widget_->setPalette(p);
}

FakeWebView::~FakeWebView() {
    delete widget_.data();
}

void FakeWebView::record(const QString& verb, const QUrl& url) {
    QString line = QString::number(serial_) + u' ' + verb;
    if (!url.isEmpty()) {
        line += u' ' + url.toString(QUrl::FullyEncoded);
    }
    events_.append(line);
}

void FakeWebView::load(const QUrl& url) {
    record(QStringLiteral("load"), url);
    followLink(url);
}

void FakeWebView::followLink(const QUrl& url) {
    history_ = history_.mid(0, at_ + 1);
    history_.append(url);
    at_ = int(history_.size()) - 1;
}

void FakeWebView::goBack() {
    record(QStringLiteral("back"));
    if (canGoBack()) {
        --at_;
    }
}

void FakeWebView::goForward() {
    record(QStringLiteral("forward"));
    if (canGoForward()) {
        ++at_;
    }
}

void FakeWebView::reload() {
    record(QStringLiteral("reload"));
}

void FakeWebView::dispose() {
    record(QStringLiteral("dispose"));
    disposed_ = true;
    // The handler stays: a late load must find the screen's own guard.
    delete widget_.data();
}

void FakeWebView::finish(bool ok) {
    if (handler_) {
        handler_(ok);
    }
}
