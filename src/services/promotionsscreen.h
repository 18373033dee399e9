/*
 * Declares a page screen whose set-up opens one page in the view inherited from `PageScreen`, and
 * whose load result decides whether the heading `dizeres` shows.
 */
#pragma once

#include "services/pagescreen.h"

class QLabel;
class QPushButton;

namespace services {

// Screen 20: the business's promotions page.
class PromotionsScreen : public PageScreen {
    Q_OBJECT
public:
    explicit PromotionsScreen(PageServices services);
    void setUp() override;

    void verfato();
    void nachave(QKeyEvent* event);
    void handleLoad2(bool ok);
    void fato();

    platform::WebView* fatoView() const { return view(); }

    QLabel* dizeres = nullptr;
    QPushButton* pizza = nullptr;
};

}  // namespace services
