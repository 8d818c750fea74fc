#pragma once

#include <memory>

#include "foundation/signals/TrackActionType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/scene/Color.h"
#include "ui/framework/scene/TrackPlaceViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IncomeManager;
struct LocationStyleVo;
struct PlayerProfile;

// The row of track places on the HUD: as many places as the track takes, the
// last ones of the row marked busy by the working units, and the counter
// ("3/5"), all in the current location's place colour.
class UnitTrackController final : public UiController<UnitTrackView>,
                                  public di::IInitializable,
                                  public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<UnitTrackView, di::SignalBus, IncomeManager, PlayerProfile>;

    UnitTrackController(std::shared_ptr<UnitTrackView> view, std::shared_ptr<di::SignalBus> signalBus,
                        std::shared_ptr<IncomeManager> incomeManager, std::shared_ptr<PlayerProfile> profile);

    int Order() const override { return 5; }
    void Initialize() override;
    void Dispose() override;

    const ui::Color& PlaceColor() const { return _placeColor; }

private:
    void OnTrackUnit(TrackActionType type);
    void SetPlaces();
    void RefreshBusyPlaces();
    void Recolour(const LocationStyleVo& style);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IncomeManager> _incomeManager;
    std::shared_ptr<PlayerProfile> _profile;
    // All zero until the first location settings arrive.
    ui::Color _placeColor{0.0f, 0.0f, 0.0f, 0.0f};
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
