#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

#include "app/screen.h"

class PictureLoader;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Stage;
class TextFormats;
struct AppState;

namespace exchange {
class Answer;
class XmlExchange;
}  // namespace exchange
namespace platform {
class PictureSource;
class PlatformServices;
}  // namespace platform

namespace services {

class PhotoUpload;

// Screen 10: the customer's registration data as the server holds it, its
// save, and the profile photo replaced by a picture from the camera or the
// picture library, uploaded with a progress bar and then shown.
class ProfileScreen : public Screen {
    Q_OBJECT
public:
    // Where the photo loader stands on the main view, and the largest
    // size it shows a picture at.
    static constexpr QPoint kPhotoAt{481, 55};
    static constexpr QSize kLargestPhoto{311, 336};
    static constexpr double kPhotoScale = 1.4;

    ProfileScreen(Stage& stage, QWidget& mainView, const AppState& app, TextFormats& formats,
                  exchange::XmlExchange& exchange, platform::PlatformServices& platform);
    ~ProfileScreen() override;
    void setUp() override;

    void cadclium();
    void chamaimagem(const QUrl& url);
    void salvacad();
    void chamacamera();
    void cargaarquivo();
    void browseCanceled();
    void mediaError(const QString& description);
    void onProgress(qint64 sent, qint64 total);
    void completeHandler(const QString& name);
    void chamabotox();

    QLineEdit* cadnome = nullptr;
    QLineEdit* cadtelres = nullptr;
    QLineEdit* cadendereco = nullptr;
    QLineEdit* cadcidade = nullptr;
    QLineEdit* cadestado = nullptr;
    QLineEdit* cadcep = nullptr;
    QLineEdit* cadtelcom = nullptr;
    QLineEdit* cadtelcel = nullptr;
    QLineEdit* cadnascimento = nullptr;
    QLineEdit* cademail = nullptr;
    QLineEdit* cadlogin = nullptr;
    QLineEdit* cadsenha = nullptr;
    QPushButton* btnsalvarcad = nullptr;
    QPushButton* btncamera = nullptr;
    QPushButton* btnarquivo = nullptr;
    QPushButton* botox = nullptr;
    QProgressBar* bar = nullptr;
    QLabel* labellabel = nullptr;

    // On the main view, not on the screen: taken off by the back button.
    QPointer<PictureLoader> loadercli;
    QString imagemcli;
    // The name the last picture went up under.
    QString nomedaimagem;

private:
    QLineEdit* field(const QString& name, const QString& caption, const QRect& at);
    void profileAnswered(const exchange::Answer& answer);
    void upload(const QString& filePath);
    void takeLoaderOff();

    Stage& stage_;
    QWidget& mainView_;
    const AppState& app_;
    TextFormats& formats_;
    exchange::XmlExchange& exchange_;
    std::unique_ptr<platform::PictureSource> camera_;
    std::unique_ptr<platform::PictureSource> library_;
    PhotoUpload* uploads_ = nullptr;
};

}  // namespace services
