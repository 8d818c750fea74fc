#pragma once

#include <memory>
#include <vector>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

class HangarsManager;
class PlayerProfile;
class Unit;

// Opens the drag test window over the level's hangars and puts three test
// cats into the first three: two of level 1 (of different models) and one of level 2.
class DragTestManager final : public di::IInitializable {
public:
    using Deps = di::Inject<di::SignalBus, HangarsManager, PlayerProfile>;

    DragTestManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<HangarsManager> hangarsManager,
                    std::shared_ptr<PlayerProfile> profile);

    void Initialize() override;

    const std::vector<std::shared_ptr<Unit>>& Units() const { return _units; }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<PlayerProfile> _profile;
    std::vector<std::shared_ptr<Unit>> _units;
};

}  // namespace tindrel
