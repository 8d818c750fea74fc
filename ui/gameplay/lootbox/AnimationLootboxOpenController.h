#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "foundation/records/ELootboxRewardType.h"
#include "progression/lootboxes/IAnimationLootboxOpenController.h"
#include "ui/framework/lootbox/LootboxOpenViews.h"
#include "ui/framework/windows/UiController.h"
#include "ui/gameplay/lootbox/LootboxProcesses.h"

namespace tindrel {

class IAnimationSequence;

// Shows what the backend put in an opened lootbox: the box drops and opens,
// each reward is shown and put away, then all of them fly into a summary and
// out again. It changes no balance: the rewards were credited with the reply.
// A card the client does not know is left out (logged); a second opening that
// arrives during a run plays after it, in the same window.
class AnimationLootboxOpenController final : public UiController<AnimationLootboxOpenView>,
                                             public IAnimationLootboxOpenController,
                                             public di::IInitializable,
                                             public di::IDisposeHook {
public:
    using Interfaces = di::Types<IAnimationLootboxOpenController>;
    using Deps = di::Inject<AnimationLootboxOpenView, di::SignalBus, IAnimationSequence, Contexts, ISkillService,
                            ICurrenciesService, ILocalizationProvider, ICardStyleDatabase, ICardSettingsDatabase,
                            IIconsDatabase, ILootboxesStyleDatabase, IFxAnimation, IScienceFxPool, IFxLootboxAnimation,
                            ICardItemLootboxFxPool, ISoundsPoolManager, UiStage>;

    AnimationLootboxOpenController(std::shared_ptr<AnimationLootboxOpenView> view,
                                   std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<IAnimationSequence> sequence, std::shared_ptr<Contexts> contexts,
                                   std::shared_ptr<ISkillService> skillService,
                                   std::shared_ptr<ICurrenciesService> currenciesService,
                                   std::shared_ptr<ILocalizationProvider> localization,
                                   std::shared_ptr<ICardStyleDatabase> cardStyles,
                                   std::shared_ptr<ICardSettingsDatabase> cardSettings,
                                   std::shared_ptr<IIconsDatabase> icons,
                                   std::shared_ptr<ILootboxesStyleDatabase> lootboxStyles,
                                   std::shared_ptr<IFxAnimation> fxAnimation, std::shared_ptr<IScienceFxPool> sciencePool,
                                   std::shared_ptr<IFxLootboxAnimation> fxLootboxAnimation,
                                   std::shared_ptr<ICardItemLootboxFxPool> cardItemPool,
                                   std::shared_ptr<ISoundsPoolManager> sounds, std::shared_ptr<UiStage> stage);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void StartLootboxAnimations(const OpenLootboxReply& reply) override;

    // The summary's items while a run plays; empty between runs.
    const LootboxSummaryItems& SummaryItems() const { return _items; }
    bool IsRunning() const { return _running; }

    // A + b, held at the 64-bit limits instead of wrapping round.
    static int64_t SaturatingAdd(int64_t a, int64_t b);

private:
    void Build(const OpenLootboxReply& reply);
    void AddCard(int32_t id, int32_t amount);
    CardItemLootboxView& AddItem();
    void AddCurrencyItem(ELootboxRewardType type, int64_t amount);
    void OnRunCompleted();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IAnimationSequence> _sequence;
    std::shared_ptr<const LootboxOpenServices> _services;
    LootboxSummaryItems _items;
    std::deque<OpenLootboxReply> _waiting;
    bool _running = false;
    rx::Disposable _run;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
