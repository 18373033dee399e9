#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

#include "booking/panelclip.h"

class QLabel;
class QPushButton;
class QSvgWidget;

namespace platform {
class DeviceClock;
}

namespace booking {

class DatePicker;
class DayGrid;
class HelpOverlay;
struct ChosenProfessional;
struct DayGridState;

// Screen 5's panel for picking another day of the grid (`menudata`): closed
// at step 1, opening 2-9, open at 10, closing from 11 to the last step.
class CalendarPanel : public PanelClip {
    Q_OBJECT
public:
    static constexpr int kOpenStep = 10;
    static constexpr int kRemovesPickerStep = 11;
    static constexpr int kRewireStep = 20;
    static constexpr int kSteps = 24;
    // The picker's drawing origin in the panel and its place and size there.
    static constexpr QPointF kOrigin{214, 0};
    static constexpr QPointF kPickerAt{-190, 15};
    static constexpr QSizeF kPickerSize{400, 300};

    // What the panel reads and drives on its screen.
    struct Host {
        QPushButton* botaoabrir = nullptr;
        QLabel* txtdataatual = nullptr;
        QWidget* mostradata = nullptr;
        QPushButton* btnretu = nullptr;
        DayGrid* lista = nullptr;
        DayGridState* grid = nullptr;
        const ChosenProfessional* chosen = nullptr;
        // `revela` with the shown date.
        std::function<void(const QString&)> revela;
        // Wires the open button's tap to `funcdata`.
        std::function<void()> wireOpen;
    };

    CalendarPanel(FrameTicker& ticker, const platform::DeviceClock& clock, Host host,
                  QWidget* parent);
    ~CalendarPanel() override;

    void closecal();
    void ajudahelp();
    void verificadia();
    void belurco();
    void belurcovolta();
    void cursorPincel();
    // The picker's select event.
    void chosen();

    bool pointerHidden() const { return pointerHidden_; }

    QLabel* text_txt = nullptr;
    QPushButton* btnclosecal = nullptr;
    QPushButton* btnajuda = nullptr;
    HelpOverlay* filmeajuda = nullptr;
    // Monday first, as the picker draws its columns.
    std::array<QWidget*, 7> markers{};     // segunda .. domingo
    std::array<QWidget*, 7> plainMarks{};  // segundas .. domingos
    std::array<QWidget*, 7> hoverAreas{};  // tester .. testerdomingo
    DatePicker* cal = nullptr;
    QSvgWidget* pincel_mc = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void opening();
    void opened();
    void removePicker();
    void rewire();
    void hideHoverAreas();
    void hidePointer();
    void showPointer();
    void removeHand();

    FrameTicker& ticker_;
    const platform::DeviceClock& clock_;
    Host host_;
    bool pointerHidden_ = false;
};

}  // namespace booking
