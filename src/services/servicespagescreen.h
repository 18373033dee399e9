#pragma once

#include "services/pagescreen.h"

class QPushButton;

namespace services {

// Screen 50: the business's services page, with the way to booking once it
// has loaded.
class ServicesScreen : public PageScreen {
    Q_OBJECT
public:
    explicit ServicesScreen(PageServices services);
    void setUp() override;

    void vorteca();
    void micoco(QKeyEvent* event);
    void muxiba(bool ok);
    void nukeda();
    void paagenda();

    platform::WebView* paudo() const { return view(); }

    QPushButton* btnparaagendar = nullptr;
    QPushButton* miracle = nullptr;
};

}  // namespace services
