/*
 * Keeps each widget's design rectangle and font size as dynamic properties on the widget, and the
 * scale on its window. Placing records the design value and applies it at once; apply() stores a
 * new scale and recomputes from the recorded values, so rounding never builds up.
 */
#include "app/designarea.h"

#include <QVariant>
#include <QWidget>

namespace {
const char kRect[] = "designRect";
const char kFont[] = "designFontPx";
const char kScale[] = "designScale";

void applyOne(QWidget* w, const QSizeF& scale) {
    const QVariant rect = w->property(kRect);
    if (rect.isValid()) {
        const QRect r = rect.toRect();
        const int x = qRound(r.x() * scale.width());
        const int y = qRound(r.y() * scale.height());
        // Rounds the edges, not the size, so neighbours still meet. At scale 1.5, x 1 and width 1
        // give edges 2 and 3; a neighbour at x 2 starts at 3.
        w->setGeometry(x, y, qRound((r.x() + r.width()) * scale.width()) - x,
                       qRound((r.y() + r.height()) * scale.height()) - y);
    }
    const QVariant font = w->property(kFont);
    if (font.isValid()) {
        QFont f = w->font();
        // Qt needs a pixel size above zero.
        f.setPixelSize(qMax(1, qRound(font.toInt() * scale.height())));
        w->setFont(f);
    }
}
}  // namespace

QSizeF DesignArea::scaleOf(const QWidget* widget) {
    const QWidget* top = widget ? widget->window() : nullptr;
    const QVariant s = top ? top->property(kScale) : QVariant();
    return s.isValid() ? s.toSizeF() : QSizeF(1, 1);
}

void DesignArea::place(QWidget* widget, const QRect& design) {
    widget->setProperty(kRect, design);
    applyOne(widget, scaleOf(widget));
}

void DesignArea::setFontSize(QWidget* widget, int designPixels) {
    widget->setProperty(kFont, designPixels);
    applyOne(widget, scaleOf(widget));
}

QRect DesignArea::designRect(const QWidget* widget) {
    return widget->property(kRect).toRect();
}

void DesignArea::apply(QWidget* root, const QSizeF& scale) {
    // Stored first, so widgets placed later in this window use the same scale.
    root->window()->setProperty(kScale, scale);
    applyOne(root, scale);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        applyOne(child, scale);
    }
}
