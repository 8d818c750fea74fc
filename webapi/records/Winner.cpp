#include "webapi/records/Winner.h"

#include "platform/core/Format.h"

namespace tindrel {

std::string Winner::ToString() const {
    // The missing blank before the last name is the backend tools' own layout.
    return core::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7},{8}: {9}",
                        {"UserId", UserId, "Reward", Reward, "Windate", Windate, "Nick", Nick, "StatusId", StatusId});
}

}  // namespace tindrel
