/*
 * Binds the jackpot panel, the chances and winners pop-ups and their rows to scene nodes, and
 * fills them through setters. The panel puts a counter component on its score node and registers
 * it with a shared runner, so a new score goes to the counter and not directly to the text. The
 * pop-ups hold a collection whose rows come from the injected factory; an owner then sets each
 * row's icon and texts.
 */
#include "ui/framework/shop/JackpotViews.h"

#include <gmpxx.h>

#include <string>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/screens/ScoreCounterRunner.h"

namespace tindrel {

namespace {

// Turns a missing runner into an argument error before it is dereferenced.
ScoreCounterRunner& Required(const std::shared_ptr<ScoreCounterRunner>& counters) {
    if (!counters) core::ThrowArgumentNullException("counters");
    return *counters;
}

}  // namespace

// The counter is built from ScoreText, so ScoreText must stay declared before JackpotScoreCounter:
// members are initialised in declaration order, not in the order of this list.
JackpotInappPanelView::JackpotInappPanelView(std::shared_ptr<ui::Node> root,
                                             std::shared_ptr<ScoreCounterRunner> counters)
    : ScreenView(std::move(root)),
      WinnersButton(Bind<ui::Button>("WinnersButton")),
      InfoButton(Bind<ui::Button>("InfoButton")),
      ScoreText(Bind<ui::Text>("Score")),
      JackpotScoreCounter(BindNode("Score").AddComponent<ScoreCounterWithoutPrefix>(ScoreText)) {
    Required(counters).Add(JackpotScoreCounter);
}

void JackpotInappPanelView::SetJackpotScore(uint64_t value) {
    // Going through decimal text carries the full 64-bit range, up to 18446744073709551615, on
    // platforms where unsigned long, which mpz_class accepts, has 32 bits.
    JackpotScoreCounter.SetScore(mpz_class(std::to_string(value)));
}

JackpotChanceItemView::JackpotChanceItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      LeftLootboxIcon(Bind<ui::Image>("LeftLootboxIcon")),
      RightLootboxIcon(Bind<ui::Image>("RightLootboxIcon")),
      ChanceText(BindText("ChanceText")),
      UpperLine(Bind<ui::Image>("UpperLine")),
      UnderLine(Bind<ui::Image>("UnderLine")) {}

void JackpotChanceItemView::SetIcon(const std::string& left, const std::string& right) {
    LeftLootboxIcon.Sprite = left;
    RightLootboxIcon.Sprite = right;
}

void JackpotChanceItemView::SetChanceText(const std::string& text) { ChanceText->SetText(text); }

void JackpotChanceItemView::SetBorderLinesActive(bool active) {
    // Switches the nodes that carry the images, so anything placed under a line goes with it.
    UpperLine.GetNode().SetActive(active);
    UnderLine.GetNode().SetActive(active);
}

JackpotChancesView::JackpotChancesView(std::shared_ptr<ui::Node> root,
                                       std::shared_ptr<IFactory<JackpotChanceItemView>> factory,
                                       std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      CloseButton(Bind<ui::Button>("Panel/Close")),
      Collection(Binder().HandleAt("Panel/Chances/Viewport/Content"), std::move(factory), std::move(application)) {}

JackpotWinnerItemView::JackpotWinnerItemView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      IconWinner(Bind<ui::Image>("IconWinner")),
      MembershipIcon(Bind<ui::Image>("MembershipIcon")),
      NickName(BindText("NickName")),
      RewardAmount(BindText("RewardAmount")) {}

// Separate from SetWinnerData, which leaves this icon alone; a row needs both calls to be
// complete.
void JackpotWinnerItemView::SetIcon(const std::string& sprite) { IconWinner.Sprite = sprite; }

void JackpotWinnerItemView::SetWinnerData(const std::string& membershipSprite, const std::string& nickName,
                                          const std::string& reward) {
    MembershipIcon.Sprite = membershipSprite;
    // Written both ways, so a row filled first without a membership sprite and later with one
    // shows its mark again.
    MembershipIcon.GetNode().SetActive(!membershipSprite.empty());
    NickName->SetText(nickName);
    RewardAmount->SetText(reward);
}

JackpotWinnersView::JackpotWinnersView(std::shared_ptr<ui::Node> root,
                                       std::shared_ptr<IFactory<JackpotWinnerItemView>> factory,
                                       std::shared_ptr<engine::IApplication> application)
    : ScreenView(std::move(root)),
      CloseButton(Bind<ui::Button>("Panel/Close")),
      Collection(Binder().HandleAt("Panel/Winners/Viewport/Content"), std::move(factory), std::move(application)) {}

}  // namespace tindrel
