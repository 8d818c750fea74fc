#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "foundation/persistence/LoadResult.h"

namespace tindrel {

// Loads and saves one object, in the local store or on the backend.
template <class T>
class ILoader {
public:
    using CompleteCallback = std::function<void(const LoadResult<T>&)>;
    // Whether the object reached its store: written durably on the phone, or
    // accepted by the backend. False too for a remote save refused up front.
    using SaveCallback = std::function<void(bool stored)>;

    virtual ~ILoader() = default;
    // Loads from the remote store when isRemote, else from the local one; the
    // callback runs exactly once, after the holder has the result.
    virtual void Load(CompleteCallback onComplete, bool isRemote) = 0;
    virtual void Save(std::shared_ptr<T> object, bool isRemote, SaveCallback onSaved) = 0;
    void Save(std::shared_ptr<T> object, bool isRemote) { Save(std::move(object), isRemote, nullptr); }
};

}  // namespace tindrel
