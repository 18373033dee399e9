#include "app/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/designarea.h"

namespace controls {

QPushButton* button(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, const char* look, int fontSize) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setProperty("look", look);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::TabFocus);
    QFont f = b->font();
    f.setBold(true);
    // Big buttons speak in the app's own font.
    const QByteArray kind(look);
    if (fontSize >= 20 && (kind == "primary" || kind == "danger" || kind == "secondary")) {
        f.setFamily(QStringLiteral("Fonte1"));
    }
    b->setFont(f);
    DesignArea::setFontSize(b, fontSize);
    DesignArea::place(b, design);
    return b;
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& design,
              int fontSize) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setWordWrap(true);
    DesignArea::setFontSize(l, fontSize);
    DesignArea::place(l, design);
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

QWidget* card(QWidget* parent, const QString& objectName, const QRect& design) {
    auto* w = new QWidget(parent);
    w->setObjectName(objectName);
    w->setProperty("look", "card");
    w->setAttribute(Qt::WA_StyledBackground);
    DesignArea::place(w, design);
    return w;
}

QLabel* titleBand(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("titleband"));
    l->setProperty("look", "title");
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Fonte1"));
    f.setBold(true);
    l->setFont(f);
    DesignArea::setFontSize(l, 28);
    DesignArea::place(l, QRect(0, 0, DesignArea::kWidth, 64));
    return l;
}

}  // namespace controls
