#include "pushagent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocalSocket>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include "platform/desktop/jsonlines.h"
#include "platform/desktop/pushagentpaths.h"
#include "platform/desktop/pushlaunchform.h"

namespace pushagent {

namespace {
constexpr int kReopenMs = 5000;
constexpr int kIdleGraceMs = 1000;

QStringList strings(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& v : value.toArray()) {
        out.append(v.toString());
    }
    return out;
}

QJsonObject agentEvent(const QString& name, const QString& key = {}, const QString& value = {}) {
    QJsonObject e{{QStringLiteral("ev"), name}};
    if (!key.isEmpty()) {
        e.insert(key, value);
    }
    return e;
}
}  // namespace

PushAgent::PushAgent(QString sender, QUrl endpoint, QObject* parent)
    : QObject(parent), sender_(std::move(sender)), endpoint_(std::move(endpoint)) {
    QFile file(platform::PushAgentPaths::idFile(sender_));
    if (file.open(QIODevice::ReadOnly)) {
        id_ = QString::fromUtf8(file.read(4096)).trimmed();
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &PushAgent::accept);
    connect(&endpoint_, &EndpointLink::opened, this, &PushAgent::endpointOpened);
    connect(&endpoint_, &EndpointLink::openFailed, this, &PushAgent::endpointFailed);
    connect(&endpoint_, &EndpointLink::received, this, &PushAgent::endpointSays);
    connect(&endpoint_, &EndpointLink::closed, this, [this] {
        if (!id_.isEmpty()) {
            QTimer::singleShot(kReopenMs, this, [this] {
                if (!id_.isEmpty()) {
                    endpoint_.open();
                }
            });
        }
    });
    connect(&notifier_, &DesktopNotifier::activated, this, &PushAgent::launchApp);
}

bool PushAgent::listen() {
    const QString name = platform::PushAgentPaths::socketName(sender_);
    QDir().mkpath(QFileInfo(name).absolutePath());
    if (!server_.listen(name)) {
        QLocalSocket probe;
        probe.connectToServer(name);
        // A blocking check, before the agent serves anything: is the socket
        // file a live agent's, or one a crashed agent left behind?
        if (probe.waitForConnected(1000)) {
            return false;
        }
        QLocalServer::removeServer(name);
        if (!server_.listen(name)) {
            return false;
        }
    }
    if (!id_.isEmpty()) {
        endpoint_.open();
    }
    // Started for nothing (no app came, no id held): do not stay.
    QTimer::singleShot(10000, this, &PushAgent::endIfIdle);
    // The user's runtime folder went (the session ended): so does the agent.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (!QFileInfo::exists(server_.fullServerName())) {
            emit finished();
        }
    });
    watch->start(2000);
    return true;
}

void PushAgent::accept() {
    while (QLocalSocket* app = server_.nextPendingConnection()) {
        apps_.insert(app, {});
        connect(app, &QLocalSocket::readyRead, this, [this, app] { readApp(app); });
        connect(app, &QLocalSocket::disconnected, this, [this, app] {
            apps_.remove(app);
            app->deleteLater();
            endIfIdle();
        });
    }
}

void PushAgent::readApp(QLocalSocket* app) {
    QByteArray& buffer = apps_[app];
    buffer += app->readAll();
    QList<QJsonObject> ops;
    if (!platform::JsonLines::read(buffer, &ops)) {
        app->abort();
        return;
    }
    for (const QJsonObject& op : ops) {
        command(app, op);
    }
}

void PushAgent::command(QLocalSocket* app, const QJsonObject& op) {
    const QString name = op.value(QStringLiteral("op")).toString();
    if (name == u"hello") {
        launch_ = strings(op.value(QStringLiteral("launch")));
        resources_.sounds = strings(op.value(QStringLiteral("sounds")));
        resources_.icons = strings(op.value(QStringLiteral("icons")));
        resources_.badges = strings(op.value(QStringLiteral("badges")));
        showWhileRunning_ = op.value(QStringLiteral("showWhileRunning")).toBool();
    } else if (name == u"register") {
        registering_ = true;
        if (endpoint_.isOpen()) {
            endpointOpened();
        } else {
            endpoint_.open();
        }
    } else if (name == u"unregister") {
        const QString old = id_;
        if (endpoint_.isOpen() && !old.isEmpty()) {
            endpoint_.send({{QStringLiteral("op"), QStringLiteral("unregister")},
                            {QStringLiteral("id"), old}});
        }
        storeId({});
        unregistering_ = true;
        tell(agentEvent(QStringLiteral("unregistered"), QStringLiteral("id"), old));
        // The last word reaches the apps before the agent ends.
        for (QLocalSocket* a : apps_.keys()) {
            a->flush();
        }
        QTimer::singleShot(200, this, &PushAgent::finished);
    } else if (name == u"quit") {
        emit finished();
    }
    (void)app;
}

