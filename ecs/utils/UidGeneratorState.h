#pragma once

#include <cstdint>
#include <unordered_set>

#include "foundation/currency/Uid.h"

namespace tindrel {

// The ids issued or reserved in a run and the next candidate. UidGenerator keeps
// the one instance of the run; tests make their own.
class UidGeneratorState {
public:
    explicit UidGeneratorState(int32_t current = 0) : _current(current) {}

    // The next counter value: 0, 1, ... 2147483646, then 0 again; 2147483647 is never given.
    int32_t NextUid();
    // The next counter value not yet issued or reserved; it is taken.
    Uid Next();
    // Marks an id restored from the save as taken; taking it twice is fine.
    void Reserve(Uid uid);
    void Remove(Uid uid);
    bool IsTaken(Uid uid) const { return _hashSet.count(uid) != 0; }

private:
    std::unordered_set<Uid> _hashSet;
    int32_t _current;
};

}  // namespace tindrel
