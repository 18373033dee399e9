#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkProxy>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class MainView;

// The stand-in business server in its own process, on a free loopback
// port with a fresh data folder, its clock fixed and every request logged.
class StandInProcess {
public:
    StandInProcess() = default;
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    bool start(const QString& clock = QStringLiteral("2027-01-04 09:00"));
    QNetworkProxy proxy() const;
    // Every request so far, one JSON object each, in order.
    QList<QJsonObject> log() const;
    // A request of the test's own, through the same proxy: the answer body,
    // empty on failure.
    QByteArray post(const QString& host, const QString& path, const QByteArray& body) const;
    QByteArray get(const QString& host, const QString& path) const;

private:
    QTemporaryDir dir_;
    QString logPath_;
    QProcess process_;
    quint16 port_ = 0;
};

// Waits for the log-in button, logs in and waits for the screen the answer
// leads to.
void logInThrough(MainView& view, const QString& login, const QString& password);
