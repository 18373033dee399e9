#include "exchange/oneshotbody.h"

#include <algorithm>
#include <cstring>

namespace exchange {

OneShotBody::OneShotBody(QByteArray bytes, QObject* parent)
    : QIODevice(parent), bytes_(std::move(bytes)), started_(bytes_.isEmpty()) {
    // An empty body has nothing to read, so it counts as gone at once.
    // Unbuffered: pos() is then the position of the next byte to leave.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OneShotBody::reset() {
    return !started_ && QIODevice::seek(0);
}

bool OneShotBody::seek(qint64 position) {
    if (started_ && position < pos()) {
        return false;
    }
    return QIODevice::seek(position);
}

qint64 OneShotBody::readData(char* data, qint64 maxSize) {
    const qint64 at = pos();
    const qint64 n = std::min<qint64>(maxSize, bytes_.size() - at);
    if (n <= 0) {
        return 0;
    }
    started_ = true;
    std::memcpy(data, bytes_.constData() + at, size_t(n));
    return n;
}

}  // namespace exchange
