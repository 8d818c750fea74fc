#include "economy/shop/PriceCompounding.h"

namespace tindrel {

void PriceCompounding::Step(mpz_class& price) {
    mpz_class hundreds;
    mpz_tdiv_q_ui(hundreds.get_mpz_t(), price.get_mpz_t(), 100);
    price += hundreds * 17;
}

mpz_class PriceCompounding::CompoundByLoop(const mpz_class& basePrice, int32_t count) {
    mpz_class price = basePrice;
    for (int32_t i = 0; i < count; ++i) Step(price);
    return price;
}

const mpz_class& PriceCompounding::Compound(const mpz_class& basePrice, int32_t count) {
    auto [it, inserted] = _chains.try_emplace(basePrice);
    std::vector<mpz_class>& chain = it->second;
    if (inserted) chain.push_back(basePrice);
    const auto wanted = static_cast<size_t>(count < 0 ? 0 : count);
    if (chain.size() <= wanted) {
        chain.reserve(wanted + 1);
        while (chain.size() <= wanted) {
            mpz_class next = chain.back();
            Step(next);
            chain.push_back(std::move(next));
        }
    }
    return chain[wanted];
}

}  // namespace tindrel
