#pragma once

#include <gmpxx.h>

#include <memory>

#include "ecs/generated/Item/Events/ICurrencyAmountListener.h"
#include "ecs/generated/Item/ItemEntity.h"
#include "ecs/views/LinkedUiView.h"

namespace tindrel::ui {
class Node;
class Text;
}  // namespace tindrel::ui

namespace tindrel {

class ScoreCounter;
class ScoreCounterRunner;

// One currency amount on screen: linked to the currency's item entity, it
// hands the counter the amount when linked and every later change, and the
// counter counts towards it. The counter lives on the node's text and moves
// on the scene's fixed steps.
class CurrencyObserverView final : public LinkedUiView<ItemEntity>, public ICurrencyAmountListener {
public:
    CurrencyObserverView(ui::Node& node, ui::Text& text, std::shared_ptr<engine::IApplication> application,
                         ScoreCounterRunner& runner);

    void OnCurrencyAmount(ItemEntity& entity, const mpz_class& value) override;

    ScoreCounter& score;

protected:
    void Listen(ItemEntity& entity) override;
    void Unlisten(ItemEntity& entity) override;
    void InternalClear() override {}
};

}  // namespace tindrel
