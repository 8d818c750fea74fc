/*
 * Declares the controller that LevelLocationsController drives through
 * ILevelLocationAnimationController. The map first hands over its starting level and the animation
 * setting, then calls PlayAnimationOpenLocation with the levels its subscription to the current
 * location holder delivers. Level and setting are kept here between those calls, so both have to
 * be set before the first play.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/records/LocationOpenAnimationSettingVo.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/shop/locations/ILevelLocationAnimationController.h"

namespace tindrel::rx {
// Forward declarations are enough for the shared_ptr members; code that constructs the controller
// needs the full types.
class Scheduler;
}

namespace tindrel {

class ICurrentLocationHolder;
class IDrawingPathAnimation;
class IUiFilter;
class LevelLocationItemView;
class LevelLocationsView;

// The opening of a newly reached location: the map scrolls to the previous
// island, draws the way to the new one, unlocks it and closes on its chest.
// Taps stay blocked from the start until the map closes.
class LevelLocationAnimationController final : public ILevelLocationAnimationController, public di::IDisposeHook {
public:
    using Deps = di::Inject<LevelLocationsView, di::SignalBus, IUiFilter, ICurrentLocationHolder, IDrawingPathAnimation,
                            rx::Scheduler>;

    // Takes the same types in the same order as Deps; change the two together.
    LevelLocationAnimationController(std::shared_ptr<LevelLocationsView> view, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IUiFilter> uiFilter,
                                     std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                                     std::shared_ptr<IDrawingPathAnimation> drawingPathAnimation,
                                     std::shared_ptr<rx::Scheduler> scheduler);

    void SetLocationLevel(int32_t level) override { _locationLevel = level; }
    // Copies the setting, so the caller's object need not outlive the call.
    void SetAnimationSetting(const LocationOpenAnimationSettingVo& setting) override { _animationSetting = setting; }
    // locationSpace is the share of the scroll range between two neighbouring locations: 0.25 on a
    // map of five rows, 0 on a map of one.
    void PlayAnimationOpenLocation(int32_t level, float locationSpace) override;

    void Dispose() override;

    int32_t LocationLevel() const { return _locationLevel; }

private:
    void OnPathDrawn(int32_t level);
    void CloseMap();

    std::shared_ptr<LevelLocationsView> _view;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IUiFilter> _uiFilter;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<IDrawingPathAnimation> _drawingPathAnimation;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // Stays 0 until the map sets it. Map levels start at 1, so 0 matches no row.
    int32_t _locationLevel = 0;
    LocationOpenAnimationSettingVo _animationSetting;
    rx::Disposable _beforeDrawing;
    rx::Disposable _beforeClosing;
};

}  // namespace tindrel
