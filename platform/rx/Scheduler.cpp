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
    double Due;       // seconds on its clock, or a frame number
    double Period;    // seconds or frames; 0 for work that runs once
    bool Active;
    std::function<void()> Action;
};

struct Scheduler::State {
    std::vector<std::shared_ptr<Entry>> Entries;
    double Time = 0.0;
    double RealTime = 0.0;
    int64_t FrameCount = 0;
    bool Updating = false;
    bool Dirty = false;
    std::vector<std::shared_ptr<Entry>> Due;  // scratch list of one Update, kept to spare allocations

    double Now(Clock clock) const {
        switch (clock) {
            case Clock::Scaled: return Time;
            case Clock::Real: return RealTime;
            case Clock::Frame: return static_cast<double>(FrameCount);
            case Clock::Watch: break;
        }
        return 0.0;
    }

    void Remove(const std::shared_ptr<Entry>& entry) {
        if (!entry->Active) return;
        entry->Active = false;
        if (Updating) {
            Dirty = true;
            return;
        }
        std::erase(Entries, entry);
    }

    void Compact() {
        Dirty = false;
        // Keep the finished callbacks alive until the list is consistent again:
        // their captures may hold handles that reach back into the scheduler.
        std::vector<std::shared_ptr<Entry>> finished;
        auto keep = std::stable_partition(Entries.begin(), Entries.end(),
                                          [](const auto& entry) { return entry->Active; });
        finished.assign(std::make_move_iterator(keep), std::make_move_iterator(Entries.end()));
        Entries.erase(keep, Entries.end());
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
            if (Target.Dirty) Target.Compact();
        }
    } finish{*state};

    ++state->FrameCount;
    state->Time += Sanitize(scaledDeltaSeconds);
    state->RealTime += Sanitize(unscaledDeltaSeconds);

    // Only what existed when the frame began: later additions sit past `count`
    // and wait for the next frame. Removal during Update only marks entries, so
    // the indices stay valid while callbacks run.
    const size_t count = state->Entries.size();
    auto& due = state->Due;

    for (Clock clock : {Clock::Scaled, Clock::Frame, Clock::Real}) {
        due.clear();
        const double now = state->Now(clock);
        for (size_t i = 0; i < count; ++i) {
            const auto& entry = state->Entries[i];
            if (entry->Active && entry->Kind == clock && entry->Due <= now + DueSlack) due.push_back(entry);
        }
        // Insertion sort: stable like stable_sort, but it never takes a heap buffer,
        // and the list is nearly in order already (entries are kept in creation order).
        for (size_t i = 1; i < due.size(); ++i) {
            for (size_t j = i; j > 0 && due[j]->Due < due[j - 1]->Due; --j) std::swap(due[j], due[j - 1]);
        }
        for (size_t i = 0; i < due.size(); ++i) {
            auto entry = due[i];
            if (!entry->Active) continue;  // disposed by an earlier callback of this frame
            if (entry->Period > 0.0) {
                entry->Due = now + entry->Period;
            } else {
                entry->Active = false;
                state->Dirty = true;
            }
            Run(entry->Action, "Timer callback");
        }
    }
    due.clear();

    for (size_t i = 0; i < count; ++i) {
        auto entry = state->Entries[i];
        if (entry->Active && entry->Kind == Clock::Watch) Run(entry->Action, "Value watcher");
    }
}

int64_t Scheduler::FrameCount() const { return _state->FrameCount; }
double Scheduler::Time() const { return _state->Time; }
double Scheduler::RealTime() const { return _state->RealTime; }

size_t Scheduler::PendingCount() const {
    return static_cast<size_t>(std::count_if(_state->Entries.begin(), _state->Entries.end(),
                                             [](const auto& entry) { return entry->Active; }));
}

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
    auto entry = std::make_shared<Entry>(
        Entry{clock, _state->Now(clock) + span, repeating ? span : 0.0, true, std::move(action)});
    _state->Entries.push_back(entry);
    return Disposable([weakState = std::weak_ptr<State>(_state), weakEntry = std::weak_ptr<Entry>(entry)] {
        auto state = weakState.lock();
        auto target = weakEntry.lock();
        if (state && target) state->Remove(target);
    });
}

Disposable Scheduler::AddWatcher(std::function<void()> poll) {
    auto entry = std::make_shared<Entry>(Entry{Clock::Watch, 0.0, 0.0, true, std::move(poll)});
    _state->Entries.push_back(entry);
    return Disposable([weakState = std::weak_ptr<State>(_state), weakEntry = std::weak_ptr<Entry>(entry)] {
        auto state = weakState.lock();
        auto target = weakEntry.lock();
        if (state && target) state->Remove(target);
    });
}

}  // namespace tindrel::rx
