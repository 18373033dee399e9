#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// Walks `root`'s accessible tree as a screen reader does and returns each
// visible control a customer can focus or press that has no accessible
// name, described by its object name and role.
QStringList unnamedControls(QWidget* root);

}  // namespace testsupport
