#include "app/mainview.h"

#include <QAbstractAnimation>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include "app/designarea.h"
#include "app/devlog.h"
#include "app/messagebox.h"
#include "app/optionspanel.h"
#include "app/screen.h"
#include "buildsettings.h"
#include "platform/applifecycle.h"
#include "platform/deviceinfo.h"
#include "platform/keepawake.h"
#include "platform/platformservices.h"

namespace {
constexpr int kOptionsKeyCode = 95;
}

MainView::MainView(platform::PlatformServices& platform, Options options, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      exchange_(&network_),
      storage_(platform.storageRoot()),
      ticker_(options.framesPerSecond, options.manualFrames),
      input_(*this, [this] { return currentScreen(); }),
      services_{*this,    *this,    input_,    ticker_,  state_,
                devices_, formats_, exchange_, storage_, platform} {
    setObjectName(QStringLiteral("stage"));
    setProperty("designScale", QSizeF(1, 1));
    resize(DesignArea::kWidth, DesignArea::kHeight);

    fundopromo_ = new QWidget(this);
    fundopromo_->setObjectName(QStringLiteral("fundopromo"));
    fundopromo_->hide();
    options_ = new OptionsPanel(this);

    exchange_.setTransferTimeout(buildsettings::kRequestTimeoutMs);
    connect(&exchange_, &exchange::XmlExchange::requestSent, this,
            [this](const QString& method, const QUrl& url) {
                log(method + u' ' + url.toString(QUrl::RemoveQuery));
            });
}

MainView::~MainView() {
    // The window is hidden while QWidget's destructor runs, and a hidden
    // window reads as the app going to the background: by then this object
    // is no MainView any more, so it hears nothing of the lifecycle.
    disconnect(&platform_.lifecycle(), nullptr, this, nullptr);
    leaveCurrent();
    // The screen goes before the state and services it refers to.
    delete current_.data();
}

void MainView::start() {
    goTo(1);
}

void MainView::goTo(int number) {
    if (!registry_.has(number)) {
        log(QStringLiteral("tela %1 ainda não existe").arg(number));
        return;
    }
    leaveCurrent();
    Screen* screen = registry_.make(number);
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

// The leave step, at once: the screen stops what it alone knows of, then the
// stage stops its timers, tweens, clips and frame handlers and drops its
// key and swipe handlers. The widget itself goes on a deferred delete, as
// the handler that left it may still be running.
void MainView::leaveCurrent() {
    Screen* screen = current_;
    if (!screen) {
        return;
    }
    screen->leave();
    input_.drop(screen);
    disconnect(&ticker_, nullptr, screen, nullptr);
    for (QObject* child : screen->findChildren<QObject*>()) {
        disconnect(&ticker_, nullptr, child, nullptr);
        if (auto* timer = qobject_cast<QTimer*>(child)) {
            timer->stop();
        } else if (auto* tween = qobject_cast<QAbstractAnimation*>(child)) {
            tween->stop();
        }
    }
    screen->hide();
    screen->deleteLater();
    current_ = nullptr;
    // The style caches drawn drop-downs, headers and scroll bars under keys
    // that hold each widget's own palette: what a screen left there can never
    // be found again, and would fill the cache to its 10 MB over a day.
    QPixmapCache::clear();
}

DevLog& MainView::devLog() {
    if (!log_) {
        log_ = new DevLog(logBook_, this);
        layOutLog();
    }
    return *log_;
}

MessageBox* MainView::showMessage(const QString& text, const QStringList& buttons, Answer answer) {
    if (log_) {
        log_->hide();
    }
    return MessageBox::show(this, text, buttons, std::move(answer));
}

void MainView::log(const QString& line) {
    logBook_.add(line);
    if (log_) {
        log_->line(line);
    }
}

void MainView::endApp() {
    log(QStringLiteral("fim do aplicativo"));
    leaveCurrent();
    emit appEnded(0);
    platform_.lifecycle().quit(0);
}

void MainView::hideOverlays() {
    options_->hide();
    fundopromo_->hide();
}

void MainView::holdNotificationBox(QWidget* box) {
    delete fundopromo_;
    fundopromo_ = box;
    box->setParent(this);
    box->hide();
    box->stackUnder(options_);
    DesignArea::apply(box, property("designScale").toSizeF());
}

void MainView::armAppHandlers() {
    if (log_) {
        log_->hide();
    }
    if (!handlersArmed_) {
        arm();
    }
    onResize();
}

void MainView::arm() {
    handlersArmed_ = true;
    input_.onKeyRelease(
        QStringLiteral("fl_OptionsMenuHan"), [this](QKeyEvent* e) { fl_OptionsMenuHan(e); },
        InputRouter::UnderMessageBox::Handled);
    input_.onKeyPress(QStringLiteral("devlog"), [this](QKeyEvent* e) { typed(e); });
    platform::AppLifecycle& life = platform_.lifecycle();
    connect(&life, &platform::AppLifecycle::activated, this, &MainView::handleActivate);
    connect(&life, &platform::AppLifecycle::deactivated, this, &MainView::handleDeactivate);
}

void MainView::typed(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        return;
    }
    typed_ = (typed_ + event->text()).right(64);
    if (typed_.endsWith(QString::fromUtf8(buildsettings::kLogKeySequence))) {
        typed_.clear();
        devLog().toggle();
    }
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
    if (handlersArmed_) {
        onResize();
    }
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

void MainView::handleActivate() {
    platform_.keepAwake().keepScreenOn();
}

void MainView::handleDeactivate() {
    endApp();
}

void MainView::onResize() {
    layOutLog();
}

void MainView::layOutLog() {
    if (!log_) {
        return;
    }
    const double dpi = platform_.deviceInfo().dpiFactor();
    const double sy = height() / double(DesignArea::kHeight);
    log_->setGeometry(0, 0, qRound(width() / dpi), qRound(300 * sy / dpi));
}
