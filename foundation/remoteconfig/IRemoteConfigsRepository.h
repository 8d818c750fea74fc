#pragma once

#include <cstdint>
#include <string>

#include "foundation/remoteconfig/IRepository.h"

namespace tindrel {

// The downloaded config texts, keyed by their EConfigType number.
class IRemoteConfigsRepository : public IRepository<int32_t, std::string> {};

}  // namespace tindrel
