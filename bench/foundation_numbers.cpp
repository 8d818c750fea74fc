// BigDecimal arithmetic and SIUtils against their references, measured in the
// same run (paired batches, bench/support/Paired.h).
// References: for +, * and / the raw GMP operation on the same mantissas,
// each into a fresh integer as BigDecimal's results are; for / the dividend is
// scaled by the quotient's decimals inside the timed operation (a cached power
// of ten times the mantissa), as the number type must, then divided once: the
// one GMP division any decimal quotient of that scale needs. For SIUtils the
// reference is the same call on an ordinary amount (a 30-digit one, or one of
// the same size), or GMP's own text of the same amount.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/support/Paired.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/SIUtils.h"

namespace {

using tindrel::BigDecimal;
using tindrel::SIUtils;

mpz_class RandomDigits(size_t digits, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::string text = std::to_string(1 + random() % 9);
    while (text.size() < digits) text += static_cast<char>('0' + random() % 10);
    // Ending in neither 0 nor 5 keeps the operands untrimmable, the common case.
    static constexpr char Last[] = {'1', '3', '7', '9'};
    text.back() = Last[random() % 4];
    return mpz_class(text);
}

using tindrel::bench::RunPaired;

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
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(quotient.DecimalCount()));
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(o.A / o.B); },
        [&] {
            mpz_class scaled = o.N * scale;
            mpz_class q;
            mpz_tdiv_q(q.get_mpz_t(), scaled.get_mpz_t(), o.M.get_mpz_t());
            benchmark::DoNotOptimize(q);
        },
        3.0);
}

// A quotient that needs all 100 decimals by a divisor with many factors 2 (a
// tiny multiplier's mantissa), whose exactness is settled only at the 100th
// decimal itself.
void BM_DivideTruncatedManyTwos(benchmark::State& state) {
    const Operands o = MakeOperands(static_cast<size_t>(state.range(0)));
    const BigDecimal divisor(mpz_class(o.M << 120), 2);
    const BigDecimal quotient = o.A / divisor;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(quotient.DecimalCount()));
    const mpz_class m = divisor.Mantissa();
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(o.A / divisor); },
        [&] {
            mpz_class scaled = o.N * scale;
            mpz_class q;
            mpz_tdiv_q(q.get_mpz_t(), scaled.get_mpz_t(), m.get_mpz_t());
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
    mpz_class divisor;
    mpz_ui_pow_ui(divisor.get_mpz_t(), 10, static_cast<unsigned long>(a.DecimalCount() - b.DecimalCount()));
    divisor *= m;
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(a / b); },
        [&] {
            mpz_class scaled = n * scale;
            mpz_class q;
            mpz_tdiv_q(q.get_mpz_t(), scaled.get_mpz_t(), divisor.get_mpz_t());
            benchmark::DoNotOptimize(q);
        },
        3.0);
}

// Any long amount against a 30-digit one (goal: at most 3x at 3,000 digits).
// The long amounts cycle through random digits, round amounts (10^(n-1),
// 10^n - 1) and amounts whose leading digits sit at a cut (n-1 digits of 9 then
// 8, a power of ten plus one), so no single easy case sets the figure.
std::vector<mpz_class> AmountsOfSize(size_t digits, uint64_t seed) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    mpz_class all9 = power * 10 - 1;
    std::vector<mpz_class> amounts = {RandomDigits(digits, seed), power, all9, mpz_class(all9 - 1), mpz_class(power + 1),
                                      RandomDigits(digits, seed + 1)};
    return amounts;
}

void BM_SIUtilsLongAgainstShort(benchmark::State& state) {
    const std::vector<mpz_class> longAmounts = AmountsOfSize(static_cast<size_t>(state.range(0)), 3000);
    const mpz_class shortAmount = RandomDigits(30, 30);
    size_t next = 0;
    RunPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(longAmounts[next]));
            next = next + 1 == longAmounts.size() ? 0 : next + 1;
        },
        [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(shortAmount)); }, 3.0);
}

// Round amounts (10^(n-1) and 10^n - 1, alternately) against an ordinary
// amount of the same size (goal: at most 2x).
void BM_SIUtilsRoundAgainstOrdinary(benchmark::State& state) {
    const auto digits = static_cast<size_t>(state.range(0));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    const mpz_class round[] = {power, mpz_class(power * 10 - 1)};
    const mpz_class ordinary = RandomDigits(digits, digits + 11);
    int next = 0;
    RunPaired(
        state,
        [&] {
            benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(round[next]));
            next ^= 1;
        },
        [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(ordinary)); }, 2.0);
}

// A quotient's many decimals (100, as a division leaves them) on a 30-digit
// whole part, against the 30-digit integer amount.
void BM_SIUtilsManyDecimals(benchmark::State& state) {
    const BigDecimal amount(RandomDigits(130, 130), 100);
    const mpz_class whole = RandomDigits(30, 30);
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(amount)); },
        [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(whole)); }, 0.0);
}

// The 30-digit amount against GMP's own decimal text of it: the absolute cost
// of the common case, comparable across runs.
void BM_SIUtilsShortAgainstText(benchmark::State& state) {
    const mpz_class amount = RandomDigits(30, 30);
    RunPaired(
        state, [&] { benchmark::DoNotOptimize(SIUtils::GetValueWithSuffix(amount)); },
        [&] { benchmark::DoNotOptimize(amount.get_str()); }, 0.0);
}

}  // namespace

BENCHMARK(BM_Add)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_Multiply)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_DivideTruncated)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_DivideTruncatedManyTwos)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_DivideExact)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime();
BENCHMARK(BM_SIUtilsLongAgainstShort)->Arg(3000)->Arg(30000)->UseManualTime();
BENCHMARK(BM_SIUtilsRoundAgainstOrdinary)->Arg(30)->Arg(3000)->Arg(30000)->UseManualTime();
BENCHMARK(BM_SIUtilsManyDecimals)->UseManualTime();
BENCHMARK(BM_SIUtilsShortAgainstText)->UseManualTime();
