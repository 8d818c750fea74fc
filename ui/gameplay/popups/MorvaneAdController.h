/*
 * Declares the advert's view and the controller that schedules it. The controller reads the
 * player's best unit level, the clock and a stored time to decide on queueing, and the view only
 * shows the result of the "don't show" choice. The parse and format functions are static and touch
 * no member, so they can be used without a controller.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/framework/windows/ScreenView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IDataService;
class IMorvaneAdService;
class IPopUpQueueService;
class ISettingsService;
class PlayerProfile;
struct UrlSettings;
namespace core {
class IClock;
}
namespace engine {
class IUrlOpener;
}

// Marks the sibling game's advert controller.
class IMorvaneAdController {
public:
    virtual ~IMorvaneAdController() = default;
};

// The slider sits inside the DontShow button and serves as its on/off mark: the controller listens
// to the button's click, not to the slider.
class MorvaneAdView final : public ScreenView {
public:
    explicit MorvaneAdView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)),
          CloseButton(Bind<ui::Button>("Panel/Close")),
          DontShowButton(Bind<ui::Button>("Panel/DontShow")),
          DontShowSlider(Bind<ui::Slider>("Panel/DontShow/DontShowSlider")),
          LinkButton(Bind<ui::Button>("Panel/LinkButton")) {}

    // Sets 1 for on and 0 for off without raising the slider's change event, so updating the mark
    // is not taken for player input.
    void SetDontShowActive(bool active) { DontShowSlider.SetValueWithoutNotify(active ? 1.0f : 0.0f); }

    ui::Button& CloseButton;
    ui::Button& DontShowButton;
    ui::Slider& DontShowSlider;
    ui::Button& LinkButton;
};

// The sibling game's advert: queued at game start once the best unit reached
// its level, at most once in every two days.
class MorvaneAdController final : public UiController<MorvaneAdView>,
                                  public IMorvaneAdController,
                                  public di::IInitializable,
                                  public di::IDisposeHook {
public:
    using Interfaces = di::Types<IMorvaneAdController>;
    using Deps = di::Inject<MorvaneAdView, di::SignalBus, ISettingsService, IMorvaneAdService, UrlSettings,
                            IPopUpQueueService, PlayerProfile, IDataService, core::IClock, engine::IUrlOpener>;

    // Inclusive: a best unit of level 16 qualifies, one of level 15 does not.
    static constexpr int32_t MinimalUnitLevel = 16;
    // Whole days added to the current UTC time, that is 48 hours and not two calendar dates.
    static constexpr int64_t DaysBetween = 2;

    MorvaneAdController(std::shared_ptr<MorvaneAdView> view, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<ISettingsService> settings, std::shared_ptr<IMorvaneAdService> adService,
                        std::shared_ptr<UrlSettings> urls, std::shared_ptr<IPopUpQueueService> popUps,
                        std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IDataService> dataService,
                        std::shared_ptr<core::IClock> clock, std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // The stored appearance date: ISO-8601 in UTC, or the older general
    // date-and-time form; none when the text is neither.
    static std::optional<core::DateTime> ParseAppearance(std::string_view text);
    // Writes the ISO form, which ParseAppearance tries first, so a written time reads back to the
    // second.
    static std::string FormatAppearance(const core::DateTime& time);

private:
    void OnDontShow();
    // Called once from Initialize; an advert that falls due later in the session waits for the
    // next start of the scene.
    void QueueWhenDue();

    std::shared_ptr<di::SignalBus> _signalBus;
    // Used for reading the choice only; writes go through _adService.
    std::shared_ptr<ISettingsService> _settings;
    std::shared_ptr<IMorvaneAdService> _adService;
    std::shared_ptr<UrlSettings> _urls;
    std::shared_ptr<IPopUpQueueService> _popUps;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<core::IClock> _clock;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // Set only by QueueWhenDue, and left at its default while the unit level is too low.
    core::DateTime _nextAppearance;
    // Holds the three click subscriptions, whose handlers capture this, until Dispose.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
