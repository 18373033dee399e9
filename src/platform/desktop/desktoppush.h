#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalSocket>
#include <QTimer>
#include <QUrl>

#include "platform/pushservice.h"

namespace platform {

// The push service of this machine: the push agent beside the app (one per
// user and sender number, found through its local socket, started when none
// answers) holds the registration id and the endpoint's connection; this
// object talks to it. The id is read from the agent's file, so reading it
// never waits. Resource files are looked for under `resourceRoot`.
class DesktopPushService : public PushService {
    Q_OBJECT
public:
    struct Settings {
        QString resourceRoot;
        QString sender;
        QString agentProgram;
        QUrl endpoint;
        // How the agent starts the app from a tapped notification: the
        // program and its arguments, before "--push".
        QStringList launch;
    };
    static constexpr int kConnectTries = 50;
    static constexpr int kConnectRetryMs = 100;

    explicit DesktopPushService(Settings settings, QObject* parent = nullptr);
    // Only the resource check: no agent, no registration (tests).
    explicit DesktopPushService(QString resourceRoot, QObject* parent = nullptr);

    void setSounds(const QStringList& files) override { sounds_ = files; }
    void setIcons(const QStringList& files) override { icons_ = files; }
    void setCountBadges(const QStringList& files) override { badges_ = files; }
    void setVibrate(bool on) override { vibrate_ = on; }
    void setShowWhileRunning(bool on) override { showWhileRunning_ = on; }
    bool check() override;
    void updateResources() override;
    void registerDevice() override;
    void unregisterDevice() override;
    QString registrationId() const override;
    std::optional<QVariantMap> readLaunchArgument(const QString& argument) const override;

private:
    void reach();
    void connected();
    void unreachable();
    void send(const QJsonObject& op);
    void hello();
    void readAgent();
    QStringList resolved(const QStringList& files) const;

    Settings settings_;
    bool withAgent_ = false;
    QString agentName_;
    QLocalSocket socket_;
    QTimer retry_;
    int tries_ = 0;
    bool started_ = false;
    // A connection is asked for: failing to get one starts the agent.
    bool wanted_ = false;
    QList<QByteArray> pending_;
    QByteArray buffer_;
    QStringList sounds_, icons_, badges_;
    bool vibrate_ = false;
    bool showWhileRunning_ = false;
};

}  // namespace platform
