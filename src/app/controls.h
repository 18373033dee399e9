#pragma once

#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The shared controls of every screen, placed in design units. `look` names a
// style of the app's style sheet ("primary", "secondary", "link", "icon").
namespace controls {

QPushButton* button(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, const char* look = "primary", int fontSize = 22);
QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& design,
              int fontSize = 18);
QLineEdit* lineEdit(QWidget* parent, const QString& objectName, const QRect& design,
                    int fontSize = 20);
QCheckBox* checkBox(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, int fontSize = 17);
// A white rounded card behind a group of controls.
QWidget* card(QWidget* parent, const QString& objectName, const QRect& design);
// The title band at the top of a screen.
QLabel* titleBand(QWidget* parent, const QString& text);

}  // namespace controls
