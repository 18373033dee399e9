#include "support/fakeplatform.h"

#include <QTimer>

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

std::unique_ptr<platform::PlusOneButton> FakePlatform::makePlusOne(QWidget*,
                                                                   const PlusOneSettings& s) {
    plusOnes.append(s);
    return std::make_unique<FakePlusOne>(&plusOnesShown);
}
