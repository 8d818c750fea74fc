/*
 * Posting threads append to one vector under the lock; the drain swaps it with the empty second
 * one and runs that batch.
 */
#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace tindrel::core {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::RunPending() {
    // A callback that drains again would run its own batch's rest twice.
    if (_draining) return 0;
    {
        std::lock_guard lock(_mutex);
        if (_pending.empty()) return 0;
        _running.swap(_pending);
    }
    _draining = true;
    const std::size_t count = _running.size();
    for (auto& work : _running) {
        try {
            // The lock is already released, so work may call Post without deadlocking on the
            // non-recursive mutex.
            work();
        } catch (const std::exception& error) {
            Log::Error(_tag, error.what());
        } catch (...) {
            Log::Error(_tag, "A main-thread callback failed");
        }
    }
    // Must be empty before the next swap, or finished work would return to _pending and run again.
    _running.clear();
    _draining = false;
    return count;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

}  // namespace tindrel::core
