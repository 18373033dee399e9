/*
 * An abstract interface, apart from QObject, that lets ConnectivityGate work the login controls
 * without knowing the screen's class; the gate follows the screen's lifetime through a QPointer to
 * its QObject.
 */
#pragma once

#include <QString>

// What the connectivity gate sets on the login screen.
class GateView {
public:
    virtual ~GateView() = default;
    virtual void setIndicatorIdle() = 0;
    virtual void playIndicator() = 0;
    virtual void setLoginText(const QString& text) = 0;
    virtual void setPasswordText(const QString& text) = 0;
    virtual QString passwordText() const = 0;
    virtual void setRememberShown(bool shown) = 0;
    virtual void setBusinessLines(const QString& phoneAndAddress, const QString& name) = 0;
    virtual void showLoginButtons() = 0;
    virtual void setPreparingShown(bool shown) = 0;
};
