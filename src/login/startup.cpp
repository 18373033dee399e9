/*
 * Carries out the app-wide start-up steps, each a short method that acts on the shared services or
 * writes to their settings, formats and device slots. The caller decides the order, and it
 * matters: applyStoreSettings copies a value that applyBuildSettings writes. The connectivity
 * monitor's reports come back later, through this object, to the session's gate. This object must
 * therefore live as long as the monitor it made.
 */
#include "login/startup.h"

#include <QPointer>

#include "app/appservices.h"
#include "app/appstate.h"
#include "app/deviceservices.h"
#include "app/inputrouter.h"
#include "app/stage.h"
#include "app/textformat.h"
#include "buildsettings.h"
#include "exchange/xmlexchange.h"
#include "login/loginsession.h"
#include "platform/connectivitymonitor.h"
#include "platform/platformservices.h"
#include "platform/plusonebutton.h"
#include "platform/vibration.h"

StartUp::StartUp(AppServices& services, LoginSession& session)
    : services_(services), session_(session) {}

void StartUp::armAppHandlers() {
    services_.stage.armAppHandlers();
}

void StartUp::makeMonitor() {
    AppState& state = services_.state;
    // Written here as well as in applyBuildSettings, so the monitor gets its address whichever of
    // the two steps runs first.
    state.settings.probeUrl = QString::fromUtf8(buildsettings::kProbeUrl);
    DeviceServices& devices = services_.devices;
    // On a second run the assignment replaces the earlier monitor in its slot.
    devices.monitor = services_.platform.makeMonitor(QUrl(state.settings.probeUrl),
                                                     *services_.exchange.network());
    platform::ConnectivityMonitor* monitor = devices.monitor.get();
    // The monitor is both sender and context, so the connection ends with it. Connecting before
    // start() means that even a report made during start() is heard.
    QObject::connect(
        monitor, &platform::ConnectivityMonitor::statusReported, monitor, [this, monitor] {
            services_.stage.log(monitor->available() ? QStringLiteral("rede disponível")
                                                     : QStringLiteral("rede indisponível"));
            // The gate is told of each report, the first one and later changes alike.
            session_.gate.announceStatus(monitor->available());
        });
    monitor->start();
    // The gate needs the remembered password once the probe answers: ask the
    // keychain now, beside the probe, not after it.
    session_.remembered.prefetch();
}

void StartUp::makeVibration() {
    services_.devices.vibe = services_.platform.makeVibration(&services_.stageWidget);
}

// Only raises the flag; the check itself is not made here.
void StartUp::armBirthdayCheck() {
    services_.state.analiseaberturaniver = true;
}

void StartUp::hideOverlays() {
    services_.stage.hideOverlays();
}

// Each format is reset to a default TextFormat first, so nothing set since an earlier run
// survives. The shared objects are changed in place, and screens holding a reference to the
// formats see the new values the next time they apply one.
void StartUp::makeFormats() {
    TextFormats& f = services_.formats;
    f.tf = TextFormat{};
    f.tf.size = 20;
    f.tf.color = QColor(0x003366);
    f.tf.bold = true;
    f.teste = TextFormat{};
    f.teste.font = QStringLiteral("_sans");
    f.teste.size = 16;
    f.teste.color = QColor(0x003366);
    f.teste.bold = true;
    f.myTf = TextFormat{};
    f.myTf.font = QStringLiteral("Fonte1");
    f.myTf.size = 17;
    f.myTf.color = QColor(0xFF0000);
}

void StartUp::registerEnterKey(std::function<void(QKeyEvent*)> teclado) {
    services_.input.onKeyPress(QStringLiteral("teclado"), std::move(teclado));
}

void StartUp::applyBuildSettings() {
    AppSettings& s = services_.state.settings;
    s.idprojeto = QString::fromUtf8(buildsettings::kIdprojeto);
    s.dominiopa = QString::fromUtf8(buildsettings::kDominiopa);
    s.nomepacote = QString::fromUtf8(buildsettings::kNomepacote);
    s.probeUrl = QString::fromUtf8(buildsettings::kProbeUrl);
}

void StartUp::enableSwipes() {
    services_.input.enableSwipes();
}

void StartUp::runPushSetUp() {
    // Calling an empty std::function throws, so without a push set-up this step does nothing.
    if (pushSetUp_) {
        pushSetUp_();
    }
}

void StartUp::makeToast() {
    services_.devices._to = services_.platform.makeToast(&services_.stageWidget);
}

void StartUp::makePlusOne() {
    platform::PlatformServices::PlusOneSettings settings;
    // The address is worked out now, from the host the settings give at this moment; a later
    // change to them does not reach the button's settings.
    settings.url = exchange::serverUrl(services_.state.settings.webHost(), QStringLiteral("/"));
    settings.requestCode = 0;
    settings.position = QPoint(10, 10);
    settings.inlineAnnotation = true;
    settings.small = true;
    services_.devices.google = services_.platform.makePlusOne(&services_.stageWidget, settings);
}

void StartUp::applyStoreSettings() {
    AppSettings& s = services_.state.settings;
    s.APPLE_APP_ID = QString::fromUtf8(buildsettings::kAppleAppId);
    // Needs applyBuildSettings to have run, otherwise this copies whatever nomepacote held before.
    s.PLAY_APP_ID = s.nomepacote;
    // Both base addresses end in an open "id=", ready for an app id. PLAY_REVIEW starts with an
    // ampersand so that it can follow the id as one more parameter.
    s.PLAY_STORE_BASE_URI = QStringLiteral("market://details?id=");
    s.PLAY_REVIEW = QStringLiteral("&reviewId=0");
    s.APP_STORE_BASE_URI = QStringLiteral("https://") +
                           QString::fromUtf8(buildsettings::kStoreHost) +
                           QStringLiteral(
                               "/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                               "?onlyLatestVersion=false&type=Purple+Software&id=");
}
