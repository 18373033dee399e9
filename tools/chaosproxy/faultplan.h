#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// What the proxy does with one exchange.
enum class Fault { Pass, Garbage, Empty, Truncated, Huge, Delay, Cut, HttpError };

QString faultName(Fault fault);

struct FaultChoice {
    Fault fault = Fault::Pass;
    int delayMs = 0;          // Delay: how long before forwarding
    int status = 500;         // HttpError: the status sent
    std::uint64_t noise = 0;  // Garbage: seed of the bytes sent
};

// The fault of each exchange, from the seed and the exchange's number alone,
// so that a run replays the same faults in the same order. Exchanges come in
// spells of `spell`; a share `calmShare` of the spells, drawn from the seed,
// passes everything, so that a customer's errand of several exchanges can
// also get through between the storms.
class FaultPlan {
public:
    FaultPlan(std::uint64_t seed, double faultRate, int maxDelayMs, double calmShare = 0,
              int spell = 32);
    FaultChoice choose(std::uint64_t exchange) const;

private:
    bool calm(std::uint64_t exchange) const;

    std::uint64_t seed_;
    double faultRate_;
    int maxDelayMs_;
    double calmShare_;
    std::uint64_t spell_;
};

// `size` bytes of noise from `seed`: binary, with stray markup in it.
QByteArray noise(std::uint64_t seed, qsizetype size);
