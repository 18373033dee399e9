#pragma once

#include <QUrl>

namespace platform {

// Hands an address to the device ("tel:" to the dialler, a web address to
// the browser). False when nothing on the device takes it.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual bool open(const QUrl& address) = 0;
};

}  // namespace platform
