#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/hints/IHelperFingerInfo.h"
#include "economy/shop/IShopService.h"
#include "economy/shop/PurchaseManager.h"
#include "economy/track/IncomeManager.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Finds the hint: a merge of two equal idle units, the weakest idle unit into
// the trash bin on a full board, an idle unit onto a track with room, or the buy
// button when the fast-buy unit is affordable, asked in that order. Hints are
// given only while the gameplay screen is on top.
class HelperFingerInfo final : public IHelperFingerInfo, public di::IInitializable {
public:
    using Deps = di::Inject<PlayerProfile, WindowState, ICurrenciesService, HangarsManager, PurchaseManager,
                            IncomeManager, IShopService>;

    HelperFingerInfo(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<WindowState> windowState,
                     std::shared_ptr<ICurrenciesService> currenciesService,
                     std::shared_ptr<HangarsManager> hangarsManager, std::shared_ptr<PurchaseManager> purchaseManager,
                     std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<IShopService> shopService);

    void Initialize() override;
    HelperFingerDataVo GetHelpersFinger() override;

private:
    using Finder = std::function<std::optional<HelperFingerDataVo>()>;

    std::optional<HelperFingerDataVo> FindMerge();
    std::optional<HelperFingerDataVo> FindThashbin();
    std::optional<HelperFingerDataVo> FindTrack();
    std::optional<HelperFingerDataVo> FindBuy();
    std::shared_ptr<Unit> FirstIdleUnit() const;
    int32_t SlotOf(const Unit& unit) const;
    bool HasFreeSlot() const;

    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<WindowState> _windowState;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<HangarsManager> _hangarsManager;
    std::shared_ptr<PurchaseManager> _purchaseManager;
    std::shared_ptr<IncomeManager> _incomeManager;
    std::shared_ptr<IShopService> _shopService;
    std::vector<Finder> _helpers;
};

}  // namespace tindrel
