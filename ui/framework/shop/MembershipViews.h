#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/records/StatusMembershipViewModel.h"
#include "foundation/records/StatusMembershipVo.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "ui/framework/collections/IFactory.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

class IDataService;
class ILocalizationProvider;

// The state a membership card shows.
enum class EShopStatusState : int32_t {
    None = 0,
    Available = 1,
    NotAvailable = 2,
    AlreadyHave = 3,
    SoldOut = 4,
};

// One membership card: the status's look, what it pays and its button.
class StatusView final : public ScreenView {
public:
    static constexpr const char* AvailableSprite = "ui/button_link";
    static constexpr const char* AlreadyHaveSprite = "button_lootbox_unavailable";
    static constexpr float FadedAlpha = 0.5f;

    explicit StatusView(std::shared_ptr<ui::Node> root);

    void Initialize(int32_t statusId);
    // Keeps the id and the product id; colours, sprites, the badge and the name from the row and its look.
    void Initialize(const StatusMembershipVo& status, const StatusMembershipViewModel& look, std::string productId);
    // A value outside the four states fails with an out-of-range error for "state".
    void SetStatusState(EShopStatusState state);
    void SetButtonText(const std::string& text);
    void SetBestPrice(const std::string& text);
    void SetAmount(const std::string& text);
    void SetSoldOutText(const std::string& text);
    void SetImmediatelyBonus(const std::string& format, int32_t count);
    void SetTotalAmount(const std::string& format, const std::string& amount);
    void Listen(std::function<void()> action);

    int32_t StatusID() const { return _statusId; }
    const std::string& ProductId() const { return _productId; }
    EShopStatusState State() const { return _state; }

    ui::Button& Button;
    ui::Image& ButtonImage;
    const std::shared_ptr<LocalizedText> ButtonText;
    const std::shared_ptr<LocalizedText> Name;
    ui::Node& BestValue;
    const std::shared_ptr<LocalizedText> TotalAmount;
    const std::shared_ptr<LocalizedText> DailyEarningText;
    const std::shared_ptr<LocalizedText> ImmediatelyBonusText;
    const std::shared_ptr<LocalizedText> BestPrice;
    const std::shared_ptr<LocalizedText> AmountText;
    const std::shared_ptr<LocalizedText> SoldOutText;
    ui::Image& RibbonColor;
    ui::Image& RibbonCenterColor;
    ui::Image& DailyRewardImage;
    ui::Image& ImmediateRewardImage;
    ui::Image& OfferImage;
    ui::Image& StatusIcon;
    ui::Outline& NameOutline;
    ui::CanvasGroup& Group;

private:
    int32_t _statusId = 0;
    std::string _productId;
    EShopStatusState _state = EShopStatusState::None;
    rx::Disposable _click;
};

using StatusItemFactory = ItemViewFactory<StatusView>;

class StatusCollectionView final : public UiCollection<StatusView> {
public:
    using UiCollection::UiCollection;
};

// The status window: every membership offer as a card.
class StatusMembershipView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<StatusView>, engine::IApplication>;

    StatusMembershipView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<StatusView>> factory,
                         std::shared_ptr<engine::IApplication> application);

    ui::Button& Close;
    StatusCollectionView StatusCollection;
    ui::ScrollRect& Scroll;
};

// The sign-in suggestion: log in, register or upgrade on the web site.
class LoginSuggestView final : public ScreenView {
public:
    explicit LoginSuggestView(std::shared_ptr<ui::Node> root);

    // The header and content for a player signed in to a site account, or for one who is not.
    void SetOfferView(IDataService& dataService, ILocalizationProvider& localization);

    ui::Button& Close;
    ui::Button& Buy;
    ui::Button& RegisterWebsite;
    ui::Button& Login;
    const std::shared_ptr<LocalizedText> Header;
    const std::shared_ptr<LocalizedText> Content;
};

// One reward line of the membership details.
class MembershipDetailsItemView final : public ScreenView {
public:
    explicit MembershipDetailsItemView(std::shared_ptr<ui::Node> root);

    void SetRewardData(const std::string& sprite, const std::string& text);
    void SetAmount(int32_t amount);
    void SetAmountVisible(bool visible);
    void SetHeight(int32_t height);
    void SetHeightImage(int32_t height);
    void SetBackgroundColor(bool lines);
    void SetActive(bool active);

    ui::Image& RewardImage;
    const std::shared_ptr<LocalizedText> Description;
    const std::shared_ptr<LocalizedText> Amount;
    ui::Node& BackgroundLines;
};

using MembershipDetailsItemFactory = ItemViewFactory<MembershipDetailsItemView>;

class MembershipDetailsCollectionView final : public UiCollection<MembershipDetailsItemView> {
public:
    using UiCollection::UiCollection;
};

// The details of one membership offer and its buy button.
class MembershipDetailsView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<MembershipDetailsItemView>, engine::IApplication>;

    MembershipDetailsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<MembershipDetailsItemView>> factory,
                          std::shared_ptr<engine::IApplication> application);

    ui::Button& Close;
    ui::Button& Button;
    const std::shared_ptr<LocalizedText> HeaderText;
    const std::shared_ptr<LocalizedText> ButtonText;
    const std::shared_ptr<LocalizedText> TotalAmount;
    const std::shared_ptr<LocalizedText> HintMessage;
    ui::Image& Background;
    ui::Image& OfferImage;
    ui::Image& HeaderCenter;
    ui::Image& HeaderSide;
    ui::Node& TotalContainer;
    ui::Node& HintContainer;
    MembershipDetailsCollectionView CollectionView;
};

// The pop-up that confirms a store purchase.
class SuccessfulPurchaseView final : public ScreenView {
public:
    explicit SuccessfulPurchaseView(std::shared_ptr<ui::Node> root);

    ui::Button& Confirm;
};

}  // namespace tindrel
