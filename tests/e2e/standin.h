#pragma once

// The stand-in business server in its own process, for the end-to-end
// tests, and the steps every such test starts with.
#include <QList>
#include <QNetworkProxy>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class MainView;
class ProbingPlatform;

struct LoggedRequest {
    QString method, host, path, body;
};

class StandIn {
public:
    // Starts it on a free port with its fixed clock; false when it did not come up.
    bool start();
    ~StandIn();
    QNetworkProxy proxy() const;
    // Every request it logged, in order.
    QList<LoggedRequest> log() const;
    // A request of the test's own, through the same proxy.
    QByteArray post(const QString& host, const QString& path, const QByteArray& body) const;

private:
    QTemporaryDir dir_;
    QString logPath_;
    QProcess process_;
    quint16 port_ = 0;
};

// The real stage with every screen, its network through the stand-in, shown
// and started at screen 1.
std::unique_ptr<MainView> startedStage(ProbingPlatform& platform, const StandIn& server);

// Waits for the log-in button, then logs in with the demo password and
// waits for the screen the answer leads to.
void logIn(MainView& view, const QString& login);
