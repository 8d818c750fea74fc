#include "ecs/utils/UidGeneratorState.h"

#include <limits>

namespace tindrel {

int32_t UidGeneratorState::NextUid() {
    if (_current == std::numeric_limits<int32_t>::max()) _current = 0;
    return _current++;
}

Uid UidGeneratorState::Next() {
    // Ends as long as fewer than 2147483647 ids are taken.
    Uid candidate(NextUid());
    while (_hashSet.count(candidate) != 0) candidate = Uid(NextUid());
    _hashSet.insert(candidate);
    return candidate;
}

void UidGeneratorState::Reserve(Uid uid) { _hashSet.insert(uid); }

void UidGeneratorState::Remove(Uid uid) { _hashSet.erase(uid); }

}  // namespace tindrel
