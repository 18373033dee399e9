#include "app/mainview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app/designarea.h"
#include "app/devlog.h"
#include "app/messagebox.h"
#include "app/optionspanel.h"
#include "app/screen.h"
#include "buildsettings.h"
#include "platform/applifecycle.h"
#include "platform/connectivitymonitor.h"
#include "platform/deviceinfo.h"
#include "platform/keepawake.h"
#include "platform/platformservices.h"
#include "platform/plusonebutton.h"
#include "platform/pushservice.h"
#include "platform/vibration.h"

namespace {
constexpr int kOptionsKeyCode = 95;
}

MainView::MainView(platform::PlatformServices& platform, ScreenRegistry registry, Options options,
                   QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      registry_(std::move(registry)),
      exchange_(&network_),
      storage_(platform.storageRoot()),
      remembered_(storage_, platform.secureStore(), [this](const QString& l) { log(l); }),
      ticker_(options.framesPerSecond, options.manualFrames),
      gate_(*this) {
    setObjectName(QStringLiteral("stage"));
    setProperty("designScale", QSizeF(1, 1));
    resize(DesignArea::kWidth, DesignArea::kHeight);

    fundopromo_ = new QWidget(this);
    fundopromo_->setObjectName(QStringLiteral("fundopromo"));
    fundopromo_->hide();
    options_ = new OptionsPanel(this);
    log_ = new DevLog(this);

    connect(&exchange_, &exchange::XmlExchange::requestSent, this,
            [this](const QString& method, const QUrl& url) {
                log(method + u' ' + url.toString(QUrl::RemoveQuery));
            });
}

MainView::~MainView() {
    if (keyFilterInstalled_) {
        qApp->removeEventFilter(this);
    }
}

void MainView::start() {
    goTo(1);
}

void MainView::goTo(int number) {
    if (!registry_.has(number)) {
        log(QStringLiteral("tela %1 ainda não existe").arg(number));
        return;
    }
    if (current_) {
        current_->hide();
        current_->deleteLater();
    }
    Screen* screen = registry_.make(number, *this);
    screen->setParent(this);
    DesignArea::apply(screen, property("designScale").toSizeF());
    screen->lower();
    screen->show();
    current_ = screen;
    currentNumber_ = number;
    log(QStringLiteral("tela %1 %2").arg(number).arg(registry_.name(number)));
    emit screenChanged(number);
    screen->setUp();
}

void MainView::raiseOverlays() {
    fundopromo_->raise();
    options_->raise();
    log_->raise();
}

MessageBox* MainView::showMessage(const QString& text, const QStringList& buttons,
                                  std::function<void(const QString&)> answer) {
    log_->hide();
    return MessageBox::show(this, text, buttons, std::move(answer));
}

void MainView::toast(const QString& text, platform::ToastKind kind) {
    if (state_.devices._to) {
        state_.devices._to->show(text, kind, Qt::black);
    }
}

void MainView::log(const QString& line) {
    log_->line(line);
}

void MainView::vibrate(int milliseconds) {
    if (state_.devices.vibe) {
        state_.devices.vibe->vibrate(milliseconds);
    }
}

void MainView::endApp() {
    log(QStringLiteral("fim do aplicativo"));
    emit appEnded(0);
    platform_.lifecycle().quit(0);
}

void MainView::installKeyFilter() {
    if (!keyFilterInstalled_) {
        qApp->installEventFilter(this);
        keyFilterInstalled_ = true;
    }
}

void MainView::onKeyPress(const QString& name, std::function<void(QKeyEvent*)> handler) {
    if (keyPress_.count(name)) {
        return;
    }
    keyPress_[name] = std::move(handler);
    installKeyFilter();
}

void MainView::onKeyRelease(const QString& name, std::function<void(QKeyEvent*)> handler) {
    if (keyRelease_.count(name)) {
        return;
    }
    keyRelease_[name] = std::move(handler);
    installKeyFilter();
}

// A key event travels from the focus widget up to the window; only its
// first receiver counts, so each press runs a handler once.
bool MainView::isOurKeyTarget(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != this && !isAncestorOf(widget)) {
        return false;
    }
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<MessageBox*>(w)) {
            return false;  // the box has the keys while it is up
        }
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus))) {
        return widget == focus;
    }
    return widget == window();
}

