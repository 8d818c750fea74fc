#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/content/ContentLoader.h"
#include "foundation/remoteconfig/EConfigType.h"

namespace tindrel {

// Turns the downloaded config texts into objects. Each look-up gives nothing (an
// empty pointer) when no text, or an empty one, is stored under the key; otherwise
// a new object of the asked class, created empty and overwritten from the JSON, so
// members the text leaves out keep a new object's values. A text that is not valid
// JSON for the class throws json::JsonException.
class IRemoteConfigsService {
public:
    virtual ~IRemoteConfigsService() = default;

    // A plain record (the server settings).
    template <JsonTable T>
    std::shared_ptr<T> GetConfig(EConfigType type) const {
        return GetConfig<T>(static_cast<int32_t>(type));
    }

    // A content table.
    template <JsonTable T>
    std::shared_ptr<T> GetScriptableConfig(EConfigType type) const {
        auto text = FindText(static_cast<int32_t>(type));
        if (!text) return nullptr;
        return ContentLoader::Read<T>(*text);
    }

    template <JsonTable T>
    std::shared_ptr<T> GetConfig(int32_t id) const {
        auto text = FindText(id);
        if (!text) return nullptr;
        return ContentLoader::Read<T>(*text);
    }

protected:
    // The stored text under the key; none when absent or empty.
    virtual std::optional<std::string> FindText(int32_t id) const = 0;
};

}  // namespace tindrel
