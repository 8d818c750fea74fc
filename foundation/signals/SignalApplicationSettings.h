#pragma once

#include <utility>

#include "webapi/records/ApplicationSettingsReply.h"

namespace tindrel {

// The backend's application settings: fired by ValtorApiManager; heard by LoadingApplicationSettingProcess.
struct SignalApplicationSettings {
    ApplicationSettingsReply Reply;

    SignalApplicationSettings() = default;
    explicit SignalApplicationSettings(ApplicationSettingsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
