/*
 * Keeps a plain object's active flag and lets its destruction take effect once, after which both
 * setters do nothing.
 */
#include "platform/engine/SceneObject.h"

#include <atomic>
#include <utility>

namespace tindrel::engine {

int NewInstanceId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

SceneObject::SceneObject(std::string name, bool active)
    : _name(std::move(name)), _instanceId(NewInstanceId()), _active(active), _destroyed("SceneObject") {}

void SceneObject::SetActive(bool active) {
    if (IsDestroyed()) return;
    _active = active;
}

void SceneObject::DestroyImmediate() {
    if (IsDestroyed()) return;
    // Cleared before firing, so handlers run by the event already see it inactive.
    _active = false;
    _destroyed.Fire();
}

}  // namespace tindrel::engine
