#pragma once

#include <vector>

#include "platform/engine/IShareIntent.h"

namespace tindrel::engine {

// Shows nothing; keeps every request, in order.
class HeadlessShareIntent final : public IShareIntent {
public:
    void Share(const ShareRequest& request) override { _requests.push_back(request); }

    const std::vector<ShareRequest>& Requests() const { return _requests; }

private:
    std::vector<ShareRequest> _requests;
};

}  // namespace tindrel::engine
