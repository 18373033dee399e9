#pragma once

#include <QPushButton>
#include <QSvgRenderer>

// A main-menu tile: a push button that draws its icon above its caption.
// text() stays the caption, so the tile reads like any other button.
class MenuTile : public QPushButton {
    Q_OBJECT
public:
    MenuTile(QWidget* parent, const QString& objectName, const QString& text,
             const QString& iconPath, const QRect& design, int fontSize = 20);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer icon_;
};
