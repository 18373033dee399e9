#include "support/accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

#include "app/keyboardway.h"

namespace testsupport {

namespace {

bool usable(QAccessibleInterface* iface) {
    const QAccessible::State state = iface->state();
    if (state.invisible || state.offscreen) {
        return false;
    }
    if (state.focusable) {
        return true;
    }
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

void walk(QAccessibleInterface* iface, QStringList& unnamed, int depth) {
    if (!iface || !iface->isValid() || depth > 64) {
        return;
    }
    if (iface->state().invisible) {
        return;
    }
    if (usable(iface) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = iface->object();
        const QString name = object ? object->objectName() : QString();
        unnamed << QStringLiteral("%1 (role %2)")
                       .arg(name.isEmpty() ? QStringLiteral("<sem nome>") : name)
                       .arg(int(iface->role()));
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        walk(iface->child(i), unnamed, depth + 1);
    }
}

}  // namespace

QStringList unnamedControls(QWidget* root) {
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(root), unnamed, 0);
    return unnamed;
}

namespace {

QList<QWidget*> keyboardWay(QWidget* container) {
    QList<QWidget*> way;
    QWidget* start = container->window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && keyboardway::reachable(w)) {
            way.append(w);
        }
        if (way.size() > 1000) {
            break;
        }
    }
    return way;
}

}  // namespace

QStringList focusPath(QWidget* container) {
    QStringList names;
    for (QWidget* w : keyboardWay(container)) {
        names << w->objectName();
    }
    return names;
}

QStringList outOfReadingOrder(QWidget* container) {
    const QList<QWidget*> way = keyboardWay(container);
    QWidget* top = container->window();
    const auto place = [top](QWidget* w) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); };
    QStringList wrong;
    for (qsizetype i = 1; i < way.size(); ++i) {
        const QRect a = place(way[i - 1]);
        const QRect b = place(way[i]);
        // Back left is a new line only below; back up a new column only to the right.
        const bool backLeft = b.right() < a.left() && b.top() <= a.bottom();
        const bool backUp = b.bottom() < a.top() && b.left() <= a.right();
        if (backLeft || backUp) {
            wrong << way[i - 1]->objectName() + QStringLiteral(" -> ") + way[i]->objectName();
        }
    }
    return wrong;
}

}  // namespace testsupport
