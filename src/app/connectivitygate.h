#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class GateView;
class MainView;

// The login screen's gate: on each connectivity report, fills the login
// fields from the remembered login and the business configuration from its
// copies, or fetches config.txt while no copy exists. Late steps act on the
// state whatever screen is current; the screen's controls only while it lives.
class ConnectivityGate {
public:
    explicit ConnectivityGate(MainView& view) : view_(view) {}
    // `screen` is the QObject that implements GateView.
    void announceStatus(bool available, QObject* screen);

private:
    void afterPassword(const QPointer<QObject>& screen, bool filled);
    void fetchConfig(const QPointer<QObject>& screen);
    static GateView* viewOf(const QPointer<QObject>& screen);

    MainView& view_;
};
