#pragma once

#include <QPointer>

// A screen held by a handler that may run after the screen was left (a late
// answer, a queued event): it reads as gone from the leave step on, not
// only once the widget is deleted.
template <class T>
class ScreenRef {
public:
    ScreenRef() = default;
    explicit ScreenRef(T* screen) : screen_(screen) {}

    T* get() const { return screen_ && !screen_->hasLeft() ? screen_.data() : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<T> screen_;
};
