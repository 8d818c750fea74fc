/*
 * Fills two tabs from one SignalReferralsList and switches between them. Initialize subscribes to
 * the close button, both toggles and the signal; each signal then runs SetLists, which rebuilds
 * both lists, and SetAppImage picks the avatar of a referral row. The rows live in the view's
 * collections, so the controller keeps no copy of the reply.
 */
#include "ui/shop/career/TransactionListController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalReferralsList.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "ui/framework/windows/TabGroup.h"
#include "webapi/records/EAppId.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "TransactionListController";

}  // namespace

TransactionListController::TransactionListController(std::shared_ptr<TransactionListView> view,
                                                     std::shared_ptr<di::SignalBus> signalBus)
    : UiController(std::move(view)), _signalBus(std::move(signalBus)) {}

void TransactionListController::Initialize() {
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    // The two tabs behave as one group: one on screen at a time, never none.
    auto tab = [this](ui::Toggle& toggle, ui::Node& container) {
        // The captured references bind to the view's own toggle and container, not to the
        // parameters of the outer lambda, so they remain valid after it returns. They need the
        // view to outlive the subscription.
        return [this, &toggle, &container](const bool& on) {
            ShowGroupTab(toggle, container, on, {&View->TransactionsListToggle, &View->ReferralsListToggle});
        };
    };
    _disposable += View->TransactionsListToggle.OnValueChanged().Subscribe(
        tab(View->TransactionsListToggle, View->TransactionsListTab));
    _disposable += View->ReferralsListToggle.OnValueChanged().Subscribe(
        tab(View->ReferralsListToggle, View->ReferralsListTab));
    _disposable += SubscribeTotal<SignalReferralsList>(*_signalBus, Tag,
                                                       [this](const SignalReferralsList& signal) { SetLists(signal); });
}

// Rows in the reply's order; an application the game does not know ends the
// list at that row, which shows the site's avatar.
void TransactionListController::SetLists(const SignalReferralsList& signal) {
    // Both lists are emptied first, so a new reply replaces the old rows; an empty reply leaves
    // both tabs empty.
    View->TransactionItemCollection.Clear();
    View->ReferralsCollectionItemCollection.Clear();
    for (const ReferralTransaction& transaction : signal.Reply.ReferralTransactions) {
        auto row = View->TransactionItemCollection.AddItem();
        row->Date->SetText(transaction.Date);
        row->Nickname->SetText(transaction.Nickname);
        row->Sum->SetText(std::to_string(transaction.Amount));
    }
    int number = 0;
    for (const Referral& referral : signal.Reply.Referrals) {
        auto row = View->ReferralsCollectionItemCollection.AddItem();
        // Counted up before use, so the first row reads 1.
        row->Number->SetText(std::to_string(++number));
        row->Nickname->SetText(referral.Nickname);
        // With three referrals and an unknown id in the second, rows 1 and 2 appear and the third
        // is never added. The transactions are already complete by then.
        if (!SetAppImage(*row, referral.AppId)) {
            core::Log::Error(Tag, "Invalid AppId (" + std::to_string(referral.AppId) + ")");
            return;
        }
    }
}

bool TransactionListController::SetAppImage(ReferralsListItemView& view, int32_t appId) {
    // All three go off first, so the result does not depend on which were on before; one is then
    // switched on whatever the id.
    view.CatAvatar.SetActive(false);
    view.MorvaneAvatar.SetActive(false);
    view.SiteAvatar.SetActive(false);
    switch (static_cast<EAppId>(appId)) {
        case EAppId::EAppId_Tindrel: view.CatAvatar.SetActive(true); return true;
        case EAppId::EAppId_Morvane: view.MorvaneAvatar.SetActive(true); return true;
        case EAppId::EAppId_Skarn: view.SiteAvatar.SetActive(true); return true;
    }
    view.SiteAvatar.SetActive(true);
    return false;
}

}  // namespace tindrel
