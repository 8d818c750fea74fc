/*
 * Advances live tweens from one list while newcomers wait in another. Update takes in the
 * newcomers, moves the tweens, then sweeps out those that were killed or went into a sequence.
 * Callbacks may add, replay or kill tweens meanwhile: additions go to the waiting list and kills
 * only mark the tween, so the list being walked keeps its shape until the sweep.
 */
#include "platform/ui/tween/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel::ui {
namespace {

constexpr std::string_view Tag = "TweenRunner";

bool Gone(const std::shared_ptr<Tween>& tween) { return !tween->IsActive() || tween->IsNested(); }

}  // namespace

TweenRunner::~TweenRunner() = default;

void TweenRunner::Tick() {
    if (_time) Update(_time->DeltaTime(), _time->UnscaledDeltaTime());
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    // The negated test turns not-a-number into 0 as well as negative times.
    if (!(deltaTime >= 0.0f)) deltaTime = 0.0f;
    if (!(unscaledDeltaTime >= 0.0f)) unscaledDeltaTime = 0.0f;
    // Tweens made before this update join it; those made during it wait in _pending.
    for (auto& tween : _pending) _active.push_back(std::move(tween));
    _pending.clear();

    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& tween = _active[i];
        if (Gone(tween)) continue;
        const float delta = tween->IsUnscaledTime() ? unscaledDeltaTime : deltaTime;
        try {
            tween->Advance(static_cast<double>(delta) * tween->TimeScale());
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("A tween failed and was killed: ") + error.what());
            // Stop runs none of the failed tween's callbacks, not even its completion.
            tween->Stop();
        } catch (...) {
            core::Log::Error(Tag, "A tween failed and was killed");
            tween->Stop();
        }
    }
    std::erase_if(_active, Gone);
}

size_t TweenRunner::ActiveCount() const {
    const auto alive = [](const std::shared_ptr<Tween>& tween) { return !Gone(tween); };
    return static_cast<size_t>(std::count_if(_active.begin(), _active.end(), alive) +
                               std::count_if(_pending.begin(), _pending.end(), alive));
}

void TweenRunner::KillAll(bool complete) {
    // The loop walks a copy because a completion callback may add tweens to _pending; tweens added
    // that way are not killed by this call.
    auto active = _active;
    active.insert(active.end(), _pending.begin(), _pending.end());
    for (auto& tween : active)
        if (!Gone(tween)) tween->Kill(complete);
}

void TweenRunner::Reserve(size_t count) {
    _active.reserve(count);
    _pending.reserve(count);
}

void TweenRunner::Replay(const std::shared_ptr<Tween>& tween) {
    if (!tween) core::ThrowArgumentNullException("tween");
    if (tween->IsNested()) core::ThrowInvalidOperationException("A tween inside a sequence is played by its sequence");
    tween->Restart();
    // A tween killed in this frame is still listed until the next update.
    const auto listed = [&](const std::vector<std::shared_ptr<Tween>>& list) {
        return std::find(list.begin(), list.end(), tween) != list.end();
    };
    // A second entry would advance the tween twice per update. One still listed simply plays on,
    // since Restart has cleared the killed mark that the sweep looks for.
    if (!listed(_active) && !listed(_pending)) _pending.push_back(tween);
}

void TweenRunner::Enlist(std::shared_ptr<Tween> tween) {
    if (!tween) core::ThrowArgumentNullException("tween");
    _pending.push_back(std::move(tween));
}

}  // namespace tindrel::ui
