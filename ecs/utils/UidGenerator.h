#pragma once

#include <cstdint>

#include "ecs/utils/UidGeneratorState.h"
#include "foundation/currency/Uid.h"

namespace tindrel {

// Unique ids of units, boxes and skills within a run. Items restored from the save
// reserve their ids first, so a restored id is never issued again. Lives for the
// whole run; bootstrap resets do not touch it.
class UidGenerator {
public:
    static int32_t NextUid() { return State().NextUid(); }
    static Uid Next() { return State().Next(); }
    static void Reserve(Uid uid) { State().Reserve(uid); }
    static void Remove(Uid uid) { State().Remove(uid); }

private:
    static UidGeneratorState& State();
};

}  // namespace tindrel
