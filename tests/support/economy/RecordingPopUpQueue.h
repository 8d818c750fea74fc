#pragma once

#include <any>
#include <string>
#include <vector>

#include "foundation/services/IPopUpQueueService.h"

namespace tindrel::testing {

// Records the queued windows; a test opens them by firing SignalWindowOpen itself.
class RecordingPopUpQueue final : public IPopUpQueueService {
public:
    void AddPopUp(const std::string& windowType, std::any argument = {}) override {
        Queued.push_back(windowType);
        Arguments.push_back(std::move(argument));
    }
    std::vector<std::string> Queued;
    std::vector<std::any> Arguments;
};

}  // namespace tindrel::testing
