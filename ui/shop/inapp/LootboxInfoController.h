/*
 * Declares a window controller that is also an entity listener and the service through which a
 * lootbox is linked. Two handles divide its state: _currentLootbox is what Show builds and the buy
 * button acts on, while _listening is the entity whose events are accepted. The link is made
 * first, Show then starts the listening, and Hide ends it without forgetting the link.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ecs/generated/Lootbox/Events/IAmountListener.h"
#include "ecs/generated/Lootbox/Events/ILootboxTimerTimeLeftListener.h"
#include "ecs/generated/Lootbox/LootboxEntity.h"
#include "foundation/records/ECardRarity.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/Disposable.h"
#include "progression/lootboxes/ILootboxInfoController.h"
#include "ui/framework/shop/LootboxInfoViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class ICardStyleDatabase;
class IIconsDatabase;
class ILocalizationProvider;
class ILootboxService;
class ILootboxSettingsDatabase;
class ILootboxesStyleDatabase;

// The lootbox info pop-up: the lootbox the rules linked last, built when the
// window shows and kept current while it shows (the held amount, and the free
// box's countdown on its button).
class LootboxInfoController final : public UiController<LootboxInfoView>,
                                    public ILootboxInfoController,
                                    public IAmountListener,
                                    public ILootboxTimerTimeLeftListener,
                                    public di::IInitializable,
                                    public di::IDisposeHook {
public:
    using Interfaces = di::Types<ILootboxInfoController>;
    using Deps = di::Inject<LootboxInfoView, ILootboxSettingsDatabase, ICardStyleDatabase, ILootboxesStyleDatabase,
                            IIconsDatabase, ILocalizationProvider, ILootboxService, di::SignalBus>;

    LootboxInfoController(std::shared_ptr<LootboxInfoView> view,
                          std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                          std::shared_ptr<ICardStyleDatabase> cardStyleDatabase,
                          std::shared_ptr<ILootboxesStyleDatabase> lootboxesStyleDatabase,
                          std::shared_ptr<IIconsDatabase> iconsDatabase,
                          std::shared_ptr<ILocalizationProvider> localizationProvider,
                          std::shared_ptr<ILootboxService> lootboxService, std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // Call it before the window shows; Show reads the link once and does not wait for one.
    void LinkView(LootboxEntity& lootbox) override;
    // The passed value is not used: the amount is read again from the entity, together with its
    // price and timer.
    void OnAmount(LootboxEntity& entity, int32_t value) override;
    void OnTimerTimeLeft(LootboxEntity& entity, int64_t seconds) override;

protected:
    // Puts the view on screen even if no lootbox is linked or building it fails; either case is
    // logged as an error.
    void Show() override;
    void Hide() override;

private:
    void Build(LootboxEntity& lootbox);
    void SetupCollectionView(LootboxRewardInfoItemsCollecitonView& collection, ECardRarity rarity,
                             const std::string& text);
    // Lets exceptions through; Show, by way of Build, and OnAmount catch them.
    void SetState(LootboxEntity& lootbox);
    void OnBuyButtonClick();
    void StopListening();

    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<ICardStyleDatabase> _cardStyleDatabase;
    std::shared_ptr<ILootboxesStyleDatabase> _lootboxesStyleDatabase;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<ILootboxService> _lootboxService;
    std::shared_ptr<di::SignalBus> _signalBus;
    // Holds the two button clicks only. The entity listeners are not in it and need StopListening.
    rx::CompositeDisposable _disposable;
    // Set by LinkView alone and not reset by Hide, so showing the window again without a new link
    // presents the same lootbox while it exists.
    ecs::EntityHandle<LootboxEntity> _currentLootbox;
    // The lootbox this panel listens to while shown, and whether its countdown too.
    ecs::EntityHandle<LootboxEntity> _listening;
    bool _isTimeLeftListener = false;
};

}  // namespace tindrel
