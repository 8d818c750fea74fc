#include "economy/levels/LevelsManager.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/WindowTypes.h"
#include "foundation/signals/SignalAddExperience.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "LevelsManager";

}  // namespace

LevelsManager::LevelsManager(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<LevelsDatabase> levelsDatabase,
                             std::shared_ptr<di::SignalBus> signalBus)
    : _profile(std::move(profile)), _levelsDatabase(std::move(levelsDatabase)), _signalBus(std::move(signalBus)) {}

int32_t LevelsManager::CurrentLevel() const { return _profile->Level; }

void LevelsManager::Initialize() {
    _disposable.Add(SubscribeTotal<SignalAddExperience>(
        *_signalBus, Tag, [this](const SignalAddExperience& signal) { OnAddExperience(signal.Experience); }));
    UpdateLevel(*_profile);
}

// The saved level is always recomputed from the saved experience.
void LevelsManager::UpdateLevel(PlayerProfile& profile) {
    _levelAccount = _levelsDatabase->GetLevel(profile.Experience);
    _nextLevel = _levelsDatabase->GetNextLevel(_levelAccount.Level);
    profile.Level = _levelAccount.Level;
}

void LevelsManager::OnAddExperience(int64_t amount) {
    // At the highest level the next row is the current one: nothing more to earn.
    if (_levelAccount.Level == _nextLevel.Level) return;
    _profile->Experience += amount;
    if (_profile->Experience >= _nextLevel.Experience) LevelUp();
}

// Fired inside the merge that earned the experience, hence guarded: the board
// grows and the reward is paid whichever listener fails.
// The level comes from the total, so one large gain may skip levels; it still
// makes one level-up.
void LevelsManager::LevelUp() {
    const int32_t previous = _profile->Level;
    UpdateLevel(*_profile);
    _signalBus->FireGuarded(SignalWindowOpen(std::string(WindowTypes::LevelUpWindow)));
    _signalBus->FireGuarded(SignalLevelUp(_levelAccount, previous, _profile));
}

// At the top (or between two rows of one threshold) there is no way left to go:
// the bar shows full rather than a division by zero.
float LevelsManager::GetLevelProgress() const {
    const int64_t span = _nextLevel.Experience - _levelAccount.Experience;
    if (_levelAccount.Level == _nextLevel.Level || span <= 0) return 1.0f;
    const double progress =
        static_cast<double>(_profile->Experience - _levelAccount.Experience) / static_cast<double>(span);
    return static_cast<float>(progress);
}

void LevelsManager::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
