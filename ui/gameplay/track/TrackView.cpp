/*
 * Draws the running track: a closed path, a finish mark, one view for each unit added and a coin
 * effect for each profit. Signals add and remove unit views, and LateTick then moves them by
 * reading the progress stored in their working units, so the economy's data stays the source of
 * truth. Initialize builds the node tree before it subscribes, because the handlers need those
 * nodes. Dispose ends the subscriptions and the effect timers, both of which call back into this
 * object.
 */
#include "ui/gameplay/track/TrackView.h"

#include <cmath>
#include <exception>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/numbers/SIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Throw.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/framework/effects/CoinsGainFxView.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/helpers/UiColor.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "Track";
constexpr float RadiansToDegrees = 57.29578f;
constexpr ui::Vector2 UnitSize{72.0f, 72.0f};

// The returned reference is to a node owned by its parent, so pointers taken from it last only as
// long as the parent keeps that child.
ui::Node& AddCentred(ui::Node& parent, std::string name, ui::Vector2 size) {
    ui::Node& node = parent.AddChild(std::move(name));
    node.Transform().SizeDelta = size;
    return node;
}

}  // namespace

// --- TrackUnitBehaviour ---------------------------------------------------

TrackUnitBehaviour::TrackUnitBehaviour(std::shared_ptr<ui::Node> node) : _node(std::move(node)) {
    _node->Transform().SizeDelta = UnitSize;
    _lowTrail = &AddCentred(*_node, "LowTrail", {12.0f, 40.0f});
    _trails = &AddCentred(*_node, "Trails", {20.0f, 64.0f});
    for (ui::Node* trail : {_lowTrail, _trails}) {
        // Half of the 72-unit height gives an offset of -36, which moves both trails from the
        // middle of the unit towards its tail.
        trail->Transform().AnchoredPosition = {0.0f, -UnitSize.y * 0.5f};
        // Pictures on the track must not catch taps meant for what lies beneath them.
        trail->AddComponent<ui::Image>().RaycastTarget = false;
    }
    _image = &_node->AddComponent<ui::Image>();
    _image->RaycastTarget = false;
}

TrackUnitBehaviour::~TrackUnitBehaviour() {
    // The subscription's callback captures this object, so it ends before the object goes.
    _boosted.Dispose();
    // The canvas may have been torn down first and taken the node with it. The shared pointer
    // keeps the object readable for this check.
    if (!_node->IsDestroyed()) _node->DestroyImmediate();
}

void TrackUnitBehaviour::SetUnit(std::shared_ptr<tindrel::WorkingUnit> unit) {
    _unit = std::move(unit);
    // Comes before the null check, so a view that is given no unit also stops listening to its
    // former one.
    _boosted.Dispose();
    if (_unit == nullptr || _unit->Unit == nullptr) return;
    _boosted = _unit->Unit->IsBoosted.Subscribe([this](const bool& boosted) { SetSpeedBoost(boosted); });
    // Sets the trail from the present value, so the first picture does not depend on whether
    // Subscribe reports it at once.
    SetSpeedBoost(_unit->Unit->IsBoosted.Value());
}

void TrackUnitBehaviour::SetImage(const std::string& sprite) { _image->Sprite = sprite; }

void TrackUnitBehaviour::SetTrailColor(const ui::Color& color) {
    _lowTrail->GetComponent<ui::Image>()->TintColor = color;
    _trails->GetComponent<ui::Image>()->TintColor = color;
}

void TrackUnitBehaviour::SetSpeedBoost(bool boosted) {
    // The two trails are opposites: exactly one of them is switched on after this call.
    _trails->SetActive(boosted);
    _lowTrail->SetActive(!boosted);
}

