#pragma once

#include <string>

#include "foundation/signals/ElementState.h"

namespace tindrel {

struct SignalHelpFingerDrag;
struct SignalTutorialDrag;

// One part of the tutorial overlay (the finger, the ring) as the overlay feeds it the tutorial's signals.
class ITutorialViewElementController {
public:
    virtual ~ITutorialViewElementController() = default;
    virtual void Initialize() = 0;
    virtual void OnDrag(const SignalTutorialDrag& signal) = 0;
    // withCircle is false for the idle hints, which never draw the ring.
    virtual void OnSelect(ElementState state, const std::string& name, bool flippable, bool withCircle) = 0;
    virtual void OnHelpFingerDrag(const SignalHelpFingerDrag& signal) = 0;
};

}  // namespace tindrel
