#pragma once

#include <cstdint>
#include <string>

#include "foundation/utils/DeferredSignal.h"

namespace tindrel {

// Pop-up windows that services want to show on their own, opened one at a time
// over the gameplay HUD once the tutorial chain is complete.
class IPopUpQueueService {
public:
    virtual ~IPopUpQueueService() = default;
    // windowType: the window's class name. data: fired just before the window
    // opens (an offer window's offer); empty when the window needs nothing.
    virtual void AddPopUp(const std::string& windowType, DeferredSignal data = {}) = 0;
    // Only a signal, no window.
    virtual void AddPopUp(DeferredSignal data) = 0;
    // Pop-ups still waiting to open.
    virtual int32_t Count() const = 0;
};

}  // namespace tindrel
