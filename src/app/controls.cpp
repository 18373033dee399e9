/*
 * Builds screen controls as children of the given parent and hands them back already named, styled
 * and placed. The functions share one pattern: create the widget, set its object name and look,
 * then let DesignArea record its design rectangle and, where given, font size, so that a later
 * rescale can recompute both. Larger pieces are built from smaller ones: artCard uses card and
 * label, bottomButton uses button. Qt's parent ownership deletes the widgets, so callers hold
 * plain pointers.
 */
#include "app/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>

#include "app/designarea.h"
#include "app/textformat.h"

namespace controls {

QPushButton* button(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, Look look, int fontSize) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    setLook(b, look);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    QFont f = b->font();
    f.setBold(true);
    // Both conditions must hold: a big-button look at the default size 22 gets the display family,
    // while the same look at size 18 keeps the family it had.
    if (fontSize >= 20 && isBigButtonLook(look)) {
        f.setFamily(QStringLiteral("Fonte1"));
    }
    b->setFont(f);
    // Comes after setFont because it starts from the widget's current font and changes the pixel
    // size alone, so weight and family survive.
    DesignArea::setFontSize(b, fontSize);
    DesignArea::place(b, design);
    return b;
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& design,
              int fontSize) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    // Many labels show the server's or the customer's words: never markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    DesignArea::setFontSize(l, fontSize);
    DesignArea::place(l, design);
    return l;
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& design,
              int fontSize, Look look) {
    QLabel* l = label(parent, objectName, text, design, fontSize);
    setLook(l, look);
    return l;
}

QLineEdit* lineEdit(QWidget* parent, const QString& objectName, const QRect& design, int fontSize) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    DesignArea::setFontSize(e, fontSize);
    DesignArea::place(e, design);
    return e;
}

QCheckBox* checkBox(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, int fontSize) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(objectName);
    c->setCursor(Qt::PointingHandCursor);
    DesignArea::setFontSize(c, fontSize);
    DesignArea::place(c, design);
    return c;
}

// Lives here rather than in the template, so the header needs no more than a forward declaration
// of TextFormats.
void takeDefaultFormat(QWidget* widget, const QString& objectName, const QRect& design,
                       const TextFormats& formats) {
    widget->setObjectName(objectName);
    DesignArea::place(widget, design);
    formats.applyDefault(widget);
}

QWidget* card(QWidget* parent, const QString& objectName, const QRect& design, Look look) {
    auto* w = new QWidget(parent);
    w->setObjectName(objectName);
    setLook(w, look);
    // Controls put inside the card are placed from the card's own top left corner, not the
    // screen's.
    DesignArea::place(w, design);
    return w;
}

QLabel* titleBand(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("titleband"));
    // The band often shows the business's name as the server gives it.
    l->setTextFormat(Qt::PlainText);
    setLook(l, Look::Title);
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Fonte1"));
    f.setBold(true);
    l->setFont(f);
    DesignArea::setFontSize(l, 28);
    DesignArea::place(l, QRect(0, 0, DesignArea::kWidth, 64));
    return l;
}

QPushButton* bottomButton(QWidget* parent, const QString& objectName, const QString& text,
                          int width, Look look, int fontSize) {
    // The button spans 408 to 456 of the 480 units in height, which leaves 24 below it, the same
    // as at its left.
    return button(parent, objectName, text, QRect(24, 408, width, 48), look, fontSize);
}

ArtCard artCard(QWidget* parent, const ArtCardNames& names, const QRect& design,
                const QString& artwork, const QString& heading) {
    ArtCard made;
    made.card = card(parent, names.card, design);
    auto* art = new QSvgWidget(artwork, made.card);
    art->setObjectName(names.art);
    DesignArea::place(art, QRect(32, 24, 72, 72));
    // The art ends at 32 + 72 = 104, so the heading starts 16 units after it. The 152 is that
    // start of 120 plus a right margin of 32: in a card 400 wide the heading is 248 wide and ends
    // at 368.
    made.heading = label(made.card, names.heading, heading,
                         QRect(120, 24, design.width() - 152, 36), 24, Look::Heading);
    return made;
}

}  // namespace controls
