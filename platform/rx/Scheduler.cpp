#include "platform/rx/Scheduler.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

namespace tindrel::rx {

namespace {

constexpr std::string_view Tag = "Scheduler";

// Frame durations arrive as floats and add up in double; without a little slack
// ten frames of 0.1 s could fall a hair short of a 1-second timer.
constexpr double DueSlack = 1e-6;

double Sanitize(float delta) { return std::isfinite(delta) && delta > 0.0f ? static_cast<double>(delta) : 0.0; }

}  // namespace

struct Scheduler::Entry {
    Clock Kind;
    double Due;         // seconds on its clock, or a frame number
    double Period;      // seconds or frames; 0 for work that runs once
    uint64_t Sequence;  // creation order: among equal due times, the earlier made runs first
    bool Active;
    bool Queued;  // in its clock's queue
    std::function<void()> Action;
};

struct Scheduler::State {
    using EntryPointer = std::shared_ptr<Entry>;

    // Per timer clock, a binary heap on (due, creation order): a frame looks
    // only at what is due. Disposed entries stay in the heap, inactive, until
    // they come up or are many; their callbacks are let go at once.
    std::vector<EntryPointer> Queues[3];
    std::vector<EntryPointer> Watchers;  // creation order
    double Time = 0.0;
    double RealTime = 0.0;
    int64_t FrameCount = 0;
    uint64_t NextSequence = 0;
    size_t Pending = 0;  // active timers and watchers
    size_t Stale = 0;    // inactive entries still queued
    bool Updating = false;
    bool WatchersDirty = false;
    // Scratch lists of one Update, kept to spare allocations.
    std::vector<EntryPointer> Due;
    std::vector<EntryPointer> Later;
    // Ended during an Update: their callbacks are let go once it is over,
    // since a running callback (or one about to run) may be among them.
    std::vector<EntryPointer> Finished;

    static size_t QueueOf(Clock clock) { return static_cast<size_t>(clock); }

    double Now(Clock clock) const {
        switch (clock) {
            case Clock::Scaled: return Time;
            case Clock::Real: return RealTime;
            case Clock::Frame: return static_cast<double>(FrameCount);
            case Clock::Watch: break;
        }
        return 0.0;
    }

    // Heap order: the entry that runs first is on top.
    static bool RunsAfter(const EntryPointer& a, const EntryPointer& b) {
        return a->Due > b->Due || (a->Due == b->Due && a->Sequence > b->Sequence);
    }

    void Push(EntryPointer entry) {
        auto& queue = Queues[QueueOf(entry->Kind)];
        entry->Queued = true;
        queue.push_back(std::move(entry));
        std::push_heap(queue.begin(), queue.end(), RunsAfter);
    }

    EntryPointer PopFirst(std::vector<EntryPointer>& queue) {
        std::pop_heap(queue.begin(), queue.end(), RunsAfter);
        EntryPointer entry = std::move(queue.back());
        queue.pop_back();
        entry->Queued = false;
        return entry;
    }

    void Add(EntryPointer entry) {
        ++Pending;
        if (entry->Kind == Clock::Watch) {
            Watchers.push_back(std::move(entry));
        } else {
            Push(std::move(entry));
        }
        // Room for every timer to be due at once, so no frame grows a list.
        const size_t timers = Queues[0].size() + Queues[1].size() + Queues[2].size() + Watchers.size();
        for (auto* list : {&Due, &Later, &Finished}) {
            if (list->capacity() < timers) list->reserve(timers * 2);
        }
    }

    void Remove(const EntryPointer& entry) {
        if (!entry->Active) return;
        entry->Active = false;
        --Pending;
        if (entry->Kind == Clock::Watch) {
            WatchersDirty = true;
        } else if (entry->Queued) {
            ++Stale;
        }
        if (Updating) {
            Finished.push_back(entry);
            return;
        }
        // Let go of the callback only once the lists are consistent again: its
        // captures may hold handles that reach back into the scheduler.
        std::function<void()> action = std::move(entry->Action);
        entry->Action = nullptr;
        Tidy();
    }

    // Drops what is disposed from the watcher list, and from the queues once
    // the inactive entries are as many as the live ones.
    void Tidy() {
        if (WatchersDirty) {
            WatchersDirty = false;
            std::erase_if(Watchers, [](const EntryPointer& entry) { return !entry->Active; });
        }
        size_t queued = 0;
        for (const auto& queue : Queues) queued += queue.size();
        if (Stale < 64 || Stale * 2 < queued) return;
        Stale = 0;
        for (auto& queue : Queues) {
            std::erase_if(queue, [](const EntryPointer& entry) { return !entry->Active; });
            std::make_heap(queue.begin(), queue.end(), RunsAfter);
        }
    }

    void ReleaseFinished() {
        while (!Finished.empty()) {
            EntryPointer entry = std::move(Finished.back());
            Finished.pop_back();
            std::function<void()> action = std::move(entry->Action);
            entry->Action = nullptr;
        }
    }
};

namespace {

void Run(const std::function<void()>& action, std::string_view what) {
    try {
        action();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string(what) + " failed: " + error.what());
    } catch (...) {
        core::Log::Error(Tag, std::string(what) + " failed with an unknown error");
    }
}

}  // namespace

