/*
 * Declares the link between the coach selection view and the services that feed it. Outside code
 * passes in a CardEntity through ICoachSelectionController to link a card, mark it selected or
 * refresh its skill. The private helpers work on one row view at a time, either found by its id or
 * handed in. Taps are tracked per row in a map of their own, apart from the controller's other
 * subscriptions.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "progression/cards/ICoachSelectionController.h"
#include "ui/framework/cards/CoachSelectionViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// The header holds these types through shared_ptr alone, so forward declarations are enough. Code
// that calls their methods has to include the full headers.
class IAnalyticsWrapper;
class ICardService;
class ICardSettingsDatabase;
class ICardStyleDatabase;
class ICoachTimersDatabase;
class IIconsDatabase;
class ILocalizationProvider;
class ISkillService;

// The coach selection pop-up: a row per owned coach and the slot of the
// selected one. The selected coach is never shown twice: its row hides while
// the slot shows it. Taps ask the card service; the selection comes back
// through SetSelected.
class CoachSelectionController final : public UiController<CoachSelectionView>,
                                       public ICoachSelectionController,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    using Interfaces = di::Types<ICoachSelectionController>;
    using Deps = di::Inject<CoachSelectionView, IIconsDatabase, ICardStyleDatabase, ILocalizationProvider,
                            ISkillService, ICardSettingsDatabase, ICoachTimersDatabase, ICardService,
                            IAnalyticsWrapper, di::SignalBus>;

    // The parameters stand in the same order as the types listed in Deps; a dependency added to
    // one has to be added at the same place in the other.
    CoachSelectionController(std::shared_ptr<CoachSelectionView> view, std::shared_ptr<IIconsDatabase> icons,
                             std::shared_ptr<ICardStyleDatabase> cardStyles,
                             std::shared_ptr<ILocalizationProvider> localizationProvider,
                             std::shared_ptr<ISkillService> skillService,
                             std::shared_ptr<ICardSettingsDatabase> cardSettings,
                             std::shared_ptr<ICoachTimersDatabase> coachTimers,
                             std::shared_ptr<ICardService> cardService, std::shared_ptr<IAnalyticsWrapper> analytics,
                             std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void LinkView(CardEntity& card) override;
    // Selecting and deselecting both come through this call, told apart by isSelected.
    void SetSelected(CardEntity& card, bool isSelected) override;
    void UpdateSkillData(CardEntity& card) override;

private:
    // Returns a reference, so a caller gets no null to test for when an id has no row.
    CoachSelectionItemView& GetItemView(int32_t id);
    void Fill(CardEntity& card, CoachSelectionItemView& row);
    void SetSkillData(CardEntity& card, CoachSelectionItemView& row);

    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ICardStyleDatabase> _cardStyles;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<ISkillService> _skillService;
    std::shared_ptr<ICardSettingsDatabase> _cardSettings;
    std::shared_ptr<ICoachTimersDatabase> _coachTimers;
    std::shared_ptr<ICardService> _cardService;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<di::SignalBus> _signalBus;
    rx::CompositeDisposable _disposable;
    // Keyed by the row's address, which serves as identity only and does not keep the row alive. A
    // row has at most one entry, so storing a new tap subscription for it replaces the earlier
    // one.
    std::map<const CoachSelectionItemView*, rx::Disposable> _assignTaps;
};

}  // namespace tindrel
