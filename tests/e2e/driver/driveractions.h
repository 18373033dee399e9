#pragma once

// What the in-process drivers do to the app: find a shown control by its
// objectName and act on it as a customer would.
#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace driver {

// The shown, enabled widget of that objectName, if any.
QWidget* shown(const QString& name);
// The stage's window, if made.
QWidget* window();
// A press and a release of the left button at `at`, in the target's terms.
void tap(QWidget* target, const QPoint& at);
// A press and a release of `key` on the focused widget (the stage if none).
void key(int key);

// One script step (see appdriver.cpp for the verbs): true once done, false
// to try again later.
bool act(const QStringList& step);

}  // namespace driver
