#pragma once

#include <cstdint>
#include <memory>

#include "foundation/content/economy/HangarsSettings.h"
#include "foundation/interfaces/IItemFactories.h"
#include "foundation/items/GameItem.h"
#include "foundation/items/Hangar.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/HangarItemAddType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Every read and write of a board slot, and the signals the board view redraws
// from. A slot's position in PlayerProfile.Hangars is its hangar index.
class HangarsManager {
public:
    using Deps = di::Inject<HangarsSettings, di::SignalBus, IUsableFactory>;

    HangarsManager(std::shared_ptr<HangarsSettings> hangarsSettings, std::shared_ptr<di::SignalBus> signalBus,
                   std::shared_ptr<IUsableFactory> factory);

    // Appends an empty slot.
    void Add(PlayerProfile& profile);
    // Announces a slot already in the list (game start); the list is unchanged.
    void Add(PlayerProfile& profile, const std::shared_ptr<Hangar>& hangar);

    const std::shared_ptr<Hangar>& Get(PlayerProfile& profile, int32_t index) const;
    const std::shared_ptr<Hangar>& Get(PlayerProfile& profile, const GameItem& item) const;
    int32_t GetIndex(const PlayerProfile& profile, const GameItem& item) const;
    int32_t GetIndex(const PlayerProfile& profile, const Hangar& hangar) const;
    // The first slot that is not busy; -1 on a full board.
    int32_t GetFree(const PlayerProfile& profile) const;
    bool IsOccupied(const PlayerProfile& profile, int32_t index) const;

    void Occupy(PlayerProfile& profile, int32_t index, const std::shared_ptr<GameItem>& item, HangarItemAddType type);
    void SetFree(PlayerProfile& profile, int32_t index);
    // Both slots must hold items; equal indices do nothing.
    void Swap(PlayerProfile& profile, int32_t first, int32_t second);
    // Takes the slot out of the list without freeing its item.
    bool Remove(PlayerProfile& profile, const std::shared_ptr<Hangar>& hangar);

    int32_t GetMinimalAmount(const PlayerProfile& profile) const;
    int32_t GetMaximalAmount(const PlayerProfile& profile) const;
    bool CanAdd(const PlayerProfile& profile) const;

private:
    // Where the item stands, or -1.
    static int32_t Find(const PlayerProfile& profile, const GameItem& item);
    static const std::shared_ptr<Hangar>& At(const PlayerProfile& profile, int32_t index);

    std::shared_ptr<HangarsSettings> _hangarsSettings;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IUsableFactory> _factory;
};

}  // namespace tindrel
