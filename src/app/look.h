#pragma once

class QWidget;

// The looks of the app's style sheet. Screens say which look a control has;
// how a look is painted is the style sheet's business.
enum class Look {
    Primary,
    Secondary,
    Danger,
    Link,
    Tile,
    Card,
    Navy,
    Sheet,
    Title,
    Heading,
    Caption,
    OnNavy,
    OnNavyTitle,
};

void setLook(QWidget* widget, Look look);
// Big buttons speak in the app's own font.
bool isBigButtonLook(Look look);
