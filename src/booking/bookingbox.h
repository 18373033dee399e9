#pragma once

#include <QComboBox>
#include <QString>

#include <functional>

#include "app/textformat.h"
#include "booking/bookingrequest.h"
#include "booking/bookingstate.h"
#include "booking/panelclip.h"

class QLabel;
class QPushButton;
class Stage;
struct AppState;
struct DeviceServices;

namespace exchange {
class XmlExchange;
}

namespace booking {

class HelpOverlay;
class PackageNotice;
class VibratingHint;

// The services drop-down: tells when its list opens.
class ServiceCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void opened();
};

// The booking box `agendamento` of screen 5: the chosen slot, a service of
// the professional judged against the customer's packages, then a booking
// verified by the server and, once accepted, saved with the same body.
class BookingBox : public PanelClip {
    Q_OBJECT
public:
    // closed 1, opening run 2-9, form 10, closing run 11-18, then the two
    // panels reached by direct jumps.
    static constexpr int kFormStep = 10;
    static constexpr int kClosingLast = 18;
    static constexpr int kFailureStep = 19;
    static constexpr int kSuccessStep = 20;

    static inline const QString kPrompt = QStringLiteral("SELECIONE O SERVIÇO");
    // Told when the save's answer is lost or unreadable.
    static inline const QString kSaveUnconfirmed = QStringLiteral(
        "Não foi possível confirmar o agendamento. Veja em \"Meus horários\", no menu "
        "Agenda, se ele foi feito.");
    static inline const QString kNoService = QStringLiteral("Sem Serviço");
    static inline const QString kChooseHint =
        QStringLiteral("Selecione o serviço desejado na caixa de seleção acima.");
    static inline const QString kRefusal =
        QStringLiteral("Selecione outro serviço, você não tem pacote para:\n\n");

    enum class State { Closed, Opening, Form, Closing, Failure, Success, ThankYou };

    // What the box reads and writes on screen 5.
    struct Host {
        const QLabel* txtdataatual = nullptr;
        const QLabel* nomefuncionario = nullptr;
        const QLabel* numerofuncionario = nullptr;
        const DayGridState* grid = nullptr;  // escolhahora
        std::function<void()> enableGrid;    // `lista` takes taps again
        std::function<void()> stopTimer;     // the minute refresh `timer`
    };

    BookingBox(FrameTicker& ticker, Stage& stage, const AppState& app,
               exchange::XmlExchange& exchange, DeviceServices& devices, Host host,
               QWidget* parent);

    State state() const;
    // The day grid's tap: the opening run, from the closed state.
    void abre();

    // What the drop-down shows: the chosen service, else its prompt (none
    // before the service list arrives).
    QString textoservico() const;
    // The body the verify step sent, which the save step sends again.
    const exchange::Values& pedidoenviado() const { return pedido_; }
    // The request as the box's fields make it now.
    BookingRequest pedido() const;

    void fechaagen();
    void outradataagen();
    void outroproagen();
    void hw1();
    void onOpen();
    void change_comboservice(int index);
    void agendamento();
    void jaca();
    void cliquesim();
    void cliquenao();
    void vaimenu();
    void fimdetudo();

    // The form.
    QLabel* idcliente = nullptr;
    QLabel* nomecliente = nullptr;
    QLabel* dataagendamento = nullptr;
    QLabel* horaescolhida = nullptr;
    QLabel* nomepro = nullptr;
    QLabel* codfunc = nullptr;
    ServiceCombo* comboservice = nullptr;
    QLabel* halo = nullptr;
    QLabel* txtduracao = nullptr;
    QLabel* txtpreco = nullptr;
    QLabel* labeldescricao = nullptr;
    QLabel* labelduracao = nullptr;
    QPushButton* fechaagendamento = nullptr;
    QPushButton* btnoutradata = nullptr;
    QPushButton* btnoutropro = nullptr;
    QPushButton* ajudbtn = nullptr;
    QPushButton* btnagendar = nullptr;
    QWidget* animagrava = nullptr;
    QWidget* maozinha2 = nullptr;
    VibratingHint* maozinha = nullptr;
    PackageNotice* avisotreta = nullptr;
    HelpOverlay* filmeajudaagenda = nullptr;
    // The failure panel.
    QLabel* txtinforme = nullptr;
    QLabel* txttelefone = nullptr;
    QPushButton* penajaca = nullptr;
    // The success panel and its thank-you.
    QLabel* outronomecliente = nullptr;
    QLabel* pergunta = nullptr;
    QPushButton* btnsim = nullptr;
    QPushButton* btnnao = nullptr;
    QLabel* obrigado = nullptr;
    QPushButton* btmenu = nullptr;
    QPushButton* btnfimdetudo = nullptr;

    // The service list as parallel lists, index = answer row.
    Column idprodu, nomeprodu, precoprodu, descriprodu, duraprodu, idfunprodu;
    QString nomeproduto;
    QString idprodudotemp;
    QString nomeprotemp;
    QString saidasexo;
    // The last package check's answer.
    QString relata, nomesessao, nomepacote, nomeescolhido;
    // The verdict of the last verify or save answer.
    QString informe;
    TextFormat gaiola;

private:
    void novoformulario();
    void montaformulario();
    void listaservicos();
    void carregaservico();
    void verificasessao();
    void pregrava();
    void chamafinal();
    void painelfalha();
    void painelsucesso();
    void liberaagendar();
    void showPrompt(const QString& prompt);
    // An answer of this opening, while the form is shown and the screen is.
    bool vale(int abertura) const;
    // The box for an answer sent now: null once the answer no longer counts.
    std::function<BookingBox*()> thisOpening();
    bool screenLeft() const;
    QUrl url(const QString& script) const;

    Stage& stage_;
    const AppState& app_;
    exchange::XmlExchange& exchange_;
    DeviceServices& devices_;
    Host host_;
    QWidget* form_ = nullptr;
    QWidget* failure_ = nullptr;
    QWidget* success_ = nullptr;
    QString prompt_;
    exchange::Values pedido_;
    // Each opening and each package check is numbered: only the current
    // opening's answers and the latest check's answer apply.
    int abertura_ = 0;
    int checagem_ = 0;
    // From the press of the book button until its verify or save answers.
    bool gravando_ = false;
    bool agradecido_ = false;
};

}  // namespace booking
