#include "startup/debug/DebugButtonsService.h"

#include <exception>
#include <string>

#include "economy/board/HangarsManager.h"
#include "economy/locations/IResourcesLoader.h"
#include "foundation/content/economy/ILevelLocationSettingsDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/interfaces/ILoadLevelService.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalAutoMergeTrigger.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalOfflineEarningClaimed.h"
#include "foundation/signals/SignalTokenValidationSuccess.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "progression/windows/ProgressionWindowTypes.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "DebugButtonsService";

// The unit the hangar holds, or none.
std::shared_ptr<Unit> UnitIn(const PlayerProfile& profile, size_t index) {
    if (index >= profile.Hangars.size() || !profile.Hangars[index]) return nullptr;
    return std::dynamic_pointer_cast<Unit>(profile.Hangars[index]->GetItem());
}

}  // namespace

struct DebugButtonsService::Cheat {
    ui::KeyCode Key;
    void (*Action)(DebugButtonsService&);
};

const DebugButtonsService::Cheat DebugButtonsService::Cheats[] = {
    {ui::KeyCode::A, [](DebugButtonsService& self) { self.AddSimpleBox(); }},
    {ui::KeyCode::Z, [](DebugButtonsService& self) { self.AddGoldBox(); }},
    {ui::KeyCode::S, [](DebugButtonsService& self) { self.SwapFirstHangars(); }},
    {ui::KeyCode::E, [](DebugButtonsService& self) { self.ClaimOfflineEarning(); }},
    {ui::KeyCode::P, [](DebugButtonsService& self) { self.ValidateToken(98797987, 5); }},
    {ui::KeyCode::O, [](DebugButtonsService& self) { self.ValidateToken(555, 3); }},
    {ui::KeyCode::I, [](DebugButtonsService& self) { self.ValidateToken(0, 2); }},
    {ui::KeyCode::Alpha1, [](DebugButtonsService& self) { self.OpenSurveyReward(); }},
    {ui::KeyCode::L, [](DebugButtonsService& self) { self.NextLocationSetting(); }},
    {ui::KeyCode::M, [](DebugButtonsService& self) { self.LoadMenu(); }},
    {ui::KeyCode::Keypad1, [](DebugButtonsService& self) { self.LootboxAnimationTest(1); }},
    {ui::KeyCode::Keypad2, [](DebugButtonsService& self) { self.LootboxAnimationTest(2); }},
    {ui::KeyCode::Keypad3, [](DebugButtonsService& self) { self.LootboxAnimationTest(3); }},
    {ui::KeyCode::Keypad4, [](DebugButtonsService& self) { self.LootboxAnimationTest(4); }},
    {ui::KeyCode::D, [](DebugButtonsService& self) { self.AutoMergeTest(); }},
};

DebugButtonsService::DebugButtonsService(std::shared_ptr<di::SignalBus> signalBus,
                                         std::shared_ptr<ILevelLocationSettingsDatabase> locationSettingsDatabase,
                                         std::shared_ptr<IAnimationLootboxOpenController> animationLootboxOpenController,
                                         std::shared_ptr<IBoxManager> boxManager,
                                         std::shared_ptr<HangarsManager> hangarsManager,
                                         std::shared_ptr<PlayerProfile> profile,
                                         std::shared_ptr<ILoadLevelService> loadLevelService,
                                         std::shared_ptr<ui::Keyboard> keyboard,
                                         std::shared_ptr<IResourcesLoader> resourcesLoader)
    : _signalBus(std::move(signalBus)),
      _locationSettingsDatabase(std::move(locationSettingsDatabase)),
      _animationLootboxOpenController(std::move(animationLootboxOpenController)),
      _boxManager(std::move(boxManager)),
      _hangarsManager(std::move(hangarsManager)),
      _profile(std::move(profile)),
      _loadLevelService(std::move(loadLevelService)),
      _keyboard(std::move(keyboard)),
      _resourcesLoader(std::move(resourcesLoader)) {}

void DebugButtonsService::Tick() {
    for (const Cheat& cheat : Cheats) {
        if (!_keyboard->GetKeyDown(cheat.Key)) continue;
        // A cheat that fails (a board too small to swap) leaves the others of the frame to run.
        try {
            cheat.Action(*this);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("A cheat failed: ") + error.what());
        }
    }
}

void DebugButtonsService::AddSimpleBox() { _boxManager->AddBoxQueue(*_profile, BoxType::Simple); }

void DebugButtonsService::AddGoldBox() { _boxManager->AddBoxQueue(*_profile, _profile->MaxUnitLevel, BoxType::Gold); }

void DebugButtonsService::SwapFirstHangars() { _hangarsManager->Swap(*_profile, 0, 1); }

void DebugButtonsService::ClaimOfflineEarning() { _signalBus->Fire(SignalOfflineEarningClaimed(mpz_class(1000))); }

void DebugButtonsService::ValidateToken(int32_t balance, int32_t membership) {
    TokenValidationReply reply;
    reply.Balance = balance;
    reply.Membership = membership;
    reply.Multiplier = 5;
    _signalBus->Fire(SignalTokenValidationSuccess(reply, ValtorApiErrorCode::Success));
}

void DebugButtonsService::OpenSurveyReward() { _signalBus->Fire(SignalWindowOpen("SurveyRewardWindow")); }

void DebugButtonsService::NextLocationSetting() {
    const LocationSettingVo& setting = _locationSettingsDatabase->GetLocationSettingById(_locationId);
    _signalBus->Fire(SignalLocationSettings(setting, _resourcesLoader->LoadLocationStyle(setting.StyleResourcePath)));
    _locationId = _locationId < _locationSettingsDatabase->GetLocationCount() ? _locationId + 1 : 1;
}

void DebugButtonsService::LoadMenu() { _loadLevelService->LoadMenu(); }

void DebugButtonsService::LootboxAnimationTest(int32_t lootboxId) {
    _signalBus->Fire(SignalWindowOpen(std::string(ProgressionWindowTypes::AnimationLootboxOpenWindow)));
    OpenLootboxReply reply;
    reply.LootboxId = lootboxId;
    reply.ScienceReward = 55;
    reply.HardReward = 62;
    reply.JackpotReward = 0;
    reply.CardRewards = {{1, 548}, {4, 213}};
    _animationLootboxOpenController->StartLootboxAnimations(reply);
}

void DebugButtonsService::AutoMergeTest() {
    // Indices are read afresh at every step: a trigger's merge changes the board.
    for (size_t first = 0; first < _profile->Hangars.size(); ++first) {
        const auto unit = UnitIn(*_profile, first);
        if (!unit || !unit->Model) continue;
        for (size_t second = first + 1; second < _profile->Hangars.size(); ++second) {
            const auto other = UnitIn(*_profile, second);
            if (!other || !other->Model || other->Model->Level != unit->Model->Level) continue;
            _signalBus->Fire(SignalAutoMergeTrigger(unit, other));
            break;
        }
    }
}

}  // namespace tindrel
