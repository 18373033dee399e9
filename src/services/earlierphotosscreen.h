#pragma once

#include "app/screen.h"

class FrameTicker;
class QLabel;
class QPushButton;
class Spinner;
class Stage;
struct AppState;

namespace exchange {
class XmlExchange;
}

namespace services {

class EarlierPhotoView;
class EarlierPhotosSession;
class PhotoStrip;

// Screen 65: the customer's earlier photos in a drifting strip; a tap on a
// thumbnail opens the enlarged view.
class EarlierPhotosScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kList = QStringLiteral("/sistema/php/fotosanteriores.php");
    static inline const QString kFolder = QStringLiteral("/sistema/imgclientes/");

    EarlierPhotosScreen(Stage& stage, FrameTicker& ticker, const AppState& app,
                        exchange::XmlExchange& exchange, EarlierPhotosSession& session);
    void setUp() override;

    // Requests the list, then builds the strip.
    void carregafoto();
    // Builds the strip from the photo lists.
    void cargadeimagens();
    // A tap on thumbnail `index`.
    void abrefoto(int index);
    void vixivolta();

    EarlierPhotosSession& session() { return session_; }

    PhotoStrip* recebe = nullptr;
    EarlierPhotoView* visufoto = nullptr;
    QPushButton* doisvolta = nullptr;
    Spinner* animamapa = nullptr;
    QLabel* carregandomapa = nullptr;

private:
    void listAnswered();

    Stage& stage_;
    const AppState& app_;
    exchange::XmlExchange& exchange_;
    EarlierPhotosSession& session_;
};

}  // namespace services
