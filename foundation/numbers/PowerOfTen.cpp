#include "foundation/numbers/PowerOfTen.h"

#include <array>

namespace tindrel {

namespace {

// Covers the 100 division decimals plus the counts of ordinary products; about 55 KB.
constexpr uint32_t CachedPowers = 512;

const std::array<mpz_class, CachedPowers>& Table() {
    static const std::array<mpz_class, CachedPowers> table = [] {
        std::array<mpz_class, CachedPowers> powers;
        powers[0] = 1;
        for (uint32_t i = 1; i < CachedPowers; ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    return table;
}

// Multiplying by 10^n is multiplying by 5^n and shifting by n bits; 5^n has 30 %
// fewer bits, which is what a multiplication's cost follows.
const std::array<mpz_class, CachedPowers>& FivesTable() {
    static const std::array<mpz_class, CachedPowers> table = [] {
        std::array<mpz_class, CachedPowers> powers;
        powers[0] = 1;
        for (uint32_t i = 1; i < CachedPowers; ++i) powers[i] = powers[i - 1] * 5;
        return powers;
    }();
    return table;
}

// 5^27 is the largest power of five in 64 bits.
constexpr uint32_t FivesInOneWord = 27;

}  // namespace

const mpz_class& PowerOfTen(uint32_t n, mpz_class& scratch) {
    if (n < CachedPowers) return Table()[n];
    mpz_ui_pow_ui(scratch.get_mpz_t(), 10, n);
    return scratch;
}

const mpz_class& CachedPowerOfTen(uint32_t n) {
    if (n < CachedPowers) return Table()[n];
    struct Kept {
        uint32_t Exponent = 0;  // 0: empty (small exponents never come here)
        mpz_class Power;
    };
    // 10^19 is the largest power of ten in one limb: the reach of one step.
    constexpr uint32_t Near = 19;
    constexpr size_t Slots = 8;
    thread_local std::array<Kept, Slots> kept;
    thread_local size_t next = 0;

    size_t nearest = Slots;
    for (size_t i = 0; i < Slots; ++i) {
        if (kept[i].Exponent == n) return kept[i].Power;
        if (kept[i].Exponent != 0 && (kept[i].Exponent > n ? kept[i].Exponent - n : n - kept[i].Exponent) <= Near &&
            nearest == Slots) {
            nearest = i;
        }
    }
    if (next == nearest) next = (next + 1) % Slots;
    Kept& slot = kept[next];
    next = (next + 1) % Slots;
    if (nearest != Slots) {
        const Kept& from = kept[nearest];
        const unsigned long step = mpz_get_ui(Table()[from.Exponent > n ? from.Exponent - n : n - from.Exponent].get_mpz_t());
        if (from.Exponent < n) {
            mpz_mul_ui(slot.Power.get_mpz_t(), from.Power.get_mpz_t(), step);
        } else {
            mpz_divexact_ui(slot.Power.get_mpz_t(), from.Power.get_mpz_t(), step);
        }
    } else {
        mpz_ui_pow_ui(slot.Power.get_mpz_t(), 10, n);
    }
    slot.Exponent = n;
    return slot.Power;
}

void MultiplyByPowerOfTen(mpz_class& result, const mpz_class& value, uint32_t n) {
    if (n == 0) {
        if (&result != &value) result = value;
        return;
    }
    // Room for the shifted product at once, so the shift does not reallocate.
    if (&result != &value) {
        const size_t bits = mpz_sizeinbase(value.get_mpz_t(), 2) + static_cast<size_t>(n) * 10 / 3 + 64;
        mpz_realloc2(result.get_mpz_t(), bits);
    }
    if (n <= FivesInOneWord) {
        mpz_mul_ui(result.get_mpz_t(), value.get_mpz_t(), mpz_get_ui(FivesTable()[n].get_mpz_t()));
    } else if (n < CachedPowers) {
        mpz_mul(result.get_mpz_t(), value.get_mpz_t(), FivesTable()[n].get_mpz_t());
    } else {
        mpz_class five;
        mpz_ui_pow_ui(five.get_mpz_t(), 5, n);
        mpz_mul(result.get_mpz_t(), value.get_mpz_t(), five.get_mpz_t());
    }
    mpz_mul_2exp(result.get_mpz_t(), result.get_mpz_t(), n);
}

void DivideByPowerOfTen(mpz_class& result, const mpz_class& value, uint32_t n) {
    if (n == 0) {
        if (&result != &value) result = value;
        return;
    }
    mpz_class scratch;
    mpz_tdiv_q(result.get_mpz_t(), value.get_mpz_t(), PowerOfTen(n, scratch).get_mpz_t());
}

}  // namespace tindrel