void TrackUnitBehaviour::SetPosition(float progress) {
    // A view without a path stays where it is; Add supplies the path right after creating the
    // view.
    if (_path == nullptr) return;
    auto& transform = _node->Transform();
    // Read before the move, since the direction of travel is the difference between the old and
    // new positions.
    const ui::Vector2 before = transform.AnchoredPosition;
    const ui::Vector3 at = _path->EvaluatePositionAtUnit(
        _path->StandardizeUnit(progress, ui::PathUnits::Normalized), ui::PathUnits::Normalized);
    transform.AnchoredPosition = {at.x, at.y};
    // Moving straight up gives an angle of 90 and a rotation of 0, and moving towards positive x
    // gives 0 and a rotation of -90. The angle is converted first, because atan2 answers in
    // radians.
    const float dx = at.x - before.x;
    const float dy = at.y - before.y;
    // The sprite is drawn facing up: it turns from the path's orientation to its motion.
    transform.Rotation = std::atan2(dy, dx) * RadiansToDegrees - 90.0f;
}

// --- FinishView ----------------------------------------------------------

FinishView::FinishView(ui::Node& node) : _node(&node), _sprite(&node.AddComponent<ui::Image>()) {
    _sprite->RaycastTarget = false;
}

void FinishView::PlayAnimation() { ++_plays; }

// --- CurveTrackBehavior -----------------------------------------------------

CurveTrackBehavior::CurveTrackBehavior(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases,
                                       std::shared_ptr<di::SignalBus> signalBus,
                                       std::shared_ptr<ISoundsPoolManager> sounds,
                                       std::shared_ptr<SpriteUnitsDatabase> spritesUnits,
                                       std::shared_ptr<rx::Scheduler> scheduler,
                                       std::shared_ptr<ICoinsGainFxPool> coinsGainFxPool)
    : _stage(std::move(stage)),
      _canvases(std::move(canvases)),
      _signalBus(std::move(signalBus)),
      _soundsPoolManager(std::move(sounds)),
      _spritesUnits(std::move(spritesUnits)),
      _scheduler(std::move(scheduler)),
      _dollyPath(MakePath()),
      _coinsGainFxPool(std::move(coinsGainFxPool)) {
    // Tests the member and not the parameter, which has already been emptied by the move.
    if (!_coinsGainFxPool) core::ThrowArgumentNullException("coinsGainFxPool");
}

// The destructor repeats Dispose, so that method has to tolerate a second call; by then the timer
// list is already empty.
CurveTrackBehavior::~CurveTrackBehavior() { Dispose(); }

// The order of the points sets the direction of travel, from the finish towards positive x first.
// Progress 0 lies on the first point, so moving another point to the front would move the finish
// as well.
ui::BezierPath CurveTrackBehavior::MakePath() {
    // A rounded oval round the middle of the portrait screen; the finish is the first point.
    const ui::Vector3 points[] = {{0.0f, -230.0f, 0.0f},  {200.0f, -180.0f, 0.0f}, {250.0f, 0.0f, 0.0f},
                                  {200.0f, 180.0f, 0.0f}, {0.0f, 230.0f, 0.0f},    {-200.0f, 180.0f, 0.0f},
                                  {-250.0f, 0.0f, 0.0f},  {-200.0f, -180.0f, 0.0f}};
    return ui::BezierPath::CatmullRom(points, true, 20);
}

void CurveTrackBehavior::Initialize() {
    _canvas = _stage->AddCanvas("TrackCanvas", SortingOrder);
    // DrawPath and the nodes below hang from this root, so it has to exist before them.
    _root = &_canvas->AddChild("Track");
    _root->Transform().SizeDelta = UiStage::ReferenceSize;
    DrawPath();
    ui::Node& finish = AddCentred(*_root, "Finish", {90.0f, 24.0f});
    // Taken from the path and not written as numbers, so the finish follows if the path's points
    // change.
    const ui::Vector3 start = _dollyPath.EvaluatePositionAtUnit(0.0f, ui::PathUnits::Normalized);
    finish.Transform().AnchoredPosition = {start.x, start.y};
    _finish = std::make_unique<FinishView>(finish);
    _unitsParent = &AddCentred(*_root, "Units", UiStage::ReferenceSize);
    _coinsGainFxParent = &AddCentred(*_root, "CoinsGainFx", UiStage::ReferenceSize);
    // The scene's end takes the canvas off the stage.
    _canvases->Add(CanvasKey, _canvas);

    // The track's signals come in the middle of the income's changes: a failing handler is logged and skipped.
    _disposable.Add(SubscribeTotal<SignalTrackUnit>(
        *_signalBus, Tag, [this](const SignalTrackUnit& signal) { OnUniTrack(signal.WorkingUnit, signal.Type); }));
    _disposable.Add(SubscribeTotal<SignalItemProfit>(
        *_signalBus, Tag, [this](const SignalItemProfit& signal) { OnItemProfitEffect(signal); }));
    // A second subscription to the same signal keeps the effect apart from the unit views, so a
    // failure while adding a view does not stop the effect from being counted.
    _disposable.Add(SubscribeTotal<SignalTrackUnit>(
        *_signalBus, Tag, [this](const SignalTrackUnit& signal) { OnTrackEffect(signal.Type); }));
    _disposable.Add(SubscribeTotal<SignalLocationSettings>(
        *_signalBus, Tag, [this](const SignalLocationSettings& signal) { OnLocationSetting(signal); }));
}

