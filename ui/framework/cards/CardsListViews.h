#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/records/Color.h"
#include "ecs/contexts/Card/ECardState.h"
#include "foundation/records/ECardType.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/services/ILocalizable.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// One card of the cards list: its pictures, lock and fog by state, rarity
// colours, level and experience bar.
class CardsListItemView final : public ScreenView {
public:
    using Deps = di::Inject<di::Arg<std::shared_ptr<ui::Node>>, ILocalizationInjector>;

    CardsListItemView(std::shared_ptr<ui::Node> root, std::shared_ptr<ILocalizationInjector> injector);

    void SetLevel(int32_t level);
    void SetExperience(int64_t experience, int64_t requirement);
    void SetImages(const std::string& card, const std::string& bonus);
    // Unavailable, Accessible or Available; any other value is refused.
    void SetAvailability(ECardState state);
    void SetCardColors(const Color& background, const Color& foreground);
    void SetExperienceStyle(const Color& color, bool upgradable);
    void SetMaxLevel(const std::string& text, const Color& color);
    // Names the card's mark, so that the card is found on screen by its id.
    void SetElementName(const std::string& name);

    int32_t Id = 0;
    ui::Button& CardButton;

private:
    const std::shared_ptr<LocalizedText> _levelText;
    ui::Image& _cardBorderBackground;
    ui::Image& _cardBackground;
    ui::Node& _experienceContainer;
    const std::shared_ptr<LocalizedText> _experienceText;
    ui::Image& _cardImage;
    ui::Image& _bonusImage;
    ui::Image& _experienceProgress;
    ui::Node& _experienceArrow;
    ui::Node& _experienceShiny;
    ui::Image& _inactiveCardLock;
    ui::Node& _levelInfo;
    ui::Image& _cardImageFogging;
};

using CardsListItemFactory = ItemViewFactory<CardsListItemView, ItemCreation::CopyWithInjection>;

class CardsListCollectionView final : public UiCollection<CardsListItemView> {
public:
    using UiCollection::UiCollection;
};

// The cards list window: coaches and artifacts in two lists, close and shop.
class CardsListView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<CardsListItemView>, engine::IApplication>;

    CardsListView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<CardsListItemView>> factory,
                  std::shared_ptr<engine::IApplication> application);

    // The list of that card type; any other type is refused.
    CardsListCollectionView& GetCollectionView(ECardType type);

    CardsListCollectionView Coaches;
    CardsListCollectionView Artifacts;
    ui::Button& Close;
    ui::Button& Shop;
};

}  // namespace tindrel
