#pragma once

#include <array>
#include <functional>
#include <memory>

#include "app/screen.h"
#include "app/screenref.h"

class FrameTicker;
class QLabel;
class QPushButton;
class QSvgWidget;
class Spinner;
class Stage;
struct AppState;

namespace exchange {
class Answer;
class XmlExchange;
}  // namespace exchange

namespace services {

// The running values of one visit's chain of three requests, all 64-bit
// reals. A chain outlives the visit that started it; only the chain of the
// screen shown fills it.
struct LoyaltySums {
    double sub = 0;
    double desc = 0;  // the purchases' discounts, in money
    double resultpontos = 0;
    double acrescimo = 0;
    double desconto = 0;  // the points deducted
};

// Screen 66: the customer's loyalty points and the one to five stars they
// reach, from the purchases, the bonuses and the business's parameters.
class LoyaltyScreen : public Screen {
    Q_OBJECT
public:
    LoyaltyScreen(Stage& stage, FrameTicker& ticker, const AppState& app,
                  exchange::XmlExchange& exchange);
    void setUp() override;

    // The chain, each step sent by the answer of the one before.
    void consultapontos();
    void minga();

    // This visit's sums.
    const LoyaltySums& sums() const { return *chain_; }

    QLabel* clientefidelidade = nullptr;
    QLabel* empresafidelidade = nullptr;
    QLabel* txtpontos = nullptr;
    std::array<QSvgWidget*, 5> estrela{};  // estrela1 .. estrela5
    std::array<QLabel*, 5> star{};         // star1 .. star5
    QLabel* visorestrela = nullptr;
    Spinner* animafidelidade = nullptr;
    QLabel* carregandofidelidade = nullptr;
    QPushButton* mingal = nullptr;

private:
    using Chain = std::shared_ptr<LoyaltySums>;
    // Where the chain's requests go; kept by the chain, as leaving the
    // screen does not stop it.
    struct Ask {
        exchange::XmlExchange* exchange;
        QString dominio;
        QString cod;
        void send(const QString& script, std::function<void(const exchange::Answer&)> read) const;
    };
    static void consultafidelidade(ScreenRef<LoyaltyScreen> self, const Ask& ask,
                                   const Chain& chain);
    static void consultaparametros(ScreenRef<LoyaltyScreen> self, const Ask& ask,
                                   const Chain& chain);
    void showLevel(const exchange::Answer& answer, const LoyaltySums& sums);

    Stage& stage_;
    const AppState& app_;
    exchange::XmlExchange& exchange_;
    Chain chain_ = std::make_shared<LoyaltySums>();
};

}  // namespace services
