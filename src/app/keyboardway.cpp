#include "app/keyboardway.h"

#include <QWidget>

namespace keyboardway {

bool reachable(const QWidget* widget) {
    const QWidget* top = widget->window();
    const QWidget* hit = top->childAt(widget->mapTo(top, widget->rect().center()));
    return hit == widget || (hit && widget->isAncestorOf(hit));
}

QWidget* next(QWidget* from, bool forward) {
    QWidget* top = from->window();
    const auto step = [forward](QWidget* w) {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    const auto takesTab = [top](QWidget* w) {
        return w != top && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
               reachable(w);
    };
    // Round the chain once: back at `from`, it is the only control on top.
    QWidget* w = from;
    do {
        w = step(w);
    } while (w && w != from && !takesTab(w));
    return w && takesTab(w) ? w : nullptr;
}

void readLast(QWidget* widget) {
    QWidget* top = widget->window();
    const auto focusableBefore = [widget, top](QWidget* w) {
        do {
            w = w->previousInFocusChain();
        } while (w != top && (w == widget || w->focusPolicy() == Qt::NoFocus));
        return w == top ? nullptr : w;
    };
    // Qt 6.4 does not move a widget behind the chain's last one: the last
    // one steps over it instead.
    QWidget* last = focusableBefore(top);
    QWidget* beforeLast = last ? focusableBefore(last) : nullptr;
    if (beforeLast) {
        QWidget::setTabOrder(beforeLast, widget);
        QWidget::setTabOrder(beforeLast, last);
    }
}

}  // namespace keyboardway
