#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace booking {

class DatePicker;

// What a screen reader finds in the drawn date picker: named by its month
// title, with the two arrows and then the shown month's days as children.
class DatePickerAccessible : public QAccessibleWidget {
public:
    // Children before the days: the previous and the next month's arrows.
    static constexpr int kArrows = 2;

    explicit DatePickerAccessible(DatePicker* picker);
    ~DatePickerAccessible() override;

    // Registers the interface for every picker; once is enough.
    static void install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    DatePicker* picker() const;

    // The children made so far, by index; the accessibility cache owns them.
    mutable QHash<int, QAccessible::Id> children_;
};

}  // namespace booking
