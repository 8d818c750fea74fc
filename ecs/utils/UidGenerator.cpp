/*
 * Holds the one id state behind UidGenerator's static methods, built on first use.
 */
#include "ecs/utils/UidGenerator.h"

namespace tindrel {

UidGeneratorState& UidGenerator::State() {
    static UidGeneratorState state;
    return state;
}

}  // namespace tindrel
