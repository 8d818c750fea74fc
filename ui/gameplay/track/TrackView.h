#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/items/WorkingUnit.h"
#include "foundation/signals/SignalItemProfit.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "foundation/signals/TrackActionType.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/path/BezierPath.h"
#include "platform/ui/scene/Color.h"
#include "platform/ui/scene/Node.h"

namespace tindrel::rx {
class Scheduler;
}
namespace tindrel::ui {
class Image;
class Text;
}

namespace tindrel {

class ICoinsGainFxPool;
class ISoundsPoolManager;
class SceneCanvases;
class SpriteUnitsDatabase;
class UiStage;

// The sprite of one working unit on the track, with its two trails (plain and boosted).
class TrackUnitBehaviour {
public:
    explicit TrackUnitBehaviour(std::shared_ptr<ui::Node> node);
    ~TrackUnitBehaviour();
    TrackUnitBehaviour(const TrackUnitBehaviour&) = delete;
    TrackUnitBehaviour& operator=(const TrackUnitBehaviour&) = delete;

    void SetUnit(std::shared_ptr<tindrel::WorkingUnit> unit);
    void SetImage(const std::string& sprite);
    void SetTrailColor(const ui::Color& color);
    void SetSpeedBoost(bool boosted);
    // Puts the sprite at `progress` (a lap is 0..1) and turns it along its motion.
    void SetPosition(float progress);
    void SetPath(const ui::BezierPath* path) { _path = path; }

    const std::shared_ptr<tindrel::WorkingUnit>& WorkingUnit() const { return _unit; }
    ui::Node& Node() const { return *_node; }
    ui::Image& Image() const { return *_image; }
    const ui::Node& LowTrail() const { return *_lowTrail; }
    const ui::Node& Trails() const { return *_trails; }

private:
    std::shared_ptr<ui::Node> _node;
    ui::Node* _lowTrail = nullptr;
    ui::Node* _trails = nullptr;
    ui::Image* _image = nullptr;
    const ui::BezierPath* _path = nullptr;
    std::shared_ptr<tindrel::WorkingUnit> _unit;
    rx::Disposable _boosted;
};

// The finish line: its sprite takes the location's colour; PlayAnimation bursts coins.
class FinishView {
public:
    explicit FinishView(ui::Node& node);
    void PlayAnimation();
    ui::Node& Node() const { return *_node; }
    ui::Image& Sprite() const { return *_sprite; }
    int Plays() const { return _plays; }

private:
    ui::Node* _node;
    ui::Image* _sprite;
    int _plays = 0;
};

// The race track of the game scene: a looped Bezier path drawn on a canvas of its
// own under the UI, one sprite per working unit running it by the unit's lap
// progress, the coin effect of each lap reward at the finish line.
class CurveTrackBehavior final : public di::IInitializable, public di::ILateTickable, public di::IDisposeHook {
public:
    using Deps = di::Inject<UiStage, SceneCanvases, di::SignalBus, ISoundsPoolManager, SpriteUnitsDatabase,
                            rx::Scheduler, ICoinsGainFxPool>;

    // Below the scene's main canvas.
    static constexpr int SortingOrder = -100;
    static constexpr int CanvasKey = -100;

    CurveTrackBehavior(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases,
                       std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<ISoundsPoolManager> sounds,
                       std::shared_ptr<SpriteUnitsDatabase> spritesUnits, std::shared_ptr<rx::Scheduler> scheduler,
                       std::shared_ptr<ICoinsGainFxPool> coinsGainFxPool);
    ~CurveTrackBehavior() override;

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    void OnUniTrack(const std::shared_ptr<WorkingUnit>& unit, TrackActionType type);
    void Add(const std::shared_ptr<WorkingUnit>& unit);
    void Remove(const std::shared_ptr<WorkingUnit>& unit);
    void OnItemProfitEffect(const SignalItemProfit& signal);
    void OnLocationSetting(const SignalLocationSettings& signal);
    void OnTrackEffect(TrackActionType type);

    const ui::BezierPath& Path() const { return _dollyPath; }
    const std::vector<std::unique_ptr<TrackUnitBehaviour>>& Units() const { return _units; }
    const FinishView& Finish() const { return *_finish; }
    // The lap amounts are spawned under this node, at the finish line.
    ui::Node& CoinsGainFxParent() const { return *_coinsGainFxParent; }
    std::size_t QueuedCoinTimers() const { return _timersCoinsGainAnimation.size(); }
    int FireworkPlays() const { return _fireworkPlays; }
    ui::Node& Root() const { return *_root; }

    // The track's closed path, in canvas pixels from the canvas centre.
    static ui::BezierPath MakePath();

private:
    std::unique_ptr<TrackUnitBehaviour> Create(const std::shared_ptr<WorkingUnit>& unit);
    void DrawPath();

    std::shared_ptr<UiStage> _stage;
    std::shared_ptr<SceneCanvases> _canvases;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ISoundsPoolManager> _soundsPoolManager;
    std::shared_ptr<SpriteUnitsDatabase> _spritesUnits;
    std::shared_ptr<rx::Scheduler> _scheduler;

    ui::BezierPath _dollyPath;
    std::shared_ptr<ui::Node> _canvas;
    ui::Node* _root = nullptr;
    ui::Node* _unitsParent = nullptr;
    std::unique_ptr<FinishView> _finish;
    int _fireworkPlays = 0;
    rx::CompositeDisposable _disposable;
    // Oldest first; a vector keeps its room as effects come and go.
    std::vector<rx::Disposable> _timersCoinsGainAnimation;
    std::shared_ptr<ICoinsGainFxPool> _coinsGainFxPool;
    ui::Node* _coinsGainFxParent = nullptr;
    std::vector<std::unique_ptr<TrackUnitBehaviour>> _units;
};

// Binds the track view into the game scene's container.
void InstallTrackView(di::Container& container);

}  // namespace tindrel
