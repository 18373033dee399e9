/*
 * Offers the drawn picker to assistive tools as a group of child parts, numbered with the arrows
 * first and then the days. Parts are made when first asked for, registered in Qt's accessibility
 * cache and remembered here by id. childCount() follows the month shown and bounds what child()
 * and indexOfChild() answer, so parts left from a longer month stay stored but unreachable.
 */
#include "booking/datepickeraccessible.h"

#include "booking/datepicker.h"
#include "booking/pickerpartaccessible.h"

namespace booking {

namespace {

// Null for other classes lets Qt go on to its other factories.
QAccessibleInterface* make(const QString&, QObject* object) {
    if (auto* picker = qobject_cast<DatePicker*>(object)) {
        return new DatePickerAccessible(picker);
    }
    return nullptr;
}

}  // namespace

DatePickerAccessible::DatePickerAccessible(DatePicker* picker)
    : QAccessibleWidget(picker, QAccessible::Grouping) {}

DatePickerAccessible::~DatePickerAccessible() {
    for (const QAccessible::Id id : std::as_const(children_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void DatePickerAccessible::install() {
    // The static initializer runs once, so repeated calls add one factory.
    static const bool installed = [] {
        QAccessible::installFactory(make);
        return true;
    }();
    Q_UNUSED(installed);
}

DatePicker* DatePickerAccessible::picker() const {
    return static_cast<DatePicker*>(widget());
}

QString DatePickerAccessible::text(QAccessible::Text t) const {
    // A name set on the widget itself wins over the month title.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return picker()->monthTitle();
    }
    return QAccessibleWidget::text(t);
}

int DatePickerAccessible::childCount() const {
    const qsizetype days = picker()->cells().size();
    // Without day cells the arrows are withheld too; a 30-day month gives 32 children.
    return days == 0 ? 0 : kArrows + int(days);
}

QAccessibleInterface* DatePickerAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const auto made = children_.constFind(index);
    if (made != children_.constEnd()) {
        // An id can outlive its interface; the part is then made anew and its id replaces the old
        // one.
        if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*made)) {
            return iface;
        }
    }
    auto* part = new PickerPartAccessible(picker(), index);
    children_.insert(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

int DatePickerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto it = children_.constBegin(); it != children_.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child) {
            // After a 31-day month, index 32 is still stored, but a 30-day month ends at 31 and
            // answers -1.
            return it.key() < childCount() ? it.key() : -1;
        }
    }
    return -1;
}

QAccessibleInterface* DatePickerAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* part = child(i);
        if (part && part->rect().contains(x, y)) {
            return part;
        }
    }
    return nullptr;
}

}  // namespace booking
