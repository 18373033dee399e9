#pragma once

#include <QMetaObject>
#include <QPointer>

#include <memory>

#include "app/clip.h"

class QPushButton;

namespace services {

class BirthdayCard;
class BirthdaySession;
class FireworksEffect;
class FireworksLayer;
class FireworksSounds;

// The birthday box over the main menu: closed, an opening run, then the
// greeting (backdrop, fireworks, card and the close button) until the close
// button is tapped.
class BirthdayFireworks : public Clip {
    Q_OBJECT
public:
    static constexpr int kClosedStep = 1;
    static constexpr int kGreetingStep = 14;

    // `backdrop` is the menu's `fundoniver`, shown with the greeting.
    BirthdayFireworks(BirthdaySession& session, QWidget* backdrop, QWidget* parent);
    ~BirthdayFireworks() override;

    // From closed into the opening run.
    void open();
    bool isClosed() const { return currentStep() == kClosedStep && !playing(); }
    bool isGreeting() const { return effect_ != nullptr; }

    // Sets the effect up and starts the per-frame step.
    void init();
    // The per-frame step.
    void onEnter();
    // The close button's tap.
    void funcfechinho(bool checked = false);
    // The menu is left: nothing of the greeting outlives it.
    void end();

    FireworksEffect* effect() const { return effect_.get(); }
    // The per-frame step is connected to the frames.
    bool stepsFrames() const { return bool(frames_); }
    FireworksLayer* layer() const { return layer_; }
    FireworksSounds* sounds() const { return sounds_; }

    BirthdayCard* saidatexto = nullptr;
    QPushButton* treco = nullptr;

protected:
    void paintStep(QPainter& painter, int step) override;

private:
    void greet();
    void stopFrames();

    BirthdaySession& session_;
    QPointer<QWidget> backdrop_;
    std::unique_ptr<FireworksEffect> effect_;
    FireworksLayer* layer_ = nullptr;
    FireworksSounds* sounds_ = nullptr;
    QMetaObject::Connection frames_;
};

}  // namespace services
