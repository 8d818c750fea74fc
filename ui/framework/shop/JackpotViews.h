#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/screens/ScoreCounter.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

class ScoreCounterRunner;

// The jackpot panel of the in-app shop: the pool, counted up to each new value,
// and the buttons to the chances table and the winners list.
class JackpotInappPanelView final : public ScreenView {
public:
    using Deps = di::Inject<ScoreCounterRunner>;

    JackpotInappPanelView(std::shared_ptr<ui::Node> root, std::shared_ptr<ScoreCounterRunner> counters);

    // The counter counts up (or down) to the value from what it shows now.
    void SetJackpotScore(uint64_t value);

    ui::Button& WinnersButton;
    ui::Button& InfoButton;
    ui::Text& ScoreText;
    ScoreCounterWithoutPrefix& JackpotScoreCounter;
};

// One row of the chances table: the lootbox's two halves and its chance.
class JackpotChanceItemView final : public ScreenView {
public:
    explicit JackpotChanceItemView(std::shared_ptr<ui::Node> root);

    void SetIcon(const std::string& left, const std::string& right);
    void SetChanceText(const std::string& text);
    // The lines above and under the row, both together.
    void SetBorderLinesActive(bool active);

    ui::Image& LeftLootboxIcon;
    ui::Image& RightLootboxIcon;
    const std::shared_ptr<LocalizedText> ChanceText;
    ui::Image& UpperLine;
    ui::Image& UnderLine;
};

class JackpotChanceItemCollection final : public UiCollection<JackpotChanceItemView> {
public:
    using UiCollection::UiCollection;
};

// The chances pop-up.
class JackpotChancesView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<JackpotChanceItemView>, engine::IApplication>;

    JackpotChancesView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<JackpotChanceItemView>> factory,
                       std::shared_ptr<engine::IApplication> application);

    ui::Button& CloseButton;
    JackpotChanceItemCollection Collection;
};

// One winner: the membership mark, the nickname and the prize.
class JackpotWinnerItemView final : public ScreenView {
public:
    explicit JackpotWinnerItemView(std::shared_ptr<ui::Node> root);

    void SetIcon(const std::string& sprite);
    // An empty membership sprite hides the mark: the winner's status is not known here.
    void SetWinnerData(const std::string& membershipSprite, const std::string& nickName, const std::string& reward);

    ui::Image& IconWinner;
    ui::Image& MembershipIcon;
    const std::shared_ptr<LocalizedText> NickName;
    const std::shared_ptr<LocalizedText> RewardAmount;
};

class JackpotWinnersItemCollection final : public UiCollection<JackpotWinnerItemView> {
public:
    using UiCollection::UiCollection;
};

// The winners pop-up.
class JackpotWinnersView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<JackpotWinnerItemView>, engine::IApplication>;

    JackpotWinnersView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<JackpotWinnerItemView>> factory,
                       std::shared_ptr<engine::IApplication> application);

    ui::Button& CloseButton;
    JackpotWinnersItemCollection Collection;
};

using JackpotChanceItemFactory = ItemViewFactory<JackpotChanceItemView>;
using JackpotWinnerItemFactory = ItemViewFactory<JackpotWinnerItemView>;

}  // namespace tindrel
