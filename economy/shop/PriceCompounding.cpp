/*
 * Compounds prices step by step in whole numbers and reuses earlier results. Compound finds the
 * chain for a base price and picks the nearest starting point at or below the requested count,
 * then Advance walks the rest and leaves checkpoints on the way. The returned reference points
 * into the chain, where a later call may step the same price in place, so a caller must copy what
 * it keeps.
 */
#include "economy/shop/PriceCompounding.h"

namespace tindrel {

// With 250 the whole hundreds are 2, so the price becomes 250 + 2 × 17 = 284; a price under 100
// stays as it is.
void PriceCompounding::StepWith(mpz_class& price, mpz_class& scratch) {
    mpz_tdiv_q_ui(scratch.get_mpz_t(), price.get_mpz_t(), 100);
    mpz_addmul_ui(price.get_mpz_t(), scratch.get_mpz_t(), 17);
}

void PriceCompounding::Step(mpz_class& price) {
    mpz_class hundreds;
    StepWith(price, hundreds);
}

mpz_class PriceCompounding::CompoundByLoop(const mpz_class& basePrice, int32_t count) {
    mpz_class price = basePrice;
    for (int32_t i = 0; i < count; ++i) Step(price);
    return price;
}

void PriceCompounding::KeepCheckpoint(Chain& chain, const Point& cursor) {
    if (cursor.Count % chain.Spacing != 0) return;
    // A cursor sent back walks over counts already recorded; skipping them keeps the list
    // ascending and free of duplicates.
    if (!chain.Checkpoints.empty() && chain.Checkpoints.back().Count >= cursor.Count) return;
    chain.Checkpoints.push_back(cursor);
    if (chain.Checkpoints.size() <= MaxCheckpoints) return;
    // Keep the multiples of the doubled spacing, in order.
    chain.Spacing *= 2;
    // The ninth entry triggers the first thinning: 4,096 to 36,864 shrinks to 8,192, 16,384,
    // 24,576 and 32,768.
    size_t kept = 0;
    for (Point& point : chain.Checkpoints) {
        if (point.Count % chain.Spacing == 0) chain.Checkpoints[kept++] = std::move(point);
    }
    chain.Checkpoints.resize(kept);
}

void PriceCompounding::Advance(Chain& chain, Point& cursor, int32_t count) {
    while (cursor.Count < count) {
        StepWith(cursor.Price, chain.Scratch);
        ++cursor.Count;
        KeepCheckpoint(chain, cursor);
    }
}

const mpz_class& PriceCompounding::Compound(const mpz_class& basePrice, int32_t count) {
    auto [it, inserted] = _chains.try_emplace(basePrice);
    Chain& chain = it->second;
    if (inserted) {
        chain.Base = basePrice;
        for (Point& cursor : chain.Cursor) cursor.Price = basePrice;
    }
    if (count <= 0) return chain.Base;
    ++_queries;
    // The common case: the count a cursor already stands at (the screens ask every frame).
    for (size_t i = 0; i < Cursors; ++i) {
        if (chain.Cursor[i].Count == count) {
            chain.LastUsed[i] = _queries;
            return chain.Cursor[i].Price;
        }
    }

    // The cursor that is already there, else the one nearest below to step on.
    size_t best = Cursors;
    size_t oldest = 0;
    for (size_t i = 0; i < Cursors; ++i) {
        const Point& cursor = chain.Cursor[i];
        if (cursor.Count <= count && (best == Cursors || cursor.Count > chain.Cursor[best].Count)) best = i;
        if (chain.LastUsed[i] < chain.LastUsed[oldest]) oldest = i;
    }
    // A checkpoint nearer than every cursor below: the oldest cursor restarts there.
    const Point* restart = nullptr;
    for (auto point = chain.Checkpoints.rbegin(); point != chain.Checkpoints.rend(); ++point) {
        if (point->Count <= count) {
            restart = &*point;
            break;
        }
    }
    const int32_t reached = best == Cursors ? 0 : chain.Cursor[best].Count;
    // With every cursor past 4,500 and a checkpoint at 4,096, a request for 4,500 takes 404 steps
    // instead of 4,500.
    if (restart != nullptr && restart->Count > reached) {
        best = oldest;
        chain.Cursor[best].Count = restart->Count;
        chain.Cursor[best].Price = restart->Price;
    } else if (best == Cursors) {
        // All cursors stand beyond the count and no checkpoint is low enough, so one starts over
        // from the base.
        best = oldest;
        chain.Cursor[best].Count = 0;
        chain.Cursor[best].Price = chain.Base;
    }
    Point& cursor = chain.Cursor[best];
    chain.LastUsed[best] = _queries;
    Advance(chain, cursor, count);
    return cursor.Price;
}

}  // namespace tindrel
