#include "platform/desktop/pushagentpaths.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

namespace platform {

namespace {
// Sender numbers are digits; anything else is kept out of file names.
QString safe(const QString& sender) {
    QString out;
    for (QChar c : sender) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            out += c;
        }
    }
    return out.isEmpty() ? QStringLiteral("0") : out;
}
}  // namespace

QString PushAgentPaths::runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        return runtime;
    }
    return QDir::tempPath() + QStringLiteral("/clientapp-runtime-") + QString::number(getuid());
}

QString PushAgentPaths::socketName(const QString& sender) {
    return QDir(runtimeFolder()).filePath(QStringLiteral("clientapp-push-") + safe(sender));
}

QString PushAgentPaths::idFile(const QString& sender) {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir(data).filePath(QStringLiteral("clientapp-push/") + safe(sender) +
                               QStringLiteral(".id"));
}

QString PushAgentPaths::agentProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kProgramName));
}

}  // namespace platform
