/*
 * Presents the arrows and days that the date picker draws as separate elements for assistive
 * tools. One index covers both, arrows first and then the days, and names, places and states are
 * read from the picker at each query, so they follow a change of month. Presses end in the
 * picker's own tapArrow() and tapDay().
 */
#include "booking/pickerpartaccessible.h"

#include <QLocale>
#include <QWidget>

#include "booking/datepicker.h"
#include "booking/datepickeraccessible.h"

namespace booking {

namespace {
constexpr int kPrev = 0;
}  // namespace

PickerPartAccessible::PickerPartAccessible(DatePicker* picker, int index)
    : picker_(picker), index_(index) {}

bool PickerPartAccessible::isArrow() const {
    return index_ < DatePickerAccessible::kArrows;
}

// The first index after the arrows is day 1, whose cell is at position 0; hence the day() - 1
// wherever cells are read.
int PickerPartAccessible::day() const {
    return index_ - DatePickerAccessible::kArrows + 1;
}

// A day can stop being valid when the picker changes: with 30 cells, the part for day 31 is
// invalid. The methods that read a cell check this first, since at() needs an index in range.
bool PickerPartAccessible::isValid() const {
    return picker_ && (isArrow() || day() <= picker_->cells().size());
}

// Goes through the top-level widget, as a child widget usually has no window handle of its own.
QWindow* PickerPartAccessible::window() const {
    return picker_ && picker_->window() ? picker_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PickerPartAccessible::parent() const {
    return picker_ ? QAccessible::queryAccessibleInterface(picker_.data()) : nullptr;
}

QString PickerPartAccessible::text(QAccessible::Text t) const {
    if (!isValid()) {
        return {};
    }
    if (isArrow()) {
        if (t != QAccessible::Name) {
            return {};
        }
        return index_ == kPrev ? QStringLiteral("Mês anterior") : QStringLiteral("Próximo mês");
    }
    const QDate date = picker_->cells().at(day() - 1).date;
    switch (t) {
        case QAccessible::Name:
            // The quotes keep "de" literal, as a bare "d" would be read as the day. The result
            // reads like "5 de março de 2024" whatever the system's language.
            return QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(date, QStringLiteral("d 'de' MMMM 'de' yyyy"));
        case QAccessible::Description:
            // The word the calendar panel shows over a closed weekday.
            return picker_->closedOn(date) ? QStringLiteral("fechado") : QString();
        default:
            return {};
    }
}

QRect PickerPartAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRectF box = isArrow()
                           ? (index_ == kPrev ? picker_->prevArrowBox() : picker_->nextArrowBox())
                           : picker_->cells().at(day() - 1).box;
    // Both corners are converted, so a scaled picker also scales the box's size; only the position
    // is then moved to global coordinates.
    const QRectF local(picker_->toWidget(box.topLeft()), picker_->toWidget(box.bottomRight()));
    return QRect(picker_->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
}

QAccessible::Role PickerPartAccessible::role() const {
    return isArrow() ? QAccessible::Button : QAccessible::Cell;
}

QAccessible::State PickerPartAccessible::state() const {
    QAccessible::State s;
    // Returns early because an invalid part has no cell for the date checks below.
    if (!isValid() || !picker_->isVisible()) {
        s.invisible = true;
        return s;
    }
    if (!picker_->isEnabled()) {
        s.disabled = true;
    }
    if (!isArrow()) {
        const QDate date = picker_->cells().at(day() - 1).date;
        // Closed, or gone by: no booking on it.
        if (picker_->closedOn(date) || picker_->beforeToday(date)) {
            s.disabled = true;
        }
    }
    return s;
}

// The cast to the action interface must come before the conversion to void*: the caller casts
// straight back to that type, and a base class may lie at another address than the object.
void* PickerPartAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

// A closed day's column lies under its screen's marker: a tap there reaches
// no day, and neither does a press.
bool PickerPartAccessible::pressable() const {
    return isValid() && (isArrow() || !picker_->closedOn(picker_->cells().at(day() - 1).date));
}

QStringList PickerPartAccessible::actionNames() const {
    return pressable() ? QStringList{pressAction()} : QStringList{};
}

// Checks everything again, since a tool may act on names it fetched before the month or the
// picker's state changed.
void PickerPartAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() || !pressable() || !picker_->isEnabled()) {
        return;
    }
    if (isArrow()) {
        picker_->tapArrow(index_ != kPrev);
    } else {
        picker_->tapDay(day());
    }
}

}  // namespace booking
