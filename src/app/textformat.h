#pragma once

#include <QColor>
#include <QString>

#include <optional>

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

// The run's text formats: the named ones the login screen makes and the
// app-wide default of the standard controls. A control given no format of
// its own takes the default in force when it is made (see controls.h).
class TextFormats {
public:
    TextFormat tf;
    TextFormat teste;
    TextFormat myTf;

    void setDefault(const TextFormat& format) { default_ = format; }
    const std::optional<TextFormat>& defaultFormat() const { return default_; }
    // Gives `widget` the default in force now, if one was set.
    void applyDefault(QWidget* widget) const;

private:
    std::optional<TextFormat> default_;
};
