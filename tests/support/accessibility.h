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
// Each step of that way that goes back up the screen, or left on the same
// row: "from -> to". Rows are 8 design units apart at the least.
QStringList outOfReadingOrder(QWidget* container);

}  // namespace testsupport