Scheduler::Scheduler() : _state(std::make_shared<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::Update(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    auto state = _state;  // a callback may destroy the scheduler's owner
    if (state->Updating) throw core::InvalidOperationException("[Scheduler] Update called from inside a scheduler callback");

    state->Updating = true;
    struct Finish {
        State& Target;
        ~Finish() {
            Target.Updating = false;
            Target.ReleaseFinished();
            Target.Tidy();
        }
    } finish{*state};

    ++state->FrameCount;
    state->Time += Sanitize(scaledDeltaSeconds);
    state->RealTime += Sanitize(unscaledDeltaSeconds);

    // Only what existed when the frame began: work created during this Update
    // has a later sequence number and waits for the next frame. Removal during
    // Update only marks entries, so the lists stay valid while callbacks run.
    using EntryPointer = std::shared_ptr<Entry>;
    const uint64_t frameStart = state->NextSequence;
    auto& due = state->Due;
    auto& later = state->Later;

    for (Clock clock : {Clock::Scaled, Clock::Frame, Clock::Real}) {
        auto& queue = state->Queues[State::QueueOf(clock)];
        const double now = state->Now(clock);
        // Taken off the heap in running order: by due time, then creation order.
        while (!queue.empty() && queue.front()->Due <= now + DueSlack) {
            EntryPointer entry = state->PopFirst(queue);
            if (!entry->Active) {
                --state->Stale;
            } else if (entry->Sequence >= frameStart) {
                later.push_back(std::move(entry));
            } else {
                due.push_back(std::move(entry));
            }
        }
        for (EntryPointer& entry : later) state->Push(std::move(entry));
        later.clear();

        for (const EntryPointer& pointer : due) {
            Entry& entry = *pointer;
            if (!entry.Active) continue;  // disposed by an earlier callback of this frame
            if (entry.Period > 0.0) {
                entry.Due = now + entry.Period;
            } else {
                entry.Active = false;
                --state->Pending;
            }
            Run(entry.Action, "Timer callback");
        }
        for (EntryPointer& entry : due) {
            if (entry->Active) {
                state->Push(std::move(entry));
            } else {
                state->Finished.push_back(std::move(entry));
            }
        }
        due.clear();
    }

    // Indices, not iterators: a watcher may add watchers (appended, and skipped
    // here by their sequence). The entry itself stays put while it runs.
    for (size_t i = 0; i < state->Watchers.size(); ++i) {
        Entry& entry = *state->Watchers[i];
        if (entry.Sequence >= frameStart) break;
        if (entry.Active) Run(entry.Action, "Value watcher");
    }
}

int64_t Scheduler::FrameCount() const { return _state->FrameCount; }
double Scheduler::Time() const { return _state->Time; }
double Scheduler::RealTime() const { return _state->RealTime; }

size_t Scheduler::PendingCount() const { return _state->Pending; }

Disposable Scheduler::Timer(float delaySeconds, std::function<void()> action) {
    return AddTimer("Timer", Clock::Scaled, delaySeconds, false, std::move(action));
}

Disposable Scheduler::Interval(float periodSeconds, std::function<void()> action) {
    return AddTimer("Interval", Clock::Scaled, periodSeconds, true, std::move(action));
}

Disposable Scheduler::RealTimeTimer(float delaySeconds, std::function<void()> action) {
    return AddTimer("RealTimeTimer", Clock::Real, delaySeconds, false, std::move(action));
}

Disposable Scheduler::RealTimeInterval(float periodSeconds, std::function<void()> action) {
    return AddTimer("RealTimeInterval", Clock::Real, periodSeconds, true, std::move(action));
}

Disposable Scheduler::TimerFrame(int frames, std::function<void()> action) {
    return AddTimer("TimerFrame", Clock::Frame, std::max(frames, 1), false, std::move(action));
}

Disposable Scheduler::IntervalFrame(int frames, std::function<void()> action) {
    return AddTimer("IntervalFrame", Clock::Frame, frames, true, std::move(action));
}

void Scheduler::RequireAction(bool present, const char* name) {
    if (!present) throw core::ArgumentNullException(name);
}

Disposable Scheduler::AddTimer(std::string_view name, Clock clock, double delay, bool repeating,
                               std::function<void()> action) {
    RequireAction(static_cast<bool>(action), "action");
    if (std::isnan(delay) || (repeating && delay <= 0.0)) {
        std::ostringstream text;
        text << name << " refused: the " << (repeating ? "period" : "delay") << " must be "
             << (repeating ? "positive" : "a number") << ", got " << delay;
        core::Log::Error(Tag, text.str());
        return Disposable();
    }
    const double span = std::max(delay, 0.0);
    auto entry = std::make_shared<Entry>(Entry{clock, _state->Now(clock) + span, repeating ? span : 0.0,
                                               _state->NextSequence++, true, false, std::move(action)});
    _state->Add(entry);
    return Disposable([weakState = std::weak_ptr<State>(_state), weakEntry = std::weak_ptr<Entry>(entry)] {
        auto state = weakState.lock();
        auto target = weakEntry.lock();
        if (state && target) state->Remove(target);
    });
}

Disposable Scheduler::AddWatcher(std::function<void()> poll) {
    auto entry =
        std::make_shared<Entry>(Entry{Clock::Watch, 0.0, 0.0, _state->NextSequence++, true, false, std::move(poll)});
    _state->Add(entry);
    return Disposable([weakState = std::weak_ptr<State>(_state), weakEntry = std::weak_ptr<Entry>(entry)] {
        auto state = weakState.lock();
        auto target = weakEntry.lock();
        if (state && target) state->Remove(target);
    });
}

}  // namespace tindrel::rx
