#pragma once

// The built app in a process of its own, driven by the in-process driver
// plugin, with a home folder of its own and its HTTP proxy on loopback.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

struct Ended {
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray errors;
};

// Offscreen, the driver plugin loaded, every host through the proxy on
// `proxyPort`, storage under `home`, no session bus and no display (the
// keychain answers at once that it has no store).
inline QProcessEnvironment appEnvironment(const QString& home, quint16 proxyPort) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(APP_DRIVER_PLUGIN_PATH));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("appdriver"));
    const QString proxy = QStringLiteral("http://127.0.0.1:%1").arg(proxyPort);
    env.insert(QStringLiteral("http_proxy"), proxy);
    env.insert(QStringLiteral("HTTP_PROXY"), proxy);
    env.insert(QStringLiteral("no_proxy"), QString());
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    QDir(home).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    // A bus that is not there: with none named, a display in the test's
    // environment would have the bus autolaunched, and with it the
    // machine's own keyring, which may keep the app waiting.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + home + QStringLiteral("/runtime/no-bus"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Runs the app to its end, or kills it after `limitMs`; other processes of
// the test (the stand-in) keep running meanwhile.
inline Ended runApp(const QProcessEnvironment& env, int limitMs = 60000) {
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(APP_BINARY));
    app.start();
    Ended ended;
    if (!app.waitForStarted(10000)) {
        return ended;
    }
    QElapsedTimer waited;
    waited.start();
    while (app.state() != QProcess::NotRunning && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        app.waitForFinished(50);
    }
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished(5000);
        ended.errors = app.readAllStandardError();
        return ended;
    }
    ended.finished = true;
    ended.exitCode = app.exitCode();
    ended.status = app.exitStatus();
    ended.errors = app.readAllStandardError();
    return ended;
}

// Whether the errors hold a sanitizer's report.
inline bool sanitizerReport(const QByteArray& errors) {
    for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"}) {
        if (errors.contains(report)) {
            return true;
        }
    }
    return false;
}
