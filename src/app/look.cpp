#include "app/look.h"

#include <QWidget>

namespace {
// The style sheet matches these names (assets/style/app.qss).
const char* lookName(Look look) {
    switch (look) {
        case Look::Primary:
            return "primary";
        case Look::Secondary:
            return "secondary";
        case Look::Danger:
            return "danger";
        case Look::Link:
            return "link";
        case Look::Tile:
            return "tile";
        case Look::Card:
            return "card";
        case Look::Navy:
            return "navy";
        case Look::Sheet:
            return "sheet";
        case Look::Title:
            return "title";
        case Look::Heading:
            return "heading";
        case Look::Caption:
            return "caption";
        case Look::OnNavy:
            return "onnavy";
        case Look::OnNavyTitle:
            return "onnavy-title";
    }
    return "";
}
}  // namespace

void setLook(QWidget* widget, Look look) {
    widget->setProperty("look", lookName(look));
    if (look == Look::Card || look == Look::Navy || look == Look::Sheet) {
        widget->setAttribute(Qt::WA_StyledBackground);
    }
}

bool isBigButtonLook(Look look) {
    return look == Look::Primary || look == Look::Secondary || look == Look::Danger;
}
