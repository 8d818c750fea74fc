/*
 * Sets up a small board for trying out drags. The constructor builds three units in memory;
 * Initialize then asks for the window, adds the minimal number of hangars to the profile and
 * places the units in them. The profile passed in is changed directly.
 */
#include "ui/gameplay/dragtest/DragTestManager.h"

#include <string>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/HangarItemAddType.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

std::shared_ptr<Unit> TestUnit(const std::string& name, int32_t id, int32_t modelId, int32_t level) {
    auto model = std::make_shared<ItemVo>();
    model->Name = name;
    model->Id = modelId;
    model->Level = level;
    return std::make_shared<Unit>(Uid(id), std::move(model), false);
}

}  // namespace

DragTestManager::DragTestManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<HangarsManager> hangarsManager,
                                 std::shared_ptr<PlayerProfile> profile)
    : _signalBus(std::move(signalBus)), _hangarsManager(std::move(hangarsManager)), _profile(std::move(profile)) {
    // Each unit gets its own Uid, 0 to 2, equal to its index. The second and third share model id
    // 1 but differ in level.
    _units = {TestUnit("Unit1", 0, 0, 1), TestUnit("Unit2", 1, 1, 1), TestUnit("Unit3", 2, 1, 2)};
}

void DragTestManager::Initialize() {
    _signalBus->Fire(SignalWindowOpen("DragTestWindow"));
    const int32_t hangars = _hangarsManager->GetMinimalAmount(*_profile);
    // The hangars are added before the loop below fills them.
    for (int32_t i = 0; i < hangars; ++i) _hangarsManager->Add(*_profile);
    for (size_t i = 0; i < _units.size(); ++i) {
        // The index serves as both unit and hangar number, so hangar 2 receives Unit3, whose Uid
        // is 2.
        _hangarsManager->Occupy(*_profile, static_cast<int32_t>(i), _units[i], HangarItemAddType::Add);
    }
}

}  // namespace tindrel
