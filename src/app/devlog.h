#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTime>

// The lines the app logs, kept from the start. Nothing the app logs is a
// password or a push registration id; no feature reads these lines.
class LogBook {
public:
    static constexpr qsizetype kLimit = 2000;
    void add(const QString& text);
    QStringList lines() const;
    // Each line behind its time, as the overlay shows it.
    static QString stamped(const QTime& at, const QString& text);
    QStringList stampedLines() const;

private:
    QList<std::pair<QTime, QString>> entries_;
};

// The hidden developer log overlay. Made only when first opened, so the
// start pays nothing for it; it then shows every line logged so far.
class DevLog : public QPlainTextEdit {
    Q_OBJECT
public:
    DevLog(const LogBook& book, QWidget* parent = nullptr);
    void line(const QString& text);
    void toggle();
    QStringList lines() const { return book_.lines(); }

private:
    const LogBook& book_;
};