bool MainView::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    const bool release = event->type() == QEvent::KeyRelease;
    if ((press || release) && isOurKeyTarget(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (press && logStarted_ && !key->text().isEmpty()) {
            typed_ = (typed_ + key->text()).right(64);
            if (typed_.endsWith(QString::fromUtf8(buildsettings::kLogKeySequence))) {
                typed_.clear();
                log_->toggle();
            }
        }
        // Copies: a handler may register another.
        const auto handlers = press ? keyPress_ : keyRelease_;
        for (const auto& [name, handler] : handlers) {
            handler(key);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainView::resizeEvent(QResizeEvent*) {
    const QSizeF scale(width() / double(DesignArea::kWidth),
                       height() / double(DesignArea::kHeight));
    setProperty("designScale", scale);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        DesignArea::apply(child, scale);
    }
    for (MessageBox* box : findChildren<MessageBox*>(Qt::FindDirectChildrenOnly)) {
        box->setGeometry(rect());
    }
    if (resizeRegistered_) {
        onResize();
    }
}

void MainView::registerOptionsKey() {
    onKeyRelease(QStringLiteral("fl_OptionsMenuHan"),
                 [this](QKeyEvent* e) { fl_OptionsMenuHan(e); });
}

void MainView::fl_OptionsMenuHan(QKeyEvent* event) {
    if (event->key() != kOptionsKeyCode && event->key() != Qt::Key_Menu) {
        return;
    }
    if (event->isAutoRepeat()) {
        return;
    }
    if (options_->isHidden()) {
        options_->show();
        options_->raise();
        connect(options_->botao, &QPushButton::clicked, this, &MainView::fl_fugs,
                Qt::UniqueConnection);
    } else {
        options_->hide();
        disconnect(options_->botao, &QPushButton::clicked, this, &MainView::fl_fugs);
    }
}

void MainView::fl_fugs() {
    endApp();
}

void MainView::registerLifecycle() {
    platform::AppLifecycle& life = platform_.lifecycle();
    connect(&life, &platform::AppLifecycle::activated, this, &MainView::handleActivate,
            Qt::UniqueConnection);
    connect(&life, &platform::AppLifecycle::deactivated, this, &MainView::handleDeactivate,
            Qt::UniqueConnection);
}

void MainView::handleActivate() {
    platform_.keepAwake().keepScreenOn();
}

void MainView::handleDeactivate() {
    endApp();
}

void MainView::registerResize() {
    resizeRegistered_ = true;
}

void MainView::startDevLog() {
    log_->hide();
    logStarted_ = true;
}

void MainView::onResize() {
    const double dpi = platform_.deviceInfo().dpiFactor();
    const double sy = height() / double(DesignArea::kHeight);
    log_->setGeometry(0, 0, qRound(width() / dpi), qRound(300 * sy / dpi));
}

void MainView::applyBuildSettings() {
    AppSettings& s = state_.settings;
    s.idprojeto = QString::fromUtf8(buildsettings::kIdprojeto);
    s.dominiopa = QString::fromUtf8(buildsettings::kDominiopa);
    s.nomepacote = QString::fromUtf8(buildsettings::kNomepacote);
    s.probeUrl = QString::fromUtf8(buildsettings::kProbeUrl);
}

void MainView::applyStoreSettings() {
    AppSettings& s = state_.settings;
    s.APPLE_APP_ID = QString::fromUtf8(buildsettings::kAppleAppId);
    s.PLAY_APP_ID = s.nomepacote;
    s.PLAY_STORE_BASE_URI = QStringLiteral("market://details?id=");
    s.PLAY_REVIEW = QStringLiteral("&reviewId=0");
    s.APP_STORE_BASE_URI = QStringLiteral("https://") +
                           QString::fromUtf8(buildsettings::kStoreHost) +
                           QStringLiteral(
                               "/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                               "?onlyLatestVersion=false&type=Purple+Software&id=");
}

void MainView::makeMonitor(QObject* gateScreen) {
    const QPointer<QObject> screen(gateScreen);
    state_.settings.probeUrl = QString::fromUtf8(buildsettings::kProbeUrl);
    state_.devices.monitor = platform_.makeMonitor(QUrl(state_.settings.probeUrl), network_);
    platform::ConnectivityMonitor* monitor = state_.devices.monitor.get();
    connect(monitor, &platform::ConnectivityMonitor::statusReported, this, [this, monitor, screen] {
        log(monitor->available() ? QStringLiteral("rede disponível")
                                 : QStringLiteral("rede indisponível"));
        gate_.announceStatus(monitor->available(), screen.data());
    });
    monitor->start();
}

void MainView::makeVibration() {
    state_.devices.vibe = platform_.makeVibration(this);
}

void MainView::makeToast() {
    state_.devices._to = platform_.makeToast(this);
}

void MainView::makePlusOne() {
    platform::PlatformServices::PlusOneSettings settings;
    settings.url = exchange::serverUrl(state_.settings.webHost(), QStringLiteral("/"));
    settings.requestCode = 0;
    settings.position = QPoint(10, 10);
    settings.inlineAnnotation = true;
    settings.small = true;
    state_.devices.google = platform_.makePlusOne(this, settings);
}

void MainView::removePlusOne() {
    if (state_.devices.google) {
        state_.devices.google->remove();
        state_.devices.google.reset();
    }
}
