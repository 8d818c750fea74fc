#pragma once

#include <cstdint>
#include <memory>

#include "foundation/interfaces/IProfileManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"

namespace tindrel {

// The one place the economy adds units to or removes them from the profile,
// counts shop purchases and clears the profile for a progress reset. It keeps
// no state of its own: every operation works on the profile it is given, and the
// one-argument AddItem on the project's profile.
class ProfileManager final : public IProfileManager {
public:
    using Deps = di::Inject<PlayerProfile>;

    explicit ProfileManager(std::shared_ptr<PlayerProfile> profile);

    void AddItem(std::shared_ptr<Unit> unit) override;
    void AddItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) override;
    void RemoveItem(PlayerProfile& profile, const std::shared_ptr<Unit>& unit) override;
    void BuyItem(PlayerProfile& profile, std::shared_ptr<Unit> unit) override;
    void CountBuyedItem(PlayerProfile& profile, int32_t id) override;
    int32_t GetMaxHangarUnitLevel(const PlayerProfile& profile) override;
    void ClearUnits(PlayerProfile& profile) override;
    void ClearBoxes(PlayerProfile& profile) override;
    void ClearBuyedItems(PlayerProfile& profile) override;

private:
    std::shared_ptr<PlayerProfile> _profile;
};

}  // namespace tindrel
