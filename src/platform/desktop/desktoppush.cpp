/*
 * Keeps the app's side of the conversation with the push agent. Requests go through send(), which
 * writes at once when connected, or queues the line and calls reach(). A failed attempt ends in
 * unreachable(), which starts the agent once and retries on a timer until connected() greets it
 * and flushes the queue, or until the tries run out and the waiting requests are answered here.
 * Replies arrive in readAgent() and leave as signals. The flags, the queue and the counter are
 * shared by these steps without locks, as they all run on this object's event loop.
 */
#include "platform/desktop/desktoppush.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include "platform/desktop/jsonlines.h"
#include "platform/desktop/pushagentpaths.h"
#include "platform/desktop/pushlaunchform.h"

namespace platform {

namespace {
const QString kNotAvailable = QStringLiteral("SERVICE_NOT_AVAILABLE");

QJsonObject op(const QString& name) {
    return {{QStringLiteral("op"), name}};
}
}  // namespace

DesktopPushService::DesktopPushService(Settings settings, QObject* parent)
    : PushService(parent), settings_(std::move(settings)), withAgent_(true) {
    retry_.setSingleShot(true);
    retry_.setInterval(kConnectRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { socket_.connectToServer(agentName_); });
    connect(&socket_, &QLocalSocket::connected, this, &DesktopPushService::connected);
    connect(&socket_, &QLocalSocket::readyRead, this, &DesktopPushService::readAgent);
    // The error comes before the socket is back to unconnected: look later.
    connect(
        &socket_, &QLocalSocket::errorOccurred, this,
        [this] {
            // By the time this queued call runs, a new attempt may be under way, hence the state
            // check. With wanted_ false, an established connection was lost, and that alone starts
            // nothing.
            if (wanted_ && socket_.state() == QLocalSocket::UnconnectedState) {
                unreachable();
            }
        },
        Qt::QueuedConnection);
    agentName_ = PushAgentPaths::socketName(settings_.sender);
    // An agent holding an id delivers from the start; one is started for it.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after the constructor's caller has had the chance to connect
        // to the signals.
        if (!registrationId().isEmpty()) {
            reach();
        }
    });
}

DesktopPushService::DesktopPushService(QString resourceRoot, QObject* parent)
    : PushService(parent) {
    settings_.resourceRoot = std::move(resourceRoot);
}

// Looks at the agent's program file without connecting to the agent or starting it.
bool DesktopPushService::check() {
    return withAgent_ && QFileInfo(settings_.agentProgram).isExecutable();
}

QStringList DesktopPushService::resolved(const QStringList& files) const {
    QStringList out;
    for (const QString& file : files) {
        // The agent is a process of its own, so it gets full paths; a name that is already
        // absolute stays as it is.
        out.append(QDir(settings_.resourceRoot).absoluteFilePath(file));
    }
    return out;
}

void DesktopPushService::updateResources() {
    QStringList missing;
    for (const QStringList* files : {&sounds_, &icons_, &badges_}) {
        for (const QString& file : *files) {
            if (!QFileInfo(QDir(settings_.resourceRoot).filePath(file)).isFile()) {
                missing.append(file);
            }
        }
    }
    // The list is gathered now but reported later, so no resourceError is emitted inside the
    // caller's own call.
    QTimer::singleShot(0, this, [this, missing] {
        for (const QString& file : missing) {
            emit resourceError(file);
        }
    });
    // An agent already connected gets the whole new state; otherwise connected() sends it, with
    // the values of that moment.
    if (socket_.state() == QLocalSocket::ConnectedState) {
        hello();
    }
}

void DesktopPushService::registerDevice() {
    if (!withAgent_) {
        // Answered through the event loop, so callers see the same order as with an agent: the
        // call returns first, then the signal comes.
        QTimer::singleShot(0, this, [this] { emit registrationError(kNotAvailable); });
        return;
    }
    send(op(QStringLiteral("register")));
}

void DesktopPushService::unregisterDevice() {
    if (!withAgent_) {
        QTimer::singleShot(0, this, [this] { emit unregistered(QString()); });
        return;
    }
    // The agent drops the id, reports it and ends.
    send(op(QStringLiteral("unregister")));
}

QString DesktopPushService::registrationId() const {
    if (!withAgent_) {
        return {};
    }
    QFile file(PushAgentPaths::idFile(settings_.sender));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // No file means no id, given as an empty string. Trimming drops a line end that would
    // otherwise become part of the id.
    return QString::fromUtf8(file.read(4096)).trimmed();
}

