#pragma once

#include <QRect>
#include <QSizeF>

class QWidget;

// Every screen is laid out on 800 x 480 design units, stretched to the
// window with width and height scaled independently (fonts with the height).
class DesignArea {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    // Places a widget at a rectangle of design units inside its parent.
    static void place(QWidget* widget, const QRect& design);
    static void setFontSize(QWidget* widget, int designPixels);
    static QRect designRect(const QWidget* widget);
    // The scale the widget's window is drawn at now; 1 before it is known.
    static QSizeF scaleOf(const QWidget* widget);

    // Applies the scale to the widget and every placed descendant.
    static void apply(QWidget* root, const QSizeF& scale);
};
