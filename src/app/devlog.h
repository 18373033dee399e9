#pragma once

#include <QPlainTextEdit>

// The hidden developer log. Nothing the app logs is a password or a push
// registration id; no feature reads these lines.
class DevLog : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DevLog(QWidget* parent = nullptr);
    void line(const QString& text);
    void toggle();
    QStringList lines() const { return lines_; }

private:
    QStringList lines_;
};
