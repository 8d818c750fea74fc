#pragma once

#include <cstdint>
#include <string>

#include "foundation/remoteconfig/IRemoteConfigsRepository.h"
#include "foundation/remoteconfig/Repository.h"

namespace tindrel {

// Project-wide, empty at start; filled when the application settings arrive.
class RemoteConfigsRepository final : public Repository<int32_t, std::string, IRemoteConfigsRepository> {};

}  // namespace tindrel
