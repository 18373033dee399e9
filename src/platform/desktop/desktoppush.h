#pragma once

#include "platform/pushservice.h"

namespace platform {

// This machine has no push service: registration reports an error event and
// no id is ever held.
class DesktopPushService : public PushService {
    Q_OBJECT
public:
    using PushService::PushService;
    void setSounds(const QStringList& files) override { sounds_ = files; }
    void setIcons(const QStringList& files) override { icons_ = files; }
    void setCountBadges(const QStringList& files) override { badges_ = files; }
    void setVibrate(bool on) override { vibrate_ = on; }
    void setShowWhileRunning(bool on) override { showWhileRunning_ = on; }
    bool check() override { return false; }
    void updateResources() override {}
    void registerDevice() override;
    void unregisterDevice() override;
    QString registrationId() const override { return {}; }

private:
    QStringList sounds_, icons_, badges_;
    bool vibrate_ = false;
    bool showWhileRunning_ = false;
};

}  // namespace platform
