/*
 * Restyles each cell in initStyleOption() before the delegate paints it. The status comes from one
 * fixed column whichever cell is drawn, and lookFor() combines it with the row's parity.
 */
#include "booking/customrender.h"

#include <QVariant>
#include <QWidget>

#include "app/designarea.h"
#include "booking/daygridbuilder.h"

namespace booking {

namespace {
constexpr int kFontPx = 20;
constexpr int kStatusColumn = 1;
}  // namespace

customRender::Look customRender::lookFor(const QString& agendamento, int row) {
    const QColor& alternate = row % 2 == 0 ? kAlterna1 : kAlterna2;
    if (agendamento == kOcupado) {
        return {QColor(0xFFFFFF), kOccupied};
    }
    if (agendamento == kIndisponivel) {
        return {QColor(0x999999), alternate};
    }
    // Any status other than the two above ends here.
    return {QColor(0x003399), alternate};
}

QFont customRender::cellFont(double heightScale) {
    QFont font(QStringLiteral("verdana"));
    font.setBold(true);
    // A scale of 0.5 gives 10 pixels; the floor of 1 matters because Qt rejects pixel sizes of
    // zero or less.
    font.setPixelSize(qMax(1, qRound(kFontPx * heightScale)));
    return font;
}

double customRender::heightScale(const QWidget* widget) {
    return DesignArea::scaleOf(widget).height();
}

void customRender::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base class fills the option from the model, so it must run before the overrides below.
    QStyledItemDelegate::initStyleOption(option, index);
    const QString status = index.siblingAtColumn(kStatusColumn).data().toString();
    const Look look = lookFor(status, index.row());
    option->font = cellFont(heightScale(option->widget));
    // The metrics don't follow the font by themselves; stale ones would mismeasure the text.
    option->fontMetrics = QFontMetrics(option->font);
    option->displayAlignment = Qt::AlignCenter;
    // The view's highlighted text stays for the selection.
    option->palette.setColor(QPalette::Text, look.text);
    // A focus frame on one cell of a selected row only adds noise.
    option->state &= ~QStyle::State_HasFocus;
    // Selected or hovered cells keep the base class's brush.
    if (!(option->state & (QStyle::State_Selected | QStyle::State_MouseOver))) {
        option->backgroundBrush = look.background;
    }
}

}  // namespace booking
