/*
 * Runs a fixed list of finders and returns the first hint that one of them yields. The list is
 * filled by Initialize, so a call to GetHelpersFinger before it finds nothing and gives None. Each
 * finder reads the profile and the managers afresh, and no result is kept between calls. The
 * finders share the slot helpers at the end, where a negative slot index means there is none.
 */
#include "economy/hints/HelperFingerInfo.h"

#include <string>
#include <utility>

#include "foundation/items/Unit.h"

namespace tindrel {

namespace {

// Slots count from 0 and the screen elements from 1: slot 0 is "DragHangar1".
std::string SlotName(int32_t slot) { return "DragHangar" + std::to_string(slot + 1); }

}  // namespace

HelperFingerInfo::HelperFingerInfo(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<WindowState> windowState,
                                   std::shared_ptr<ICurrenciesService> currenciesService,
                                   std::shared_ptr<HangarsManager> hangarsManager,
                                   std::shared_ptr<PurchaseManager> purchaseManager,
                                   std::shared_ptr<IncomeManager> incomeManager,
                                   std::shared_ptr<IShopService> shopService)
    : _profile(std::move(profile)),
      _windowState(std::move(windowState)),
      _currenciesService(std::move(currenciesService)),
      _hangarsManager(std::move(hangarsManager)),
      _purchaseManager(std::move(purchaseManager)),
      _incomeManager(std::move(incomeManager)),
      _shopService(std::move(shopService)) {}

// The order is the priority.
void HelperFingerInfo::Initialize() {
    _helpers = {[this] { return FindMerge(); }, [this] { return FindThashbin(); }, [this] { return FindTrack(); },
                [this] { return FindBuy(); }};
}

HelperFingerDataVo HelperFingerInfo::GetHelpersFinger() {
    if (_windowState->Name == WindowState::GameplayHud) {
        for (const Finder& find : _helpers) {
            if (auto found = find()) return *found;
        }
    }
    return {HelpersFingerType::None, {}, {}};
}

// A merge hint carries the track type: every consumer draws the two alike.
std::optional<HelperFingerDataVo> HelperFingerInfo::FindMerge() {
    const auto& units = _profile->Units;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list; with no units
    // or one unit the loop body never runs.
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        const Unit& a = *units[i];
        if (a.IsWorking) continue;
        // Starting behind i tests each pair once and never a unit with itself. Idle levels 3, 5, 3
        // give a drag from the first unit to the third.
        for (size_t j = i + 1; j < units.size(); ++j) {
            const Unit& b = *units[j];
            if (b.IsWorking || b.Model->Level != a.Model->Level) continue;
            const int32_t from = SlotOf(a);
            const int32_t to = SlotOf(b);
            // A pair with a unit outside the slots is passed over and the search goes on.
            if (from >= 0 && to >= 0) return HelperFingerDataVo{HelpersFingerType::Track, SlotName(from), SlotName(to)};
        }
    }
    return std::nullopt;
}

std::optional<HelperFingerDataVo> HelperFingerInfo::FindThashbin() {
    if (HasFreeSlot()) return std::nullopt;
    std::shared_ptr<Unit> weakest = FirstIdleUnit();
    if (!weakest) return std::nullopt;
    // The strict comparison keeps the earliest unit among equals: idle levels 4, 2, 2 pick the
    // second unit.
    for (const auto& unit : _profile->Units) {
        if (!unit->IsWorking && unit->Model->Level < weakest->Model->Level) weakest = unit;
    }
    const int32_t slot = SlotOf(*weakest);
    if (slot < 0) return std::nullopt;
    return HelperFingerDataVo{HelpersFingerType::Trashbin, SlotName(slot), "Trashbin"};
}

std::optional<HelperFingerDataVo> HelperFingerInfo::FindTrack() {
    if (!_incomeManager->IsFree(*_profile)) return std::nullopt;
    // The first idle unit in list order is taken, whatever its level.
    const std::shared_ptr<Unit> unit = FirstIdleUnit();
    if (!unit) return std::nullopt;
    const int32_t slot = SlotOf(*unit);
    if (slot < 0) return std::nullopt;
    return HelperFingerDataVo{HelpersFingerType::Track, SlotName(slot), "Runway"};
}

std::optional<HelperFingerDataVo> HelperFingerInfo::FindBuy() {
    if (!HasFreeSlot()) return std::nullopt;
    const std::shared_ptr<const ItemVo> unit = _shopService->GetFastBuyUnit();
    if (!unit) return std::nullopt;
    // The price is worked out for the current profile in soft currency at each call, so the hint
    // follows price and balance.
    if (!_currenciesService->IsCanBuy(_purchaseManager->CalculatePrice(*_profile, *unit, ECurrencyType::Soft))) {
        return std::nullopt;
    }
    // No element names here: HelperFingerManager names the buy button itself when it shows this
    // kind.
    return HelperFingerDataVo{HelpersFingerType::Buy, {}, {}};
}

std::shared_ptr<Unit> HelperFingerInfo::FirstIdleUnit() const {
    for (const auto& unit : _profile->Units) {
        if (!unit->IsWorking) return unit;
    }
    return nullptr;
}

int32_t HelperFingerInfo::SlotOf(const Unit& unit) const { return _hangarsManager->GetIndex(*_profile, unit); }

// Slot 0 counts as free, hence >= 0 and not > 0.
bool HelperFingerInfo::HasFreeSlot() const { return _hangarsManager->GetFree(*_profile) >= 0; }

}  // namespace tindrel
