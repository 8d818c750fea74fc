#pragma once

#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/framework/locations/LevelLocationViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class ICurrentLocationHolder;
class IDrawingPathAnimation;
class ILevelLocationAnimationController;
class ILevelLocationSettingsDatabase;
class ILevelLocationsDatabase;
class ILevelLocationsService;
class ILocationInfoService;
class ITutorialController;

// The map of all locations, the first at the bottom: reached islands lit with
// the way to them drawn, the next one marked when the move is possible. Taps
// on islands and chests scroll the map to them, or, on the centred one, open
// its information or its chest's preview; a drag ends on a location.
class LevelLocationsController final : public UiController<LevelLocationsView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    // Every scroll by tap or drag takes this long.
    static constexpr float ScrollDuration = 0.5f;
    // The trail of a path reached before the map was built.
    static constexpr float DrawnPathSpace = 65.0f;

    using Interfaces = di::Types<>;
    using Deps = di::Inject<LevelLocationsView, di::SignalBus, ITutorialController, ILocationInfoService,
                            ILevelLocationAnimationController, ILevelLocationsDatabase, ILevelLocationSettingsDatabase,
                            ILevelLocationsService, ICurrentLocationHolder, IDrawingPathAnimation>;

    LevelLocationsController(std::shared_ptr<LevelLocationsView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<ITutorialController> tutorialController,
                             std::shared_ptr<ILocationInfoService> locationInfoService,
                             std::shared_ptr<ILevelLocationAnimationController> animationController,
                             std::shared_ptr<ILevelLocationsDatabase> levelLocationsDatabase,
                             std::shared_ptr<ILevelLocationSettingsDatabase> levelLocationSettingsDatabase,
                             std::shared_ptr<ILevelLocationsService> levelLocationsService,
                             std::shared_ptr<ICurrentLocationHolder> currentLocationHolder,
                             std::shared_ptr<IDrawingPathAnimation> drawingPathAnimation);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    void OnLocationClick(int32_t locationId);
    void OnChestLocationClick(int32_t chestIndex);
    void ScrollByClick(int32_t locationId);
    void ScrollToCurrentLocation();
    void RefreshScrollView();
    void OnConditionTransition();
    void CheckAvailableLocations();
    void CreateLevels();

    int32_t LevelIndex() const { return _levelIndex.Value(); }
    float Position() const { return _locationSpace * static_cast<float>(_levelIndex.Value()); }
    float LocationSpace() const { return _locationSpace; }

protected:
    void Show() override;

private:
    // The map row of a location level; null, logged, when there is none.
    LevelLocationItemView* Row(int32_t level) const;
    void SetLevelIndex(int32_t index);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<ILocationInfoService> _locationInfoService;
    std::shared_ptr<ILevelLocationAnimationController> _animationController;
    std::shared_ptr<ILevelLocationsDatabase> _levelLocationsDatabase;
    std::shared_ptr<ILevelLocationSettingsDatabase> _levelLocationSettingsDatabase;
    std::shared_ptr<ILevelLocationsService> _levelLocationsService;
    std::shared_ptr<ICurrentLocationHolder> _currentLocationHolder;
    std::shared_ptr<IDrawingPathAnimation> _drawingPathAnimation;
    rx::ReactiveProperty<int32_t> _levelIndex{0};
    float _locationSpace = 0.0f;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
