/*
 * Passes an item entity's currency amount to a ScoreCounter, both on linking and on each later
 * change.
 */
#include "ui/framework/screens/CurrencyObserverView.h"

#include <utility>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/screens/ScoreCounter.h"
#include "ui/framework/screens/ScoreCounterRunner.h"

namespace tindrel {

// The node must already be owned by a shared_ptr, as shared_from_this requires. The new counter is
// a component of that node, and adding it to the runner is what gets it stepped.
CurrencyObserverView::CurrencyObserverView(ui::Node& node, ui::Text& text,
                                           std::shared_ptr<engine::IApplication> application,
                                           ScoreCounterRunner& runner)
    : LinkedUiView<ItemEntity>(node.shared_from_this(), std::move(application)),
      score(node.AddComponent<ScoreCounter>(text)) {
    runner.Add(score);
}

void CurrencyObserverView::Listen(ItemEntity& entity) {
    entity.AddCurrencyAmountListener(this);
    // An entity without an amount leaves the counter as it is until the first change arrives.
    if (entity.hasCurrencyAmount()) score.SetScore(entity.currencyAmount()->Value);
}

void CurrencyObserverView::Unlisten(ItemEntity& entity) { entity.RemoveCurrencyAmountListener(this); }

void CurrencyObserverView::OnCurrencyAmount(ItemEntity& /*entity*/, const mpz_class& value) { score.SetScore(value); }

}  // namespace tindrel
