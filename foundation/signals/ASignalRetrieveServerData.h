#pragma once

#include <string>
#include <utility>

#include "foundation/signals/ASignalServerResponse.h"

namespace tindrel {

// Base of the replies that bring back the remote saves as JSON texts, each possibly empty.
struct ASignalRetrieveServerData : ASignalServerResponse {
    // The remote copy of the save document.
    std::string UserProgress;
    // The remote tutorial save.
    std::string TutorialProgress;

protected:
    ASignalRetrieveServerData() = default;
    ASignalRetrieveServerData(ValtorApiErrorCode errorCode, std::string userProgress, std::string tutorialProgress)
        : ASignalServerResponse(errorCode),
          UserProgress(std::move(userProgress)),
          TutorialProgress(std::move(tutorialProgress)) {}
};

}  // namespace tindrel
