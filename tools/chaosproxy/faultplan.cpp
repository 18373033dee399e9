#include "faultplan.h"

#include <QRandomGenerator64>

#include <algorithm>
#include <array>

QString faultName(Fault fault) {
    switch (fault) {
        case Fault::Pass:
            return QStringLiteral("pass");
        case Fault::Garbage:
            return QStringLiteral("garbage");
        case Fault::Empty:
            return QStringLiteral("empty");
        case Fault::Truncated:
            return QStringLiteral("truncated");
        case Fault::Huge:
            return QStringLiteral("huge");
        case Fault::Delay:
            return QStringLiteral("delay");
        case Fault::Cut:
            return QStringLiteral("cut");
        case Fault::HttpError:
            return QStringLiteral("http-error");
    }
    return {};
}

FaultPlan::FaultPlan(std::uint64_t seed, double faultRate, int maxDelayMs, double calmShare,
                     int spell)
    : seed_(seed),
      faultRate_(faultRate),
      maxDelayMs_(maxDelayMs),
      calmShare_(calmShare),
      spell_(std::uint64_t(std::max(1, spell))) {}

bool FaultPlan::calm(std::uint64_t exchange) const {
    if (calmShare_ <= 0) {
        return false;
    }
    QRandomGenerator64 rng(~seed_ * 0xC2B2AE3D27D4EB4FULL + exchange / spell_);
    return rng.generateDouble() < calmShare_;
}

FaultChoice FaultPlan::choose(std::uint64_t exchange) const {
    // One generator per exchange: the choice does not hang on how many
    // numbers earlier exchanges drew.
    QRandomGenerator64 rng(seed_ * 0x9E3779B97F4A7C15ULL + exchange);
    FaultChoice choice;
    choice.noise = rng.generate();
    if (rng.generateDouble() >= faultRate_ || calm(exchange)) {
        return choice;
    }
    static constexpr std::array<Fault, 7> kFaults{Fault::Garbage,  Fault::Empty, Fault::Truncated,
                                                  Fault::Huge,     Fault::Delay, Fault::Cut,
                                                  Fault::HttpError};
    choice.fault = kFaults[rng.bounded(quint32(kFaults.size()))];
    choice.delayMs = maxDelayMs_ > 0 ? int(rng.bounded(quint32(maxDelayMs_) + 1)) : 0;
    static constexpr std::array<int, 5> kStatuses{400, 403, 404, 500, 503};
    choice.status = kStatuses[rng.bounded(quint32(kStatuses.size()))];
    return choice;
}

QByteArray noise(std::uint64_t seed, qsizetype size) {
    QRandomGenerator64 rng(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    static constexpr std::array<const char*, 6> kMarkup{"<root>", "</data>",   "<x>",
                                                        "&#0;",   "<![CDATA[", "\xff\xfe"};
    qsizetype i = 0;
    while (i < size) {
        if (rng.bounded(8) == 0) {
            const QByteArray piece(kMarkup[rng.bounded(quint32(kMarkup.size()))]);
            for (qsizetype k = 0; k < piece.size() && i < size; ++k) {
                bytes[i++] = piece[k];
            }
        } else {
            bytes[i++] = char(rng.bounded(256));
        }
    }
    return bytes;
}
