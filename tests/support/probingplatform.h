#pragma once

#include "platform/desktop/desktopmonitor.h"
#include "support/fakeplatform.h"

// The fakes, but with the desktop connectivity monitor probing for real
// (through the app's proxy, so a loopback server answers the probe).
class ProbingPlatform : public FakePlatform {
public:
    std::unique_ptr<platform::ConnectivityMonitor> makeMonitor(
        const QUrl& probe, QNetworkAccessManager& network) override {
        return std::make_unique<platform::DesktopMonitor>(probe, network);
    }
};
