/*
 * Writes a stored text format onto a widget through its font, palette and alignment, either
 * directly or as the default held by TextFormats.
 */
#include "app/textformat.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "app/designarea.h"

void TextFormat::applyTo(QWidget* widget) const {
    QFont f = widget->font();
    if (!font.isEmpty()) {
        f.setFamily(font);
    }
    f.setBold(bold);
    widget->setFont(f);
    DesignArea::setFontSize(widget, size);
    QPalette p = widget->palette();
    // Labels, text inputs and buttons draw their text from different palette roles, so all three
    // take the colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, color);
    }
    widget->setPalette(p);
    widget->setProperty("formatted", true);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(align);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setAlignment(align);
    }
}

void TextFormats::applyDefault(QWidget* widget) const {
    if (default_) {
        default_->applyTo(widget);
    }
}
