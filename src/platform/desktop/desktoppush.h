#pragma once

#include "platform/pushservice.h"

namespace platform {

// This machine has no push service: registration reports an error event and
// no id is ever held. The resource files are looked for under `resourceRoot`.
class DesktopPushService : public PushService {
    Q_OBJECT
public:
    explicit DesktopPushService(QString resourceRoot, QObject* parent = nullptr);
    void setSounds(const QStringList& files) override { sounds_ = files; }
    void setIcons(const QStringList& files) override { icons_ = files; }
    void setCountBadges(const QStringList& files) override { badges_ = files; }
    void setVibrate(bool on) override { vibrate_ = on; }
    void setShowWhileRunning(bool on) override { showWhileRunning_ = on; }
    bool check() override { return false; }
    void updateResources() override;
    void registerDevice() override;
    void unregisterDevice() override;
    QString registrationId() const override { return {}; }
    std::optional<QVariantMap> readLaunchArgument(const QString& argument) const override;

private:
    QString resourceRoot_;
    QStringList sounds_, icons_, badges_;
    bool vibrate_ = false;
    bool showWhileRunning_ = false;
};

}  // namespace platform
