/*
 * Draws a menu button in two layers: the style paints the button without text, then the icon and
 * caption are painted over it. Icon size and positions are fractions of the tile's current size,
 * so the layout scales with it.
 */
#include "login/menutile.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/designarea.h"
#include "app/look.h"

MenuTile::MenuTile(QWidget* parent, const QString& objectName, const QString& text,
                   const QString& iconPath, const QRect& design, int fontSize)
    : QPushButton(text, parent), icon_(iconPath) {
    setObjectName(objectName);
    setLook(this, Look::Tile);
    setCursor(Qt::PointingHandCursor);
    // Tab can focus a tile, but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    QFont f = font();
    // Tiles are the app's big buttons: they speak in its own font.
    f.setFamily(QStringLiteral("Fonte1"));
    f.setBold(true);
    setFont(f);
    DesignArea::setFontSize(this, fontSize);
    DesignArea::place(this, design);
}

void MenuTile::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    // The style sheet paints the tile itself; the caption goes under the icon.
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without this the style would draw the caption too, and it would appear twice.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);

    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // A tile 172 wide and 156 high gets an icon 68.64 square at x 51.68, y 21.84, and its caption
    // starts at y 99.84. Pressing shifts both down by 1.56.
    const double side = r.height() * 0.44;
    const double nudge = isDown() ? r.height() * 0.01 : 0.0;
    const QRectF iconRect((r.width() - side) / 2, r.height() * 0.14 + nudge, side, side);
    icon_.render(&p, iconRect);

    const double pad = r.width() * 0.05;
    const QRectF textRect(pad, iconRect.bottom() + r.height() * 0.06, r.width() - 2 * pad,
                          r.bottom() - iconRect.bottom() - r.height() * 0.06);
    p.setFont(font());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}
