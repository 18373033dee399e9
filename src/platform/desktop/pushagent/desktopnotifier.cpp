/*
 * Shows push messages through the desktop's notification service on the session bus and reports
 * the ones the user opens. show() sends the call without waiting, and the id in the reply files
 * the message in shown_. The two bus signals look it up there: an invoked default action emits
 * activated() with the message, and a closed notification is forgotten.
 */
#include "desktopnotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace pushagent {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QString pick(const QStringList& files, int index) {
    if (files.isEmpty()) {
        return {};
    }
    // Clamps the index into the list, so with two files index 2 gives the second, and a single
    // file serves all kinds.
    return files.at(qBound(0, index, int(files.size()) - 1));
}
}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(onClosed(uint, uint)));
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                     QStringLiteral("GetCapabilities"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        QDBusPendingReply<QStringList> reply = *watcher;
        // Comes in later; a notification shown before the reply goes by the earlier value of
        // bodyMarkup_.
        bodyMarkup_ = reply.isValid() && reply.value().contains(QStringLiteral("body-markup"));
    });
}

void DesktopNotifier::show(const QVariantMap& message, const Resources& resources) {
    const QString type = message.value(QStringLiteral("type")).toString();
    // One sound and icon per kind: text only, with a picture, any other.
    const int kind = type == u"SimpleNotification" ? 0 : type == u"BitmapNotification" ? 1 : 2;
    QString body = message.value(QStringLiteral("msg")).toString();
    if (bodyMarkup_) {
        // The text is the business's, shown as it is, never as markup.
        body = body.toHtmlEscaped();
    }
    QVariantMap hints;
    const QString sound = pick(resources.sounds, kind);
    if (!sound.isEmpty()) {
        hints.insert(QStringLiteral("sound-file"), sound);
    }
    // Counts the notifications still on screen plus this one: with three shown the index is 4, and
    // a list of three files gives its last.
    const QString badge = pick(resources.badges, int(shown_.size()) + 1);
    if (!badge.isEmpty()) {
        hints.insert(QStringLiteral("image-path"), badge);
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Id 0 asks for a new notification instead of replacing one, and -1 leaves the display time to
    // the server.
    call << QStringLiteral("Agenda") << uint(0) << pick(resources.icons, kind)
         << message.value(QStringLiteral("title")).toString() << body
         << QStringList{QStringLiteral("default"), QStringLiteral("Abrir")} << hints << int(-1);
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, message] {
        watcher->deleteLater();
        QDBusPendingReply<uint> reply = *watcher;
        if (reply.isValid()) {
            shown_.insert(reply.value(), message);
        }
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action) {
    // The bus signal covers notifications of other programs too, so an id not in shown_ is
    // ignored.
    if (action != u"default" || !shown_.contains(id)) {
        return;
    }
    // take() removes the entry as it is read, so one notification activates at most once.
    emit activated(shown_.take(id));
}

void DesktopNotifier::onClosed(uint id, uint /*reason*/) {
    shown_.remove(id);
}

}  // namespace pushagent
