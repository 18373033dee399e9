#pragma once

#include <QRect>
#include <QString>

#include "app/look.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TextFormats;

// The shared controls and furniture of every screen, placed in design units.
namespace controls {

QPushButton* button(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, Look look = Look::Primary, int fontSize = 22);
// Labels show their text as plain text; one that shows a formatted text the
// app builds sets its own format.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& design,
              int fontSize = 18);
QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& design,
              int fontSize, Look look);
QLineEdit* lineEdit(QWidget* parent, const QString& objectName, const QRect& design,
                    int fontSize = 20);
QCheckBox* checkBox(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& design, int fontSize = 17);

// A standard control with no format of its own: it takes the app-wide
// default text format in force now.
template <class W>
W* standard(QWidget* parent, const QString& objectName, const QRect& design,
            const TextFormats& formats);
void takeDefaultFormat(QWidget* widget, const QString& objectName, const QRect& design,
                       const TextFormats& formats);

// A white rounded card behind a group of controls.
QWidget* card(QWidget* parent, const QString& objectName, const QRect& design,
              Look look = Look::Card);
// The title band at the top of a screen.
QLabel* titleBand(QWidget* parent, const QString& text);
// The screen's way back (or out), at its fixed place in the bottom band.
QPushButton* bottomButton(QWidget* parent, const QString& objectName, const QString& text,
                          int width, Look look = Look::Secondary, int fontSize = 18);

// A card with its artwork at the top left and its heading beside it; the
// parts are named `card`, `art` and `heading`.
struct ArtCard {
    QWidget* card = nullptr;
    QLabel* heading = nullptr;
};
struct ArtCardNames {
    QString card;
    QString art;
    QString heading;
};
ArtCard artCard(QWidget* parent, const ArtCardNames& names, const QRect& design,
                const QString& artwork, const QString& heading);

template <class W>
W* standard(QWidget* parent, const QString& objectName, const QRect& design,
            const TextFormats& formats) {
    auto* w = new W(parent);
    takeDefaultFormat(w, objectName, design, formats);
    return w;
}

}  // namespace controls
