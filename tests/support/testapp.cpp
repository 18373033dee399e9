#include "support/testapp.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrlQuery>

#include "app/appearance.h"
#include "app/messagebox.h"
#include "app/screenregistry.h"
#include "exchange/configcache.h"
#include "registerscreens.h"

namespace testsupport {

void initTestEnvironment() {
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    appearance::install(*qApp);
}

std::unique_ptr<MainView> makeView(platform::PlatformServices& platform, const QNetworkProxy& proxy,
                                   bool manualFrames, const MoreScreens& more,
                                   Subsystems* subsystems) {
    MainView::Options options;
    options.manualFrames = manualFrames;
    auto view = std::make_unique<MainView>(platform, options);
    const Subsystems made = registerAllScreens(view->registry(), view->services());
    if (subsystems) {
        *subsystems = made;
    }
    if (more) {
        more(view->registry(), view->services());
    }
    view->network().setProxy(proxy);
    return view;
}

TestApp::TestApp(const MoreScreens& more) {
    server.start();
    view = makeView(platform, server.proxy(), true, more, &subsystems);
}

TestApp::~TestApp() {
    view.reset();
}

void showAndStart(MainView& view) {
    view.resize(800, 480);
    view.show();
    view.activateWindow();
    view.setFocus();
    view.start();
}

void writeConfigCache(exchange::PrivateStorage& storage, const QString& dominio,
                      const QString& cliente, const QString& endereco, const QString& telefone) {
    exchange::ConfigCache(storage).storeMissing(
        BusinessConfig{dominio, cliente, endereco, telefone});
}

void TestApp::launch() {
    showAndStart(*view);
    settle();
}

void TestApp::report(bool available) {
    QVERIFY(monitor());
    monitor()->report(available);
    settle();
}

void TestApp::settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool TestApp::shown(const QString& objectName) const {
    QWidget* w = find(objectName);
    return w && w->isVisibleTo(view.get());
}

void TestApp::click(const QString& objectName) {
    QWidget* w = find(objectName);
    QVERIFY2(w, qPrintable(QStringLiteral("no control named ") + objectName));
    QVERIFY2(w->isVisibleTo(view.get()), qPrintable(objectName + QStringLiteral(" is hidden")));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void TestApp::type(const QString& objectName, const QString& text) {
    QWidget* w = find(objectName);
    QVERIFY2(w, qPrintable(QStringLiteral("no control named ") + objectName));
    w->setFocus();
    QTest::keyClicks(w, text);
}

namespace {
QWidget* keyTarget(QWidget* view) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == view || view->isAncestorOf(focus)) ? focus : view;
}
}  // namespace

void TestApp::keyPress(int key, bool autoRepeat) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(keyTarget(view.get()), &e);
}

void TestApp::keyRelease(int key, bool autoRepeat) {
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(keyTarget(view.get()), &e);
}

MessageBox* TestApp::messageBox() const {
    MessageBox* top = nullptr;
    for (MessageBox* box : view->findChildren<MessageBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisible()) {
            top = box;
        }
    }
    return top;
}

QString TestApp::messageText() const {
    MessageBox* box = messageBox();
    return box ? box->text() : QString();
}

void TestApp::answerMessage(const QString& button) {
    MessageBox* box = messageBox();
    QVERIFY2(box, "no message box shown");
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
        if (b->text() == button) {
            QTest::mouseClick(b, Qt::LeftButton);
            settle();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + button));
}

void TestApp::writeConfigCache(const QString& dominio, const QString& cliente,
                               const QString& endereco, const QString& telefone) {
    testsupport::writeConfigCache(view->storage(), dominio, cliente, endereco, telefone);
}

QByteArray TestApp::configText(const QString& dominio, const QString& cliente,
                               const QString& endereco, const QString& telefone) {
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("dominio"),
                   QString::fromLatin1(QUrl::toPercentEncoding(dominio)));
    q.addQueryItem(QStringLiteral("clienteexterno"),
                   QString::fromLatin1(QUrl::toPercentEncoding(cliente)));
    q.addQueryItem(QStringLiteral("endereco"),
                   QString::fromLatin1(QUrl::toPercentEncoding(endereco)));
    q.addQueryItem(QStringLiteral("telefoneexterno"),
                   QString::fromLatin1(QUrl::toPercentEncoding(telefone)));
    return q.toString(QUrl::FullyEncoded).toLatin1();
}

QString TestApp::render(const QString& name) {
    settle();
    const QString path = QStringLiteral(APP_SCREENS_DIR) + u'/' + name + QStringLiteral(".png");
    view->grab().save(path);
    return path;
}

}  // namespace testsupport
