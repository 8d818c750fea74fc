#pragma once

#include <any>
#include <map>
#include <string>

#include "foundation/interfaces/EventKey.h"

namespace tindrel {

// Event parameters by name. Values are int32_t, int64_t, float, double or
// std::string; the back ends send any other value as a fixed text.
using AnalyticsParameters = std::map<std::string, std::any>;

// Hands events to every analytics back end.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;
    virtual void Event(const EventKey& key) = 0;
    virtual void Event(const EventKey& key, float parameter) = 0;
    virtual void Event(const EventKey& key, const AnalyticsParameters& parameters) = 0;
    virtual void Error(const std::string& condition, const std::string& stackTrace) = 0;
};

}  // namespace tindrel
