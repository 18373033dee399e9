#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class Stage;
struct AppState;

namespace exchange {
class XmlExchange;
}
namespace platform {
class AddressOpener;
}

namespace services {

class SocialBar;

// The social links for the whole run: each entry of the main menu sends
// its own `site.php`, and every answer judges the bar shown now, the last
// to arrive deciding. No failure is shown: the bar stays hidden.
class SocialLinksSession : public QObject {
    Q_OBJECT
public:
    SocialLinksSession(Stage& stage, AppState& state, exchange::XmlExchange& exchange,
                       platform::AddressOpener& opener);

    // Loads the links for `bar`, the bar of the menu being entered.
    void outroroda(SocialBar* bar);
    void goToVideos();
    // Hands a web link to the device; anything but an http or https
    // address from the server stays in the app.
    void openExternal(const QString& link);
    // The address a link opens, or an invalid one when it may not leave.
    static QUrl externalAddress(const QString& link);

private:
    Stage& stage_;
    AppState& state_;
    exchange::XmlExchange& exchange_;
    platform::AddressOpener& opener_;
    QPointer<SocialBar> current_;
};

}  // namespace services
