#pragma once

#include <QString>

#include <optional>

#include "app/screen.h"
#include "app/textformat.h"

class FrameTicker;
class InputRouter;
class QLabel;
class QPushButton;
class Spinner;
class Stage;
struct AppState;
struct DeviceServices;
struct Swipe;

namespace exchange {
class XmlExchange;
}

namespace booking {

class AppointmentGrid;
class ClientNameNotice;
struct AppointmentItem;

// Screen 16: the customer's appointments from the server's day on, each
// cancelled by a tap on its "Cancelar" cell.
class MyAppointmentsScreen : public Screen {
    Q_OBJECT
public:
    MyAppointmentsScreen(Stage& stage, FrameTicker& ticker, InputRouter& input, const AppState& app,
                         DeviceServices& devices, TextFormats& formats,
                         exchange::XmlExchange& exchange);
    void setUp() override;

    // The list load.
    void chamaagendamento();
    // A tap on a cell: only the cancel column counts.
    void remove(int row, int column);
    void noescorrega(const Swipe& swipe);
    void maisdoisvolta();

    // Bold, size 17: the grid's format, and the app's default from here on.
    static TextFormat visual();
    // Rows a swipe moves the selection by.
    static constexpr int kSwipeRows = 5;

    // The DayKey (YYYYMMDD) sent as datadodia, taken at each entry.
    QString diapararetorno;
    // The last cancellation verdict read.
    QString saida;

    AppointmentGrid* itensagendados = nullptr;
    QPushButton* doisvolta = nullptr;
    Spinner* animafidelidade = nullptr;
    QLabel* carregandofidelidade = nullptr;
    ClientNameNotice* animavazio = nullptr;

private:
    void sendRemoval(const AppointmentItem& tapped);
    void removalAccepted(const AppointmentItem& tapped);
    void listAnswered();
    int swipeStart() const;

    Stage& stage_;
    InputRouter& input_;
    const AppState& app_;
    DeviceServices& devices_;
    TextFormats& formats_;
    exchange::XmlExchange& exchange_;
    // The row last pressed or tapped on this visit.
    std::optional<int> touched_;
    // Each load has a number: only the latest one's answer fills the grid.
    int loads_ = 0;
};

}  // namespace booking
