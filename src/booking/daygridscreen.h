/*
 * Declares the screen that joins the day grid, its side card and four panels to the booking
 * session. The session's state is held by reference, so what the handlers write there is seen by
 * the schedule and the panels. The handlers are named members because Qt's UniqueConnection does
 * not work with lambdas.
 */
#pragma once

#include "app/screen.h"

class FrameTicker;
class InputRouter;
class QLabel;
class QPushButton;
class QTimer;
class Spinner;
class Stage;
struct AppState;
struct DeviceServices;
struct Swipe;

namespace exchange {
class XmlExchange;
}

namespace platform {
class DeviceClock;
}

namespace booking {

class BookingBox;
class BookingSession;
class CalendarPanel;
class DayGrid;
class HelpOverlay;
class ProfessionalPhotoPanel;

// Screen 5: one day of the chosen professional as the grid of 103 slots,
// refreshed every minute.
class DayGridScreen : public Screen {
    Q_OBJECT
public:
    DayGridScreen(Stage& stage, FrameTicker& ticker, InputRouter& input, const AppState& app,
                  exchange::XmlExchange& exchange, DeviceServices& devices, BookingSession& session,
                  const platform::DeviceClock& clock);
    void setUp() override;

    // Rebuilds the grid from the day's state.
    void begin();
    void chamaatualiza();
    // Only records the row; no scrolling or booking follows from it.
    void gridItemSelected(int row);
    void editacamp(int row, int column);
    void onSwipe(const Swipe& swipe);
    void ajudahelproot();
    void funcfoto();
    void funcdata();
    void btnretufunc();

    // In milliseconds: 60000 / 1000 = 60 seconds between refreshes.
    static constexpr int kRefreshMs = 60000;

    DayGrid* lista = nullptr;
    QLabel* nomefuncionario = nullptr;
    QLabel* numerofuncionario = nullptr;
    QLabel* txtdataatual = nullptr;
    QWidget* mostradata = nullptr;
    QPushButton* btnfoto = nullptr;
    QPushButton* btnajudaroot = nullptr;
    QPushButton* btnretu = nullptr;
    QPushButton* botaoabrir = nullptr;
    Spinner* animagrade = nullptr;
    // Null until the first setUp, which makes a new one on each entry.
    QTimer* timer = nullptr;
    ProfessionalPhotoPanel* fotofunc = nullptr;
    HelpOverlay* filmeajudaroot = nullptr;
    BookingBox* agendamento = nullptr;
    CalendarPanel* menudata = nullptr;

private:
    Stage& stage_;
    InputRouter& input_;
    BookingSession& session_;
};

}  // namespace booking
