#pragma once

#include <QColor>
#include <QString>

class QWidget;

// A text format as the screens give them: font, size in design units,
// colour, weight and alignment.
struct TextFormat {
    QString font;  // empty: the system sans
    int size = 16;
    QColor color = QColor(0x003366);
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;

    void applyTo(QWidget* widget) const;
};
