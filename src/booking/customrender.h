#pragma once

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

namespace booking {

// Draws every cell of the day grid: bold verdana, coloured by its row's
// status so both cells of a row look alike. Selection is left to the view.
class customRender : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The grid's skins.
    static inline const QColor kAlterna1 = QColor(0xFFFFFF);
    static inline const QColor kAlterna2 = QColor(0xEEF3FA);
    static inline const QColor kOccupied = QColor(0x5A6F8F);

    struct Look {
        QColor text;
        QColor background;
        bool operator==(const Look&) const = default;
    };
    // The look of a row with status `agendamento` at index `row`.
    static Look lookFor(const QString& agendamento, int row);
    // The cell font at a window height scale.
    static QFont cellFont(double heightScale);
    // The height scale of the window `widget` is drawn in; 1 before it is known.
    static double heightScale(const QWidget* widget);

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace booking
