#pragma once

#include <QPoint>
#include <QUrl>

namespace platform {

// A share button placed over the screen for one web address.
class PlusOneButton {
public:
    virtual ~PlusOneButton() = default;
    // Initialises the button again with the address and request code it
    // was made with; a removed button stays removed.
    virtual void refresh() = 0;
    virtual void remove() = 0;
    virtual bool shown() const = 0;
};

}  // namespace platform
