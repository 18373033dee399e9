#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Fails an input whose reading takes longer than FUZZ_SLOW_MS milliseconds
// (100 unless set; 0 turns the check off), so a slow input is kept as an
// artifact like a crash. libFuzzer's own slow-unit report counts whole seconds.
class SlowInputCheck {
public:
    explicit SlowInputCheck(size_t size) : size_(size) {}
    ~SlowInputCheck() {
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start_)
                              .count();
        if (limitMs() > 0 && took > limitMs()) {
            std::fprintf(stderr, "slow input: %zu bytes took %lld ms\n", size_,
                         static_cast<long long>(took));
            std::abort();
        }
    }
    SlowInputCheck(const SlowInputCheck&) = delete;
    SlowInputCheck& operator=(const SlowInputCheck&) = delete;

private:
    static long long limitMs() {
        static const long long limit = [] {
            const char* text = std::getenv("FUZZ_SLOW_MS");
            return text ? std::atoll(text) : 100LL;
        }();
        return limit;
    }

    size_t size_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
