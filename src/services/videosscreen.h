#pragma once

#include <QStringList>
#include <QUrl>

#include <memory>

#include "app/screen.h"
#include "services/loadingclips.h"
#include "services/pagescreen.h"

class QComboBox;
class QPushButton;
class TextFormats;
struct AppState;

namespace exchange {
class XmlExchange;
}

namespace services {

// Screen 60: the business's videos, each the video site's watch page in a
// web view of its own. The first plays at once; the drop-down plays the
// one chosen.
class VideosScreen : public Screen {
    Q_OBJECT
public:
    VideosScreen(Stage& stage, FrameTicker& ticker, AppState& app, TextFormats& formats,
                 exchange::XmlExchange& exchange, MakeWebView makeView);
    void setUp() override;

    void cargavid();
    void cargavideocombo();
    void change_combovideo(int index);
    void video(const QUrl& address);
    void carregarcompleto(bool ok);
    // The taps on btnvoltavideo and selecionarvideo.
    void voltavideo();
    void selecionavideo();

    // The watch page of a video id: the id is the value of the query key v.
    static QUrl watchUrl(const QString& complementoUrl, const QString& id);
    static inline const QString kPrompt = QStringLiteral("SELECIONE");

    platform::WebView* webview() const { return webview_.get(); }

    QStringList titvid;
    QStringList linkvid;
    QString videoUrl;

    QComboBox* combovid = nullptr;
    QPushButton* btnvoltavideo = nullptr;
    QPushButton* selecionarvideo = nullptr;
    LoadingClips clips;

protected:
    void onLeave() override;

private:
    // Reloads, removes and disposes the current view; none is left.
    void closeVideo();
    QString complementoUrl() const;

    Stage& stage_;
    AppState& app_;
    TextFormats& formats_;
    exchange::XmlExchange& exchange_;
    MakeWebView makeView_;
    std::unique_ptr<platform::WebView> webview_;
};

}  // namespace services
