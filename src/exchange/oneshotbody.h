#pragma once

#include <QByteArray>
#include <QIODevice>

namespace exchange {

// A request body that can be sent once. Qt's HTTP layer sends a request
// again on its own when the connection closes before the answer starts;
// before it does, it rewinds the body, and a body that refuses to rewind
// turns the resend into a failed transfer. A save, a cancellation or an
// upload must never reach the server twice.
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    explicit OneShotBody(QByteArray bytes, QObject* parent = nullptr);

    qint64 size() const override { return bytes_.size(); }
    bool atEnd() const override { return pos() >= bytes_.size(); }
    // Rewinding is allowed only before a byte has left (never when empty).
    bool reset() override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    bool started_ = false;
};

}  // namespace exchange
