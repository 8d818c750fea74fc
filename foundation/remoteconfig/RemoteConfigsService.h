/*
 * Supplies the text look-up behind IRemoteConfigsService's templated getters, which parse whatever
 * FindText returns.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/remoteconfig/IRemoteConfigsRepository.h"
#include "foundation/remoteconfig/IRemoteConfigsService.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Project-wide; reads the texts the application-settings step stored.
class RemoteConfigsService final : public IRemoteConfigsService {
public:
    using Deps = di::Inject<IRemoteConfigsRepository>;

    explicit RemoteConfigsService(std::shared_ptr<IRemoteConfigsRepository> repository);

protected:
    std::optional<std::string> FindText(int32_t id) const override;

private:
    // Never null, as the constructor throws on null. It is read at each look-up, so a replaced
    // text is seen by the next call.
    std::shared_ptr<IRemoteConfigsRepository> _repository;
};

}  // namespace tindrel
