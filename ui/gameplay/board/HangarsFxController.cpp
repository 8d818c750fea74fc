/*
 * Sends experience flying from an upgraded hangar to the avatar in the HUD and announces when it
 * has arrived. SignalHangarUprgade, which HangarsController fires at the end of a merge, starts
 * each flight. The avatar belongs to the HUD and is looked up once, either in Initialize or at the
 * HUD's first focus, and until then upgrades only log a warning.
 */
#include "ui/gameplay/board/HangarsFxController.h"

#include <string>
#include <utility>

#include "economy/signals/SubscribeTotal.h"
#include "foundation/interfaces/WindowState.h"
#include "foundation/signals/SignalExperienceFxFinish.h"
#include "foundation/signals/SignalHangarUprgade.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/Sequence.h"
#include "ui/framework/board/HangarsView.h"
#include "ui/framework/effects/IFxAnimation.h"
#include "ui/framework/effects/IFxPool.h"
#include "ui/framework/windows/IUiElement.h"
#include "ui/framework/windows/UiMapperManager.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "HangarsFxController";
}

HangarsFxController::HangarsFxController(std::shared_ptr<HangarsView> view, std::shared_ptr<UiMapperManager> uiMapper,
                                         std::shared_ptr<IFxAnimation> fxAnimation,
                                         std::shared_ptr<WindowState> windowState,
                                         std::shared_ptr<IExperienceFxPool> experiencePool,
                                         std::shared_ptr<di::SignalBus> signalBus)
    : _view(std::move(view)),
      _uiMapper(std::move(uiMapper)),
      _fxAnimation(std::move(fxAnimation)),
      _windowState(std::move(windowState)),
      _experiencePool(std::move(experiencePool)),
      _signalBus(std::move(signalBus)) {}

void HangarsFxController::Initialize() {
    _disposable +=
        SubscribeTotal<SignalHangarUprgade>(*_signalBus, Tag, [this](const SignalHangarUprgade& s) { Fly(s.UpgradedHangar); });
    // If the HUD is already the current window, its focus signal may have passed, so the avatar is
    // looked up now instead of waiting for it.
    if (_windowState->Name == WindowState::GameplayHud) {
        FindAvatar();
        return;
    }
    _focus = SubscribeTotal<SignalWindowFocus>(*_signalBus, Tag, [this](const SignalWindowFocus& s) {
        if (s.Name != WindowState::GameplayHud) return;
        FindAvatar();
        // The first focus of the HUD ends this subscription, whether or not the avatar was found.
        _focus.Dispose();
    });
}

// A HUD without the avatar keeps the board going: the merges just fly nothing.
void HangarsFxController::FindAvatar() {
    _avatar = _uiMapper->TryGetElement(AvatarElement);
    if (!_avatar) core::Log::Warning(Tag, std::string("The HUD has no element ") + AvatarElement);
}

// The focus subscription is still open if the HUD never got the focus, so it is dropped here as
// well.
void HangarsFxController::Dispose() {
    _focus.Dispose();
    _disposable.Dispose();
}

void HangarsFxController::Fly(int upgradedHangar) {
    const auto& items = _view->Collection.GetItems();
    // The index is used as a position in the collection; with five views, 0 to 4 can start a
    // flight.
    if (upgradedHangar < 0 || upgradedHangar >= static_cast<int>(items.size())) {
        core::Log::Warning(Tag, "No hangar view at " + std::to_string(upgradedHangar) + " to fly from");
        return;
    }
    if (!_avatar) {
        core::Log::Warning(Tag, "The avatar is not found yet; no experience flies");
        return;
    }
    const ui::Vector3 start = items[static_cast<size_t>(upgradedHangar)]->Root().WorldPosition();
    const auto end = _avatar->Position();
    auto sequence = _fxAnimation->DOMove(*_experiencePool, start, ui::Vector3{end[0], end[1], end[2]}, _view->Root(), 1);
    // Without a sequence there is nothing to wait for, and SignalExperienceFxFinish is not fired.
    if (!sequence) return;
    sequence->AppendCallback([this] { _signalBus->Fire(SignalExperienceFxFinish()); });
}

}  // namespace tindrel
