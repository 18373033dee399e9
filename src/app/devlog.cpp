#include "app/devlog.h"

#include <QTime>

DevLog::DevLog(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("devlog"));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setMaximumBlockCount(2000);
    hide();
}

void DevLog::line(const QString& text) {
    lines_.append(text);
    if (lines_.size() > 2000) {
        lines_.removeFirst();
    }
    appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + text);
}

void DevLog::toggle() {
    setVisible(!isVisible());
    if (isVisible()) {
        raise();
    }
}