void CurveTrackBehavior::DrawPath() {
    // The line of the track: small quads along it, each turned along the path.
    ui::Node& line = AddCentred(*_root, "Path", UiStage::ReferenceSize);
    constexpr int Marks = 96;
    for (int i = 0; i < Marks; ++i) {
        // Runs from 0 to 95/96, with mark 48 at 0.5. The value 1 is left out because on a closed
        // path it would put a second mark on top of the first.
        const float at = static_cast<float>(i) / Marks;
        const ui::Vector3 point = _dollyPath.EvaluatePositionAtUnit(at, ui::PathUnits::Normalized);
        ui::Node& mark = AddCentred(line, "Mark", {18.0f, 6.0f});
        mark.Transform().AnchoredPosition = {point.x, point.y};
        mark.Transform().Rotation = _dollyPath.EvaluateOrientationAtUnit(at, ui::PathUnits::Normalized);
        auto& image = mark.AddComponent<ui::Image>();
        image.RaycastTarget = false;
        image.TintColor = {0.55f, 0.55f, 0.6f, 1.0f};
    }
}

void CurveTrackBehavior::LateTick() {
    for (const auto& view : _units) {
        // The progress is read and not advanced here, so a view shows whatever its working unit
        // holds at this moment.
        if (view->WorkingUnit() != nullptr) view->SetPosition(view->WorkingUnit()->Progress);
    }
}

void CurveTrackBehavior::Dispose() {
    // Subscriptions end first, so that no profit signal can add a timer while the list is being
    // emptied.
    _disposable.Dispose();
    // The effects' timers end with the track: they would return effects to a pool that is gone.
    for (auto& timer : _timersCoinsGainAnimation) timer.Dispose();
    _timersCoinsGainAnimation.clear();
}

void CurveTrackBehavior::OnUniTrack(const std::shared_ptr<WorkingUnit>& unit, TrackActionType type) {
    // A handler never throws into the economy, which fires track signals between its own steps.
    switch (type) {
        // The switch has no default label, which lets compilers warn when a new action type is
        // added without a case.
        case TrackActionType::None: return;
        case TrackActionType::Add: Add(unit); return;
        case TrackActionType::Remove: Remove(unit); return;
    }
    core::Log::Warning(Tag, "A track signal of an unknown type " + std::to_string(static_cast<int>(type)) +
                                " is skipped");
}

// Expects a unit whose inner Unit is set, which Add checks beforehand. The picture is chosen in
// stages: the sprite row of the level, then the generic cat if the stage lacks that sprite. A
// level 7 unit without a usable sprite ends up with units/cat_7, and one without a model counts as
// level 0.
std::unique_ptr<TrackUnitBehaviour> CurveTrackBehavior::Create(const std::shared_ptr<WorkingUnit>& unit) {
    // The behaviour shares ownership of the new node and destroys it in its own destructor, so
    // dropping the view also clears it from the track.
    auto view = std::make_unique<TrackUnitBehaviour>(_unitsParent->AddChild("TrackUnit").shared_from_this());
    view->SetUnit(unit);
    const int level = unit->Unit->Model != nullptr ? unit->Unit->Model->Level : 0;
    // A missing row costs the unit its own sprite and trail colour, but the view is still created.
    try {
        const SpriteVo& row = _spritesUnits->GetModel(level);
        view->SetImage(row.SpriteTop.Name);
        // Just the first colour of the gradient is used. The check is needed because front on an
        // empty vector is undefined.
        if (!row.TrailColor.ColorKeys.empty()) view->SetTrailColor(ToUiColor(row.TrailColor.ColorKeys.front().Color));
    } catch (const std::exception& error) {
        core::Log::Warning(Tag, "No sprite row for unit level " + std::to_string(level) + ": " + error.what());
    }
    // The art catalogue draws the cats; a sprite name it does not know falls back to the level's cat.
    if (!_stage->Sprites().Has(view->Image().Sprite)) view->SetImage("units/cat_" + std::to_string(level));
    return view;
}

