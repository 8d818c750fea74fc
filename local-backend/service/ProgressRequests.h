#pragma once

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// The saved progress, the adventure map and the application settings.
class ProgressRequests : public RequestHandler {
public:
    explicit ProgressRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome ApplicationSettings();
    Outcome SaveProgress(const char* column);
    Outcome RetrieveProgress();
    Outcome AdventureMapLevelUp();
    Outcome MapStats();
};

}  // namespace tindrel::localbackend
