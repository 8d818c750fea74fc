#pragma once

#include <any>
#include <cstdint>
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
    // Set by the test: how many pop-ups still wait to open.
    int32_t Count() const override { return Waiting; }
    std::vector<std::string> Queued;
    std::vector<std::any> Arguments;
    int32_t Waiting = 0;
};

}  // namespace tindrel::testing
