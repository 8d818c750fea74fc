#pragma once

#include <string>
#include <utility>

#include "foundation/signals/ASignalRetrieveServerData.h"

namespace tindrel {

// The backend's copy of the save; fired once for every progress request, successful or not.
struct SignalRetrieveServerProgress : ASignalRetrieveServerData {
    SignalRetrieveServerProgress() = default;
    SignalRetrieveServerProgress(ValtorApiErrorCode errorCode, std::string userProgress, std::string tutorialProgress)
        : ASignalRetrieveServerData(errorCode, std::move(userProgress), std::move(tutorialProgress)) {}
};

}  // namespace tindrel
