#pragma once

#include <cstdint>
#include <memory>

#include "economy/board/IDragResolver.h"
#include "economy/board/UpgradeManager.h"
#include "foundation/content/economy/UnitExperienceDatabase.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

class HangarsManager;

// Carries out drops on the board: merge, swap, move, trash and runway. A unit
// that has left the board since the drag began (a box opened, an automatic
// merge) makes the drop do nothing.
class DragResolver final : public IDragResolver {
public:
    using Deps =
        di::Inject<IProfileManager, HangarsManager, UpgradeManager, UnitExperienceDatabase, di::SignalBus, PlayerProfile>;

    DragResolver(std::shared_ptr<IProfileManager> profileManager, std::shared_ptr<HangarsManager> hangarsManager,
                 std::shared_ptr<UpgradeManager> upgradeManager,
                 std::shared_ptr<UnitExperienceDatabase> unitExperienceDatabase,
                 std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<PlayerProfile> profile);

    bool CanBeDragged(int32_t hangarIndex) override;
    void ResolveDrag(const std::shared_ptr<Unit>& dragged, const std::shared_ptr<Unit>& target) override;
    void Remove(const std::shared_ptr<Unit>& unit) override;
    void Use(const std::shared_ptr<Unit>& unit) override;
    void Move(int32_t source, int32_t target) override;

private:
    // The unit's hangar, or -1 when it is on no hangar.
    int32_t FindIndex(const Unit& unit) const;
    void Merge(const std::shared_ptr<Unit>& dragged, const std::shared_ptr<Unit>& target, int32_t source,
               int32_t targetIndex);

    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<UpgradeManager> _upgradeManager;
    std::shared_ptr<UnitExperienceDatabase> _unitExperienceDatabase;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<PlayerProfile> _profile;
};

}  // namespace tindrel
