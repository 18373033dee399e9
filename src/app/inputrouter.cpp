/*
 * Filters the whole application's events and picks out those meant for the stage. A key goes
 * through keyTarget, then keyEvent runs the stage's handlers followed by the current screen's, and
 * an unconsumed press is offered to tabbed. Mouse presses and releases update the pointer and,
 * once enableSwipes has been called, feed mouseDrag; it and finished touch gestures both end in
 * swiped. Returning true from eventFilter is what keeps an event from its widget.
 */
#include "app/inputrouter.h"

#include <QApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSwipeGesture>
#include <QWidget>

#include "app/designarea.h"
#include "app/keyboardway.h"
#include "app/messagebox.h"
#include "app/screen.h"

InputRouter::InputRouter(QWidget& stage, std::function<Screen*()> current, QObject* parent)
    : QObject(parent), stage_(stage), current_(std::move(current)) {
    qApp->installEventFilter(this);
}

InputRouter::~InputRouter() {
    qApp->removeEventFilter(this);
}

void InputRouter::onKeyPress(const QString& name, KeyHandler handler, UnderMessageBox under) {
    // The first registration under a name stands. The map is sorted, so stage handlers run in the
    // order of their names, not of registration.
    press_.try_emplace(name, StageKey{std::move(handler), under});
}

void InputRouter::onKeyRelease(const QString& name, KeyHandler handler, UnderMessageBox under) {
    release_.try_emplace(name, StageKey{std::move(handler), under});
}

template <class H>
void InputRouter::addOwned(std::vector<Owned<H>>& list, Screen* owner, const QString& name,
                           H handler) {
    for (const Owned<H>& o : list) {
        // Names are unique per screen, so two screens may use the same one.
        if (o.owner == owner && o.name == name) {
            return;
        }
    }
    list.push_back({owner, name, std::move(handler)});
}

void InputRouter::onKeyPress(Screen* owner, const QString& name, KeyHandler handler) {
    addOwned(screenPress_, owner, name, std::move(handler));
}

void InputRouter::onKeyRelease(Screen* owner, const QString& name, KeyHandler handler) {
    addOwned(screenRelease_, owner, name, std::move(handler));
}

void InputRouter::onSwipe(Screen* owner, const QString& name, SwipeHandler handler) {
    addOwned(screenSwipe_, owner, name, std::move(handler));
}

void InputRouter::drop(Screen* owner) {
    // Also clears the entries of screens already destroyed, whose QPointer has become null.
    const auto gone = [owner](const auto& o) { return o.owner.isNull() || o.owner == owner; };
    std::erase_if(screenPress_, gone);
    std::erase_if(screenRelease_, gone);
    std::erase_if(screenSwipe_, gone);
}

void InputRouter::enableSwipes() {
    if (!swipes_) {
        stage_.grabGesture(Qt::SwipeGesture);
        swipes_ = true;
    }
}

bool InputRouter::onStage(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // isAncestorOf stops at window borders, so a drop-down's list does not count here, unlike in
    // ownsKeys.
    return widget == &stage_ || stage_.isAncestorOf(widget);
}

// A key event travels from the focus widget up to the window; only its
// first receiver counts, so each press runs a handler once.
// A drop-down's list is a window of its own, yet a part of the stage: the
// keys it holds (also when it kept the focus after closing) are the stage's.
bool InputRouter::ownsKeys(const QWidget* widget) const {
    // parentWidget() crosses window borders, which is how a drop-down's list leads back to the
    // stage.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == &stage_) {
            return true;
        }
    }
    return false;
}

InputRouter::KeyTarget InputRouter::keyTarget(QObject* watched) const {
    KeyTarget target;
    if (!watched->isWidgetType() || !ownsKeys(static_cast<QWidget*>(watched))) {
        return target;
    }
    auto* widget = static_cast<QWidget*>(watched);
    for (QWidget* w = widget; w && w != &stage_; w = w->parentWidget()) {
        if (qobject_cast<MessageBox*>(w)) {
            target.inMessageBox = true;
        }
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && ownsKeys(focus)) {
        // If a focused line edit ignores a key, its parent card receives the same event next; the
        // card is not the focus widget, so the handlers do not run again.
        target.first = widget == focus;
    } else {
        target.first = widget == stage_.window();
    }
    return target;
}

bool InputRouter::keyEvent(QKeyEvent* event, bool press, bool inMessageBox) {
    // Copies: a handler may register another or change the screen.
    const auto stageHandlers = press ? press_ : release_;
    for (const auto& [name, key] : stageHandlers) {
        if (!inMessageBox || key.under == UnderMessageBox::Handled) {
            key.handler(event);
        }
    }
    if (inMessageBox) {
        return false;  // the box has the keys while it is up
    }
    const bool wasAccepted = event->isAccepted();
    // Key events arrive accepted. Clearing the flag here makes it show afterwards whether a screen
    // handler accepted the key; acceptance by a stage handler does not consume it.
    event->ignore();
    const auto owned = press ? screenPress_ : screenRelease_;
    for (const Owned<KeyHandler>& o : owned) {
        // Checked again for each handler, since an earlier one may have left or destroyed the
        // screen while the copied list is still being walked.
        if (o.owner && o.owner == current_() && !o.owner->hasLeft()) {
            o.handler(event);
        }
    }
    const bool consumed = event->isAccepted();
    // Gives back the flag the event had before, so an unconsumed key reaches its widget as it
    // would have without the screen's handlers.
    event->setAccepted(wasAccepted || consumed);
    return consumed;
}

