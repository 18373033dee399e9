#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class Screen;

// A swipe's direction on each axis: -1, 0 or 1 (right and down are 1).
struct Swipe {
    int offsetX = 0;
    int offsetY = 0;
    // Where it started, in global coordinates.
    QPoint from;
};

// Routes the keys and swipes that reach the stage, and keeps Tab among the
// controls shown on top. The stage's own handlers
// (the options key, the Enter key of the login) last for the run; a
// screen's handlers act only while that screen is current and are dropped
// when it is left. Registering a name twice has no effect. A screen's key
// handler consumes its key by accepting the event: no widget then gets it.
class InputRouter : public QObject {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(QKeyEvent*)>;
    using SwipeHandler = std::function<void(const Swipe&)>;

    InputRouter(QWidget& stage, std::function<Screen*()> current, QObject* parent = nullptr);
    ~InputRouter() override;

    // While a message box is up the keys are the box's; a handler that
    // acts on every key anyway (the options key) says so.
    enum class UnderMessageBox { Ignored, Handled };
    void onKeyPress(const QString& name, KeyHandler handler,
                    UnderMessageBox under = UnderMessageBox::Ignored);
    void onKeyRelease(const QString& name, KeyHandler handler,
                      UnderMessageBox under = UnderMessageBox::Ignored);

    void onKeyPress(Screen* owner, const QString& name, KeyHandler handler);
    void onKeyRelease(Screen* owner, const QString& name, KeyHandler handler);
    void onSwipe(Screen* owner, const QString& name, SwipeHandler handler);
    // Drops every handler `owner` registered.
    void drop(Screen* owner);

    // Swipes on: touch swipe gestures and mouse drags both count.
    void enableSwipes();
    // A drag at least this long, in design units, is a swipe.
    static constexpr int kSwipeDistance = 40;
    // Whether a press moved (in pixels, at the stage's scale) as far as a swipe;
    // such a release is no tap either.
    static bool isSwipe(const QPointF& moved, const QSizeF& scale);

    // Where the pointer was last seen on the stage (pressed, released or
    // moved), in design units; (0, 0) before it was seen. A hovering mouse
    // is seen only over a widget that tracks the mouse.
    QPointF lastPointer() const { return pointer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the focus for Tab or Shift+Tab; false for any other key.
    bool tabbed(QKeyEvent* event);
    template <class H>
    struct Owned {
        QPointer<Screen> owner;
        QString name;
        H handler;
    };
    template <class H>
    static void addOwned(std::vector<Owned<H>>& list, Screen* owner, const QString& name,
                         H handler);
    struct StageKey {
        KeyHandler handler;
        UnderMessageBox under;
    };
    struct KeyTarget {
        bool first = false;  // the event's first receiver on the stage
        bool inMessageBox = false;
    };
    KeyTarget keyTarget(QObject* watched) const;
    bool onStage(QObject* watched) const;
    bool keyEvent(QKeyEvent* event, bool press, bool inMessageBox);
    bool ownsKeys(const QWidget* widget) const;
    void swiped(const Swipe& swipe);
    void mouseDrag(QEvent* event);
    void pointerSeen(const QMouseEvent* event);

    QWidget& stage_;
    std::function<Screen*()> current_;
    std::map<QString, StageKey> press_;
    std::map<QString, StageKey> release_;
    std::vector<Owned<KeyHandler>> screenPress_;
    std::vector<Owned<KeyHandler>> screenRelease_;
    std::vector<Owned<SwipeHandler>> screenSwipe_;
    bool swipes_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPointF pointer_;
};
