#include "support/accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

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

}  // namespace testsupport
