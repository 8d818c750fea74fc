#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/interfaces/IPopUpQueueService.h"

namespace tindrel::testing {

// Records the queued windows; a test opens them by firing SignalWindowOpen itself.
class RecordingPopUpQueue final : public IPopUpQueueService {
public:
    void AddPopUp(const std::string& windowType, DeferredSignal data = {}) override {
        Queued.push_back(windowType);
        Data.push_back(std::move(data));
    }
    void AddPopUp(DeferredSignal data) override { AddPopUp(std::string(), std::move(data)); }
    // Set by the test: how many pop-ups still wait to open.
    int32_t Count() const override { return Waiting; }
    std::vector<std::string> Queued;
    std::vector<DeferredSignal> Data;
    int32_t Waiting = 0;
};

}  // namespace tindrel::testing
