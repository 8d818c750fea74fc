#include "economy/boxes/BoxsService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalGetUnit.h"
#include "foundation/signals/SignalHangarItemRemoved.h"
#include "foundation/signals/SignalHangarUse.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "BoxsService";

// The slot holding the box, or -1.
int32_t FindSlot(const PlayerProfile& profile, const Box& box) {
    for (size_t i = 0; i < profile.Hangars.size(); ++i) {
        const auto& item = profile.Hangars[i]->GetItem();
        if (item && item->Equals(box)) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

BoxsService::BoxsService(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileManager> profileManager,
                         std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<IBoxManager> boxManager,
                         std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                         std::shared_ptr<WindowState> windowState, std::shared_ptr<IUnitFactory> unitFactory,
                         std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<rx::Scheduler> scheduler)
    : _profile(std::move(profile)),
      _profileManager(std::move(profileManager)),
      _hangarsManager(std::move(hangarsManager)),
      _boxManager(std::move(boxManager)),
      _gameSettingsDatabase(std::move(gameSettingsDatabase)),
      _windowState(std::move(windowState)),
      _unitFactory(std::move(unitFactory)),
      _signalBus(std::move(signalBus)),
      _scheduler(std::move(scheduler)) {}

void BoxsService::Initialize() {
    _disposable.Add(_profile->BoxesQueue.ObserveCountChanged().Subscribe([this](const int&) { SpawnBoxs(*_profile); }));
    _disposable.Add(SubscribeTotal<SignalHangarItemRemoved>(*_signalBus, Tag, [this] { SpawnBoxs(*_profile); }));
    const GameSettingVo& setting = _gameSettingsDatabase->GameSetting();
    _startOpenBoxDisposable =
        _scheduler->Timer(static_cast<float>(setting.DelayBeforeFirstOpeningBoxes), [this] { FirstOpenBox(); });
    _shiftOpenBoxDisposable =
        _scheduler->Timer(setting.ShiftAutoOpeningBoxes * static_cast<float>(setting.IntervalDropBoxes),
                          [this] { ActivateAutoOpeningBox(); });
    // Boxes queued in the saved game go to the free slots the board has now.
    SpawnBoxs(*_profile);
}

void BoxsService::Dispose() {
    // The one-shot timers go too: they must not run on a scene that is gone.
    _startOpenBoxDisposable.Dispose();
    _shiftOpenBoxDisposable.Dispose();
    _disposable.Dispose();
}

void BoxsService::SpawnBoxs(PlayerProfile& profile) {
    if (profile.BoxesQueue.Empty()) return;
    const int32_t free = _hangarsManager->GetFree(profile);
    if (free == -1) return;
    const std::shared_ptr<Box> box = profile.BoxesQueue[0];
    _boxManager->AddBox(profile, box);
    _hangarsManager->Occupy(profile, free, box, HangarItemAddType::Add);
    // Changes the count, which places the next queued box.
    profile.BoxesQueue.RemoveAt(0);
}

void BoxsService::UseBox(const std::shared_ptr<Box>& box) {
    PlayerProfile& profile = *_profile;
    // Everything that can fail comes before the box leaves its place.
    const int32_t index = FindSlot(profile, *box);
    if (index < 0) return;
    std::shared_ptr<Unit> unit = _unitFactory->Create(box->UnitModelId);

    auto& boxes = profile.Boxes;
    auto placed = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b && b->Equals(*box); });
    if (placed != boxes.end()) boxes.erase(placed);
    // Between taking the box and placing its unit: guarded.
    _signalBus->FireGuarded(SignalGetUnit(unit->Model->Level));
    _profileManager->AddItem(profile, unit);
    _hangarsManager->Occupy(profile, index, unit, HangarItemAddType::Add);
}

void BoxsService::FirstOpenBox() {
    _startOpenBoxDisposable.Dispose();
    OpenAllBoxes();
}

void BoxsService::ActivateAutoOpeningBox() {
    _shiftOpenBoxDisposable.Dispose();
    const auto interval = static_cast<float>(_gameSettingsDatabase->GameSetting().IntervalDropBoxes);
    _disposable.Add(_scheduler->Interval(interval, [this] { OpenAllBoxes(); }));
}

void BoxsService::OpenAllBoxes() {
    if (_windowState->Name != WindowState::GameplayHud) return;
    // The slots are found first, into a kept list (this runs on an interval,
    // mostly with nothing to open): opening a box takes it off the profile's list.
    std::vector<int32_t> slots = std::move(_openingSlots);
    slots.clear();
    for (const auto& box : _profile->Boxes) {
        const int32_t index = FindSlot(*_profile, *box);
        if (index >= 0) slots.push_back(index);
    }
    for (const int32_t index : slots) _signalBus->FireGuarded(SignalHangarUse(index));
    _openingSlots = std::move(slots);
}

}  // namespace tindrel