std::optional<QVariantMap> DesktopPushService::readLaunchArgument(const QString& argument) const {
    return PushLaunchForm::read(argument);
}

void DesktopPushService::send(const QJsonObject& object) {
    const QByteArray line = JsonLines::write(object);
    if (socket_.state() == QLocalSocket::ConnectedState) {
        socket_.write(line);
        return;
    }
    pending_.append(line);
    reach();
}

void DesktopPushService::reach() {
    // One attempt at a time: while the socket is busy or a retry is due, a queued line waits for
    // the attempt already in progress.
    if (socket_.state() != QLocalSocket::UnconnectedState || retry_.isActive()) {
        return;
    }
    wanted_ = true;
    // A failed attempt forgets the name: it is given every time.
    socket_.connectToServer(agentName_);
}

void DesktopPushService::unreachable() {
    if (!started_) {
        started_ = true;
        QStringList arguments{QStringLiteral("--sender"), settings_.sender};
        if (settings_.endpoint.isValid()) {
            arguments << QStringLiteral("--endpoint") << settings_.endpoint.toString();
        }
        if (!QProcess::startDetached(settings_.agentProgram, arguments)) {
            // A program that cannot be started makes waiting pointless: the counter goes to 50,
            // the increment below makes it 51, and the failure is reported at once.
            tries_ = kConnectTries;
        }
    }
    // The 1st to the 49th failure each arm the 100 ms timer and the 50th gives up, so a starting
    // agent has about 4.9 seconds to open its socket.
    if (++tries_ < kConnectTries) {
        retry_.start();
        return;
    }
    // No agent came: what waited on it fails.
    const auto asked = [this](const char* name) {
        // Equal objects are written as equal bytes, so a queued request can be found by writing it
        // again.
        const QByteArray line = JsonLines::write(op(QString::fromLatin1(name)));
        return pending_.contains(line);
    };
    const bool registration = asked("register");
    const bool unregistration = asked("unregister");
    // The state is reset before any signal goes out, so a handler that registers again begins a
    // fresh round of tries.
    pending_.clear();
    tries_ = 0;
    started_ = false;
    wanted_ = false;
    emit error(QStringLiteral("push agent not reachable"));
    if (registration) {
        emit registrationError(kNotAvailable);
    }
    if (unregistration) {
        // Unregistering still completes without the agent: the id is read before its file is
        // removed, because the signal reports the old one.
        const QString old = registrationId();
        QFile::remove(PushAgentPaths::idFile(settings_.sender));
        emit unregistered(old);
    }
}

void DesktopPushService::connected() {
    tries_ = 0;
    wanted_ = false;
    // The greeting goes first, so the agent knows the launch command and resources before it
    // handles a queued request.
    hello();
    for (const QByteArray& line : std::exchange(pending_, {})) {
        socket_.write(line);
    }
}

void DesktopPushService::hello() {
    QJsonObject h = op(QStringLiteral("hello"));
    h.insert(QStringLiteral("launch"), QJsonArray::fromStringList(settings_.launch));
    h.insert(QStringLiteral("sounds"), QJsonArray::fromStringList(resolved(sounds_)));
    h.insert(QStringLiteral("icons"), QJsonArray::fromStringList(resolved(icons_)));
    h.insert(QStringLiteral("badges"), QJsonArray::fromStringList(resolved(badges_)));
    h.insert(QStringLiteral("vibrate"), vibrate_);
    h.insert(QStringLiteral("showWhileRunning"), showWhileRunning_);
    socket_.write(JsonLines::write(h));
}

void DesktopPushService::readAgent() {
    // A read may end in the middle of a line; the rest stays in buffer_ until more bytes arrive.
    buffer_ += socket_.readAll();
    QList<QJsonObject> events;
    if (!JsonLines::read(buffer_, &events)) {
        socket_.abort();
        buffer_.clear();
        return;
    }
    for (const QJsonObject& e : events) {
        const QString name = e.value(QStringLiteral("ev")).toString();
        const QString text = e.value(QStringLiteral("text")).toString();
        const QString id = e.value(QStringLiteral("id")).toString();
        if (name == u"registered") {
            emit registered(id);
        } else if (name == u"unregistered") {
            emit unregistered(id);
        } else if (name == u"message") {
            emit messageReceived(e.value(QStringLiteral("message")).toObject().toVariantMap());
        } else if (name == u"registrationError") {
            emit registrationError(text);
        } else if (name == u"recoverableError") {
            emit recoverableError(text);
        } else if (name == u"error") {
            emit error(text);
        }
    }
}

}  // namespace platform
