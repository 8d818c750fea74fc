/*
 * Finds the downloaded text behind a config number, treating an absent key and an empty text
 * alike.
 */
#include "foundation/remoteconfig/RemoteConfigsService.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

RemoteConfigsService::RemoteConfigsService(std::shared_ptr<IRemoteConfigsRepository> repository)
    : _repository(std::move(repository)) {
    if (!_repository) throw core::ArgumentNullException("repository");
}

std::optional<std::string> RemoteConfigsService::FindText(int32_t id) const {
    // Get fails on an absent key, so presence is checked first.
    if (!_repository->Contains(id)) return std::nullopt;
    const std::string& text = _repository->Get(id);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace tindrel
