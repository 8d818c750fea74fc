#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tindrel {

// The compounded coin price: each earlier purchase adds 17 coins per whole
// hundred of the running price, p := p + (p / 100) × 17 with truncating
// division. Each base price keeps a few cursors (a count and its price) that
// step forward in place, and a bounded set of checkpoints to restart from, so
// the price after one more purchase costs one step and what is kept per base
// price grows only with the size of the price itself.
class PriceCompounding {
public:
    // The price after `count` purchases (count ≤ 0: the base itself). The
    // reference is valid until the next call.
    const mpz_class& Compound(const mpz_class& basePrice, int32_t count);

    // The same by walking every step, for checking the kept steps.
    static mpz_class CompoundByLoop(const mpz_class& basePrice, int32_t count);

    static void Step(mpz_class& price);

private:
    struct Point {
        int32_t Count = 0;
        mpz_class Price;
    };

    // Several cursors serve models that share a base price but not a count;
    // the one used longest ago is moved when none can step forward.
    static constexpr size_t Cursors = 4;
    // Checkpoints start one every 4,096 steps; past MaxCheckpoints every other
    // one is dropped and the spacing doubles, so going back costs at most a
    // fraction of the count and the kept prices stay few.
    static constexpr int32_t FirstCheckpointSpacing = 4096;
    static constexpr size_t MaxCheckpoints = 8;

    struct Chain {
        mpz_class Base;
        std::array<Point, Cursors> Cursor;
        std::array<uint64_t, Cursors> LastUsed{};
        std::vector<Point> Checkpoints;  // ascending counts, multiples of Spacing
        int32_t Spacing = FirstCheckpointSpacing;
        mpz_class Scratch;
    };

    static void StepWith(mpz_class& price, mpz_class& scratch);
    static void Advance(Chain& chain, Point& cursor, int32_t count);
    static void KeepCheckpoint(Chain& chain, const Point& cursor);

    std::map<mpz_class, Chain> _chains;
    uint64_t _queries = 0;
};

}  // namespace tindrel
