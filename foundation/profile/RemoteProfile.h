#pragma once

#include <memory>

#include "foundation/profile/RemoteProfileVo.h"

namespace tindrel {

// Holds the backend's profile data from sign-in until the profile initializer
// has copied it into the player profile.
class RemoteProfile {
public:
    // Starts over with new, empty data.
    void Initialize() { _data = std::make_shared<RemoteProfileVo>(); }
    // The current data, or none before Initialize and after Clear.
    const std::shared_ptr<RemoteProfileVo>& Data() const { return _data; }
    void Clear() { _data.reset(); }

private:
    std::shared_ptr<RemoteProfileVo> _data;
};

}  // namespace tindrel
