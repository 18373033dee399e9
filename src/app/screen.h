#pragma once

#include <QWidget>

// One numbered screen, made anew on every entry; setUp() runs once it is
// shown. Controls are members named as the screen's design names them.
// Before the stage shows another screen it runs the leave step: the screen
// stops what it started, and the stage stops the rest (see MainView::leave).
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(int number, QWidget* parent = nullptr);
    int number() const { return number_; }
    virtual void setUp() = 0;

    // True from the leave step on: late answers find the screen gone.
    bool hasLeft() const { return left_; }
    // Runs the leave step once; the stage calls it.
    void leave();

    // Wraps a slot for a signal of something that outlives the screen: it
    // runs only while the screen has not been left.
    template <class F>
    auto whileShown(F f) {
        return [this, f = std::move(f)](auto&&... args) {
            if (!left_) {
                f(std::forward<decltype(args)>(args)...);
            }
        };
    }

protected:
    // What this screen started that the stage cannot know of (players, web
    // views); timers, tweens, clips and frame handlers the stage stops itself.
    virtual void onLeave() {}
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    bool left_ = false;
};
