#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "desktopnotifier.h"
#include "endpointlink.h"

class QLocalSocket;

namespace pushagent {

// The device's push service for one sender number: holds the registration
// id between runs, keeps the endpoint's WebSocket open while it holds one,
// hands each message to the apps connected over the local socket and shows
// it in the notification area (also while an app runs, when asked to). An
// activated notification starts the app with the message as its launch
// argument when no app runs. Ends when it holds no id and no app is
// connected, and on unregistering.
class PushAgent : public QObject {
    Q_OBJECT
public:
    PushAgent(QString sender, QUrl endpoint, QObject* parent = nullptr);
    // False when another agent answers on the socket already.
    bool listen();

signals:
    void finished();

private:
    void accept();
    void readApp(QLocalSocket* app);
    void command(QLocalSocket* app, const QJsonObject& op);
    void tell(const QJsonObject& event);
    void endpointOpened();
    void endpointFailed(const QString& description);
    void endpointSays(const QJsonObject& event);
    void deliver(const QVariantMap& message);
    void launchApp(const QVariantMap& message);
    void storeId(const QString& id);
    void endIfIdle();

    QString sender_;
    QString id_;
    QLocalServer server_;
    QHash<QLocalSocket*, QByteArray> apps_;
    EndpointLink endpoint_;
    DesktopNotifier notifier_;
    DesktopNotifier::Resources resources_;
    QStringList launch_;
    bool showWhileRunning_ = false;
    bool registering_ = false;
    bool unregistering_ = false;
};

}  // namespace pushagent
