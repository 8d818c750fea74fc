#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/scene/Vector3.h"
#include "ui/framework/effects/AFxView.h"

namespace tindrel::ui {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
struct Color;
}  // namespace tindrel::ui

namespace tindrel {

struct Sprite;

// One reward of the lootbox summary: a card or a currency with its amount, and
// for a card its experience bar. Its pool only activates it; it takes its play
// scale when its move starts, and is invisible from its despawn until the
// summary fades it in again.
class CardItemLootboxView final : public AFxView {
public:
    static constexpr const char* ScreenName = "CardItemLootbox";

    CardItemLootboxView(std::shared_ptr<ui::Node> node, std::shared_ptr<ui::ParticleSystem> smokeEffect);

    void Despawn() override;
    // The item takes its play scale.
    void Play() override;
    // Its node may already be gone with the scene.
    void Stop() override;

    void SetPlayScale(float scale) { _scale = scale; }
    float PlayScale() const { return _scale; }
    void SetAlpha(float alpha);
    float Alpha() const;
    void PlaySmoke();

    void SetData(uint64_t amount, const Sprite& sprite);
    void SetStyle(const ui::Color& backgroundColor, const ui::Color& borderColor, bool isCard);
    void SetExperience(uint64_t experience, int64_t experienceForLevelUp, float fill);
    void SetExperienceStyle(const ui::Color& color, bool upgradable);
    void SetMaxLevel(const ui::Color& color, const std::string& text);

    // The part that flies into place; the item's own node keeps the layout's place.
    ui::Node& CardContainer;
    // Where the card container rests inside the item, as its screen lays it out.
    const ui::Vector3 CardHome;

    // What the item shows, for tests and tools.
    const std::string& AmountText() const;
    const std::string& ExperienceText() const;
    const std::string& RewardSprite() const;
    float ExperienceFill() const;
    bool ExperienceShown() const;
    bool ArrowShown() const;
    const ui::ParticleSystem& Smoke() const { return *_smokeEffect; }

private:
    ui::CanvasGroup& _canvasGroup;
    std::shared_ptr<ui::ParticleSystem> _smokeEffect;
    ui::Text& _amountText;
    ui::Image& _backgroundImage;
    ui::Image& _borderImage;
    ui::Image& _rewardImage;
    ui::Node& _experienceContainer;
    ui::Text& _experienceText;
    ui::Node& _experienceArrow;
    ui::Node& _experienceShiny;
    ui::Image& _experienceScaleImage;
    ui::Image& _experienceScale;
    float _scale = 1.0f;
};

}  // namespace tindrel