void InputRouter::swiped(const Swipe& swipe) {
    const auto owned = screenSwipe_;
    for (const Owned<SwipeHandler>& o : owned) {
        if (o.owner && o.owner == current_() && !o.owner->hasLeft()) {
            o.handler(swipe);
        }
    }
}

void InputRouter::mouseDrag(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        // An ignored press also climbs the parents, but with the same global position, so
        // repeating this changes nothing.
        dragging_ = true;
        dragFrom_ = mouse->globalPosition().toPoint();
        return;
    }
    // The release reaches each widget up the chain that ignores it: count it once.
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    const QPoint delta = mouse->globalPosition().toPoint() - dragFrom_;
    // Pixels per design unit on each axis: a stage of 1600 x 480 gives 2 and 1.
    const QSizeF scale(stage_.width() / double(DesignArea::kWidth),
                       stage_.height() / double(DesignArea::kHeight));
    if (!isSwipe(delta, scale)) {
        return;
    }
    const double dx = delta.x() / scale.width();
    const double dy = delta.y() / scale.height();
    Swipe swipe;
    swipe.from = dragFrom_;
    // The longer axis in design units wins, and a tie counts as vertical. At scale 2 x 1, a move
    // of 60 right and 40 down is 30 by 40 units: long enough, and a swipe down although more
    // pixels went sideways.
    if (qAbs(dy) >= qAbs(dx)) {
        swipe.offsetY = dy > 0 ? 1 : -1;
    } else {
        swipe.offsetX = dx > 0 ? 1 : -1;
    }
    swiped(swipe);
}

// Tab and Shift+Tab skip what lies under a panel or a message box: the
// customer moves among the controls shown on top.
bool InputRouter::tabbed(QKeyEvent* event) {
    const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    // Shift+Tab usually arrives as Key_Backtab, but may come as Key_Tab with Shift held; both go
    // back.
    const bool back = event->key() == Qt::Key_Backtab ||
                      (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if ((!forward && !back) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    // With no focus, or focus in another window such as a drop-down's list, the search starts from
    // the stage itself.
    QWidget* from = focus && stage_.isAncestorOf(focus) ? focus : &stage_;
    QWidget* to = keyboardway::next(from, forward);
    if (!to) {
        // With nowhere to go the key is not eaten, and Qt handles it as usual.
        return false;
    }
    // The reason matters to the receiver: a line edit selects its text when focus comes by Tab.
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool InputRouter::isSwipe(const QPointF& moved, const QSizeF& scale) {
    // One axis alone must cover the distance: 30 by 30 units is no swipe, though its diagonal is
    // over 40.
    return qMax(qAbs(moved.x()) / scale.width(), qAbs(moved.y()) / scale.height()) >=
           kSwipeDistance;
}

void InputRouter::pointerSeen(const QMouseEvent* event) {
    // A stage without a size would mean dividing by zero below; the last position is kept.
    if (stage_.width() <= 0 || stage_.height() <= 0) {
        return;
    }
    const QPointF at = stage_.mapFromGlobal(event->globalPosition());
    pointer_ = QPointF(at.x() * DesignArea::kWidth / stage_.width(),
                       at.y() * DesignArea::kHeight / stage_.height());
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (const KeyTarget target = keyTarget(watched); target.first) {
                auto* key = static_cast<QKeyEvent*>(event);
                // Screen handlers come before Tab movement, so a screen that accepts Tab keeps the
                // focus where it is.
                if (keyEvent(key, event->type() == QEvent::KeyPress, target.inMessageBox)) {
                    return true;
                }
                if (event->type() == QEvent::KeyPress && tabbed(key)) {
                    return true;
                }
            }
            break;
        case QEvent::MouseMove:
            if (onStage(watched)) {
                pointerSeen(static_cast<QMouseEvent*>(event));
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (onStage(watched)) {
                pointerSeen(static_cast<QMouseEvent*>(event));
            }
            // Not eaten: the widget under a swipe still gets its release.
            if (swipes_ && onStage(watched) &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                mouseDrag(event);
            }
            break;
        case QEvent::Gesture:
            if (swipes_ && watched == &stage_) {
                auto* gestures = static_cast<QGestureEvent*>(event);
                if (auto* s = static_cast<QSwipeGesture*>(gestures->gesture(Qt::SwipeGesture));
                    s && s->state() == Qt::GestureFinished) {
                    Swipe swipe;
                    swipe.from = s->hotSpot().toPoint();
                    // Each axis is read by itself, so a touch swipe can be diagonal, while a mouse
                    // drag sets one axis.
                    swipe.offsetX = s->horizontalDirection() == QSwipeGesture::Right  ? 1
                                    : s->horizontalDirection() == QSwipeGesture::Left ? -1
                                                                                      : 0;
                    swipe.offsetY = s->verticalDirection() == QSwipeGesture::Down ? 1
                                    : s->verticalDirection() == QSwipeGesture::Up ? -1
                                                                                  : 0;
                    swiped(swipe);
                }
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
