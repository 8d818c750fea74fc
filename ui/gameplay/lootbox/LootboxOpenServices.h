/*
 * Bundles the view, databases, pools and services of the lootbox opening, so that a step takes one
 * pointer instead of a long argument list. Forward declarations are enough because the members are
 * pointers; code that uses a member includes that member's own header.
 */
#pragma once

#include <memory>

namespace tindrel {

class AnimationLootboxOpenView;
class Contexts;
class ICardItemLootboxFxPool;
class ICardSettingsDatabase;
class ICardStyleDatabase;
class ICurrenciesService;
class IFxAnimation;
class IFxLootboxAnimation;
class IIconsDatabase;
class ILocalizationProvider;
class ILootboxesStyleDatabase;
class IScienceFxPool;
class ISkillService;
class ISoundsPoolManager;
namespace ui {
class TweenRunner;
}

// What the lootbox opening and its steps draw on, handed to every step.
struct LootboxOpenServices {
    std::shared_ptr<AnimationLootboxOpenView> View;
    // The type is qualified because the member takes the same name.
    std::shared_ptr<tindrel::Contexts> Contexts;
    std::shared_ptr<ISkillService> SkillService;
    std::shared_ptr<ICurrenciesService> CurrenciesService;
    std::shared_ptr<ILocalizationProvider> Localization;
    std::shared_ptr<ICardStyleDatabase> CardStyles;
    std::shared_ptr<ICardSettingsDatabase> CardSettings;
    std::shared_ptr<IIconsDatabase> Icons;
    std::shared_ptr<ILootboxesStyleDatabase> LootboxStyles;
    std::shared_ptr<IFxAnimation> FxAnimation;
    std::shared_ptr<IScienceFxPool> SciencePool;
    std::shared_ptr<IFxLootboxAnimation> FxLootboxAnimation;
    std::shared_ptr<ICardItemLootboxFxPool> CardItemPool;
    std::shared_ptr<ISoundsPoolManager> Sounds;
    // Not owned, and null until set; both summary steps refuse a null runner when constructed.
    ui::TweenRunner* Tweens = nullptr;
};

}  // namespace tindrel
