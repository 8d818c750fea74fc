#pragma once

namespace tindrel {

// The jackpot polling; it is driven by signals alone and offers no operations.
class IJackpotService {
public:
    virtual ~IJackpotService() = default;
};

}  // namespace tindrel
