#pragma once

#include <cstdint>
#include <string>

#include "foundation/configs/IRemoteConfigsRepository.h"
#include "foundation/configs/Repository.h"

namespace tindrel {

// Project-wide, empty at start; filled when the application settings arrive.
class RemoteConfigsRepository final : public Repository<int32_t, std::string, IRemoteConfigsRepository> {};

}  // namespace tindrel
