/*
 * LogBook keeps a bounded list of timed lines, and DevLog shows them in a read-only overlay. The
 * overlay copies the book once when built; after that line() adds to the display alone, so a new
 * line has to be given to both.
 */
#include "app/devlog.h"

void LogBook::add(const QString& text) {
    entries_.append({QTime::currentTime(), text});
    // At 2000 entries, the next one pushes out the oldest.
    if (entries_.size() > kLimit) {
        entries_.removeFirst();
    }
}

QStringList LogBook::lines() const {
    QStringList out;
    out.reserve(entries_.size());
    for (const auto& [at, text] : entries_) {
        out.append(text);
    }
    return out;
}

QString LogBook::stamped(const QTime& at, const QString& text) {
    return at.toString(QStringLiteral("HH:mm:ss.zzz ")) + text;
}

QStringList LogBook::stampedLines() const {
    QStringList out;
    out.reserve(entries_.size());
    for (const auto& [at, text] : entries_) {
        out.append(stamped(at, text));
    }
    return out;
}

DevLog::DevLog(const LogBook& book, QWidget* parent) : QPlainTextEdit(parent), book_(book) {
    setObjectName(QStringLiteral("devlog"));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    // The same limit as the book, so the view also sheds its oldest lines.
    setMaximumBlockCount(int(LogBook::kLimit));
    setAccessibleName(QStringLiteral("Registro do desenvolvedor"));
    hide();
    setPlainText(book_.stampedLines().join(u'\n'));
}

void DevLog::line(const QString& text) {
    appendPlainText(LogBook::stamped(QTime::currentTime(), text));
}

void DevLog::toggle() {
    setVisible(!isVisible());
    if (isVisible()) {
        raise();
    }
}
