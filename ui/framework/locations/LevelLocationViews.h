#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/records/LocationSettingVo.h"
#include "platform/di/Inject.h"
#include "platform/engine/IApplication.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/tween/TweenOwner.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/collections/ItemViewFactory.h"
#include "ui/framework/collections/UiCollection.h"
#include "ui/framework/locations/DollyPath.h"
#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel::rx {
class Scheduler;
}
namespace tindrel::ui {
class Animator;
class ScrollRect;
class Tween;
class TweenRunner;
}  // namespace tindrel::ui

namespace tindrel {

class UiStage;

// The locked look of an island or a chest: its image greyed and dimmed by a
// factor from 0 (not at all) to 1 (fully).
class UiEffect {
public:
    explicit UiEffect(ui::Image& image) : _image(&image) { SetFactor(1.0f); }

    float Factor() const { return _factor; }
    // Clamped to 0..1.
    void SetFactor(float factor);

private:
    ui::Image* _image;
    float _factor = 1.0f;
};

// One island of the map: its castle, chest, name, open mark and the path
// along which the way to it is drawn.
class LevelLocationItemView final : public ScreenView {
public:
    // The opening animation's tweens, and the wait before the chest goes.
    static constexpr float OpenDuration = 1.5f;

    using Deps = di::Inject<di::Arg<std::shared_ptr<ui::Node>>, UiStage, rx::Scheduler>;
    LevelLocationItemView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage,
                          std::shared_ptr<rx::Scheduler> scheduler);
    ~LevelLocationItemView() override;

    void SetLocationSetting(const LocationSettingVo& setting);
    void SetLocationName(const std::string& text);
    void HideChest();
    void DisableIslandClickTransition();
    void SetLocationActive(bool active);
    // The castle and the grey fade over OpenDuration; `completed` runs when the
    // island's fade ends, and the chest goes at about the same time.
    void SetLocationActiveAnimation(std::function<void()> completed);
    void SetActiveLocationOpenNotification(bool active);
    // The tutorial element of the island, under the name steps find it by; the
    // chest's mark is named after the row's Level, so Level is set first.
    void InitializeElement(std::shared_ptr<di::SignalBus> signalBus, const std::string& name);

    int Level = 0;
    ui::Button& LocationButton;
    ui::Button& ChestButton;
    tindrel::DollyPath DollyPath;
    tindrel::SelectElementView& SelectElementView;

    bool IsNotificationShown() const;
    bool IsCastleShown() const;
    bool IsChestShown() const;
    bool HasClickTransition() const { return _clickTransition; }
    float IslandEffectFactor() const { return _islandEffect.Factor(); }
    float ChestEffectFactor() const { return _chestEffect.Factor(); }
    std::string LocationName() const { return _locationName->Text(); }

private:
    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<rx::Scheduler> _scheduler;
    const std::shared_ptr<LocalizedText> _locationName;
    ui::Node& _levelNotification;
    ui::Image& _castle;
    ui::Image& _island;
    ui::Image& _chestImage;
    UiEffect _islandEffect;
    UiEffect _chestEffect;
    bool _clickTransition = true;
    ui::TweenOwner _tweens;
    rx::Disposable _hideChestTimer;
};

using LevelLocationItemFactory = ItemViewFactory<LevelLocationItemView, ItemCreation::CopyWithInjection>;

class LevelLocationsCollection final : public UiCollection<LevelLocationItemView> {
public:
    using UiCollection::UiCollection;
};

// The map's scroll area as its controllers move and watch it: one running
// scroll tween at most, and every end of a drag reported.
class VerticalScrollRectView final : public ui::Component, public ui::IEndDragHandler {
public:
    VerticalScrollRectView(ui::ScrollRect& scrollRect, ui::TweenRunner& tweens);
    ~VerticalScrollRectView() override;

    // 1 top, 0 bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnEndDrag(ui::PointerEventData& eventData) override;

    // Kills the running tween where it is, then tweens to the position.
    void SetPositionWithDuration(float position, float duration);
    // At once; a running tween goes on.
    void SetPosition(float position);
    // Whether the player may scroll.
    void SetActive(bool active);

    // The pointer data of the last end of a drag; empty until the first.
    // Every end notifies, also one with data equal to the last.
    rx::ReactiveProperty<std::shared_ptr<const ui::PointerEventData>> OnEndDragObservable{nullptr};

private:
    ui::ScrollRect* _scrollRect;
    ui::TweenRunner* _tweens;
    std::shared_ptr<ui::Tween> _scrollTween;
};

// The location map window.
class LevelLocationsView final : public ScreenView {
public:
    using Deps = di::Inject<IFactory<LevelLocationItemView>, engine::IApplication, UiStage>;
    LevelLocationsView(std::shared_ptr<ui::Node> root, std::shared_ptr<IFactory<LevelLocationItemView>> factory,
                       std::shared_ptr<engine::IApplication> application, std::shared_ptr<UiStage> stage);

    // The map row of a location level; null when there is none.
    LevelLocationItemView* FindRow(int32_t level) const;

    LevelLocationsCollection Collection;
    ui::Button& CloseButton;
    tindrel::VerticalScrollRectView& VerticalScrollRectView;
};

// A later location's name, picture and multiplier, and whether it can be entered.
class LocationInfoView final : public ScreenView {
public:
    explicit LocationInfoView(std::shared_ptr<ui::Node> root);

    void SetButtonActivity(bool active, const std::string& text);
    bool IsGrayscale() const { return GrayscaleEffect.Factor() > 0.0f; }

    const std::shared_ptr<LocalizedText> LocationName;
    ui::Image& LocationImage;
    const std::shared_ptr<LocalizedText> ProfitValueText;
    const std::shared_ptr<LocalizedText> SubmitButtonText;
    ui::Button& CloseButton;
    ui::Button& SubmitButton;

private:
    // Greys the submit button while it cannot be pressed.
    UiEffect GrayscaleEffect;
};

// Offers the move to the next location.
class LevelLocationConfirmView final : public ScreenView {
public:
    static constexpr const char* EndClip = "LevelLocationConfirmEnd";

    explicit LevelLocationConfirmView(std::shared_ptr<ui::Node> root);

    void SetCurrentLevel(const std::string& sprite) { CurrentLevel.Sprite = sprite; }

    ui::Button& NextButton;
    ui::Button& ShareButton;
    ui::Animator& Animator;
    ui::Image& CurrentLevel;
};

}  // namespace tindrel
