/*
 * Starts the program named by CHAOS_PROXY in front of an upstream port, learns from its first line
 * of output which port it listens on, and ends it with the object. start() has to return true
 * before port() is of use: until then it gives 0.
 */
#pragma once

// The chaos proxy in a process of its own, in front of a server on loopback.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

class ChaosProxy {
public:
    ~ChaosProxy() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    bool start(quint16 upstream, quint64 seed, double rate, int maxDelayMs,
               const QStringList& more = {}) {
        process_.setProgram(QStringLiteral(CHAOS_PROXY));
        process_.setArguments(QStringList{QStringLiteral("--upstream"), QString::number(upstream),
                                          QStringLiteral("--seed"), QString::number(seed),
                                          QStringLiteral("--rate"), QString::number(rate),
                                          QStringLiteral("--max-delay-ms"),
                                          QString::number(maxDelayMs)} +
                              more);
        process_.start();
        if (!process_.waitForStarted(10000)) {
            return false;
        }
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains('\n') && t.elapsed() < 10000) {
            process_.waitForReadyRead(200);
            out += process_.readAllStandardOutput();
        }
        // For example "listening on 45123" and a newline give 45123, as the prefix is 13
        // characters long. Other text leaves port_ as it was, 0 on a first start.
        if (out.startsWith("listening on ")) {
            port_ = out.mid(13).trimmed().toUShort();
        }
        return port_ != 0;
    }
    quint16 port() const { return port_; }
    // The faults chosen so far, one line per exchange.
    QByteArray faults() { return process_.readAllStandardError(); }

private:
    QProcess process_;
    quint16 port_ = 0;
};
