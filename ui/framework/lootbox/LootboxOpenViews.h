#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::ui {
class Animator;
class Button;
class Image;
class Node;
class Slider;
class Text;
struct Color;
}  // namespace tindrel::ui

namespace tindrel {

class CardEntity;
class JackpotSpinElement;
class JackpotSpinRunner;
class LocalizedText;
class ScoreCounter;
class ScoreCounterRunner;
class UiStage;
struct CardRarityStyleVo;
struct CardStyleVo;
struct LootboxRewardStyleVo;
struct Sprite;

// The panels make their texts through the screen view, so that localization
// reaches every text of the screen.
using TextBinder = std::function<std::shared_ptr<LocalizedText>(std::string_view path)>;

// The closed lootbox: its two halves.
class LootboxOpenView final {
public:
    explicit LootboxOpenView(const ui::ViewBinder& binder);
    void SetLootboxImages(const Sprite& left, const Sprite& right);

    ui::Node& Root;

private:
    ui::Image& _leftLootboxImage;
    ui::Image& _rightLootboxImage;
};

// One reward at a time: a card with its level, skill and experience, or a
// currency with the balance it goes to.
class LootboxRewardView final {
public:
    LootboxRewardView(const ui::ViewBinder& binder, const TextBinder& texts, ScoreCounterRunner& counters);

    ui::Image& RewardIcon() const { return _rewardIcon; }
    ui::Image& CurrencyHaveImage() const { return _currencyHaveImage; }

    void SetRewardStyle(bool isCard);
    void SetRewardData(const Sprite& icon, const std::string& rewardNameKey);
    void SetRewardAmount(int64_t amount);
    void SetCurrencyData(const LootboxRewardStyleVo& style, const mpz_class& amount);
    void SetScoreCounter(const mpz_class& amount);
    void SetRewardBackgroundColor(const ui::Color& border, const ui::Color& background);
    void SetCardData(const CardEntity& card, const Sprite& skillSprite, const std::string& skillAmount,
                     const std::string& experienceText, float availableFraction, const CardStyleVo& style);
    void SetInfoDescription(const std::string& key);
    void SetCardStyle(const CardRarityStyleVo& style);

    ui::Node& Root;
    // What the panel shows, for tests and tools.
    const std::shared_ptr<LocalizedText> AmountText;
    const std::shared_ptr<LocalizedText> NameText;
    const std::shared_ptr<LocalizedText> LevelText;
    const std::shared_ptr<LocalizedText> SkillDescriptionText;
    const std::shared_ptr<LocalizedText> SkillAmountText;
    const std::shared_ptr<LocalizedText> CardAvailableText;
    const std::shared_ptr<LocalizedText> RewardDescription;
    const std::shared_ptr<LocalizedText> RewardRareText;
    ui::Slider& CardAvailableSlider;
    ui::Node& CardInfoContainer;
    ui::Node& CardLevelContainer;
    ui::Node& SkillInfoContainer;
    ui::Node& CurrencyContainer;
    ScoreCounter& CurrencyScoreCounter;

private:
    ui::Image& _rewardIcon;
    ui::Image& _rewardIconBorder;
    ui::Image& _rewardIconBackground;
    ui::Image& _skillIcon;
    ui::Image& _currencyHaveImage;
    ui::Text& _currencyHaveAmountText;
    ui::Image& _rewardRareRibbon;
};

// The jackpot counter: digit reels, the first showing the units.
class LootboxJackpotView final {
public:
    LootboxJackpotView(const ui::ViewBinder& binder, JackpotSpinRunner& reels);

    // Each reel stops on its digit of the score; a score too large for the reels shows all nines.
    void SetScore(uint64_t score);
    const std::vector<JackpotSpinElement*>& SpinElements() const { return _spinElements; }

    ui::Node& Root;

private:
    std::vector<JackpotSpinElement*> _spinElements;
};

// The summary: every reward of the opening side by side, and the button that ends it.
class LootboxAllRewardsView final {
public:
    explicit LootboxAllRewardsView(const ui::ViewBinder& binder);

    ui::Node& Root;
    ui::Node& ItemsContainer;
    ui::Node& StartPositionContainer;
    ui::Node& EndPositionContainer;
    ui::Button& ContinueButton;
};

// The lootbox opening: a full-screen run of the box, its rewards one by one and
// their summary, played by one animator. The panels appear and go as the
// animator enters and leaves their states.
class AnimationLootboxOpenView final : public ScreenView {
public:
    using Deps = di::Inject<UiStage, JackpotSpinRunner, ScoreCounterRunner>;

    AnimationLootboxOpenView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage,
                             std::shared_ptr<JackpotSpinRunner> reels, std::shared_ptr<ScoreCounterRunner> counters);

    // Every panel goes with the window; the animator brings each back in its turn.
    void Hide() override;
    // Whether the full-screen tap catcher takes taps: its raycast-target flag, and its button with it.
    void SetTapCatcher(bool takesTaps);

    // Takes taps while its raycast-target flag is on; its clicks come through the button.
    ui::Image& RayCastTarget;
    ui::Button& RayCastTargetButton;
    const std::shared_ptr<ui::Animator> Animator;
    tindrel::LootboxOpenView LootboxOpenView;
    tindrel::LootboxRewardView LootboxRewardView;
    tindrel::LootboxAllRewardsView LootboxAllRewardsView;
    tindrel::LootboxJackpotView LootboxJackpotView;
    ui::Node& FxContainer;

private:
    void HidePanels();

    std::vector<rx::Disposable> _stateListeners;
};

}  // namespace tindrel
