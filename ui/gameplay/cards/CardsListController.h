/*
 * Declares the controller that draws the cards list and answers its taps. The card rules call it
 * through ICardsListController, while the container drives Initialize and Dispose through the hook
 * interfaces. Subscriptions are split into those of the window and those of the single rows, and
 * both end in Dispose.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "progression/cards/ICardsListController.h"
#include "ui/framework/cards/CardsListViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Forward declarations are enough here because the members are shared pointers; the source file
// includes the full types where it calls them.
class IAnalyticsWrapper;
class ICardService;
class ICardStyleDatabase;
class ICurrenciesService;
class IIconsDatabase;
class ILocalizationProvider;

// The cards list: one row per card, found by the card's id in the list of its
// type, redrawn whenever the card rules report a change. A tap on a card asks
// for its details, or tells at which location level a locked card opens.
class CardsListController final : public UiController<CardsListView>,
                                  public ICardsListController,
                                  public di::IInitializable,
                                  public di::IDisposeHook {
public:
    using Interfaces = di::Types<ICardsListController>;
    using Deps = di::Inject<CardsListView, IIconsDatabase, ICardStyleDatabase, ICardService, ILocalizationProvider,
                            IAnalyticsWrapper, di::SignalBus, ICurrenciesService>;

    // The parameters follow the order of the types in Deps, beginning with the view, which goes to
    // the base class. A new dependency has to be added to both at the same position.
    CardsListController(std::shared_ptr<CardsListView> view, std::shared_ptr<IIconsDatabase> icons,
                        std::shared_ptr<ICardStyleDatabase> cardStyles, std::shared_ptr<ICardService> cardService,
                        std::shared_ptr<ILocalizationProvider> localizationProvider,
                        std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ICurrenciesService> currencies);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    void LinkView(CardEntity& card, CardContext& context) override;
    void SetCardState(CardEntity& card) override;
    void UpdateCardExperience(CardEntity& card) override;
    void UpdateCardLevel(CardEntity& card) override;

private:
    // Returns the existing row or adds one, so a call can change the collection.
    CardsListItemView& GetItemView(CardEntity& card);
    void ApplyState(CardEntity& card, CardsListItemView& row);
    // Expects the row that belongs to the card; the callers obtain it from GetItemView or have it
    // already.
    void SetCardExperience(CardEntity& card, CardsListItemView& row);
    void OnCardTap(CardEntity& card);

    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<ICardStyleDatabase> _cardStyles;
    std::shared_ptr<ICardService> _cardService;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ICurrenciesService> _currencies;
    // Holds the close and shop clicks.
    rx::CompositeDisposable _disposable;
    // One tap subscription per row, keyed by the row's address. The key does not own the row, so
    // an entry is meaningful only while the collection keeps that row.
    std::map<const CardsListItemView*, rx::Disposable> _cardTaps;
};

}  // namespace tindrel
