/*
 * Builds the backdrop canvas and keeps its picture and tint in step with SignalLocationSettings.
 * The constructor does all the wiring: canvas, picture, coin animation, then the subscription.
 * After that the signal drives OnLocationSettings, and callers drive the coins through
 * IncomeParticle; the two share no state.
 */
#include "ui/framework/scene/BackgroundView.h"

#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/stage/SceneCanvases.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "BackgroundView";
// What shows until the location's picture arrives, and where a location has
// none: the bare window's own colour.
constexpr ui::Color PlainBackdrop = ui::Color::FromBytes(24, 32, 48);

// Coins falling from the top of the screen.
ui::ParticleSettings FallingCoins() {
    ui::ParticleSettings settings;
    settings.Duration = 2.0f;
    settings.StartLifetime = 2.5f;
    settings.StartSpeed = 420.0f;
    settings.StartSize = 24.0f;
    settings.StartColor[0] = 1.0f;
    settings.StartColor[1] = 0.82f;
    settings.StartColor[2] = 0.2f;
    // At 6 coins a second and a lifetime of 2.5 s, about 15 coins are in the air at once, well
    // under the cap of 40.
    settings.RateOverTime = 6.0f;
    settings.MaxParticles = 40;
    settings.DirectionDegrees = -90.0f;
    settings.SpreadDegrees = 20.0f;
    return settings;
}

}  // namespace

BackgroundView::BackgroundView(std::shared_ptr<UiStage> stage, std::shared_ptr<SceneCanvases> canvases,
                               std::shared_ptr<di::SignalBus> signalBus)
    : _incomeParticle(std::make_shared<ui::ParticleSystem>(FallingCoins())) {
    _canvas = stage->AddCanvas("BackgroundCanvas", SortingOrder);
    ui::Node& backdrop = _canvas->AddChild("Background");
    auto& transform = backdrop.Transform();
    // Anchors at opposite corners with a zero SizeDelta stretch the picture over the whole canvas,
    // whatever its size.
    transform.AnchorMin = {0.0f, 0.0f};
    transform.AnchorMax = {1.0f, 1.0f};
    transform.SizeDelta = {0.0f, 0.0f};
    _background = &backdrop.AddComponent<ui::Image>();
    // The picture covers the canvas, so it must not be a target for pointer hits.
    _background->RaycastTarget = false;
    _background->TintColor = PlainBackdrop;
    stage->Animations().Add(_incomeParticle);
    // The scene's end takes the canvas off the stage.
    canvases->Add(CanvasKey, _canvas);
    // Comes last because the handler writes through _background, which has to be set before a
    // signal can arrive.
    _subscription = SubscribeTotal<SignalLocationSettings>(
        *signalBus, Tag, [this](const SignalLocationSettings& signal) { OnLocationSettings(signal); });
}

// The handler holds a bare this, so listening ends before any member is destroyed.
BackgroundView::~BackgroundView() { _subscription.Dispose(); }

// Keeps no count of boosts: after two calls with true, a single call with false already stops the
// coins.
void BackgroundView::IncomeParticle(bool play) {
    if (play) {
        _incomeParticle->Play();
    } else {
        _incomeParticle->Stop();
    }
}

void BackgroundView::OnLocationSettings(const SignalLocationSettings& signal) {
    _background->Sprite = signal.LocationStyleVo.GameLocationBackground.Name;
    // Read after the new sprite is set, since the choice depends on it. White leaves a picture's
    // own colours unchanged; the plain tint would darken it.
    _background->TintColor = _background->Sprite.empty() ? PlainBackdrop : ui::Color::White();
}

}  // namespace tindrel
