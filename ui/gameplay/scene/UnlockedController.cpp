/*
 * Fills the level-up window from a signal and turns its buttons into signals. The content is
 * written when the new level is announced, whereas Show merely opens the view and plays the sound,
 * so the two steps are independent. Pictures are set one by one through a helper that absorbs
 * lookup errors, which lets the rest of the window fill in when one is absent.
 */
#include "ui/gameplay/scene/UnlockedController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalShareInSocialNetwork.h"
#include "foundation/signals/SignalWindowBack.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "UnlockedController";

// A share of the best; a best of nothing shows the bar full.
float Share(double value, double best) {
    // Written as a negation so that a best of NaN also takes this branch, besides zero and
    // negative values. Otherwise 3 against 12 gives 0.25. The result is not clamped, so 15 against
    // 12 gives 1.25.
    if (!(best > 0.0)) return 1.0f;
    return static_cast<float>(value / best);
}

}  // namespace

UnlockedController::UnlockedController(std::shared_ptr<UnlockedView> view, std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<ItemsDatabase> itemsDatabase,
                                       std::shared_ptr<SpriteUnitsDatabase> spriteUnits,
                                       std::shared_ptr<ISoundsPoolManager> sounds)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _itemsDatabase(std::move(itemsDatabase)),
      _spriteUnits(std::move(spriteUnits)),
      _sounds(std::move(sounds)) {}

void UnlockedController::Initialize() {
    View->SelectElementView.Initialize(_signalBus);
    for (const ShareButton& share : View->ShareButtons) {
        // Copied out of the loop so that the callback holds its own value and not a reference to
        // the button entry.
        const SocialNetworkType type = share.SocialNetworkType;
        _disposable += SubscribeClick(*share.Button, [this, type] {
            _signalBus->Fire(SignalShareInSocialNetwork(type, ContentType::ReferralLink));
        });
    }
    _disposable += SubscribeClick(View->Close, [this] { _signalBus->Fire(SignalWindowBack()); });
    _disposable += SubscribeTotal<SignalNewUnitLevel>(
        *_signalBus, Tag, [this](const SignalNewUnitLevel& signal) { OnNewUnitLevel(signal); });
}

void UnlockedController::Dispose() { _disposable.Dispose(); }

void UnlockedController::Show() {
    View->Show();
    _sounds->PlaySound("CatLevelUp");
}

void UnlockedController::OnNewUnitLevel(const SignalNewUnitLevel& signal) {
    const auto& item = signal.Item;
    // Both pointers are used below, so a signal lacking either one leaves the window's previous
    // content untouched.
    if (item == nullptr || item->Model == nullptr) {
        core::Log::Warning(Tag, "A new unit level without its unit is not shown");
        return;
    }
    const int maxLevel = _itemsDatabase->GetMaxLevel();
    const auto best = _itemsDatabase->GetByLevel(maxLevel);
    const int level = item->Model->Level;

    View->UnitName->SetText(item->Model->Name);
    // An item without a speed counts as 0, which gives an empty bar against a positive best.
    const double speed = item->Parameters.Speed ? static_cast<double>(item->Parameters.Speed->Value()) : 0.0;
    View->Speed.SetValue(Share(speed, static_cast<double>(best->Parameters.Speed.Value())));
    // This bar is measured by level: level 6 of 24 fills a quarter of it.
    View->Earnings.SetValue(Share(level, maxLevel));

    SetSprite(View->UnitSprite, level);
    // The previous pictures share one level, since the unit comes from two of the level below: a
    // level 5 unit shows level 4 in them.
    for (ui::Image* previous : View->PrevUnitSprites) SetSprite(*previous, level - 1);
    const bool highest = level == maxLevel;
    // Set on both outcomes, because the window is reused and a top-level unit may have hidden this
    // part earlier. At the top level no picture is requested for a level beyond the maximum.
    View->NextUnit.SetActive(!highest);
    if (!highest) SetSprite(View->NextUnitSprite, level + 1);
}

void UnlockedController::SetSprite(ui::Image& image, int level) {
    // Caught for each image separately, so a missing picture does not stop the ones after it.
    try {
        image.Sprite = _spriteUnits->Get(level).Name;
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, "No unit picture of level " + std::to_string(level) + ": " + error.what());
    }
}

}  // namespace tindrel
