#pragma once

#include <QPoint>
#include <QUrl>

namespace platform {

// A share button placed over the screen for one web address.
class PlusOneButton {
public:
    virtual ~PlusOneButton() = default;
    virtual void remove() = 0;
    virtual bool shown() const = 0;
};

}  // namespace platform
