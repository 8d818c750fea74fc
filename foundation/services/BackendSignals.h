#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "backend/client/ValtorApiErrorCode.h"

// The backend facade's signals that the foundation's stores and the profile
// initializer hear or fire, all declared in the project container.
namespace tindrel {

struct ASignalServerResponse {
    ValtorApiErrorCode ErrorCode;

protected:
    ASignalServerResponse() = default;
    explicit ASignalServerResponse(ValtorApiErrorCode errorCode) : ErrorCode(errorCode) {}
};

struct ASignalRetrieveServerData : ASignalServerResponse {
    // The remote copy of the save document; may be empty.
    std::string UserProgress;
    // The remote completed-tutorial record; may be empty.
    std::string TutorialProgress;

protected:
    ASignalRetrieveServerData() = default;
    ASignalRetrieveServerData(ValtorApiErrorCode errorCode, std::string userProgress, std::string tutorialProgress)
        : ASignalServerResponse(errorCode),
          UserProgress(std::move(userProgress)),
          TutorialProgress(std::move(tutorialProgress)) {}
};

// Fired once for every progress request, successful or not.
struct SignalRetrieveServerProgress : ASignalRetrieveServerData {
    SignalRetrieveServerProgress() = default;
    SignalRetrieveServerProgress(ValtorApiErrorCode errorCode, std::string userProgress, std::string tutorialProgress)
        : ASignalRetrieveServerData(errorCode, std::move(userProgress), std::move(tutorialProgress)) {}
};

struct SignalServerSaveProgressResult : ASignalServerResponse {
    SignalServerSaveProgressResult() = default;
    explicit SignalServerSaveProgressResult(ValtorApiErrorCode errorCode) : ASignalServerResponse(errorCode) {}
};

struct SignalServerSaveTutorialResult : ASignalServerResponse {
    SignalServerSaveTutorialResult() = default;
    explicit SignalServerSaveTutorialResult(ValtorApiErrorCode errorCode) : ASignalServerResponse(errorCode) {}
};

// The live profile has been rebuilt from the save.
struct SignalProfileDeserialized {};

struct SignalGetReferralCode {
    std::string Link;
    int32_t Code = 0;
};

// The player claims a daily task; the facade turns it into a task-completion request.
struct SignalQuestComplete {
    std::string Key;
};

}  // namespace tindrel
