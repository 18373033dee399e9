#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

namespace booking {

class DatePicker;

// One pressable part of the drawn date picker, as a screen reader finds it:
// an arrow (index 0 the previous month, 1 the next) or a day of the shown
// month (from DatePickerAccessible::kArrows on, day 1 first). It reads the
// picker live, so a month turned over renames its days.
class PickerPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PickerPartAccessible(DatePicker* picker, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool isArrow() const;
    bool pressable() const;
    // 1-based; valid for a day only.
    int day() const;

    QPointer<DatePicker> picker_;
    int index_;
};

}  // namespace booking