void CurveTrackBehavior::Add(const std::shared_ptr<WorkingUnit>& unit) {
    if (_unitsParent == nullptr || unit == nullptr || unit->Unit == nullptr) {
        core::Log::Warning(Tag, "A track unit without its unit is not shown");
        return;
    }
    auto view = Create(unit);
    // The views point to the one path owned by this track, so they must not be used after it is
    // gone.
    view->SetPath(&_dollyPath);
    _units.push_back(std::move(view));
}

void CurveTrackBehavior::Remove(const std::shared_ptr<WorkingUnit>& unit) {
    if (unit == nullptr || unit->Unit == nullptr) return;
    for (auto it = _units.begin(); it != _units.end(); ++it) {
        const auto& shown = (*it)->WorkingUnit();
        // Compared by identifier and not by pointer, so a different working unit object for the
        // same unit still finds its view.
        if (shown != nullptr && shown->Unit != nullptr && shown->Unit->Id == unit->Unit->Id) {
            // Erasing destroys the view and with it the node. The iterator is invalid afterwards,
            // so the loop ends here; a unit with no view changes nothing.
            _units.erase(it);
            return;
        }
    }
}

void CurveTrackBehavior::OnItemProfitEffect(const SignalItemProfit& signal) {
    // Comes before the node check, so a profit is heard even when the track has not been built.
    _soundsPoolManager->PlaySound("Earning");
    if (_finish == nullptr || _coinsGainFxParent == nullptr) return;
    _finish->PlayAnimation();
    CoinsGainFxView& effect = _coinsGainFxPool->Spawn(*_coinsGainFxParent);
    // The effect hangs from another parent than the finish, so the two are matched in world
    // coordinates and not in local ones.
    effect.Node().SetWorldPosition(_finish->Node().WorldPosition());
    effect.SetCrit(signal.IsCrit);
    effect.SetValueText(SIUtils::GetValueWithSuffix(signal.Reward));
    effect.PlayAnimation();
    const float length = effect.Animator().GetClipLength(CoinsGainFxView::CoinsGainState);
    // The timer lasts as long as the clip and then returns the effect. Its callback removes the
    // front entry, which relies on timers ending in the order they began. With a clip of 1 second,
    // profits at 0 and 0.3 end at 1 and 1.3, and the front entry is the right one both times.
    _timersCoinsGainAnimation.push_back(_scheduler->Timer(length, [this, &effect] {
        effect.Despawn();
        // Guards the front call below, which is undefined on an empty vector.
        if (_timersCoinsGainAnimation.empty()) return;
        // Taken out before it is disposed: disposing ends the timer running this very callback.
        rx::Disposable oldest = std::move(_timersCoinsGainAnimation.front());
        _timersCoinsGainAnimation.erase(_timersCoinsGainAnimation.begin());
        oldest.Dispose();
    }));
}

void CurveTrackBehavior::OnLocationSetting(const SignalLocationSettings& signal) {
    // Before Initialize there is no finish to tint, so the signal is then ignored.
    if (_finish != nullptr) _finish->Sprite().TintColor = ToUiColor(signal.LocationStyleVo.FinishColor);
}

void CurveTrackBehavior::OnTrackEffect(TrackActionType type) {
    // Additions alone raise the count; a removal leaves it unchanged.
    if (type == TrackActionType::Add) ++_fireworkPlays;
}

void InstallTrackView(di::Container& container) {
    // One track serves the whole container, and NonLazy asks for it to be created even if nothing
    // else requests it.
    container.Bind<CurveTrackBehavior>().AsSingle().NonLazy();
}

}  // namespace tindrel
