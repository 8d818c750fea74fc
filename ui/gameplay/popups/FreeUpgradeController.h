/*
 * Holds both halves of the free upgrade window: the view that binds its widgets and the controller
 * that fills them and reacts to them. The controller receives an offer by signal, keeps its box,
 * and waits for a finished video or a hard currency debit. Either one leads to UpgradeBox with its
 * own number of levels.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Names are enough for these types, since they appear here behind shared_ptr or as const
// references. The ui headers are included in full because the view's constructor is defined in
// this header and binds the widgets.
class Box;
class IAdVideoWrapper;
class IGameplayBonuses;
class IHardShopService;
class ILocalizationProvider;
class ItemsDatabase;
class SpriteUnitsDatabase;
class UpgradeManager;
struct SignalAdVideoComplete;
struct SignalDebitHardPlace;
struct SignalFreeUpgradeUnit;

class FreeUpgradeView final : public ScreenView {
public:
    // The base takes the root first, and the members are then bound in the order they are
    // declared. The price and amount texts sit below their button's node, so moving a button in
    // the layout changes those paths as well.
    explicit FreeUpgradeView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          Close(Bind<ui::Button>("Panel/Close")),
          AdsButton(Bind<ui::Button>("Panel/AdsButton")),
          ValtorButton(Bind<ui::Button>("Panel/ValtorButton")),
          CurrentUnitImage(Bind<ui::Image>("Panel/CurrentUnitImage")),
          CurrentUnitName(BindText("Panel/CurrentUnitName")),
          NewUnitImage(Bind<ui::Image>("Panel/NewUnitImage")),
          NewUnitName(BindText("Panel/NewUnitName")),
          HardPriceText(BindText("Panel/ValtorButton/HardPriceText")),
          ButtonTextFreeAmount(BindText("Panel/AdsButton/ButtonTextFreeAmount")),
          ButtonTextPaidAmount(BindText("Panel/ValtorButton/ButtonTextPaidAmount")) {}

    // Reference members are set once in the constructor and cannot be pointed at another widget
    // later.
    ui::Button& Close;
    ui::Button& AdsButton;
    ui::Button& ValtorButton;
    ui::Image& CurrentUnitImage;
    // The const applies to the pointer: the text object stays the same while its content changes
    // with each offer.
    const std::shared_ptr<LocalizedText> CurrentUnitName;
    ui::Image& NewUnitImage;
    const std::shared_ptr<LocalizedText> NewUnitName;
    const std::shared_ptr<LocalizedText> HardPriceText;
    const std::shared_ptr<LocalizedText> ButtonTextFreeAmount;
    const std::shared_ptr<LocalizedText> ButtonTextPaidAmount;
};

// Offers to raise the unit of a newly bought box by some levels before it
// opens: the free amount for a rewarded video, the paid amount for hard currency.
class FreeUpgradeController final : public UiController<FreeUpgradeView>,
                                    public di::IInitializable,
                                    public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<FreeUpgradeView, di::SignalBus, UpgradeManager, ItemsDatabase, SpriteUnitsDatabase,
                            IAdVideoWrapper, ILocalizationProvider, IHardShopService, IGameplayBonuses>;

    // Takes the types of Deps in the same order; change both lists together.
    FreeUpgradeController(std::shared_ptr<FreeUpgradeView> view, std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<UpgradeManager> upgradeManager, std::shared_ptr<ItemsDatabase> items,
                          std::shared_ptr<SpriteUnitsDatabase> sprites, std::shared_ptr<IAdVideoWrapper> ads,
                          std::shared_ptr<ILocalizationProvider> localization,
                          std::shared_ptr<IHardShopService> hardShop, std::shared_ptr<IGameplayBonuses> bonuses);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnFreeUpgradeUnit(const SignalFreeUpgradeUnit& signal);
    void OnAdVideoComplete(const SignalAdVideoComplete& signal);
    void OnDebitHardPlace(const SignalDebitHardPlace& signal);
    // Does nothing but log a warning when no box is stored.
    void UpgradeBox(int32_t levels);
    void SetUnitSprite(ui::Image& image, int32_t level);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<UpgradeManager> _upgradeManager;
    std::shared_ptr<ItemsDatabase> _items;
    std::shared_ptr<SpriteUnitsDatabase> _sprites;
    std::shared_ptr<IAdVideoWrapper> _ads;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<IHardShopService> _hardShop;
    std::shared_ptr<IGameplayBonuses> _bonuses;
    // The box on offer, null before the first offer and after one that came without a box. Shared
    // ownership keeps it alive while the player decides, and each new offer replaces it.
    std::shared_ptr<Box> _box;
    // Collects the subscriptions made in Initialize. Their handlers capture this, so Dispose must
    // end them before the controller goes away.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
