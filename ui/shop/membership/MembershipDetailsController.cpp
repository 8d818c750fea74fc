/*
 * Shows the details of a membership offer delivered by SignalSetMembershipDetailsData. Each signal
 * rebinds the action button to the offer's listener, refills the reward rows and then sets texts,
 * pictures and colours. Rows are kept and reused between offers, while the button's subscription
 * lives apart from the others because it changes with the offer and ends on closing.
 */
#include "ui/shop/membership/MembershipDetailsController.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/skills/StatusesMembershipViewDatabase.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/signals/SignalSetMembershipDetailsData.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/helpers/UiColor.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "MembershipDetailsController";
}

MembershipDetailsController::MembershipDetailsController(std::shared_ptr<MembershipDetailsView> view,
                                                         std::shared_ptr<di::SignalBus> signalBus,
                                                         std::shared_ptr<GamePlaySettings> settings,
                                                         std::shared_ptr<StatusesMembershipViewDatabase> viewDatabase)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _settings(std::move(settings)),
      _viewDatabase(std::move(viewDatabase)) {}

void MembershipDetailsController::Initialize() {
    _disposable += _signalBus->Subscribe<SignalSetMembershipDetailsData>([this](const SignalSetMembershipDetailsData& s) {
        // An exception stops the filling midway but goes no further than this handler. What was
        // set before it stays, and later fields keep the previous offer's values.
        try {
            SetOfferData(s.OfferData);
        } catch (const std::exception& error) {
            core::Log::Error(Tag, std::string("The membership details were not fully shown: ") + error.what());
        }
    });
    _disposable += SubscribeClick(View->Close, [this] { OnCloseClick(); });
}

void MembershipDetailsController::Dispose() {
    _disposable.Dispose();
    // The button's subscription is not part of _disposable and has to be released separately.
    ButtonUnlisten();
}

void MembershipDetailsController::SetOfferData(const OfferDataVo& data) {
    // Comes first, so if a later step throws, the button already acts for this offer and not for
    // the previous one.
    ButtonListen(data.Listener);
    SetOfferItemsData(data.ItemsData);
    View->HeaderText->SetText(data.Header);
    View->ButtonText->SetText(data.ButtonText);
    View->Background.Sprite = data.Background.Name;
    View->OfferImage.Sprite = data.OfferImage.Name;
    // With no total the text is left as it was, which does not show because its container is
    // hidden; the hint below works the same way.
    if (data.Total > 0) View->TotalAmount->SetText(SIUtils::GetValueWithSuffix(data.Total));
    View->TotalContainer.SetActive(data.Total > 0);
    if (!data.HintMessage.empty()) View->HintMessage->SetText(data.HintMessage);
    View->HintContainer.SetActive(!data.HintMessage.empty());
    const StatusMembershipViewModel& look = _viewDatabase->GetModel(data.Id);
    View->HeaderCenter.TintColor = ToUiColor(look.RibbonColor);
    View->HeaderSide.TintColor = ToUiColor(look.RibbonColor);
}

// Rows are added when short and hidden when in excess, never removed. After an offer of three
// items, one of two adds nothing and hides the third row.
void MembershipDetailsController::SetOfferItemsData(const std::vector<OfferItemDataVo>& items) {
    const int n = static_cast<int>(items.size());
    while (View->CollectionView.Count() < n) {
        // Read before the row is added, so it is the new row's index: the first row gets 0 and the
        // big height, later ones the little height. Since rows keep their place, this look is set
        // only once.
        const int k = View->CollectionView.Count();
        auto row = View->CollectionView.AddItem();
        row->SetHeight(k == 0 ? _settings->BigHeightOfferRewardItem : _settings->LittleHeightOfferRewardItem);
        row->SetHeightImage(k == 0 ? _settings->BigHeightOfferRewardIconItem : _settings->LittleHeightOfferRewardIconItem);
        // Colours every second row: indices 1, 3, 5.
        row->SetBackgroundColor(k % 2 == 1);
    }
    const auto& rows = View->CollectionView.GetItems();
    // Also shows again the rows that a shorter offer had hidden.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) rows[i]->SetActive(i < n);
    for (int i = 0; i < n; ++i) {
        const OfferItemDataVo& item = items[i];
        rows[i]->SetRewardData(item.RewardImage.Name, item.Description);
        // An amount of 0 means that none is shown; the old number stays in the row but is made
        // invisible.
        if (item.Amount != 0) rows[i]->SetAmount(item.Amount);
        rows[i]->SetAmountVisible(item.Amount != 0);
    }
}

void MembershipDetailsController::OnCloseClick() {
    // Cuts the button off before the window goes back, so the listener is no longer reachable.
    // Only a new offer signal connects it again.
    ButtonUnlisten();
    _signalBus->Fire(SignalWindowBack());
}

void MembershipDetailsController::ButtonListen(std::shared_ptr<IButtonListener> listener) {
    // Drops the previous offer's listener first, so one tap never invokes two.
    ButtonUnlisten();
    _disposableButton = SubscribeClick(View->Button, [listener = std::move(listener)] {
        // The callback owns a share of the listener, which keeps it alive while subscribed. An
        // offer without a listener leaves a button that does nothing.
        if (listener) listener->Invoke();
    });
}

// Called on closing, on disposal and before each new listener, so it often finds nothing left to
// release.
void MembershipDetailsController::ButtonUnlisten() { _disposableButton.Dispose(); }

}  // namespace tindrel
