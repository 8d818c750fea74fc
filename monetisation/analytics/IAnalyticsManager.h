#pragma once

#include <string>

#include "foundation/interfaces/IAnalyticsWrapper.h"

namespace tindrel {

// One analytics back end: adapts names and value types to its service.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    virtual void Event(const EventKey& key) = 0;
    virtual void Event(const EventKey& key, float parameter) = 0;
    virtual void Event(const EventKey& key, const AnalyticsParameters& parameters) = 0;
    virtual void Error(const std::string& condition, const std::string& stackTrace) = 0;
};

}  // namespace tindrel
