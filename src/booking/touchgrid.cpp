/*
 * Sets up a table that reports presses and taps and leaves dragging to others. A press is reported
 * at once through rowPressed, before it is known whether it becomes a swipe; a tap is reported on
 * release, through tapped, unless the movement since the press counts as a swipe.
 */
#include "booking/touchgrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "app/designarea.h"
#include "app/inputrouter.h"

namespace booking {

TouchGrid::TouchGrid(QWidget* parent) : QTableView(parent) {
    setSortingEnabled(false);
    setEditTriggers(NoEditTriggers);
    // A press or a drag (the stage's swipe) must not move the selection.
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Drags are the stage's swipes: they must not scroll the view.
    setAutoScroll(false);
    setDragEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets code make rows lower than the style's usual minimum.
    verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);

    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { emit rowPressed(index.row()); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!swiped_) {
            tapped(index);
        }
    });
}

void TouchGrid::tapped(const QModelIndex& index) {
    emit cellTapped(index.row(), index.column());
}

void TouchGrid::mousePressEvent(QMouseEvent* event) {
    // Kept in global coordinates, so that scrolling the content under the finger does not change
    // the distance measured on release.
    pressedAt_ = event->globalPosition();
    swiped_ = false;
    QTableView::mousePressEvent(event);
}

void TouchGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Must be settled before the base class handles the release, since that call emits clicked,
    // whose handler reads swiped_.
    swiped_ = InputRouter::isSwipe(event->globalPosition() - pressedAt_, DesignArea::scaleOf(this));
    QTableView::mouseReleaseEvent(event);
}

}  // namespace booking
