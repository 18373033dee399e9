#pragma once

class QWidget;

// The keyboard's way through the stage: Tab and Shift+Tab visit the shown,
// enabled controls in their window's focus chain that a tap could reach,
// never one covered by a panel or a message box over it.
namespace keyboardway {

// Whether a tap at the widget's centre reaches it, rather than what lies over it.
bool reachable(const QWidget* widget);
// Where Tab (`forward`) or Shift+Tab goes from `from`; null if nowhere.
QWidget* next(QWidget* from, bool forward);
// Moves `widget` to the end of its window's focus chain: what lies over the
// screen's bottom band is read after the rest of the screen.
void readLast(QWidget* widget);

}  // namespace keyboardway
