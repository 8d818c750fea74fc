/*
 * Ties one playing source to a completion and an optional timer. A timer and an explicit stop both
 * end in Dispose, and an empty _source marks the entry as ended.
 */
#include "ui/framework/services/sound/DisposeAfterPlaying.h"

#include <utility>

namespace tindrel {

DisposeAfterPlaying::DisposeAfterPlaying(std::shared_ptr<ui::AudioSource> source, double startedAt,
                                         Completion onComplete)
    : _source(std::move(source)), _startedAt(startedAt), _onComplete(std::move(onComplete)) {}

void DisposeAfterPlaying::EndAfter(rx::Scheduler& scheduler, float seconds) {
    // Needs an entry owned by a shared_ptr; otherwise the lock fails and the timer does nothing.
    _pending = scheduler.RealTimeTimer(seconds, [weak = weak_from_this()] {
        // The completion may drop the last other owner while this runs.
        if (auto self = weak.lock()) self->Dispose();
    });
}

void DisposeAfterPlaying::Dispose() {
    if (!_source) return;
    // Emptied before the call, so a completion that calls Dispose again cannot run twice. The
    // source is released after it, so the completion can still read Source().
    auto complete = std::exchange(_onComplete, nullptr);
    if (complete) complete(*this);
    _pending.Dispose();
    _source.reset();
}

}  // namespace tindrel
