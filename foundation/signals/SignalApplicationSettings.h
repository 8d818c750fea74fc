#pragma once

#include <utility>

#include "webapi/records/ApplicationSettingsReply.h"

namespace tindrel {

struct SignalApplicationSettings {
    ApplicationSettingsReply Reply;

    SignalApplicationSettings() = default;
    explicit SignalApplicationSettings(ApplicationSettingsReply reply) : Reply(std::move(reply)) {}
};

}  // namespace tindrel