void PushAgent::tell(const QJsonObject& e) {
    const QByteArray line = platform::JsonLines::write(e);
    for (QLocalSocket* app : apps_.keys()) {
        app->write(line);
    }
}

void PushAgent::endpointOpened() {
    if (!id_.isEmpty()) {
        endpoint_.send(
            {{QStringLiteral("op"), QStringLiteral("attach")}, {QStringLiteral("id"), id_}});
    }
    if (registering_) {
        endpoint_.send({{QStringLiteral("op"), QStringLiteral("register")},
                        {QStringLiteral("sender"), sender_}});
    }
}

void PushAgent::endpointFailed(const QString& description) {
    if (registering_) {
        registering_ = false;
        tell(agentEvent(QStringLiteral("registrationError"), QStringLiteral("text"),
                        QStringLiteral("SERVICE_NOT_AVAILABLE")));
    } else {
        tell(agentEvent(QStringLiteral("recoverableError"), QStringLiteral("text"), description));
    }
    if (!id_.isEmpty()) {
        QTimer::singleShot(kReopenMs, this, [this] { endpoint_.open(); });
    }
    endIfIdle();
}

void PushAgent::endpointSays(const QJsonObject& e) {
    const QString name = e.value(QStringLiteral("ev")).toString();
    if (name == u"registered") {
        const QString id = e.value(QStringLiteral("id")).toString();
        if (id.isEmpty() || id.size() > 4096) {
            return;
        }
        registering_ = false;
        storeId(id);
        tell(agentEvent(QStringLiteral("registered"), QStringLiteral("id"), id));
    } else if (name == u"message") {
        deliver(e.value(QStringLiteral("message")).toObject().toVariantMap());
    } else if (name == u"error") {
        if (registering_) {
            registering_ = false;
            tell(agentEvent(QStringLiteral("registrationError"), QStringLiteral("text"),
                            e.value(QStringLiteral("text")).toString()));
        } else {
            tell(agentEvent(QStringLiteral("error"), QStringLiteral("text"),
                            e.value(QStringLiteral("text")).toString()));
        }
    }
}

void PushAgent::deliver(const QVariantMap& message) {
    QVariantMap texts;
    for (auto it = message.cbegin(); it != message.cend(); ++it) {
        texts.insert(it.key(), it.value().toString());
    }
    tell({{QStringLiteral("ev"), QStringLiteral("message")},
          {QStringLiteral("message"), QJsonObject::fromVariantMap(texts)}});
    if (apps_.isEmpty() || showWhileRunning_) {
        notifier_.show(texts, resources_);
    }
}

void PushAgent::launchApp(const QVariantMap& message) {
    if (!apps_.isEmpty() || launch_.isEmpty()) {
        return;  // the running app has the message already
    }
    QStringList arguments = launch_.mid(1);
    arguments << QStringLiteral("--push") << platform::PushLaunchForm::write(message);
    QProcess::startDetached(launch_.first(), arguments);
}

void PushAgent::storeId(const QString& id) {
    id_ = id;
    const QString path = platform::PushAgentPaths::idFile(sender_);
    if (id.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside and renamed into place: never half an id.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(id.toUtf8());
        file.commit();
    }
}

void PushAgent::endIfIdle() {
    const auto idle = [this] { return apps_.isEmpty() && (id_.isEmpty() || unregistering_); };
    if (!idle()) {
        return;
    }
    // An app that starts up again drops its connection and opens a new one
    // at once: give it the time to come back before ending.
    QTimer::singleShot(kIdleGraceMs, this, [this, idle] {
        if (idle()) {
            emit finished();
        }
    });
}

}  // namespace pushagent
