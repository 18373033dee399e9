#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// Walks `root`'s accessible tree as a screen reader does and returns each
// visible control a customer can focus or press that has no accessible
// name, described by its object name and role.
QStringList unnamedControls(QWidget* root);

// The keyboard's way through `container`'s visible controls that a tap can
// reach (not covered by an overlay), as object names in focus-chain order.
QStringList focusPath(QWidget* container);
// Each step of that way that goes back left but not down to a new line, or
// back up but not right to a new column: "from -> to".
QStringList outOfReadingOrder(QWidget* container);

}  // namespace testsupport
