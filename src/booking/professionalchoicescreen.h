/*
 * Declares a screen whose widgets are built once and reset by setUp on each visit. Control runs
 * from setUp through cargacombofunc and carregacombo to change_combofunc, or out through
 * back2func, with the results kept in the session and not here.
 */
#pragma once

#include "app/screen.h"

class FrameTicker;
class QComboBox;
class QLabel;
class QPushButton;
class Spinner;
class Stage;
struct AppState;

namespace exchange {
class XmlExchange;
}

namespace booking {

class BookingSession;
class ProfessionalHelpOverlay;

// Screen 3: the choice of a professional, the first step of every booking.
class ProfessionalChoiceScreen : public Screen {
    Q_OBJECT
public:
    ProfessionalChoiceScreen(Stage& stage, FrameTicker& ticker, const AppState& app,
                             exchange::XmlExchange& exchange, BookingSession& session);
    void setUp() override;

    void cargacombofunc();
    void carregacombo();
    void change_combofunc(int index);
    void ajudahelpfunc();
    void back2func();

    // The drop-down's prompt while nothing is chosen.
    static inline const QString kPrompt =
        QStringLiteral("SELECIONE O PROFISSIONAL PARA AGENDAMENTO");

    QComboBox* combofunc = nullptr;
    QWidget* animaespera = nullptr;
    QWidget* animahora = nullptr;
    // The spinner inside animahora, kept so that change_combofunc can play it again.
    Spinner* bordo = nullptr;
    QPushButton* btnhelpfunc = nullptr;
    QPushButton* back2 = nullptr;
    ProfessionalHelpOverlay* ajudafunc = nullptr;

private:
    Stage& stage_;
    const AppState& app_;
    exchange::XmlExchange& exchange_;
    // Holds the loaded lists and the choice.
    BookingSession& session_;
};

}  // namespace booking
