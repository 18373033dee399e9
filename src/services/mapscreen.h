#pragma once

#include "services/pagescreen.h"

class QLabel;
class QPushButton;

namespace platform {
class AddressOpener;
}

namespace services {

// Screen 26: the map page with the business's name and address, and the
// call button, which works whether or not the page loads.
class MapScreen : public PageScreen {
    Q_OBJECT
public:
    MapScreen(PageServices services, platform::AddressOpener& opener);
    void setUp() override;

    void vermapa();
    void onKey2(QKeyEvent* event);
    void handleLoad(bool ok);
    void encerramapa();
    void callbotao();

    platform::WebView* webViewmap() const { return view(); }

    QLabel* mapendereco = nullptr;
    QLabel* myLabel = nullptr;  // made by every visit's set-up
    QPushButton* botaocall = nullptr;
    QPushButton* fechamapa = nullptr;

private:
    platform::AddressOpener& opener_;
};

}  // namespace services
