#pragma once

#include "platform/addressopener.h"

namespace platform {

// Hands addresses to the desktop's handlers for their scheme.
class DesktopOpener : public AddressOpener {
public:
    bool open(const QUrl& address) override;
};

}  // namespace platform
