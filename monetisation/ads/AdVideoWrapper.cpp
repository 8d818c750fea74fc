/*
 * Carries a video and its caller's user state from request to completion. A request without a
 * loaded video is stored, and the Loaded report turns it into a show. The network's reports move
 * the flags and go out as signals with the stored place and user state.
 */
#include "monetisation/ads/AdVideoWrapper.h"

#include <utility>

#include "foundation/signals/SignalAdImpression.h"
#include "foundation/signals/SignalAdVideo.h"
#include "foundation/signals/SignalAdVideoComplete.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

void AdVideoWrapper::Initialize() {
    _manager->ListenVideoState([this](EAdVideoState state) { OnVideoState(state); });
    InitializeUnit([this] { PreloadVideo(); });
}

// True means that a loaded video was handed to the network, which may still report OpenFail.
bool AdVideoWrapper::ShowVideo(const AdPlace& place, std::any userState) {
    if (!_loaded) return false;
    _place = place;
    _userState = std::move(userState);
    _loaded = false;
    _waitingToShow = false;
    OpenWaitingWindow();
    _signalBus->Fire(SignalAdImpression(EAdType::vast, place));
    _manager->ShowVideo();
    return true;
}

void AdVideoWrapper::PreloadAndShowVideo(const AdPlace& place, std::any userState) {
    if (_loaded) {
        ShowVideo(place, std::move(userState));
        return;
    }
    // The request is stored before the preload, so a Loaded report arriving within that call
    // already finds it.
    _place = place;
    _userState = std::move(userState);
    _waitingToShow = true;
    OpenWaitingWindow();
    PreloadVideo();
}

void AdVideoWrapper::OnVideoState(EAdVideoState state) {
    if (static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) > static_cast<int32_t>(EAdVideoState::Complete)) {
        core::ThrowArgumentOutOfRangeException("state");
    }
    switch (state) {
        case EAdVideoState::None:
        case EAdVideoState::Open:
            break;
        case EAdVideoState::Fail:
            _loaded = false;
            _waitingForPreload = false;
            if (_waitingToShow) HideWaitingWindow();
            break;
        case EAdVideoState::Loaded:
            _loaded = true;
            _waitingForPreload = false;
            // After a window's 10 seconds run out, HideWaitingWindow has cleared _waitingToShow: a
            // video loading at second 12 stays loaded but is not shown.
            if (_waitingToShow && _place) ShowVideo(*_place, _userState);
            break;
        case EAdVideoState::OpenFail:
        case EAdVideoState::Close:
            HideWaitingWindow();
            break;
        case EAdVideoState::Complete:
            if (_place) _signalBus->Fire(SignalAdVideoComplete(*_place, _userState));
            break;
    }
    _signalBus->Fire(SignalAdVideo(_place, state, _userState));
    // Reset only after the signals have carried it. When Close follows Complete, its signal has an
    // empty user state.
    if (state == EAdVideoState::Fail || state == EAdVideoState::Close || state == EAdVideoState::Complete) {
        _userState.reset();
    }
}

}  // namespace tindrel
