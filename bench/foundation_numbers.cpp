// BigDecimal arithmetic and SIUtils against their references, measured in the
// same run.
//
// Google Benchmark has no notion of one benchmark relative to another, so each
// benchmark here times its operation and its reference itself, in alternating
// batches of 64 inside one loop (so frequency changes and cache state hit both
// alike; a batch keeps the clock's own cost out of short operations). The
// benchmark time is that of one batch of the operation (manual time); the
// counters give per-operation figures:
//   ours_ns  time per operation
//   ref_ns   time per reference operation
//   ratio    ours_ns / ref_ns
//   goal     the ratio aimed for
// References: for +, * and / the raw GMP operation on the same mantissas,
// each into a fresh integer as BigDecimal's results are; for / the dividend is
// pre-scaled by the quotient's decimals, so the reference is the one GMP
// division any decimal quotient of that scale needs. For SIUtils the reference
// is the same call on a 30-digit amount.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"

namespace {

using tindrel::BigDecimal;
using tindrel::SIUtils;
using Clock = std::chrono::steady_clock;

mpz_class RandomDigits(size_t digits, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::string text = std::to_string(1 + random() % 9);
    while (text.size() < digits) text += static_cast<char>('0' + random() % 10);
    // Ending in neither 0 nor 5 keeps the operands untrimmable, the common case.
    static constexpr char Last[] = {'1', '3', '7', '9'};
    text.back() = Last[random() % 4];
    return mpz_class(text);
}

template <typename Ours, typename Reference>
void RunPaired(benchmark::State& state, Ours&& ours, Reference&& reference, double goal) {
    constexpr int Batch = 64;
    double oursSeconds = 0;
    double referenceSeconds = 0;
    int64_t operations = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double oursBatch = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const bool runOurs = (pass == 0) == oursFirst;
            const auto start = Clock::now();
            if (runOurs) {
                for (int i = 0; i < Batch; ++i) ours();
            } else {
                for (int i = 0; i < Batch; ++i) reference();
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (runOurs) {
                oursBatch = seconds;
                oursSeconds += seconds;
            } else {
                referenceSeconds += seconds;
            }
        }
        oursFirst = !oursFirst;
        operations += Batch;
        state.SetIterationTime(oursBatch);
    }
    state.counters["ours_ns"] = oursSeconds * 1e9 / static_cast<double>(operations);
    state.counters["ref_ns"] = referenceSeconds * 1e9 / static_cast<double>(operations);
    state.counters["ratio"] = referenceSeconds > 0 ? oursSeconds / referenceSeconds : 0;
    state.counters["goal"] = goal;
}

struct Operands {
    BigDecimal A;
    BigDecimal B;
    mpz_class N;  // mantissas as the reference uses them
    mpz_class M;
};

// Two values of `digits` digits with two decimals each.
Operands MakeOperands(size_t digits) {
    Operands o{BigDecimal(RandomDigits(digits, digits), 2), BigDecimal(RandomDigits(digits, digits * 7 + 1), 2), {}, {}};
    o.N = o.A.Mantissa();
    o.M = o.B.Mantissa();
    return o;
}

void BM_Add(benchmark::State& state) {
    const Operands o = MakeOperands(static_cast<size_t>(state.range(0)));
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(o.A + o.B); },
        [&] {
            mpz_class sum = o.N + o.M;
            benchmark::DoNotOptimize(sum);
        },
        2.0);
}

void BM_Multiply(benchmark::State& state) {
    const Operands o = MakeOperands(static_cast<size_t>(state.range(0)));
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(o.A * o.B); },
        [&] {
            mpz_class product = o.N * o.M;
            benchmark::DoNotOptimize(product);
        },
        2.0);
}

// A quotient that needs all 100 decimals (truncated).
void BM_DivideTruncated(benchmark::State& state) {
    const Operands o = MakeOperands(static_cast<size_t>(state.range(0)));
    const BigDecimal quotient = o.A / o.B;
    mpz_class scaled;
    mpz_ui_pow_ui(scaled.get_mpz_t(), 10, static_cast<unsigned long>(quotient.DecimalCount()));
    scaled *= o.N;
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(o.A / o.B); },
        [&] {
            mpz_class q;
            mpz_tdiv_q(q.get_mpz_t(), scaled.get_mpz_t(), o.M.get_mpz_t());
            benchmark::DoNotOptimize(q);
        },
        3.0);
}

// A quotient that is exact with a few decimals: (b * c) / b with c = x.yz.
void BM_DivideExact(benchmark::State& state) {
    const size_t digits = static_cast<size_t>(state.range(0));
    const BigDecimal b(RandomDigits(digits, digits * 3 + 5), 2);
    const BigDecimal a = b * BigDecimal(mpz_class(123), 2);
    const BigDecimal quotient = a / b;
    mpz_class n = a.Mantissa();
    mpz_class m = b.Mantissa();
    // The reference divides the same integers scaled to the quotient's decimals.
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(quotient.DecimalCount()));
    const mpz_class scaled = n * scale;
    mpz_class divisor;
    mpz_ui_pow_ui(divisor.get_mpz_t(), 10, static_cast<unsigned long>(a.DecimalCount() - b.DecimalCount()));
    divisor *= m;
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(a / b); },
        [&] {
            mpz_class q;
            mpz_tdiv_q(q.get_mpz_t(), scaled.get_mpz_t(), divisor.get_mpz_t());
            benchmark::DoNotOptimize(q);
        },
        3.0);
}

void BM_SIUtilsLongAgainstShort(benchmark::State& state) {
    const mpz_class longAmount = RandomDigits(static_cast<size_t>(state.range(0)), 3000);
    const mpz_class shortAmount = RandomDigits(30, 30);
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(longAmount)); },
        [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(shortAmount)); }, 2.0);
}

}  // namespace

BENCHMARK(BM_Add)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_Multiply)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_DivideTruncated)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_DivideExact)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_SIUtilsLongAgainstShort)->Arg(3000)->UseManualTime();
