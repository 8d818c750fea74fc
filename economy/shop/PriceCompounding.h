#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <map>
#include <vector>

namespace tindrel {

// The compounded coin price: each earlier purchase adds 17 coins per whole
// hundred of the running price, p := p + (p / 100) × 17 with truncating
// division. The steps of each base price are kept once computed, so the price
// after n purchases costs one look-up however large n is.
class PriceCompounding {
public:
    // The price after `count` purchases (count ≤ 0: the base itself).
    const mpz_class& Compound(const mpz_class& basePrice, int32_t count);

    // The same by walking every step, for checking the kept steps.
    static mpz_class CompoundByLoop(const mpz_class& basePrice, int32_t count);

    static void Step(mpz_class& price);

private:
    std::map<mpz_class, std::vector<mpz_class>> _chains;
};

}  // namespace tindrel
