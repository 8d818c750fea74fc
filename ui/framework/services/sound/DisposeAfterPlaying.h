#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/audio/AudioSource.h"

namespace tindrel {

// One sound playing on a source of the pool. It ends when its scheduled end
// comes (on real time, so a paused game still ends it) or when it is stopped;
// ending runs its completion, which gives the source back, exactly once.
class DisposeAfterPlaying final : public std::enable_shared_from_this<DisposeAfterPlaying> {
public:
    using Completion = std::function<void(DisposeAfterPlaying&)>;

    // `startedAt`: the scheduler's real time when the sound started.
    DisposeAfterPlaying(std::shared_ptr<ui::AudioSource> source, double startedAt, Completion onComplete);
    DisposeAfterPlaying(const DisposeAfterPlaying&) = delete;
    DisposeAfterPlaying& operator=(const DisposeAfterPlaying&) = delete;

    // None once ended.
    const std::shared_ptr<ui::AudioSource>& Source() const { return _source; }
    double StartedAt() const { return _startedAt; }
    bool HasScheduledEnd() const { return _pending.IsActive(); }

    // Ends the entry `seconds` of real time from now.
    void EndAfter(rx::Scheduler& scheduler, float seconds);
    // Runs the completion, cancels the scheduled end and lets go of the source.
    void Dispose();

private:
    std::shared_ptr<ui::AudioSource> _source;
    double _startedAt;
    rx::Disposable _pending;
    Completion _onComplete;
};

}  // namespace tindrel
