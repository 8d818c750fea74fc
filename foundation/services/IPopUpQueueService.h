#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace tindrel {

// Queues pop-up windows over the gameplay screen and opens one at a time,
// firing SignalWindowOpen with the window's type when it opens it.
class IPopUpQueueService {
public:
    virtual ~IPopUpQueueService() = default;
    // argument: what the window is opened with; empty when it needs nothing.
    virtual void AddPopUp(const std::string& windowType, std::any argument = {}) = 0;
    // Pop-ups still waiting to open.
    virtual int32_t Count() const = 0;
};

}  // namespace tindrel
