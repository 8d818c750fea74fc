/*
 * Adds the slots a new level calls for. On SignalLevelUp it compares the profile's slot list with
 * the level's minimum and appends the difference through HangarsManager, which announces the new
 * slots.
 */
#include "economy/board/HangarsLevelManager.h"

#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalLevelUp.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "HangarsLevelManager";

}  // namespace

HangarsLevelManager::HangarsLevelManager(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<PlayerProfile> profile,
                                         std::shared_ptr<HangarsManager> manager)
    : _signalBus(std::move(signalBus)), _profile(std::move(profile)), _manager(std::move(manager)) {}

void HangarsLevelManager::Initialize() {
    _disposable.Add(SubscribeTotal<SignalLevelUp>(*_signalBus, Tag, [this] { OnLevelUp(); }));
}

void HangarsLevelManager::Dispose() { _disposable.Dispose(); }

void HangarsLevelManager::OnLevelUp() {
    // Signed 64-bit on both sides, so a board above the minimum gives a negative number: 8 slots
    // against a minimum of 6 give -2, and the loop does not run.
    const int64_t missing =
        static_cast<int64_t>(_manager->GetMinimalAmount(*_profile)) - static_cast<int64_t>(_profile->Hangars.size());
    for (int64_t i = 0; i < missing; ++i) {
        if (_manager->CanAdd(*_profile)) _manager->Add(*_profile);
    }
}

}  // namespace tindrel
